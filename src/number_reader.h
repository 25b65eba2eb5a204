// du::chislo, the number reader: one line of input, its first 10 bytes, one number from them.
#pragma once

#include <cstdio>

#include "error_stop.h"
#include "output.h"

namespace du {

// Bytes of a line that the number is read from; the rest of a longer line is skipped.
inline constexpr int kTextSize = 10;

// The first kTextSize bytes of one line, blank-padded when the line is shorter. Never holds a
// LF or a CR.
struct LineText {
  char bytes[kTextSize];
};

// Result of the line reading: `ok` with `text` filled, or `failure` (line 24, standard input).
struct LineRead {
  bool ok;
  LineText text;
  ReadFailure failure;
};

enum class Outcome {
  number,       // `value` holds the number read (an infinity or NaN included)
  null_answer,  // the answer gave no number; `value` is a quiet NaN, which passes no range
  failure,      // `failure` says where and why; the process must end with it
};

// Result of one reading: the outcome and the matching field.
struct Reading {
  Outcome outcome;
  double value;
  ReadFailure failure;
};

// Reads one line from `in` byte by byte with std::getc, through its line end (LF, CR LF, or a
// lone CR, whose following byte is pushed back to begin the next line) or up to the end of input,
// and keeps its first kTextSize bytes unchanged. The rest of a longer line is skipped up to and
// including the next LF, a CR there ending nothing. Leaves `in` at the start of the next line.
// Fails with "End of file" when the input ends or cannot be read before the first byte, and with
// the system's description when it cannot be read while the rest of a long line is skipped; a
// read failure after 1 to 9 bytes ends the line like the end of input.
LineRead read_line(std::FILE* in);

// Reads one number from a copy of `text` whose first comma is turned into a point. Gives a
// number, a null answer (slash or semicolon first, or a repeat count and a separator), or a
// failure at line 29 of the 10-byte text. Touches nothing else.
Reading read_number(const LineText& text);

// read_line on `in`, then read_number on its text; the first failure is the result.
Reading read_answer(std::FILE* in);

// Reads one answer from `in` and returns its number, or a quiet NaN for a null answer, so that
// the caller's range test asks again. On a failure ends the process through error_stop on `con`
// and does not return.
double chislo(Console& con, std::FILE* in);

}  // namespace du
