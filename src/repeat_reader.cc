#include "repeat_reader.h"

#include <cstdint>

#include "repeat_count.h"

namespace {

constexpr std::string_view kBadString = "Invalid string input in item 1";

enum class State {
  lead,          // blanks and empty lines before the answer
  comma_blanks,  // blanks after a comma passed over behind skipped lines
  passed_slash,  // right after a slash passed over behind skipped lines
  digits,        // leading digits: a repeat count or the start of a word
  after_star,    // right after a repeat count's asterisk
  unquoted,      // inside an unquoted word
  quoted,        // inside a quoted word
  quote_seen,    // a quote of the opening kind: doubled, or the closing one
  item_blanks,   // blanks behind the answer, where a slash may still end the reading
  slash_end,     // a slash ended the reading; the end of input may not follow at once
  discard,       // the rest of the line, through its LF
  done,          // at the start of a line or at the end of input
  failed,        // input the reading cannot take
};

struct Cursor {
  State state = State::lead;
  bool line_skipped = false;  // an empty line was skipped before the answer
  int quote = 0;              // the opening quote of a quoted word
  std::uint32_t count = 0;    // leading digits, as add_count_digit builds them
  int stored = 0;             // bytes of the word kept in `reading.word`
  RepeatReading reading;
};

bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\r'; }
bool is_quote(int c) { return c == '\'' || c == '"'; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
// Ends an unquoted word, a repeat count's empty value, and what follows a closing quote.
bool is_value_end(int c) { return is_blank(c) || c == '\n' || c == ',' || c == '/' || c == ';'; }

void fail(Cursor& cur, std::string_view message) {
  cur.reading.kind = RepeatReadKind::failure;
  cur.reading.message = message;
  cur.state = State::failed;
}

void keep(Cursor& cur, int c) {
  if (cur.stored < 3) cur.reading.word[cur.stored++] = static_cast<char>(c);
}

void clear_word(Cursor& cur) {
  cur.stored = 0;
  for (char& byte : cur.reading.word) byte = ' ';
}

// What follows an answer's last byte: a value end, seen when the answer is complete.
void after_value(Cursor& cur, int c) {
  if (c == EOF || c == '\n') {
    cur.state = State::done;
  } else if (is_blank(c)) {
    cur.state = State::item_blanks;
  } else if (c == '/') {
    cur.state = State::slash_end;
  } else {
    cur.state = State::discard;
  }
}

void no_value(Cursor& cur, int c) {
  cur.reading.kind = RepeatReadKind::no_value;
  after_value(cur, c);
}

// A word is taken whole once `c` ends it, the end of input included.
void word_end(Cursor& cur, int c) {
  cur.reading.kind = RepeatReadKind::word;
  after_value(cur, c);
}

void in_unquoted(Cursor& cur, int c) {
  if (c == EOF || is_value_end(c)) return word_end(cur, c);
  keep(cur, c);
  cur.state = State::unquoted;
}

// The first byte of the answer decides its kind.
void decide(Cursor& cur, int c) {
  if (c == ',' || c == '/' || c == ';') return no_value(cur, c);
  if (is_quote(c)) {
    cur.quote = c;
    cur.state = State::quoted;
  } else if (is_digit(c)) {
    cur.count = static_cast<std::uint32_t>(c - '0');
    keep(cur, c);
    cur.state = State::digits;
  } else {
    in_unquoted(cur, c);
  }
}

void on_lead(Cursor& cur, int c) {
  if (c == EOF) return fail(cur, kEndOfFile);
  if (is_blank(c)) return;
  if (c == '\n') {
    cur.line_skipped = true;
  } else if (cur.line_skipped && c == ',') {
    cur.state = State::comma_blanks;
  } else if (cur.line_skipped && c == '/') {
    cur.state = State::passed_slash;
  } else {
    decide(cur, c);
  }
}

void on_comma_blanks(Cursor& cur, int c) {
  if (c == EOF) return fail(cur, kEndOfFile);
  if (is_blank(c)) return;
  // A line end here makes the comma's line one more skipped line.
  if (c == '\n') {
    cur.state = State::lead;
    return;
  }
  decide(cur, c);
}

void on_passed_slash(Cursor& cur, int c) {
  if (c == EOF) return fail(cur, kEndOfFile);
  if (is_blank(c) || c == '\n') return no_value(cur, c);
  decide(cur, c);
}

void on_digits(Cursor& cur, int c) {
  if (is_digit(c)) {
    cur.count = add_count_digit(cur.count, c - '0');
    keep(cur, c);
    return;
  }
  if (c != '*') return in_unquoted(cur, c);
  if (const std::string_view error = repeat_count_error(cur.count); !error.empty())
    return fail(cur, error);
  // The count and its asterisk are dropped; the value starts afresh.
  clear_word(cur);
  cur.state = State::after_star;
}

void on_after_star(Cursor& cur, int c) {
  if (c == EOF) return fail(cur, kEndOfFile);
  if (is_value_end(c)) return no_value(cur, c);
  if (is_quote(c)) {
    cur.quote = c;
    cur.state = State::quoted;
    return;
  }
  in_unquoted(cur, c);
}

void on_quoted(Cursor& cur, int c) {
  if (c == EOF) {
    word_end(cur, c);
  } else if (c == cur.quote) {
    cur.state = State::quote_seen;
  } else if (c != '\n' && c != '\r') {
    keep(cur, c);
  }
}

void on_quote_seen(Cursor& cur, int c) {
  if (c == cur.quote) {
    keep(cur, c);
    cur.state = State::quoted;
    return;
  }
  if (c != EOF && !is_value_end(c)) return fail(cur, kBadString);
  word_end(cur, c);
}

void on_item_blanks(Cursor& cur, int c) {
  if (is_blank(c)) return;
  after_value(cur, c);
}

void on_slash_end(Cursor& cur, int c) {
  if (c == EOF) return fail(cur, kEndOfFile);
  cur.state = c == '\n' ? State::done : State::discard;
}

void on_discard(Cursor& cur, int c) {
  if (c == EOF || c == '\n') cur.state = State::done;
}

void step(Cursor& cur, int c) {
  switch (cur.state) {
    case State::lead:
      return on_lead(cur, c);
    case State::comma_blanks:
      return on_comma_blanks(cur, c);
    case State::passed_slash:
      return on_passed_slash(cur, c);
    case State::digits:
      return on_digits(cur, c);
    case State::after_star:
      return on_after_star(cur, c);
    case State::unquoted:
      return in_unquoted(cur, c);
    case State::quoted:
      return on_quoted(cur, c);
    case State::quote_seen:
      return on_quote_seen(cur, c);
    case State::item_blanks:
      return on_item_blanks(cur, c);
    case State::slash_end:
      return on_slash_end(cur, c);
    case State::discard:
      return on_discard(cur, c);
    case State::done:
    case State::failed:
      return;
  }
}

}  // namespace

RepeatReading read_repeat_answer(std::FILE* in) {
  Cursor cur;
  // Every state leaves for done or failed on EOF, so nothing is read after the end of input.
  while (cur.state != State::done && cur.state != State::failed) step(cur, std::getc(in));
  return cur.reading;
}

bool blank_padded_equal(std::string_view a, std::string_view b) {
  const std::string_view longer = a.size() >= b.size() ? a : b;
  const std::string_view shorter = a.size() >= b.size() ? b : a;
  if (longer.substr(0, shorter.size()) != shorter) return false;
  for (char byte : longer.substr(shorter.size())) {
    if (byte != ' ') return false;
  }
  return true;
}
