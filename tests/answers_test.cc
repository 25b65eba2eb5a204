/*
 * Tests the answer ranges, the bore and coil-width checks, and the whole question dialogue of
 * ask_answers. The range tests probe edge values directly. The dialogue tests feed typed bytes
 * through a temporary input file, capture the output in another, and compare it byte for byte with
 * the deliverable's texts. Held values are compared by bit pattern, so every conversion is checked
 * to the last bit.
 */
#include "answers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "answer_ranges.h"
#include "texts.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

// Compares by bits, so two values one unit in the last place apart differ, and so do 0.0 and -0.0.
std::uint64_t bits(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Each range is probed just inside and just outside both ends, plus zero. The duty cases show
// three accepted bands, 29 to 31, 59 to 61 and 99 to 100.01.
TEST(AnswerRanges, BoundsAtTheirEdges) {
  const struct {
    const char* question;
    const AnswerRange& range;
    double value;
    bool accepted;
  } cases[] = {
      {"freq", kFreqRange, 0.1, true},    {"freq", kFreqRange, 500.0, true},
      {"freq", kFreqRange, 0.09, false},  {"freq", kFreqRange, 500.5, false},
      {"freq", kFreqRange, 0.0, false},   {"D", kCoilRange, 9.999, true},
      {"D", kCoilRange, 10.0, true},      {"D", kCoilRange, 70.0, true},
      {"D", kCoilRange, 9.998, false},    {"D", kCoilRange, 70.01, false},
      {"D", kCoilRange, 0.0, false},      {"d", kWireRange, 0.1, true},
      {"d", kWireRange, 0.5, true},       {"d", kWireRange, 25.0, true},
      {"d", kWireRange, 0.09, false},     {"d", kWireRange, 25.5, false},
      {"d", kWireRange, 0.0, false},      {"I", kCurrentRange, 0.1, true},
      {"I", kCurrentRange, 300.0, true},  {"I", kCurrentRange, 0.05, false},
      {"I", kCurrentRange, 301.0, false}, {"I", kCurrentRange, 0.0, false},
      {"P", kDutyRange, 29.0, true},      {"P", kDutyRange, 30.0, true},
      {"P", kDutyRange, 31.0, true},      {"P", kDutyRange, 59.0, true},
      {"P", kDutyRange, 60.0, true},      {"P", kDutyRange, 61.0, true},
      {"P", kDutyRange, 99.0, true},      {"P", kDutyRange, 100.0, true},
      {"P", kDutyRange, 100.01, true},    {"P", kDutyRange, 28.9, false},
      {"P", kDutyRange, 31.1, false},     {"P", kDutyRange, 45.0, false},
      {"P", kDutyRange, 58.9, false},     {"P", kDutyRange, 61.1, false},
      {"P", kDutyRange, 98.9, false},     {"P", kDutyRange, 100.02, false},
      {"P", kDutyRange, 101.0, false},    {"P", kDutyRange, 0.0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(in_range(c.range, c.value), c.accepted) << c.question << " " << c.value;
  }
}

// A NaN of either sign and both infinities pass no range, and the bore check with a 4 mm wire also
// refuses kBoreStart.
TEST(AnswerRanges, NanAndInfinitiesPassNoRange) {
  for (const AnswerRange* r :
       {&kFreqRange, &kCoilRange, &kWireRange, &kCurrentRange, &kDutyRange}) {
    for (double v : {kNan, -kNan, kInf, -kInf}) EXPECT_FALSE(in_range(*r, v)) << v;
  }
  const double d = 4.0 / 1000.0;
  for (double v : {kNan, -kNan, kInf, -kInf, kBoreStart}) EXPECT_FALSE(bore_accepted(v, d)) << v;
}

// Bores from -0.01 up to just below the wire diameter pass, and one equal to it fails. The wire
// diameter is passed as held, the typed value divided by 1000.
TEST(AnswerRanges, BoreBelowTheHeldWireDiameter) {
  const struct {
    double d, di;  // as typed, mm
    bool accepted;
  } cases[] = {
      {4.0, -0.01, true},    {4.0, 0.0, true},    {4.0, 3.999, true},
      {4.0, -0.02, false},   {4.0, 4.001, false}, {4.0, 4.0, false},  // no wall left
      {25.0, 25.0, false},                                            // no wall left
      {0.249, 0.249, false},  // d * 1000.0 lies just below 0.249
      {0.1, 0.0, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bore_accepted(c.di, c.d / 1000.0), c.accepted) << c.d << " " << c.di;
  }
  // The bore's upper bound comes from the held wire diameter, not from the one typed.
  EXPECT_LT(bore_range(0.249 / 1000.0).bands[0].high, 0.249);
}

// Refusal comes only when 2.5 times the held d exceeds the held D; equality passes.
TEST(DiameterCheck, StrictOnTheHeldValues) {
  const struct {
    double D, d;  // as typed, mm
    bool refused;
  } cases[] = {
      {10.0, 4.0, false},  // 2.5 * d equals D
      {11.0, 4.4, true},   // one unit in the last place above
      {52.5, 21.0, true},  // likewise
      {9.999, 4.0, true}, {70.0, 25.0, false}, {30.0, 6.0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(coil_too_narrow(c.D / 1000.0, c.d / 1000.0), c.refused) << c.D << " " << c.d;
  }
}

// ---- The dialogue -------------------------------------------------------------------------

struct Asked {
  bool accepted;
  Answers answers;
  std::string out;   // bytes written to standard output
  std::string rest;  // input left unread
};

// Reads from the stream's current position to its end, so on the input it yields exactly what
// ask_answers left unread.
std::string contents(std::FILE* file) {
  std::string bytes;
  for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<char>(c));
  return bytes;
}

// The output is a temporary regular file, so the Console collects forms in pending. The
// console_flush before the rewind is what puts them into the file.
Asked ask(const char* deliverable, std::string_view typed) {
  std::FILE* in = std::tmpfile();
  std::fwrite(typed.data(), 1, typed.size(), in);
  std::rewind(in);
  std::FILE* out = std::tmpfile();
  Console con;
  console_open(con, find_deliverable(deliverable), fileno(out));
  Asked r;
  r.accepted = ask_answers(con, in, r.answers);
  console_flush(con);
  std::rewind(out);
  r.out = contents(out);
  r.rest = contents(in);
  std::fclose(out);
  std::fclose(in);
  return r;
}

std::string repeated(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

// Each refused answer makes the question be written again, so each question appears once per
// answer given: 3, 4, 4, 4, 5 and 4 times. Slash, semicolon, nan, infinities and 1e400 are all
// refused. 3*300 yields 300 through its repeat count, and 100,01 yields 100.01 through its comma.
// Reading stops at the sixth accepted answer.
TEST(AskAnswers, AsksEachQuestionUntilItsAnswerIsInRange) {
  const Texts& t = kTextsUtf8;
  const std::string q4 =
      " " + std::string(t.q4_line.view()) + "\n" + std::string(t.q4_prompt.view());
  const std::string q6 =
      " " + std::string(t.q6_line.view()) + "\n" + std::string(t.q6_prompt.view());
  const Asked r = ask("tarvik-linux-02",
                      "0.09\n500.5\n500\n"              // freq
                      "9.998\n70.01\nnan\n13\n"         // D
                      "0.09\n25.5\n1e400\n4\n"          // d
                      "-0.02\n4.001\n4\n3.999\n"        // di: 4 would leave no wall
                      "0.05\n301\n/\n-inf\n3*300\n"     // I
                      "28.9\n101\n;\n100,01\nrest\n");  // P
  ASSERT_TRUE(r.accepted);
  EXPECT_EQ(r.out, repeated(std::string(t.q1.view()), 3) + repeated(std::string(t.q2.view()), 4) +
                       repeated(std::string(t.q3.view()), 4) + repeated(q4, 4) +
                       repeated(std::string(t.q5.view()), 5) + repeated(q6, 4));
  EXPECT_EQ(r.rest, "rest\n");
  EXPECT_EQ(bits(r.answers.freq), bits(5.0e8));
  EXPECT_EQ(bits(r.answers.D), bits(13.0 / 1000.0));
  EXPECT_NE(bits(r.answers.D), bits(13.0 * 0.001));  // a quotient, not a product
  EXPECT_EQ(bits(r.answers.d), bits(4.0 / 1000.0));
  EXPECT_EQ(bits(r.answers.di), bits(3.999 / 1000.0));
  EXPECT_EQ(bits(r.answers.I), bits(300.0));
  EXPECT_EQ(bits(r.answers.P), bits(100.01));
}

// The Windows-1251 deliverable ends its lines with CR LF. Each lowest accepted answer, commas
// included, is held at its exact converted value.
TEST(AskAnswers, LowestValuesAndConversions) {
  const Asked r = ask("tarvik-win1251", "0,1\n10\n4\n-0,01\n0.1\n29\n");
  ASSERT_TRUE(r.accepted);
  const Texts& t = kTextsWin1251;
  EXPECT_EQ(r.out, std::string(t.q1.view()) + std::string(t.q2.view()) + std::string(t.q3.view()) +
                       " " + std::string(t.q4_line.view()) + "\r\n" +
                       std::string(t.q4_prompt.view()) + std::string(t.q5.view()) + " " +
                       std::string(t.q6_line.view()) + "\r\n" + std::string(t.q6_prompt.view()));
  EXPECT_EQ(bits(r.answers.freq), bits(1.0e5));
  EXPECT_EQ(bits(r.answers.D), bits(0.01));
  EXPECT_EQ(bits(r.answers.d), bits(0.004));
  EXPECT_EQ(bits(r.answers.di), bits(-0.01 / 1000.0));
  EXPECT_LT(r.answers.di, 0.0);  // a slightly negative bore stays negative
  EXPECT_EQ(bits(r.answers.I), bits(0.1));
  EXPECT_EQ(bits(r.answers.P), bits(29.0));
}

// Takes 3 seconds: the pause after the refusal message is part of what is checked.
TEST(AskAnswers, NarrowCoilIsRefusedAfterTheThirdAnswer) {
  // With D of 11 and d of 4.4, the coil check refuses right after the third answer. It writes an
  // empty line, then the refusal as a plain line with its leading blank, and ask_answers returns
  // false.
  const Asked r = ask("tarvik-cp866", "1\n11\n4.4\n0\n");
  EXPECT_FALSE(r.accepted);
  const Texts& t = kTextsCp866;
  EXPECT_EQ(r.out, std::string(t.q1.view()) + std::string(t.q2.view()) + std::string(t.q3.view()) +
                       "\r\n " + std::string(t.refused.view()) + "\r\n");
  EXPECT_EQ(r.rest, "0\n");  // nothing more is read in the refused pass
}

}  // namespace
