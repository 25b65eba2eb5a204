// The four deliverables and the handful of values in which they differ.
#pragma once

#include <string_view>

#include "encoding.h"

struct Deliverable {
  std::string_view name;      // also the file name in the error stop's location line
  Encoding encoding;          // of every text written and of the yes-answers
  std::string_view line_end;  // on standard output; standard error always takes LF
  const char* clear_command;  // fixed text run through the command interpreter
  bool windows;               // binary stdout/stderr, text-mode stdin (msvcrt)
};

inline constexpr Deliverable kDeliverables[] = {
    {"tarvik-linux-02", Encoding::utf8, "\n", "clear", false},
    {"tarvik-utf8", Encoding::utf8, "\r\n", "cls", true},
    {"tarvik-cp866", Encoding::cp866, "\r\n", "cls", true},
    {"tarvik-win1251", Encoding::win1251, "\r\n", "cls", true},
};

// The deliverable called `name`; a build error at compile time when there is none.
constexpr const Deliverable& find_deliverable(std::string_view name) {
  for (const Deliverable& d : kDeliverables) {
    if (d.name == name) return d;
  }
  throw "unknown deliverable";
}
