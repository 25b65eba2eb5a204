#include "number_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using du::Outcome;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::string_view kBad = "Bad real number in item 1 of list input";
constexpr std::string_view kNoDigits = "Error during floating point read";
constexpr std::string_view kEof = "End of file";

std::uint64_t bits(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// A stream that yields `bytes` and then ends; a real file, since Wine has no fmemopen.
std::FILE* input(std::string_view bytes) {
  std::FILE* file = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::rewind(file);
  return file;
}

std::string text_of(const du::LineText& t) { return std::string(t.bytes, sizeof t.bytes); }

// Expected bits of a quiet NaN of either sign.
const std::uint64_t kNan = 0x7FF8000000000000u;
const std::uint64_t kMinusNan = 0xFFF8000000000000u;

struct FormCase {
  std::string typed;  // the whole line, without its line end
  Outcome outcome;
  double value;              // number: compared bit for bit
  std::string_view message;  // failure
};

// Numbers: value bits; the sign of zero matters.
FormCase num(std::string typed, double v) { return {std::move(typed), Outcome::number, v, {}}; }
FormCase fail(std::string typed, std::string_view message) {
  return {std::move(typed), Outcome::failure, 0.0, message};
}
FormCase null(std::string typed) { return {std::move(typed), Outcome::null_answer, 0.0, {}}; }

TEST(NumberForm, EveryCaseOfTheTable) {
  const FormCase cases[] = {
      // The comma as decimal mark; only the first one.
      num("12,5", 12.5),
      num("1,5,3", 1.5),
      num(",5", 0.5),
      num("-,25", -0.25),
      num("5,", 5.0),
      num("1,000", 1.0),
      num("1,5e1", 15.0),
      num("3*,5", 0.5),
      fail("3*,", kNoDigits),  // the comma after the count became a point
      fail("1.5,3", kBad),
      fail("2.5,", kBad),
      // Leading blanks and tabs; what follows a separator is ignored.
      num("  7", 7.0),
      num("\t7", 7.0),
      num("7 x", 7.0),
      num("7/x", 7.0),
      num("7;x", 7.0),
      num("7\tx", 7.0),
      // Characters the form does not allow.
      fail("7x", kBad),
      fail("7,x", kBad),  // the comma became a point
      fail("7.5.1", kBad),
      fail("1e5x", kBad),
      fail("5e", kBad),
      fail("1e+", kBad),
      fail("1+", kBad),
      fail("+", kBad),
      fail("+ 5", kBad),
      fail("++5", kBad),
      fail("-3*5", kBad),
      fail("abc", kBad),
      fail("e5", kBad),
      fail("*5", kBad),
      fail(".e", kBad),
      fail("\xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C", kBad),  // a Russian word in UTF-8
      fail("\xAF\xEF\xE2\xEC", kBad),                  // ... in CP866
      fail("\xEF\xFF\xF2\xFC", kBad),                  // ... in Windows-1251
      fail("5\xD0", kBad),
      fail(std::string("\0", 1), kBad),
      fail(std::string("7\0", 2), kBad),
      fail("\x1A", kBad),
      fail("7\x0B", kBad),
      // Exponents with a letter of any case, or a bare sign.
      num("1e3", 1000.0),
      num("1E3", 1000.0),
      num("1d3", 1000.0),
      num("1D3", 1000.0),
      num("1q3", 1000.0),
      num("1Q3", 1000.0),
      num("1e+3", 1000.0),
      num("1.e2", 100.0),
      num("1.5+3", 1500.0),
      num("1.5-3", 0.0015),
      num("2-1", 0.2),
      num("1d-3", 0.001),
      num(".5", 0.5),
      num("5.", 5.0),
      num("-.5", -0.5),
      num("-0", -0.0),
      num("+0", 0.0),
      // A mantissa without a digit.
      fail(".", kNoDigits),
      fail(",", kNoDigits),
      fail("+.", kNoDigits),
      fail(".e5", kNoDigits),
      fail("-.d-5", kNoDigits),
      // Infinity and NaN.
      num("inf", kInf),
      num("INF", kInf),
      num("Infinity", kInf),
      num("+inf", kInf),
      num("-inf", -kInf),
      num("-INFINITY", -kInf),
      num("inf/x", kInf),
      fail("infin", kBad),
      fail("infx", kBad),
      fail("infinityx", kBad),
      fail("in", kBad),
      fail("nanx", kBad),
      fail("nan(1", kBad),
      fail("nan(a b)", kBad),
      fail("nan()x", kBad),
      fail("na", kBad),
      // Beyond the double range, and near its lower end.
      num("1e400", kInf),
      num("-1e400", -kInf),
      num("17977e304", kInf),
      num("17976e304", 1.7976e308),
      num("1e-400", 0.0),
      num("-1e-400", -0.0),
      num("2e-324", 0.0),
      num("3e-324", 4.9406564584124654e-324),
      num("1e-310", 1e-310),
      num("0e999999", 0.0),
      // Repeat counts.
      num("3*5", 5.0),
      num("3*-1,5", -1.5),
      num("3*inf", kInf),
      num("0005*1", 1.0),
      null("200000000*"),
      null("3*"),
      null("3* 5"),
      null("3*/"),
      null("3*;"),
      null("1*"),
      null("/"),
      null(";"),
      null(";5"),
      null("  /5"),
      fail("0*5", "Zero repeat count in item 1 of list input"),
      fail("0*x", "Zero repeat count in item 1 of list input"),
      fail("300000000*", "Repeat count overflow in item 1 of list input"),
      fail("200000001*", "Repeat count overflow in item 1 of list input"),
      fail("999999999*", "Repeat count overflow in item 1 of list input"),
      fail("3*5*2", kBad),
      fail(".5*3", kBad),
      fail("3**", kBad),
      // Nothing but blanks and tabs in the 10 bytes.
      fail("", kEof),
      fail("   ", kEof),
      fail("\t \t", kEof),
      fail("          5", kEof),
      // Only the first 10 bytes count.
      num("12345678901", 1234567890.0),
      num("1.234567891", 1.23456789),
      num("-1.2345678e", -1.2345678),
  };
  for (const FormCase& c : cases) {
    std::FILE* in = input(c.typed + "\n");
    const du::Reading r = du::read_answer(in);
    std::fclose(in);
    ASSERT_EQ(r.outcome, c.outcome) << '"' << c.typed << '"';
    if (c.outcome == Outcome::number) {
      EXPECT_EQ(bits(r.value), bits(c.value)) << '"' << c.typed << "\" gave " << r.value;
    } else if (c.outcome == Outcome::null_answer) {
      EXPECT_EQ(bits(r.value), kNan) << '"' << c.typed << '"';
    } else {
      EXPECT_EQ(r.failure.message, c.message) << '"' << c.typed << '"';
      EXPECT_EQ(r.failure.line, 29) << '"' << c.typed << '"';
      EXPECT_EQ(r.failure.source, ReadSource::line_text) << '"' << c.typed << '"';
      EXPECT_EQ(r.failure.routine, "du::chislo");
    }
  }
}

TEST(NumberForm, NanIsQuietWithTheSignTyped) {
  const struct {
    const char* typed;
    std::uint64_t bits;
  } cases[] = {
      {"nan", kNan},          {"NaN", kNan},         {"nan()", kNan},
      {"nan(q1)", kNan},      {"+nan", kNan},        {"-nan", kMinusNan},
      {"-NAN(x)", kMinusNan}, {"3*-nan", kMinusNan}, {"nan(1,2)", kNan},
  };
  for (const auto& c : cases) {
    du::LineText t;
    std::memset(t.bytes, ' ', sizeof t.bytes);
    std::memcpy(t.bytes, c.typed, std::strlen(c.typed));
    const du::Reading r = du::read_number(t);
    ASSERT_EQ(r.outcome, Outcome::number) << c.typed;
    EXPECT_EQ(bits(r.value), c.bits) << c.typed;
  }
}

TEST(NumberForm, TakesTheTextAsIsWithoutChangingIt) {
  // The comma is turned into a point in a copy only; every byte of the text is looked at,
  // the tenth included.
  du::LineText t;
  std::memcpy(t.bytes, "123456789,", 10);
  const du::Reading r = du::read_number(t);
  EXPECT_EQ(r.outcome, Outcome::number);
  EXPECT_EQ(bits(r.value), bits(123456789.0));
  EXPECT_EQ(text_of(t), "123456789,");
  std::memcpy(t.bytes, "123456789x", 10);
  EXPECT_EQ(du::read_number(t).failure.message, kBad);
}

// ---- The line -----------------------------------------------------------------------------

// The texts of successive readings of `bytes`, up to the first failure, and that failure.
struct Lines {
  std::vector<std::string> texts;
  ReadFailure failure;
};

Lines read_lines(std::FILE* in) {
  Lines out;
  for (;;) {
    const du::LineRead r = du::read_line(in);
    if (!r.ok) {
      out.failure = r.failure;
      return out;
    }
    out.texts.push_back(text_of(r.text));
  }
}

std::string padded(std::string s) {
  s.resize(du::kTextSize, ' ');
  return s;
}

TEST(LineReading, LineEndsAndLongLines) {
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"LF", "12\n5\n", {"12", "5"}},
      {"CR LF together", "12\r\n5\r\n", {"12", "5"}},
      {"lone CR starts the next line", "12\r5\n", {"12", "5"}},
      {"CR CR LF", "1\r\r\n2\n", {"1", "", "2"}},
      {"lone CR at the end", "7\r", {"7"}},
      {"CR inside the skipped rest ends nothing", "1234567890\r99\n7\n", {"1234567890", "7"}},
      {"CR LF after ten bytes", "1234567890\r\n7\n", {"1234567890", "7"}},
      {"CR as the tenth byte", "123456789\r7\n", {"123456789", "7"}},
      {"exactly ten bytes", "1234567890\n3\n", {"1234567890", "3"}},
      {"eleven bytes", "12345678901\n3\n", {"1234567890", "3"}},
      {"last line without LF", "5", {"5"}},
      {"long last line without LF", "123456789012", {"1234567890"}},
      {"empty lines", "\n\n", {"", ""}},
      {"bytes kept unchanged",
       std::string("\x1A\0\xFF,\t;", 6) + "\n",
       {std::string("\x1A\0\xFF,\t;", 6)}},
      {"nothing at all", "", {}},
  };
  for (const auto& c : cases) {
    std::FILE* in = input(c.bytes);
    const Lines got = read_lines(in);
    std::fclose(in);
    std::vector<std::string> want;
    for (const std::string& line : c.lines) want.push_back(padded(line));
    EXPECT_EQ(got.texts, want) << c.name;
    EXPECT_EQ(got.failure.line, 24) << c.name;
    EXPECT_EQ(got.failure.source, ReadSource::standard_input) << c.name;
    EXPECT_EQ(got.failure.message, kEof) << c.name;
    EXPECT_EQ(got.failure.routine, "du::chislo") << c.name;
  }
}

TEST(LineReading, VeryLongLineIsSkippedToItsEnd) {
  std::string bytes = "9876543210";
  bytes.append(200000, '7');
  bytes += "\r\n4,5\n";
  std::FILE* in = input(bytes);
  const Lines got = read_lines(in);
  std::fclose(in);
  EXPECT_EQ(got.texts, (std::vector<std::string>{"9876543210", padded("4,5")}));
}

TEST(LineReading, EachReadingConsumesExactlyItsLine) {
  // A reading leaves the stream at the start of the next line, for the next reader.
  std::FILE* in = input("1234567890123\r\n12\rxy\n");
  EXPECT_TRUE(du::read_line(in).ok);
  EXPECT_EQ(std::getc(in), '1');
  EXPECT_TRUE(du::read_line(in).ok);  // "2", a lone CR
  EXPECT_EQ(std::getc(in), 'x');
  std::fclose(in);
}

TEST(Chislo, NumberAndNullAnswerReturn) {
  Console con;
  console_open(con, find_deliverable("tarvik-linux-02"), 1);
  std::FILE* in = input("/\n12,5\n3*\n");
  EXPECT_EQ(bits(du::chislo(con, in)), kNan);
  EXPECT_EQ(du::chislo(con, in), 12.5);
  EXPECT_TRUE(std::isnan(du::chislo(con, in)));
  std::fclose(in);
}

TEST(ChisloDeathTest, EmptyLineStopsWithStatusTwo) {
  EXPECT_EXIT(
      {
        Console con;
        console_open(con, find_deliverable("tarvik-linux-02"), 1);
        std::FILE* in = input("\n");
        du::chislo(con, in);
      },
      testing::ExitedWithCode(2), "At line 29 of file tarvik-linux-02\nRuntime error: End of file");
}

TEST(ChisloDeathTest, EndOfInputStopsAtLine24) {
  EXPECT_EXIT(
      {
        Console con;
        console_open(con, find_deliverable("tarvik-cp866"), 1);
        std::FILE* in = input("");
        du::chislo(con, in);
      },
      testing::ExitedWithCode(2), "At line 24 of file tarvik-cp866 .unit = 5, file = 'stdin'.");
}

#ifdef __GLIBC__
// A stream that delivers its pieces one read at a time; a piece of nullptr fails with EIO.
// Only glibc can build one; the Windows run-time has no such stream.
struct Script {
  std::vector<const char*> pieces;
  std::size_t next = 0;
  std::size_t used = 0;  // bytes of pieces[next] already delivered
};

ssize_t script_read(void* cookie, char* buf, std::size_t size) {
  Script& s = *static_cast<Script*>(cookie);
  if (s.next == s.pieces.size()) return 0;
  const char* piece = s.pieces[s.next];
  if (piece == nullptr) {
    ++s.next;
    errno = EIO;
    return -1;
  }
  const std::size_t n = std::min(size, std::strlen(piece) - s.used);
  std::memcpy(buf, piece + s.used, n);
  s.used += n;
  if (s.used == std::strlen(piece)) {
    ++s.next;
    s.used = 0;
  }
  return static_cast<ssize_t>(n);
}

std::FILE* scripted(Script& s) {
  cookie_io_functions_t io = {};
  io.read = script_read;
  std::FILE* file = fopencookie(&s, "r", io);
  setvbuf(file, nullptr, _IONBF, 0);
  return file;
}

TEST(LineReading, ReadFailures) {
  const std::string eio = std::strerror(EIO);
  const struct {
    const char* name;
    std::vector<const char*> pieces;
    std::vector<std::string> lines;
    std::string message;
  } cases[] = {
      {"before the first byte", {nullptr}, {}, "End of file"},
      {"while collecting: ends the line", {"12", nullptr}, {"12"}, "End of file"},
      {"while skipping the rest", {"12345678901", nullptr}, {}, eio},
      {"after a lone CR", {"12\r", nullptr, "5\n"}, {"12", "5"}, "End of file"},
      // A failure that only ended a line leaves no trace on the next plain end of input.
      {"earlier failure forgotten",
       {"12", nullptr, "12345678901"},
       {"12", "1234567890"},
       "End of file"},
  };
  for (const auto& c : cases) {
    Script s{c.pieces};
    std::FILE* in = scripted(s);
    const Lines got = read_lines(in);
    std::fclose(in);
    std::vector<std::string> want;
    for (const std::string& line : c.lines) want.push_back(padded(line));
    EXPECT_EQ(got.texts, want) << c.name;
    EXPECT_EQ(got.failure.message, c.message) << c.name;
    EXPECT_EQ(got.failure.line, 24) << c.name;
    EXPECT_EQ(got.failure.source, ReadSource::standard_input) << c.name;
  }
}
#endif

}  // namespace
