/*
 * f reads params in the order R, I, alpha, S, m, c that fill_params writes. rk4 calls f four times
 * per step with one flag, so the current switches only between steps.
 */
#include "integrator.h"

double f(double, double y, const double params[6], std::int32_t flag) {
  const double R = params[0];
  const double I = params[1];
  const double alpha = params[2];
  const double S = params[3];
  const double m = params[4];
  const double c = params[5];
  const double g = flag != 0 ? I : 0.0;
  const double heat_in = (g * g) * R;
  const double heat_out = (y * alpha) * S;
  return (heat_in - heat_out) / (m * c);
}

void du::rk4(double t0, double t1, std::int32_t n, double y0, double& result,
             const double params[6], const std::int32_t* b) {
  double ymax = 0.0;
  // For example, n = 18000 over 3600 s gives h = 0.2 s. A float holds every integer up to 2^24
  // exactly, so such counts pass through it unchanged.
  const double h = (t1 - t0) / static_cast<double>(static_cast<float>(n));
  double t = t0;
  double y = y0;
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t flag = b[i - 1] == 1 ? 1 : 0;
    const double k1 = f(t, y, params, flag) * h;
    const double k2 = f(t + h * 0.5, y + k1 * 0.5, params, flag) * h;
    const double k3 = f(t + h * 0.5, y + k2 * 0.5, params, flag) * h;
    const double k4 = f(t + h, y + k3, params, flag) * h;
    y = y + (((k1 + 2.0 * k2) + 2.0 * k3) + k4) / 6.0;
    t = t + h;
    // Strictly greater: a NaN rise never replaces the largest one.
    if (y > ymax) ymax = y;
  }
  result = ymax;
}
