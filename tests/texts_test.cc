/*
 * Checks the text tables and the encoder against fixed byte values: header lengths and accepted
 * yes answers in each of the three encodings, Cyrillic letter mapping into both single-byte code
 * pages, and the deliverable table's line endings, clear commands and encodings.
 */
#include "texts.h"

#include <gtest/gtest.h>

#include <string>

#include "deliverable.h"

namespace {

struct HeaderLength {
  // A pointer to member, so one case list can read the same field out of each of the three tables.
  const Text Texts::*text;
  // One single-byte length serves both code pages, since each character is one byte there;
  // separator's equal lengths mean it holds only one-byte UTF-8 characters.
  std::size_t utf8_bytes, single_byte_bytes;
};

TEST(Texts, HeaderByteLengthsInEachEncoding) {
  const HeaderLength cases[] = {
      {&Texts::title, 47, 25},
      {&Texts::separator, 58, 58},
      {&Texts::about_1, 108, 58},
      {&Texts::about_2, 99, 58},
  };
  for (const HeaderLength& c : cases) {
    EXPECT_EQ((kTextsUtf8.*c.text).size, c.utf8_bytes);
    EXPECT_EQ((kTextsCp866.*c.text).size, c.single_byte_bytes);
    EXPECT_EQ((kTextsWin1251.*c.text).size, c.single_byte_bytes);
  }
}

TEST(Texts, YesAnswersInEachEncoding) {
  struct Case {
    Encoding encoding;
    std::string yes[4];
  };
  // The first two answers are the same ASCII letters in every encoding; only the last two change
  // bytes per encoding.
  const Case cases[] = {
      {Encoding::utf8, {"Y", "y", "\xD0\x9D", "\xD0\xBD"}},
      {Encoding::cp866, {"Y", "y", "\x8D", "\xAD"}},
      {Encoding::win1251, {"Y", "y", "\xCD", "\xED"}},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts_for(c.encoding).yes[i].view(), c.yes[i]);
  }
}

TEST(Encoding, CyrillicAlphabetAndYo) {
  // Ranges of the alphabet and the two letters outside them, in both single-byte code pages.
  struct Case {
    const char* utf8;
    std::string cp866, win1251;
  };
  // In cp866 the lowercase letters split into two runs, а–п at 0xA0–0xAF and р–я at 0xE0–0xEF, so
  // both ends of each run are checked.
  const Case cases[] = {
      {"А", "\x80", "\xC0"}, {"Я", "\x9F", "\xDF"}, {"а", "\xA0", "\xE0"},
      {"п", "\xAF", "\xEF"}, {"р", "\xE0", "\xF0"}, {"я", "\xEF", "\xFF"},
      {"Ё", "\xF0", "\xA8"}, {"ё", "\xF1", "\xB8"}, {"Az-9", "Az-9", "Az-9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(encode(c.utf8, Encoding::cp866).view(), c.cp866) << c.utf8;
    EXPECT_EQ(encode(c.utf8, Encoding::win1251).view(), c.win1251) << c.utf8;
    EXPECT_EQ(encode(c.utf8, Encoding::utf8).view(), c.utf8) << c.utf8;
  }
}

TEST(Deliverables, TableValues) {
  EXPECT_EQ(find_deliverable("tarvik-linux-02").line_end, "\n");
  EXPECT_STREQ(find_deliverable("tarvik-linux-02").clear_command, "clear");
  // These three deliverables share Windows line endings and the cls command; the Linux one alone
  // uses a bare newline and clear.
  for (const char* name : {"tarvik-utf8", "tarvik-cp866", "tarvik-win1251"}) {
    EXPECT_EQ(find_deliverable(name).line_end, "\r\n") << name;
    EXPECT_STREQ(find_deliverable(name).clear_command, "cls") << name;
    EXPECT_TRUE(find_deliverable(name).windows) << name;
  }
  EXPECT_EQ(find_deliverable("tarvik-cp866").encoding, Encoding::cp866);
  EXPECT_EQ(find_deliverable("tarvik-win1251").encoding, Encoding::win1251);
}

}  // namespace
