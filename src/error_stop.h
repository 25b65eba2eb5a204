// The one way the program ends on input it cannot read: lines on standard error, exit status 2.
#pragma once

#include <string_view>

#include "output.h"

// What was being read when the reading failed.
enum class ReadSource {
  standard_input,  // a line of standard input, or the repeat answer
  line_text,       // the 10-byte text of one answer
};

struct ReadFailure {
  int line;  // the reading's fixed line number: 24, 29 or 255
  ReadSource source;
  std::string_view message;  // e.g. "End of file"
  std::string_view routine;  // innermost active call, first line of the trace
};

// Flushes `con`, writes the location line, the message line, an empty line,
// "Error termination. Backtrace:" and the trace to standard error (each ended by LF alone,
// on every deliverable), then ends the process with status 2. Never returns.
[[noreturn]] void error_stop(Console& con, const ReadFailure& failure);
