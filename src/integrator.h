// The wire's heat balance and its fixed-step fourth-order Runge-Kutta integration.
#pragma once

#include <cstdint>

// Rate of rise dy/dt (K/s) at rise `y`: (g*g*R - y*alpha*S) / (m*c), g = I when `flag` is
// nonzero, else 0. `params` is R, I, alpha, S, m, c; `t` does not enter.
double f(double t, double y, const double params[6], std::int32_t flag);

namespace du {

// Integrates from t0 to t1 in `n` steps from y0; step i has the current on when b[i-1] == 1.
// Writes to `result` the largest rise at the end of a step, or 0.0 when none is above 0.0.
// Reads b[0..n-1]; changes none of its inputs.
void rk4(double t0, double t1, std::int32_t n, double y0, double& result, const double params[6],
         const std::int32_t* b);

}  // namespace du
