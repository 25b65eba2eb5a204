// Standard output in the four line forms: plain line, prompt, empty line and composed line.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "deliverable.h"
#include "encoding.h"

// Where the forms go. Each form is handed to `fd` in one write of all its bytes, except when `fd`
// is a regular file: then forms collect in `pending` until it fills or is flushed.
struct Console {
  const Deliverable* deliverable = nullptr;
  int fd = 1;
  bool regular_file = false;
  std::size_t used = 0;
  char pending[4096];
};

// Prepares `con` for writing the forms of `d` to `fd`; notes once whether `fd` is a regular file.
void console_open(Console& con, const Deliverable& d, int fd);

// One blank, the text whole, the line end.
void write_plain_line(Console& con, const Text& text);
// The text whole and nothing else, shown at once so that the answer is typed behind it.
void write_prompt(Console& con, const Text& text);
// The line end alone.
void write_empty_line(Console& con);
// The pieces one after another, unchanged, then the line end.
void write_composed_line(Console& con, std::initializer_list<std::string_view> pieces);

// Hands everything written so far to standard output.
void console_flush(Console& con);
