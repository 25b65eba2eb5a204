// Pending: replaced by the coil's properties.
#include "coil.h"

Coil derive_coil(double, double, double, double) { return {}; }
void fill_params(const Coil&, double, double params[6]) {
  for (int i = 0; i < 6; ++i) params[i] = 0.0;
}
