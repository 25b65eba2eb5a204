// Feeds arbitrary bytes to the repeat answer's word reading and checks what it may leave behind.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "repeat_reader.h"

namespace {

bool known_message(std::string_view m) {
  return m == "End of file" || m == "Zero repeat count in item 1 of list input" ||
         m == "Repeat count overflow in item 1 of list input" ||
         m == "Invalid string input in item 1";
}

bool in_input(char byte, const std::uint8_t* data, std::size_t size) {
  return std::memchr(data, static_cast<unsigned char>(byte), size) != nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    std::FILE* empty = std::fopen("/dev/null", "rb");
    if (empty == nullptr) return 0;
    const RepeatReading r = read_repeat_answer(empty);
    if (r.kind != RepeatReadKind::failure || r.message != "End of file") std::abort();
    std::fclose(empty);
    return 0;
  }
  std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
  if (in == nullptr) return 0;
  const RepeatReading r = read_repeat_answer(in);
  const long pos = std::ftell(in);
  const bool at_end = std::feof(in) != 0;
  std::fclose(in);

  if (pos < 0 || static_cast<std::size_t>(pos) > size) std::abort();
  const std::size_t used = static_cast<std::size_t>(pos);
  if (r.kind == RepeatReadKind::failure) {
    if (!known_message(r.message)) std::abort();
    // Only the end of input may stop it with "End of file".
    if (r.message == "End of file" && !at_end) std::abort();
    return 0;
  }
  // It stops at a line start, or having met the end of input, and never before the first LF.
  if (at_end) {
    if (used != size) std::abort();
  } else if (used == 0 || data[used - 1] != '\n') {
    std::abort();
  }
  const void* first_lf = std::memchr(data, '\n', size);
  if (first_lf != nullptr &&
      used < static_cast<std::size_t>(static_cast<const std::uint8_t*>(first_lf) - data) + 1) {
    std::abort();
  }
  // Every held byte is padding or came from the input.
  if (r.kind == RepeatReadKind::word) {
    for (char byte : r.word) {
      if (byte != ' ' && !in_input(byte, data, size)) std::abort();
    }
  }
  return 0;
}
