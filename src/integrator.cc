// Pending: replaced by the heat balance and rk4.
#include "integrator.h"

double f(double, double, const double[6], std::int32_t) { return 0.0; }
void du::rk4(double, double, std::int32_t, double, double& result, const double[6],
             const std::int32_t*) {
  result = 0.0;
}
