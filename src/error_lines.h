// The lines that the error stop writes to standard error, put together apart from the stop.
#pragma once

#include <cstddef>

#include "deliverable.h"
#include "error_stop.h"

// The bytes of the error stop's lines: far more room than the longest of them needs.
struct ErrorLines {
  char bytes[1024];
  std::size_t size;
};

// The location line for `failure` in deliverable `d`, the message line, an empty line,
// "Error termination. Backtrace:" and the trace of the active calls (innermost first), each ended
// by LF alone. A message too long for the room is cut, so that every line is still there.
ErrorLines compose_error_lines(const Deliverable& d, const ReadFailure& failure);
