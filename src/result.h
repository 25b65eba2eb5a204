// The result block after the integration, and the repeat question.
#pragma once

#include <cstdio>

#include "output.h"

// The 3-byte holder of the repeat answer; one for the whole run, three blanks at the start.
struct RepeatAnswer {
  char bytes[3] = {' ', ' ', ' '};
};

// Writes the result block for `ymax`, asks the repeat question and reads the answer from `in`
// into `answer`. Returns 1 when the answer is a yes-answer of the deliverable, else 0.
// Ends the process through the error stop on input it cannot take.
int result_and_repeat(Console& con, std::FILE* in, double ymax, RepeatAnswer& answer);
