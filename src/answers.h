// The six answers of a pass, asked until each lies in its range, and the diameter check.
#pragma once

#include <cstdio>

#include "output.h"

// Held values: freq in Hz, D, d and di in m, I in A, P in percent.
struct Answers {
  double freq, D, d, di, I, P;
};

// Asks the six questions on `con`, reading the answers from `in` with du::chislo.
// Returns true with every field of `a` finite and in range; false when the coil is too narrow
// for its wire, after the refusal message and the 3-second pause (the pass starts over).
// Ends the process through the error stop on unreadable input.
bool ask_answers(Console& con, std::FILE* in, Answers& a);
