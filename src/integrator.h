// The wire's heat balance and its fixed-step fourth-order Runge-Kutta integration.
#pragma once

#include <cstdint>

// Rate of rise dy/dt (K/s) at rise `y`: ((g*g)*R - (y*alpha)*S) / (m*c), with g = I when
// `flag` is nonzero and 0.0 otherwise. `params` is R, I, alpha, S, m, c and is only read; `t`
// does not enter. Never traps: a zero m*c gives an infinity or NaN.
double f(double t, double y, const double params[6], std::int32_t flag);

namespace du {

// Integrates dy/dt = f from t0 to t1 in `n` fixed steps of h = (t1 - t0) / n (n taken through
// float), starting from y0. Step i (1-based) has the current on only when b[i-1] == 1; any
// other value is off. Writes to `result` the largest rise at the end of steps 1..n, strictly
// greater than 0.0 to count: y0 is no candidate, a NaN rise never is, and n < 1 gives 0.0
// without reading `b` or calling f. Reads params[0..5] and b[0..n-1]; changes none of its
// inputs, allocates nothing, writes nothing but `result`.
void rk4(double t0, double t1, std::int32_t n, double y0, double& result, const double params[6],
         const std::int32_t* b);

}  // namespace du
