// The repeat count that both input readers accept in front of a value ("3*5"), and the messages
// they share with the error stop.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr std::string_view kEndOfFile = "End of file";
inline constexpr std::string_view kZeroRepeat = "Zero repeat count in item 1 of list input";
inline constexpr std::string_view kRepeatOverflow = "Repeat count overflow in item 1 of list input";

// The largest repeat count accepted.
inline constexpr std::uint32_t kMaxRepeat = 200000000;

// `count` with the decimal digit `digit` (0..9) appended; once above kMaxRepeat it stays there,
// so that any run of digits fits.
constexpr std::uint32_t add_count_digit(std::uint32_t count, int digit) {
  return count > kMaxRepeat ? count : count * 10 + static_cast<std::uint32_t>(digit);
}

// The message for the count met at its asterisk, or an empty view when the count is accepted.
constexpr std::string_view repeat_count_error(std::uint32_t count) {
  if (count == 0) return kZeroRepeat;
  if (count > kMaxRepeat) return kRepeatOverflow;
  return {};
}
