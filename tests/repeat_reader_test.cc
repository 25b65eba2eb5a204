#include "repeat_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

constexpr auto kWord = RepeatReadKind::word;
constexpr auto kNoValue = RepeatReadKind::no_value;
constexpr auto kFailure = RepeatReadKind::failure;

constexpr std::string_view kEndOfFile = "End of file";
constexpr std::string_view kZero = "Zero repeat count in item 1 of list input";
constexpr std::string_view kOverflow = "Repeat count overflow in item 1 of list input";
constexpr std::string_view kBadString = "Invalid string input in item 1";

struct Outcome {
  RepeatReading reading;
  std::string rest;  // what the reading left unread
};

// Reads one answer from a temporary file holding `input` (a regular file in binary mode, so CR
// bytes arrive as they are on every platform).
Outcome read_from(std::string_view input) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  std::fwrite(input.data(), 1, input.size(), file);
  std::rewind(file);
  Outcome out{read_repeat_answer(file), {}};
  for (int c; (c = std::fgetc(file)) != EOF;) out.rest.push_back(static_cast<char>(c));
  std::fclose(file);
  return out;
}

struct Row {
  std::string_view input;
  RepeatReadKind kind;
  std::string_view word_or_message;  // the 3 held bytes of a word, the message of a failure
  std::string_view rest;             // unread afterwards (not checked for a failure)
};

void check(const Row& row) {
  SCOPED_TRACE(testing::Message() << "input \"" << std::string(row.input) << "\"");
  const Outcome out = read_from(row.input);
  ASSERT_EQ(out.reading.kind, row.kind);
  if (row.kind == kFailure) {
    EXPECT_EQ(out.reading.message, row.word_or_message);
    return;
  }
  if (row.kind == kWord) {
    EXPECT_EQ(std::string_view(out.reading.word, 3), row.word_or_message);
  }
  EXPECT_EQ(out.rest, row.rest);
}

TEST(RepeatReader, AnswersTypedAsWholeLines) {
  const Row rows[] = {
      {"y\nnext\n", kWord, "y  ", "next\n"},
      {"Y\nnext\n", kWord, "Y  ", "next\n"},
      {"\xD0\xBD\nnext\n", kWord, "\xD0\xBD ", "next\n"},  // н in UTF-8
      {"\xD0\x9D\nnext\n", kWord, "\xD0\x9D ", "next\n"},  // Н in UTF-8
      {"\xAD\nnext\n", kWord, "\xAD  ", "next\n"},         // н in CP866
      {"\xCD\nnext\n", kWord, "\xCD  ", "next\n"},         // Н in Windows-1251
      {"   y\nnext\n", kWord, "y  ", "next\n"},
      {"\tY\nnext\n", kWord, "Y  ", "next\n"},
      {"Y/N\nnext\n", kWord, "Y  ", "next\n"},
      {"y,more text\nnext\n", kWord, "y  ", "next\n"},
      {"y more text\nnext\n", kWord, "y  ", "next\n"},
      {"'y'\nnext\n", kWord, "y  ", "next\n"},
      {"\"y\"\nnext\n", kWord, "y  ", "next\n"},
      {"'y '\nnext\n", kWord, "y  ", "next\n"},
      {"' y'\nnext\n", kWord, " y ", "next\n"},
      {"2*y\nnext\n", kWord, "y  ", "next\n"},
      {"N\nnext\n", kWord, "N  ", "next\n"},
      {"n\nnext\n", kWord, "n  ", "next\n"},
      {"yes\nnext\n", kWord, "yes", "next\n"},
      {"Yes\nnext\n", kWord, "Yes", "next\n"},
      {"\xD0\xB4\xD0\xB0\nnext\n", kWord, "\xD0\xB4\xD0", "next\n"},          // да
      {"\xD0\x9D\xD0\xB5\xD1\x82\nnext\n", kWord, "\xD0\x9D\xD0", "next\n"},  // Нет
      {"\xD0\xBD\xD0\xB5\xD1\x82\nnext\n", kWord, "\xD0\xBD\xD0", "next\n"},  // нет
      {"\x8D\xA5\xE2\nnext\n", kWord, "\x8D\xA5\xE2", "next\n"},              // Нет, CP866
      {"12\nnext\n", kWord, "12 ", "next\n"},
      {"''\nnext\n", kWord, "   ", "next\n"},
      {"\n\n\ny\nnext\n", kWord, "y  ", "next\n"},
      {",\nnext\n", kNoValue, "", "next\n"},
      {"/\nnext\n", kNoValue, "", "next\n"},
      {";\nnext\n", kNoValue, "", "next\n"},
      {"'y'x\nnext\n", kFailure, kBadString, ""},
      {"0*y\nnext\n", kFailure, kZero, ""},
      {"", kFailure, kEndOfFile, ""},
  };
  for (const Row& row : rows) check(row);
}

TEST(RepeatReader, SkippedLinesAndWhatMayFollowThem) {
  const Row rows[] = {
      // A comma behind skipped lines is passed over with its blanks; a line end after it makes
      // one more skipped line.
      {"\n, y\nnext\n", kWord, "y  ", "next\n"},
      {"\n,\n;\nnext\n", kNoValue, "", "next\n"},
      {"\n , \t\n\ny\nnext\n", kWord, "y  ", "next\n"},
      {"\n,,\nnext\n", kNoValue, "", "next\n"},
      {"\n,/\nnext\n", kNoValue, "", "next\n"},
      // A slash there is passed over alone; a blank or line end right behind it is the mark.
      {"\n/y\nnext\n", kWord, "y  ", "next\n"},
      {"\n/ y\nnext\n", kNoValue, "", "next\n"},
      {"\n/\nnext\n", kNoValue, "", "next\n"},
      {"\n/\r\nnext\n", kNoValue, "", "next\n"},
      {"\n//\nnext\n", kNoValue, "", "next\n"},
      // A semicolon is never passed over.
      {"\n;\nnext\n", kNoValue, "", "next\n"},
      {"\n;y\nnext\n", kNoValue, "", "next\n"},
      // Without a skipped line, a comma or slash first is the mark itself.
      {" ,y\nnext\n", kNoValue, "", "next\n"},
      {"/y\nnext\n", kNoValue, "", "next\n"},
      // CR counts as a blank, so CR LF lines are skipped like LF lines.
      {"\r\n\r\n,\r\ny\r\nnext\n", kWord, "y  ", "next\n"},
      {"\t \r\ny\nnext\n", kWord, "y  ", "next\n"},
  };
  for (const Row& row : rows) check(row);
}

TEST(RepeatReader, UnquotedWords) {
  const Row rows[] = {
      {"abcdef\nnext\n", kWord, "abc", "next\n"},
      {"y;z\nnext\n", kWord, "y  ", "next\n"},
      {"y\tz\nnext\n", kWord, "y  ", "next\n"},
      {"y\r\nnext\n", kWord, "y  ", "next\n"},
      {"yes\r\nnext\n", kWord, "yes", "next\n"},
      // A lone CR ends the word but not the line.
      {"y\rz\nnext\n", kWord, "y  ", "next\n"},
      {"y'z\"\nnext\n", kWord, "y'z", "next\n"},
      {"y\0\nnext\n"sv, kWord, "y\0 "sv, "next\n"},
      {"y\x1A\nnext\n", kWord, "y\x1A ", "next\n"},
      // Digits without an asterisk begin a word.
      {"12x\nnext\n", kWord, "12x", "next\n"},
      {"1'2\nnext\n", kWord, "1'2", "next\n"},
      {"007\nnext\n", kWord, "007", "next\n"},
      {"12345\nnext\n", kWord, "123", "next\n"},
      // The end of input ends a word, which is taken whole.
      {"y", kWord, "y  ", ""},
      {"12", kWord, "12 ", ""},
      {"\n\n  yes", kWord, "yes", ""},
      {"y ", kWord, "y  ", ""},
      {"y,", kWord, "y  ", ""},
      {"y;", kWord, "y  ", ""},
  };
  for (const Row& row : rows) check(row);
}

TEST(RepeatReader, QuotedWords) {
  const Row rows[] = {
      {"'a,b'\nnext\n", kWord, "a,b", "next\n"},
      {"'/; '\nnext\n", kWord, "/; ", "next\n"},
      {"\"a'b\"\nnext\n", kWord, "a'b", "next\n"},
      {"'it''s'\nnext\n", kWord, "it'", "next\n"},
      {"''''\nnext\n", kWord, "'  ", "next\n"},
      {"\"\"\"\"\nnext\n", kWord, "\"  ", "next\n"},
      // Line ends and CRs inside are dropped; the word goes on on the next line.
      {"'a\nb'\nnext\n", kWord, "ab ", "next\n"},
      {"'a\r\n\nb\rc'\nnext\n", kWord, "abc", "next\n"},
      {"'\ny'\nnext\n", kWord, "y  ", "next\n"},
      // What may follow the closing quote.
      {"'y' x\nnext\n", kWord, "y  ", "next\n"},
      {"'y'\tx\nnext\n", kWord, "y  ", "next\n"},
      {"'y'\r\nnext\n", kWord, "y  ", "next\n"},
      {"'y',x\nnext\n", kWord, "y  ", "next\n"},
      {"'y';x\nnext\n", kWord, "y  ", "next\n"},
      {"'y'/x\nnext\n", kWord, "y  ", "next\n"},
      {"'y'", kWord, "y  ", ""},
      {"'y'\"\nnext\n", kFailure, kBadString, ""},
      {"\"y\"'\nnext\n", kFailure, kBadString, ""},
      {"'y'y\nnext\n", kFailure, kBadString, ""},
      // An unclosed quote: the end of input ends the word as read so far.
      {"'yes", kWord, "yes", ""},
      {"'y\n", kWord, "y  ", ""},
      {"'y\nno\nmore\n", kWord, "yno", ""},
      {"'", kWord, "   ", ""},
      {"'it''", kWord, "it'", ""},
  };
  for (const Row& row : rows) check(row);
}

TEST(RepeatReader, RepeatCounts) {
  const Row rows[] = {
      {"2*y\nnext\n", kWord, "y  ", "next\n"},
      {"1*yes\nnext\n", kWord, "yes", "next\n"},
      {"200000000*y\nnext\n", kWord, "y  ", "next\n"},
      {"3*'y'\nnext\n", kWord, "y  ", "next\n"},
      {"3*\"a b\"\nnext\n", kWord, "a b", "next\n"},
      {"3*4*y\nnext\n", kWord, "4*y", "next\n"},
      {"3*y*\nnext\n", kWord, "y* ", "next\n"},
      {"3*y", kWord, "y  ", ""},
      // A value end right after the asterisk gives no value.
      {"3*\nnext\n", kNoValue, "", "next\n"},
      {"3* y\nnext\n", kNoValue, "", "next\n"},
      {"3*\ty\nnext\n", kNoValue, "", "next\n"},
      {"3*\r\nnext\n", kNoValue, "", "next\n"},
      {"3*,y\nnext\n", kNoValue, "", "next\n"},
      {"3*;y\nnext\n", kNoValue, "", "next\n"},
      {"3*/y\nnext\n", kNoValue, "", "next\n"},
      {"\n\n3*\nnext\n", kNoValue, "", "next\n"},
      {"0*y\n", kFailure, kZero, ""},
      {"000*y\n", kFailure, kZero, ""},
      {"0*", kFailure, kZero, ""},
      {"200000001*y\n", kFailure, kOverflow, ""},
      {"99999999999999999999*y\n", kFailure, kOverflow, ""},
      {"3*", kFailure, kEndOfFile, ""},
  };
  for (const Row& row : rows) check(row);
}

TEST(RepeatReader, EndOfInput) {
  const Row rows[] = {
      // Before a word or mark, also while skipping empty lines or passed-over marks.
      {"", kFailure, kEndOfFile, ""},
      {"   \t", kFailure, kEndOfFile, ""},
      {"\n\n", kFailure, kEndOfFile, ""},
      {"\r\n \r\n", kFailure, kEndOfFile, ""},
      {"\n,", kFailure, kEndOfFile, ""},
      {"\n, \t", kFailure, kEndOfFile, ""},
      {"\n,\n", kFailure, kEndOfFile, ""},
      {"\n/", kFailure, kEndOfFile, ""},
      // A slash that ends the reading, with the input ending right after it.
      {"/", kFailure, kEndOfFile, ""},
      {"y/", kFailure, kEndOfFile, ""},
      {"y /", kFailure, kEndOfFile, ""},
      {"y\t\r /", kFailure, kEndOfFile, ""},
      {"'y'/", kFailure, kEndOfFile, ""},
      {"'y' /", kFailure, kEndOfFile, ""},
      {"3*/", kFailure, kEndOfFile, ""},
      {"3* /", kFailure, kEndOfFile, ""},
      {"\n/ /", kFailure, kEndOfFile, ""},
      // Anything after that slash, or a mark other than a slash, ends no earlier.
      {"/\n", kNoValue, "", ""},
      {"/x", kNoValue, "", ""},
      {"y/\n", kWord, "y  ", ""},
      {"y/ ", kWord, "y  ", ""},
      {"y,/", kWord, "y  ", ""},
      {"y x/", kWord, "y  ", ""},
      {",", kNoValue, "", ""},
      {";", kNoValue, "", ""},
      {"\n/\n", kNoValue, "", ""},
      {"3*\n", kNoValue, "", ""},
  };
  for (const Row& row : rows) check(row);
}

TEST(BlankPaddedComparison, OnlyBlanksPad) {
  struct Case {
    std::string_view a, b;
    bool equal;
  };
  const Case cases[] = {
      {"y  ", "y", true},
      {"y", "y  ", true},
      {"y\t ", "y", false},
      {"y \t", "y", false},
      {"y\0 "sv, "y", false},
      {"yy ", "y", false},
      {" y ", "y", false},
      {"Y  ", "y", false},
      {"\xD0\x9D ", "\xD0\x9D", true},      // Н in UTF-8
      {"\xD0\x9D\xD0", "\xD0\x9D", false},  // the first three bytes of Нет
      {"\xD0\x9D ", "\xD0\xBD", false},
      {"\x8D  ", "\x8D", true},
      {"   ", "", true},
      {"", "", true},
      {"abc", "abc", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(blank_padded_equal(c.a, c.b), c.equal)
        << "\"" << std::string(c.a) << "\" and \"" << std::string(c.b) << "\"";
  }
}

}  // namespace
