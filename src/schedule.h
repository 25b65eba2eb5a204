// The switching schedule: which of the 18000 integration steps have the current on.
#pragma once

#include <cstdint>

// Steps of the one-hour integration: 5 per second.
inline constexpr int kSteps = 18000;

// Writes every one of the kSteps entries of `b`, 1 for a step with the current on and 0 for
// one with it off, for the duty cycle `P` in percent (finite, from one of the accepted bands).
// Above 99 and below 101 every step is on; otherwise each two-minute cycle of 600 steps is built
// step by step on a running window end advanced by repeated addition, which leaves some steps at
// place 599 on. Reads nothing of the earlier contents of `b`.
void build_schedule(double P, std::int32_t b[kSteps]);

// The integer nearest to `x`, halves away from zero (178.5 gives 179, -178.5 gives -179).
// `x` must lie within the range of std::int32_t; uses no rounding mode.
std::int32_t round_half_away(double x);

// The integer part of `x`, toward zero (16199.999999999998 gives 16199). `x` must lie within
// the range of std::int32_t.
std::int32_t trunc_toward_zero(double x);
