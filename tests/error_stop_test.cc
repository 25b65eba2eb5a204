/*
 * Checks the lines that compose_error_lines builds for a read failure on several deliverables,
 * including a windows one that still ends lines with LF alone, and checks that it cuts an overlong
 * message. A death test then checks that error_stop flushes an unwritten prompt to a file-backed
 * console and exits with status 2. A failure read from standard input adds "(unit = 5, file =
 * 'stdin')" to the first line; one read from line text does not.
 */
#include "error_stop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "error_lines.h"
#include "texts.h"

namespace {

// The bytes are copied with their explicit size, so the comparison covers exactly the composed
// length.
std::string lines_of(const Deliverable& d, const ReadFailure& failure) {
  const ErrorLines lines = compose_error_lines(d, failure);
  return std::string(lines.bytes, lines.size);
}

TEST(ErrorStop, LinesEndWithLfAloneOnEveryDeliverable) {
  const struct {
    const char* deliverable;
    ReadFailure failure;
    std::string expected;
  } cases[] = {
      {"tarvik-linux-02",
       {24, ReadSource::standard_input, "End of file", "du::chislo"},
       "At line 24 of file tarvik-linux-02 (unit = 5, file = 'stdin')\n"
       "Runtime error: End of file\n\nError termination. Backtrace:\n"
       "#0  du::chislo\n#1  main_program\n#2  main\n"},
      {"tarvik-win1251",
       {29, ReadSource::line_text, "Bad real number in item 1 of list input", "du::chislo"},
       "At line 29 of file tarvik-win1251\n"
       "Runtime error: Bad real number in item 1 of list input\n\n"
       "Error termination. Backtrace:\n#0  du::chislo\n#1  main_program\n#2  main\n"},
      {"tarvik-utf8",
       {255, ReadSource::standard_input, "Invalid string input in item 1", "read_word"},
       "At line 255 of file tarvik-utf8 (unit = 5, file = 'stdin')\n"
       "Runtime error: Invalid string input in item 1\n\n"
       "Error termination. Backtrace:\n#0  read_word\n#1  main_program\n#2  main\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lines_of(find_deliverable(c.deliverable), c.failure), c.expected) << c.deliverable;
  }
}

// A 5000-character message is cut to its first 512 characters, and the blank line and all three
// backtrace lines still follow.
TEST(ErrorStop, OverlongMessageIsCutButEveryLineStays) {
  const std::string message(5000, 'x');
  EXPECT_EQ(lines_of(find_deliverable("tarvik-cp866"),
                     {24, ReadSource::standard_input, message, "du::chislo"}),
            "At line 24 of file tarvik-cp866 (unit = 5, file = 'stdin')\nRuntime error: " +
                std::string(512, 'x') +
                "\n\nError termination. Backtrace:\n#0  du::chislo\n#1  main_program\n#2  main\n");
}

// What the dialogue wrote before the stop reaches standard output, even when it was still
// collected for a regular file. A named file, since the death test may run in a fresh process.
TEST(ErrorStopDeathTest, FlushesStandardOutputAndExitsWithTwo) {
  // A named file rather than a pipe, because the prompt has to survive the exiting process and be
  // read back afterwards.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "tarvik-error-stop-flush.out";
  const Text& prompt = kTextsCp866.q1;
  // The third argument is matched against the dying process's standard error.
  EXPECT_EXIT(
      {
        std::FILE* out = std::fopen(path.string().c_str(), "wb");
        Console con;
        console_open(con, find_deliverable("tarvik-cp866"), fileno(out));
        write_prompt(con, prompt);
        error_stop(con, {29, ReadSource::line_text, "End of file", "du::chislo"});
      },
      testing::ExitedWithCode(2), "Runtime error: End of file");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream got;
  got << in.rdbuf();
  in.close();
  // The file must hold exactly the prompt's bytes, which shows error_stop wrote out the collected
  // output before exiting.
  EXPECT_EQ(got.str(), prompt.view());
  std::filesystem::remove(path);
}

}  // namespace
