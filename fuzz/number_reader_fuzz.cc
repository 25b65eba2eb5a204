// Arbitrary bytes through the line reading and the form of the number, never ending the process.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "number_reader.h"

namespace {

bool known_message(std::string_view m) {
  return m == "End of file" || m == "Bad real number in item 1 of list input" ||
         m == "Zero repeat count in item 1 of list input" ||
         m == "Repeat count overflow in item 1 of list input" ||
         m == "Error during floating point read";
}

void check(const du::Reading& r) {
  switch (r.outcome) {
    case du::Outcome::number:
      return;
    case du::Outcome::null_answer:
      if (!std::isnan(r.value)) std::abort();
      return;
    case du::Outcome::failure:
      if (r.failure.line != 29 || r.failure.source != ReadSource::line_text) std::abort();
      if (!known_message(r.failure.message) || r.failure.routine != "du::chislo") std::abort();
      return;
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The form of the number on raw bytes, line ends and all.
  du::LineText raw;
  std::memset(raw.bytes, ' ', sizeof raw.bytes);
  std::memcpy(raw.bytes, data, size < sizeof raw.bytes ? size : sizeof raw.bytes);
  check(du::read_number(raw));

  // Line after line until the input ends; each reading must consume at least one byte.
  std::FILE* in = std::tmpfile();
  if (in == nullptr) return 0;
  std::fwrite(data, 1, size, in);
  std::rewind(in);
  for (std::size_t lines = 0;; ++lines) {
    if (lines > size) std::abort();
    const du::LineRead line = du::read_line(in);
    if (!line.ok) {
      if (line.failure.line != 24 || line.failure.message != "End of file") std::abort();
      break;
    }
    if (std::memchr(line.text.bytes, '\n', sizeof line.text.bytes) ||
        std::memchr(line.text.bytes, '\r', sizeof line.text.bytes)) {
      std::abort();
    }
    check(du::read_number(line.text));
  }
  std::fclose(in);
  return 0;
}
