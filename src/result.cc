/*
 * Writes the result block, reads the repeat answer and returns whether another pass follows. A
 * word read by read_repeat_answer replaces the 3-byte holder, a no-value reply leaves it as it
 * was, and repeat_flag then tests the holder against the yes-answers.
 */
#include "result.h"

#include <charconv>
#include <cstring>
#include <string_view>
#include <system_error>

#include "error_stop.h"
#include "repeat_reader.h"
#include "texts.h"

namespace {

constexpr double kMeltingPoint = 1000.0;

}  // namespace

NumberField number_field(double value) {
  NumberField field;
  std::memset(field.bytes, ' ', sizeof field.bytes);
  char digits[sizeof field.bytes];
  // Formats with one fixed decimal into a 7-byte scratch buffer, then copies it flush right over
  // blanks: 42.0 gives "42.0", four bytes behind three blanks.
  const std::to_chars_result r =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 1);
  // Every value of the contract fits; one that does not leaves the field blank.
  if (r.ec != std::errc()) return field;
  const auto size = static_cast<std::size_t>(r.ptr - digits);
  std::memcpy(field.bytes + sizeof field.bytes - size, digits, size);
  return field;
}

int repeat_flag(const RepeatAnswer& answer, Encoding encoding) {
  const std::string_view held(answer.bytes, sizeof answer.bytes);
  int flag = 0;
  for (const Text& yes : texts_for(encoding).yes) {
    // There is no early exit: a match with any of the four yes-answers sets the flag to 1.
    if (blank_padded_equal(held, yes.view())) flag = 1;
  }
  return flag;
}

int result_and_repeat(Console& con, std::FILE* in, double ymax, RepeatAnswer& answer) {
  const Texts& t = texts_for(con.deliverable->encoding);
  write_empty_line(con);
  write_plain_line(con, t.separator);
  // Values of 1000 and above get the melted text instead of a number, and so does a NaN, because
  // it fails every comparison.
  if (ymax < kMeltingPoint) {
    const NumberField field = number_field(ymax);
    write_plain_line(con, t.result_line);
    write_composed_line(con,
                        {t.result_lead.view(), std::string_view(field.bytes, sizeof field.bytes),
                         t.result_unit.view()});
  } else {
    write_plain_line(con, t.melted);
  }
  write_empty_line(con);
  write_prompt(con, t.again);

  const RepeatReading reading = read_repeat_answer(in);
  if (reading.kind == RepeatReadKind::failure) {
    error_stop(con, {255, ReadSource::standard_input, reading.message, "read_repeat_answer"});
  }
  // An answer with no value keeps what the holder had.
  if (reading.kind == RepeatReadKind::word) {
    // All 3 bytes are copied, blanks included, so a short word fully replaces a longer earlier
    // one.
    std::memcpy(answer.bytes, reading.word, sizeof answer.bytes);
  }
  return repeat_flag(answer, con.deliverable->encoding);
}
