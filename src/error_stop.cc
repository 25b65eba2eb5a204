/*
 * Builds the error stop's lines in a fixed 1024-byte buffer and writes them to standard error.
 * append copies only as much of each piece as still fits and drops the rest, so the buffer never
 * overflows. The message is cut to kMessageRoom bytes first, so the lines after it keep their
 * room. error_stop flushes the console, writes the lines to descriptor 2 and exits with status 2.
 */
#include "error_stop.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "error_lines.h"
#include "platform.h"

namespace {

// Longest message passed on whole: far beyond any fixed message or system description.
constexpr std::size_t kMessageRoom = 512;

void append(ErrorLines& out, std::string_view piece) {
  const std::size_t room = sizeof out.bytes - out.size;
  const std::size_t n = piece.size() < room ? piece.size() : room;
  std::memcpy(out.bytes + out.size, piece.data(), n);
  out.size += n;
}

void append_number(ErrorLines& out, int value) {
  char digits[16];
  // Sixteen bytes hold the digits and sign of any int; a failed conversion appends nothing.
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  if (ec == std::errc())
    append(out, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

}  // namespace

ErrorLines compose_error_lines(const Deliverable& d, const ReadFailure& failure) {
  ErrorLines out;
  out.size = 0;
  append(out, "At line ");
  append_number(out, failure.line);
  append(out, " of file ");
  append(out, d.name);
  // Only a failure on standard input names the unit; a failure in the 10-byte text gives the file
  // name alone.
  if (failure.source == ReadSource::standard_input) append(out, " (unit = 5, file = 'stdin')");
  append(out, "\n");
  append(out, "Runtime error: ");
  append(out, failure.message.substr(0, kMessageRoom));
  append(out, "\n");
  append(out, "\n");
  append(out, "Error termination. Backtrace:\n");
  append(out, "#0  ");
  append(out, failure.routine);
  append(out, "\n");
  append(out, "#1  main_program\n");
  append(out, "#2  main\n");
  return out;
}

void error_stop(Console& con, const ReadFailure& failure) {
  // What the dialogue wrote so far stands on standard output before the stop's lines.
  console_flush(con);
  const ErrorLines lines = compose_error_lines(*con.deliverable, failure);
  write_all(2, lines.bytes, lines.size);
  std::exit(2);
}
