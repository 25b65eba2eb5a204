// Pending: replaced by the error stop.
#include "error_stop.h"

#include <cstdlib>

void error_stop(Console& con, const ReadFailure&) {
  console_flush(con);
  std::exit(2);
}
