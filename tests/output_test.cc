/*
 * Checks the exact bytes each line-writing routine sends to a console bound to a temporary regular
 * file, for one deliverable with LF line ends and one with CR LF. Every check goes through
 * written_bytes, which opens the console on the file's descriptor, runs the writer, flushes and
 * reads the whole file back.
 */
#include "output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "texts.h"

namespace {

// Runs `write` against a console on a temporary regular file and returns the bytes it received.
template <typename Write>
std::string written_bytes(const Deliverable& d, Write write) {
  std::FILE* file = std::tmpfile();
  Console con;
  console_open(con, d, fileno(file));
  // A temporary file must be detected as a regular file, which is the case these tests cover.
  EXPECT_TRUE(con.regular_file);
  write(con);
  // Without the flush, bytes still held in the console's buffer would not be in the file when it
  // is read.
  console_flush(con);
  std::rewind(file);
  std::string bytes;
  for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<char>(c));
  std::fclose(file);
  return bytes;
}

TEST(LineForms, BytesOnLinuxAndWindows) {
  struct Case {
    const char* deliverable;
    std::string plain, prompt, empty, composed;
  };
  // A plain line gets one leading blank and the line end, a prompt is written as given with
  // neither, and a composed line joins its pieces directly before the line end.
  const Text text = encode(" a b ", Encoding::utf8);
  const Case cases[] = {
      {"tarvik-linux-02", "  a b \n", " a b ", "\n", "x 12.5y\n"},
      {"tarvik-utf8", "  a b \r\n", " a b ", "\r\n", "x 12.5y\r\n"},
  };
  for (const Case& c : cases) {
    const Deliverable& d = find_deliverable(c.deliverable);
    EXPECT_EQ(written_bytes(d, [&](Console& con) { write_plain_line(con, text); }), c.plain);
    EXPECT_EQ(written_bytes(d, [&](Console& con) { write_prompt(con, text); }), c.prompt);
    EXPECT_EQ(written_bytes(d, [&](Console& con) { write_empty_line(con); }), c.empty);
    EXPECT_EQ(written_bytes(d,
                            [&](Console& con) {
                              write_composed_line(con, {"x", " 12.5", "y"});
                            }),
              c.composed);
  }
}

TEST(LineForms, LongestLineIsWrittenWhole) {
  const Text& longest = kTextsUtf8.about_1;
  // The 108 bytes of text plus the leading blank and LF make 110; with CR LF they make 111.
  ASSERT_EQ(longest.size, 108u);
  EXPECT_EQ(written_bytes(find_deliverable("tarvik-linux-02"),
                          [&](Console& con) { write_plain_line(con, longest); })
                .size(),
            110u);
  EXPECT_EQ(written_bytes(find_deliverable("tarvik-utf8"),
                          [&](Console& con) { write_plain_line(con, longest); })
                .size(),
            111u);
}

TEST(LineForms, RegularFileGetsEveryFormInOrderAcrossBufferFills) {
  // Far more than the buffer holds, so it fills and is written out several times.
  const Deliverable& d = find_deliverable("tarvik-cp866");
  std::string expected;
  for (int i = 0; i < 200; ++i) {
    expected += " " + std::string(kTextsCp866.about_2.view()) + "\r\n";
    expected += std::string(kTextsCp866.q1.view());
  }
  EXPECT_EQ(written_bytes(d,
                          [&](Console& con) {
                            for (int i = 0; i < 200; ++i) {
                              write_plain_line(con, kTextsCp866.about_2);
                              write_prompt(con, kTextsCp866.q1);
                            }
                          }),
            expected);
}

}  // namespace
