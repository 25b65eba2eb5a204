// The result block after the integration, and the repeat question.
#pragma once

#include <cstdio>

#include "encoding.h"
#include "output.h"

// The 3-byte holder of the repeat answer; one for the whole run, three blanks at the start.
struct RepeatAnswer {
  char bytes[3] = {' ', ' ', ' '};
};

// The rise printed with one decimal: exactly 7 characters, right-justified with blanks.
struct NumberField {
  char bytes[7];
};

// Rounds `value` (0.0 <= value < 1000.0) to the nearest tenth from its exact binary value, ties to
// even, and right-justifies it in the field.
NumberField number_field(double value);

// 1 when `answer` equals one of the four yes-answers of `encoding` once blank-padded, else 0.
int repeat_flag(const RepeatAnswer& answer, Encoding encoding);

// Writes the result block for `ymax`, asks the repeat question and reads the answer from `in`
// into `answer`. Returns 1 when the answer is a yes-answer of the deliverable, else 0.
// Ends the process through the error stop on input it cannot take.
int result_and_repeat(Console& con, std::FILE* in, double ymax, RepeatAnswer& answer);
