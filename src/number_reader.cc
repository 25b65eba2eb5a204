#include "number_reader.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>

#include "repeat_count.h"

namespace du {
namespace {

constexpr std::string_view kRoutine = "du::chislo";
constexpr int kLineOfInput = 24;  // the reading of the line from standard input
constexpr int kLineOfText = 29;   // the reading of the number from the 10-byte text

constexpr std::string_view kBadReal = "Bad real number in item 1 of list input";
constexpr std::string_view kNoDigits = "Error during floating point read";

// ---- The line -----------------------------------------------------------------------------

LineRead line_failure(std::string_view message) {
  return {false, {}, {kLineOfInput, ReadSource::standard_input, message, kRoutine}};
}

// After a failure that only ended the line: clear it, so that a later plain end of input is not
// taken for a failure of the system.
void forget_read_error(std::FILE* in) {
  if (std::ferror(in)) std::clearerr(in);
}

// A CR ends the line; a LF right behind it belongs to the same line end, any other byte to the
// next line.
void finish_cr(std::FILE* in) {
  const int next = std::getc(in);
  if (next == '\n') return;
  if (next == EOF) {
    forget_read_error(in);
    return;
  }
  std::ungetc(next, in);
}

// Skips the rest of a line longer than the text, in constant memory, through the next LF.
LineRead skip_rest(std::FILE* in, const LineRead& kept) {
  for (;;) {
    const int c = std::getc(in);
    if (c == '\n') return kept;
    if (c == EOF) {
      const int error = errno;
      if (std::ferror(in)) return line_failure(std::strerror(error));
      return kept;
    }
  }
}

// ---- The number ---------------------------------------------------------------------------

// The end of the 10 bytes, which separates like a blank.
constexpr int kEnd = -1;

bool is_blank(int c) { return c == ' ' || c == '\t'; }
bool is_separator(int c) { return is_blank(c) || c == ',' || c == '/' || c == ';' || c == kEnd; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_sign(int c) { return c == '+' || c == '-'; }
int lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
bool is_exponent_letter(int c) { return lower(c) == 'e' || lower(c) == 'd' || lower(c) == 'q'; }

constexpr char kInfinity[] = "infinity";  // INF ends after 3 letters, INFINITY after 8
constexpr char kNan[] = "nan";

enum class State {
  blanks,       // before the item
  lead_digits,  // digits from the start: a repeat count when '*' follows, else the mantissa
  after_count,  // right after the repeat count's asterisk
  value,        // where the value begins: an optional sign
  magnitude,    // a digit, a point, I or N must come
  integer,      // mantissa digits before the point
  fraction,     // mantissa digits after the point
  exp_letter,   // after E, D or Q: a sign or a digit
  exp_sign,     // after the exponent's sign: a digit
  exp_digits,   // exponent digits
  infinity,     // `letters` of INFINITY matched
  nan,          // `letters` of NAN matched
  nan_payload,  // between NAN( and the first )
  nan_closed,   // after that )
};

// What one byte did: move on, look at the same byte again in the new state, or decide.
enum class Step {
  next,
  again,
  number,
  infinity,
  nan,
  null_answer,
  bad,
  end_of_file,
  bad_count,
};

// What the scan has collected so far.
struct Scan {
  State state = State::blanks;
  std::uint32_t count = 0;  // repeat count, as add_count_digit builds it
  int letters = 0;
  bool negative = false;
  char mantissa[kTextSize] = {};  // digits and at most one point
  int mantissa_size = 0;
  int digits = 0;
  bool exponent_negative = false;
  char exponent[kTextSize] = {};  // digits only
  int exponent_size = 0;
};

void add_mantissa(Scan& s, int c) {
  if (s.mantissa_size < kTextSize) s.mantissa[s.mantissa_size++] = static_cast<char>(c);
  if (is_digit(c)) ++s.digits;
}

void add_exponent(Scan& s, int c) {
  if (s.exponent_size < kTextSize) s.exponent[s.exponent_size++] = static_cast<char>(c);
}

// After the mantissa: an exponent letter, a sign of an exponent without letter, or the end.
Step after_mantissa(Scan& s, int c) {
  if (is_exponent_letter(c)) {
    s.state = State::exp_letter;
    return Step::next;
  }
  if (is_sign(c)) {
    s.exponent_negative = c == '-';
    s.state = State::exp_sign;
    return Step::next;
  }
  return is_separator(c) ? Step::number : Step::bad;
}

// One byte `c` (or kEnd) in the present state.
Step advance(Scan& s, int c) {
  switch (s.state) {
    case State::blanks:
      if (is_blank(c)) return Step::next;
      if (c == kEnd) return Step::end_of_file;
      if (c == '/' || c == ';') return Step::null_answer;
      s.state = is_digit(c) ? State::lead_digits : State::value;
      return Step::again;

    case State::lead_digits:
      if (is_digit(c)) {
        s.count = add_count_digit(s.count, c - '0');
        add_mantissa(s, c);
        return Step::next;
      }
      if (c == '*') {
        if (!repeat_count_error(s.count).empty()) return Step::bad_count;
        s.mantissa_size = 0;
        s.digits = 0;
        s.state = State::after_count;
        return Step::next;
      }
      s.state = State::integer;
      return Step::again;

    case State::after_count:
      if (is_separator(c)) return Step::null_answer;
      s.state = State::value;
      return Step::again;

    case State::value:
      s.state = State::magnitude;
      if (!is_sign(c)) return Step::again;
      s.negative = c == '-';
      return Step::next;

    case State::magnitude:
      if (is_digit(c) || c == '.') {
        add_mantissa(s, c);
        s.state = c == '.' ? State::fraction : State::integer;
        return Step::next;
      }
      if (lower(c) == 'i' || lower(c) == 'n') {
        s.state = lower(c) == 'i' ? State::infinity : State::nan;
        s.letters = 1;
        return Step::next;
      }
      return Step::bad;

    case State::integer:
      if (is_digit(c) || c == '.') {
        add_mantissa(s, c);
        if (c == '.') s.state = State::fraction;
        return Step::next;
      }
      return after_mantissa(s, c);

    case State::fraction:
      if (is_digit(c)) {
        add_mantissa(s, c);
        return Step::next;
      }
      return after_mantissa(s, c);

    case State::exp_letter:
      if (is_sign(c)) {
        s.exponent_negative = c == '-';
        s.state = State::exp_sign;
        return Step::next;
      }
      s.state = State::exp_sign;
      return is_digit(c) ? Step::again : Step::bad;

    case State::exp_sign:
      if (!is_digit(c)) return Step::bad;
      add_exponent(s, c);
      s.state = State::exp_digits;
      return Step::next;

    case State::exp_digits:
      if (is_digit(c)) {
        add_exponent(s, c);
        return Step::next;
      }
      return is_separator(c) ? Step::number : Step::bad;

    case State::infinity:
      if ((s.letters == 3 || s.letters == 8) && is_separator(c)) return Step::infinity;
      if (s.letters < 8 && lower(c) == kInfinity[s.letters]) {
        ++s.letters;
        return Step::next;
      }
      return Step::bad;

    case State::nan:
      if (s.letters < 3) {
        if (lower(c) != kNan[s.letters]) return Step::bad;
        ++s.letters;
        return Step::next;
      }
      if (is_separator(c)) return Step::nan;
      if (c != '(') return Step::bad;
      s.state = State::nan_payload;
      return Step::next;

    case State::nan_payload:
      if (c == ')') s.state = State::nan_closed;
      return is_separator(c) ? Step::bad : Step::next;

    case State::nan_closed:
      return is_separator(c) ? Step::nan : Step::bad;
  }
  return Step::bad;
}

Reading number_failure(std::string_view message) {
  return {Outcome::failure, 0.0, {kLineOfText, ReadSource::line_text, message, kRoutine}};
}

double quiet_nan(bool negative) {
  return std::copysign(std::numeric_limits<double>::quiet_NaN(), negative ? -1.0 : 1.0);
}

// The collected sign, mantissa and exponent as one plain ASCII number, correctly rounded.
Reading convert(const Scan& s) {
  if (s.digits == 0) return number_failure(kNoDigits);
  char ascii[2 * kTextSize + 4];
  int size = 0;
  if (s.negative) ascii[size++] = '-';
  std::memcpy(ascii + size, s.mantissa, static_cast<std::size_t>(s.mantissa_size));
  size += s.mantissa_size;
  if (s.exponent_size > 0) {
    ascii[size++] = 'e';
    if (s.exponent_negative) ascii[size++] = '-';
    std::memcpy(ascii + size, s.exponent, static_cast<std::size_t>(s.exponent_size));
    size += s.exponent_size;
  }
  double value = 0.0;
  const auto [end, ec] = std::from_chars(ascii, ascii + size, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Ten bytes hold a mantissa between 1e-9 and 1e10, so only the exponent's sign can have
    // taken the magnitude out of range: above it overflows, below it underflows.
    const double magnitude = s.exponent_negative ? 0.0 : std::numeric_limits<double>::infinity();
    return {Outcome::number, s.negative ? -magnitude : magnitude, {}};
  }
  if (ec != std::errc() || end != ascii + size) return number_failure(kNoDigits);
  return {Outcome::number, value, {}};
}

Reading finish(const Scan& s, Step step) {
  switch (step) {
    case Step::number:
      return convert(s);
    case Step::infinity:
      return {Outcome::number,
              s.negative ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity(),
              {}};
    case Step::nan:
      return {Outcome::number, quiet_nan(s.negative), {}};
    case Step::null_answer:
      return {Outcome::null_answer, quiet_nan(false), {}};
    case Step::end_of_file:
      return number_failure(kEndOfFile);
    case Step::bad_count:
      return number_failure(repeat_count_error(s.count));
    case Step::next:
    case Step::again:
    case Step::bad:
      break;
  }
  return number_failure(kBadReal);
}

}  // namespace

LineRead read_line(std::FILE* in) {
  LineRead r = {true, {}, {}};
  std::memset(r.text.bytes, ' ', sizeof r.text.bytes);
  for (int size = 0; size < kTextSize;) {
    const int c = std::getc(in);
    if (c == EOF) {
      if (size == 0) return line_failure(kEndOfFile);
      forget_read_error(in);
      return r;
    }
    if (c == '\n') return r;
    if (c == '\r') {
      finish_cr(in);
      return r;
    }
    r.text.bytes[size++] = static_cast<char>(c);
  }
  return skip_rest(in, r);
}

Reading read_number(const LineText& text) {
  char bytes[kTextSize];
  std::memcpy(bytes, text.bytes, sizeof bytes);
  if (void* comma = std::memchr(bytes, ',', sizeof bytes)) *static_cast<char*>(comma) = '.';

  Scan s;
  for (int i = 0; i <= kTextSize;) {
    const int c = i < kTextSize ? static_cast<unsigned char>(bytes[i]) : kEnd;
    const Step step = advance(s, c);
    if (step == Step::next) {
      ++i;
    } else if (step != Step::again) {
      return finish(s, step);
    }
  }
  return number_failure(kBadReal);  // not reached: every state decides at the end
}

Reading read_answer(std::FILE* in) {
  const LineRead line = read_line(in);
  if (!line.ok) return {Outcome::failure, 0.0, line.failure};
  return read_number(line.text);
}

double chislo(Console& con, std::FILE* in) {
  const Reading r = read_answer(in);
  if (r.outcome == Outcome::failure) error_stop(con, r.failure);
  return r.value;
}

}  // namespace du
