// The switching schedule: which of the 18000 integration steps have the current on.
#pragma once

#include <cstdint>

inline constexpr int kSteps = 18000;

// Writes all kSteps entries of `b` (1 on, 0 off) for the duty cycle `P` in percent.
void build_schedule(double P, std::int32_t b[kSteps]);
