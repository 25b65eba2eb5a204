// Pending: replaced by the switching schedule.
#include "schedule.h"

void build_schedule(double, std::int32_t b[kSteps]) {
  for (int i = 0; i < kSteps; ++i) b[i] = 1;
}
