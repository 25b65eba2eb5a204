#include "schedule.h"

std::int32_t trunc_toward_zero(double x) { return static_cast<std::int32_t>(x); }

std::int32_t round_half_away(double x) {
  const std::int32_t whole = trunc_toward_zero(x);
  // Exact: the fractional part of a double is itself a double.
  const double rest = x - static_cast<double>(whole);
  if (rest >= 0.5) return whole + 1;
  if (rest <= -0.5) return whole - 1;
  return whole;
}

void build_schedule(double P, std::int32_t b[kSteps]) {
  for (int i = 0; i < kSteps; ++i) b[i] = 1;
  if (P > 99.0 && P < 101.0) return;

  const double T = 600.0;  // steps in a cycle of two minutes
  double e = (P * T) / 100.0;
  const double w = e;
  // e must grow by repeated addition and every test must use the current e: the rounding of
  // those additions is what keeps some steps at place 599 on.
  for (std::int32_t i = 1; i <= kSteps; ++i) {
    const double next = (e + T) - w;
    if (i <= round_half_away(e)) {
      b[i - 1] = 1;
    } else if (i > round_half_away(e - 1.0) && i < trunc_toward_zero(next)) {
      b[i - 1] = 0;
    }
    if (i > round_half_away(next)) e = e + T;
  }
}
