/*
 * Drives result_and_repeat, which writes the result block and the repeat question to a console and
 * reads the answer, and checks the written bytes, the returned flag, the three-byte answer holder
 * and what the reading leaves unread. run_stage runs one pass: it binds a console to a temporary
 * file, calls the routine with the caller's stream and holder, flushes, and returns the flag with
 * the bytes written. One stream and holder may be passed to several passes in a row.
 */
#include "result.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// Returns a stream positioned at the first byte of `bytes`; the caller closes it.
std::FILE* file_holding(std::string_view bytes) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::rewind(file);
  return file;
}

// Reads from the current position to the end, so after a pass it shows what the answer's reading
// did not consume.
std::string rest_of(std::FILE* file) {
  std::string bytes;
  for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<char>(c));
  return bytes;
}

struct Stage {
  int flag;
  std::string output;
};

// Runs the stage for `ymax` on `d` with a console on a temporary file, reading from `in`.
Stage run_stage(const Deliverable& d, double ymax, std::FILE* in, RepeatAnswer& answer) {
  std::FILE* out = std::tmpfile();
  Console con;
  console_open(con, d, fileno(out));
  const int flag = result_and_repeat(con, in, ymax, answer);
  console_flush(con);
  std::rewind(out);
  Stage stage{flag, rest_of(out)};
  std::fclose(out);
  return stage;
}

std::string encoded(std::string_view utf8, Encoding e) {
  return std::string(encode(utf8, e).view());
}

// The holder is compared whole, padding blanks included.
std::string held(const RepeatAnswer& answer) { return std::string(answer.bytes, 3); }

TEST(NumberField, RoundsFromTheBinaryValueTiesToEven) {
  struct Case {
    double value;
    std::string_view field;
  };
  // The field is seven bytes with one decimal. Exact binary ties go to the even digit, so 0.25
  // gives 0.2 and 0.75 gives 0.8, while 0.05 and 0.95 give 0.1 and 0.9 by their stored binary
  // values. A carry grows into the leading blanks, as 999.95 gives 1000.0.
  const Case cases[] = {
      {0.0, "    0.0"},
      {0.049999999999999996, "    0.0"},
      {0.05, "    0.1"},
      {0.25, "    0.2"},
      {0.75, "    0.8"},
      {299.25, "  299.2"},
      {299.75, "  299.8"},
      {299.39, "  299.4"},
      {59.77, "   59.8"},
      {745.79, "  745.8"},
      {0.95, "    0.9"},
      {99.95, "  100.0"},
      {999.9499999999999, "  999.9"},
      {999.95, " 1000.0"},
      {999.9999999999999, " 1000.0"},
  };
  for (const Case& c : cases) {
    const NumberField field = number_field(c.value);
    EXPECT_EQ(std::string_view(field.bytes, sizeof field.bytes), c.field) << c.value;
  }
}

// The block as the user sees it, built from the texts typed out here in UTF-8.
std::string expected_block(const Deliverable& d, std::string_view field) {
  const Encoding e = d.encoding;
  const std::string le(d.line_end);
  // The block opens with an empty line and a rule of one blank and 58 dashes; every line but the
  // final prompt ends with the deliverable's own line end.
  std::string block = le + " " + std::string(58, '-') + le;
  if (field.empty()) {
    block += " " + encoded("Температура слишком высока, катушка расплавилась.", e) + le;
  } else {
    block += " " + encoded("Максимальное превышение температуры провода над темпер-рой", e) + le;
    block += encoded(" окружающей среды = ", e) + std::string(field) +
             encoded(" градусов Цельсия.", e) + le;
  }
  // The question is left without a line end, so the answer is typed on the same line.
  return block + le + encoded(" Рассчитать повторно? (Y/N) ", e);
}

TEST(ResultBlock, BytesInEachDeliverable) {
  struct Case {
    double ymax;
    std::string_view field;  // empty: the melting message
  };
  // The cutoff is on the unrounded value: 999.9999999999999 still prints as 1000.0, while 1000.0
  // itself and anything above it, infinity included, give the melting message.
  const Case cases[] = {
      {299.39, "  299.4"},
      {0.0, "    0.0"},
      {999.9999999999999, " 1000.0"},
      {1000.0, ""},
      {1000.0000000000001, ""},
      {5502.2, ""},
      {std::numeric_limits<double>::infinity(), ""},
  };
  for (const Deliverable& d : kDeliverables) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << d.name << " " << c.ymax);
      std::FILE* in = file_holding("n\n");
      RepeatAnswer answer;
      const Stage stage = run_stage(d, c.ymax, in, answer);
      std::fclose(in);
      EXPECT_EQ(stage.output, expected_block(d, c.field));
      EXPECT_EQ(stage.flag, 0);
    }
  }
}

TEST(ResultBlock, SingleByteEncodingsCarryTheirOwnBytes) {
  // The composed line in CP866 and Windows-1251, byte by byte, with its CR LF.
  struct Case {
    const char* deliverable;
    std::string_view line;
  };
  // The composed line for 59.77 must appear byte for byte, CR LF included, in each single-byte
  // encoding.
  const Case cases[] = {
      {"tarvik-cp866",
       " \xAE\xAA\xE0\xE3\xA6\xA0\xEE\xE9\xA5\xA9 \xE1\xE0\xA5\xA4\xEB =    59.8"
       " \xA3\xE0\xA0\xA4\xE3\xE1\xAE\xA2 \x96\xA5\xAB\xEC\xE1\xA8\xEF.\r\n"},
      {"tarvik-win1251",
       " \xEE\xEA\xF0\xF3\xE6\xE0\xFE\xF9\xE5\xE9 \xF1\xF0\xE5\xE4\xFB =    59.8"
       " \xE3\xF0\xE0\xE4\xF3\xF1\xEE\xE2 \xD6\xE5\xEB\xFC\xF1\xE8\xFF.\r\n"},
  };
  for (const Case& c : cases) {
    std::FILE* in = file_holding("n\r\n");
    RepeatAnswer answer;
    const Stage stage = run_stage(find_deliverable(c.deliverable), 59.77, in, answer);
    std::fclose(in);
    EXPECT_NE(stage.output.find(c.line), std::string::npos) << c.deliverable;
  }
}

TEST(RepeatQuestion, OutcomeInEachEncoding) {
  struct Case {
    const char* deliverable;
    std::string_view before;  // the holder from the previous question
    std::string_view typed;
    std::string_view after;
    int flag;
  };
  // Whether a one-letter answer counts as yes depends on the deliverable's encoding, so a byte
  // that is that letter in one code page gives 0 in another. A longer word, or a quoted leading
  // blank, gives 0.
  const Case cases[] = {
      {"tarvik-linux-02", "   ", "y\n", "y  ", 1},
      {"tarvik-linux-02", "   ", "Y\n", "Y  ", 1},
      {"tarvik-linux-02", "   ", "\xD0\x9D\n", "\xD0\x9D ", 1},
      {"tarvik-linux-02", "   ", "\xD0\xBD\n", "\xD0\xBD ", 1},
      {"tarvik-linux-02", "   ", "\t y\r\n", "y  ", 1},
      {"tarvik-linux-02", "   ", "Y/N\n", "Y  ", 1},
      {"tarvik-linux-02", "   ", "'y '\n", "y  ", 1},
      {"tarvik-linux-02", "   ", "2*y\n", "y  ", 1},
      {"tarvik-linux-02", "   ", "\n\n\ny\n", "y  ", 1},
      {"tarvik-linux-02", "   ", "' y'\n", " y ", 0},
      {"tarvik-linux-02", "   ", "yes\n", "yes", 0},
      {"tarvik-linux-02", "   ", "N\n", "N  ", 0},
      {"tarvik-linux-02", "   ", "\xD0\x9D\xD0\xB5\xD1\x82\n", "\xD0\x9D\xD0", 0},  // Нет
      {"tarvik-linux-02", "   ", "''\n", "   ", 0},
      {"tarvik-linux-02", "   ", "y\0\n"sv, "y\0 "sv, 0},
      {"tarvik-linux-02", "   ", "\xAD\n", "\xAD  ", 0},  // CP866 н is no letter in UTF-8
      {"tarvik-utf8", "   ", "\xD0\xBD\n", "\xD0\xBD ", 1},
      {"tarvik-cp866", "   ", "\x8D\n", "\x8D  ", 1},
      {"tarvik-cp866", "   ", "\xAD\n", "\xAD  ", 1},
      {"tarvik-cp866", "   ", "\xCD\n", "\xCD  ", 0},
      {"tarvik-cp866", "   ", "\xD0\x9D\n", "\xD0\x9D ", 0},
      {"tarvik-cp866", "   ", "\x8D\xA5\xE2\n", "\x8D\xA5\xE2", 0},  // Нет
      {"tarvik-win1251", "   ", "\xCD\n", "\xCD  ", 1},
      {"tarvik-win1251", "   ", "\xED\n", "\xED  ", 1},
      {"tarvik-win1251", "   ", "\x8D\n", "\x8D  ", 0},
      // No value keeps the earlier answer; the first holder of a run is three blanks, a no.
      {"tarvik-linux-02", "y  ", ",\n", "y  ", 1},
      {"tarvik-linux-02", "y  ", "/\n", "y  ", 1},
      {"tarvik-linux-02", "y  ", ";\n", "y  ", 1},
      {"tarvik-linux-02", "y  ", "3*\n", "y  ", 1},
      {"tarvik-linux-02", "\xD0\x9D ", "\n, ,\n", "\xD0\x9D ", 1},
      {"tarvik-cp866", "\xAD  ", ";\n", "\xAD  ", 1},
      {"tarvik-linux-02", "   ", ",\n", "   ", 0},
      {"tarvik-win1251", "   ", "3* y\n", "   ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.deliverable << " \"" << std::string(c.typed) << "\"");
    RepeatAnswer answer;
    // Seeds the holder as an earlier pass would have left it; an answer with no value must leave
    // these bytes unchanged.
    std::memcpy(answer.bytes, c.before.data(), 3);
    const std::string input = std::string(c.typed) + "next\n";
    std::FILE* in = file_holding(input);
    const Stage stage = run_stage(find_deliverable(c.deliverable), 12.0, in, answer);
    EXPECT_EQ(stage.flag, c.flag);
    EXPECT_EQ(held(answer), c.after);
    // Each reading must stop at the end of its own line and leave the next line unread.
    EXPECT_EQ(rest_of(in), "next\n");
    std::fclose(in);
  }
}

TEST(RepeatQuestion, HolderCarriesOverFromPassToPass) {
  // One input, five questions in a row: each reading takes exactly its own lines.
  const Deliverable& d = find_deliverable("tarvik-linux-02");
  // The third pass skips the empty line and reads the semicolon, so it keeps the held y; the fifth
  // likewise keeps the n from the fourth.
  std::FILE* in = file_holding("y\n,\n\n;\nn\n/\n");
  RepeatAnswer answer;
  const int expected[] = {1, 1, 1, 0, 0};
  const std::string_view holders[] = {"y  ", "y  ", "y  ", "n  ", "n  "};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(run_stage(d, 10.0, in, answer).flag, expected[i]) << i;
    EXPECT_EQ(held(answer), holders[i]) << i;
  }
  EXPECT_EQ(rest_of(in), "");
  std::fclose(in);
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(RepeatQuestionDeathTest, UnreadableAnswerStopsWithStatusTwo) {
  // Each input makes the reading fail: end of input, a zero or overflowing repeat count, text
  // after a closing quote, or input ending right after an asterisk or a slash. The empty pattern
  // accepts any message, so only the exit status is checked.
  const std::string_view inputs[] = {"", "\n\n", "0*y\n", "300000000*y\n", "'y'x\n", "3*", "y/"};
  for (std::string_view input : inputs) {
    EXPECT_EXIT(
        {
          std::FILE* in = file_holding(input);
          RepeatAnswer answer;
          run_stage(find_deliverable("tarvik-linux-02"), 1.0, in, answer);
        },
        testing::ExitedWithCode(2), "")
        << "\"" << std::string(input) << "\"";
  }
}
#endif

}  // namespace
