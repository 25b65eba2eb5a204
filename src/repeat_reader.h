// The word reading of the repeat answer and the blank-padded comparison of its bytes.
#pragma once

#include <cstdio>
#include <string_view>

enum class RepeatReadKind {
  word,      // a word was read; its first 3 bytes are in `word`
  no_value,  // a comma, slash or semicolon (or a repeat count with no value): keep the old answer
  failure,   // input the reading cannot take; `message` says why
};

struct RepeatReading {
  RepeatReadKind kind = RepeatReadKind::failure;
  char word[3] = {' ', ' ', ' '};  // word: its first 3 bytes, padded with blanks
  std::string_view message;        // failure: the error stop's message, e.g. "End of file"
};

// Reads one answer from `in`, which stands at the start of a line: skips empty lines, reads a
// word or a no-value mark, then discards the rest of that line through its LF. Leaves `in` at the
// start of the next line, or at the end of input. Never writes anything and never ends the process;
// on failure the caller stops the program with `message`.
RepeatReading read_repeat_answer(std::FILE* in);

// True when `a` and `b` agree on their common length and every further byte of the longer one is a
// blank (0x20); a tab or NUL there makes them unequal.
bool blank_padded_equal(std::string_view a, std::string_view b);
