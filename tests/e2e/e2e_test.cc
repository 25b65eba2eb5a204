// Runs one deliverable, named by the environment, through every transcript and a few whole-run
// checks that transcripts cannot express.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "deliverable.h"
#include "process.h"
#include "transcript.h"

namespace fs = std::filesystem;

namespace {

std::string env_or(const char* name, const char* fallback = "") {
  const char* v = std::getenv(name);
  return v ? v : fallback;
}

// What to run: from --deliverable=, --program=, --launcher= and --fake-bin= on the command line,
// else from the TARVIK_* environment variables.
struct Config {
  std::string deliverable = env_or("TARVIK_DELIVERABLE");
  std::string program = env_or("TARVIK_PROGRAM");
  std::string launcher = env_or("TARVIK_LAUNCHER");
  std::string fake_bin = env_or("TARVIK_FAKE_BIN", TARVIK_FAKE_BIN_DIR);
};
Config config;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const fs::path kTranscripts = TARVIK_TRANSCRIPTS_DIR;

const Deliverable& deliverable() {
  for (const Deliverable& d : kDeliverables)
    if (d.name == config.deliverable) return d;
  static const Deliverable none{};
  return none;
}

// What the clearing command writes into a pipe: the stand-in `clear` marks its place; Wine's
// `cls` writes nothing there.
std::string clear_output() { return deliverable().windows ? "" : "[clear]"; }

Transcript load(const std::string& name) {
  return parse_transcript(read_file(kTranscripts / name), read_file(kTranscripts / "header.inc"));
}

// Runs the deliverable on `in`, with `args` after its name and `path` as PATH.
ProcessResult run(const std::string& in, std::vector<std::string> args = {},
                  const std::string& out_file = "",
                  const std::string& path = config.fake_bin + ":" + env_or("PATH")) {
  ProcessSpec spec;
  if (!config.launcher.empty()) spec.argv.push_back(config.launcher);
  spec.argv.push_back(config.program);
  spec.argv.insert(spec.argv.end(), args.begin(), args.end());
  spec.env = {"PATH=" + path};
  spec.in = in;
  spec.out_file = out_file;
  return run_process(spec);
}

std::vector<std::string> transcript_names() {
  std::vector<std::string> names;
  if (kTranscripts.empty() || !fs::is_directory(kTranscripts)) return names;
  for (const auto& entry : fs::directory_iterator(kTranscripts))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class TranscriptTest : public testing::TestWithParam<std::string> {};

TEST_P(TranscriptTest, BytesAndStatus) {
  const Transcript t = load(GetParam());
  const Deliverable& d = deliverable();
  if (!applies_to(t, d)) GTEST_SKIP() << "only " << t.only;
  const ProcessResult r = run(render_stdin(t, d));
  ASSERT_FALSE(r.timed_out);
  EXPECT_EQ(r.out, render_stdout(t, d, clear_output()));
  EXPECT_EQ(r.err, render_stderr(t, d));
  EXPECT_EQ(r.status, t.status);
}

INSTANTIATE_TEST_SUITE_P(Transcripts, TranscriptTest, testing::ValuesIn(transcript_names()),
                         [](const testing::TestParamInfo<std::string>& p) {
                           std::string n = fs::path(p.param).stem().string();
                           std::replace_if(
                               n.begin(), n.end(), [](char c) { return !isalnum(c); }, '_');
                           return n;
                         });

// Output to a regular file is collected and written out whole: the same bytes as into a pipe,
// with the clearing command's output where it ran, ending with the repeat prompt's bytes.
TEST(WholeRun, RegularFileReceivesEveryFormInOrder) {
  const Transcript t = load("row1_decline.txt");
  const Deliverable& d = deliverable();
  const fs::path file = fs::temp_directory_path() / ("tarvik-e2e-" + std::string(d.name) + ".out");
  const ProcessResult r = run(render_stdin(t, d), {}, file.string());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(read_file(file), render_stdout(t, d, clear_output()));
  fs::remove(file);
}

TEST(WholeRun, CommandLineArgumentsChangeNothing) {
  const Transcript t = load("row1_decline.txt");
  const Deliverable& d = deliverable();
  const ProcessResult r = run(render_stdin(t, d), {"-h", "--version", "5"});
  EXPECT_EQ(r.out, render_stdout(t, d, clear_output()));
  EXPECT_EQ(r.status, 0);
}

// Without a clearing command the dialogue runs as usual and still ends with status 0.
TEST(WholeRun, MissingClearingCommandChangesNothing) {
  const Deliverable& d = deliverable();
  if (d.windows) GTEST_SKIP() << "cls is built into the command interpreter";
  const Transcript t = load("row1_decline.txt");
  const ProcessResult r = run(render_stdin(t, d), {}, "", "/nonexistent");
  EXPECT_EQ(r.out, render_stdout(t, d, ""));
  EXPECT_EQ(r.status, 0);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&](const char* flag) { return arg.substr(std::string(flag).size()); };
    if (arg.rfind("--deliverable=", 0) == 0) config.deliverable = value("--deliverable=");
    if (arg.rfind("--program=", 0) == 0) config.program = value("--program=");
    if (arg.rfind("--launcher=", 0) == 0) config.launcher = value("--launcher=");
    if (arg.rfind("--fake-bin=", 0) == 0) config.fake_bin = value("--fake-bin=");
  }
  return RUN_ALL_TESTS();
}
