// End-to-end transcripts: one file describes a run once, in UTF-8 with LF line ends, and is
// rendered into the exact bytes of any deliverable.
#pragma once

#include <string>

#include "deliverable.h"

struct Transcript {
  std::string only;  // "", "linux" or "windows": the deliverables the transcript applies to
  std::string in, out, err;
  int status = 0;
};

// Parses the text of a transcript file (format in README.md). Throws std::runtime_error.
Transcript parse_transcript(const std::string& text, const std::string& header);

// True when `t` applies to `d`.
bool applies_to(const Transcript& t, const Deliverable& d);

// The bytes that `d` reads and writes for `t`: the texts in d's encoding, LF as d's line end on
// standard output, [clear] as what `clear_output` says the clearing command writes, {name} as
// the deliverable's name, then the escapes \r \t \\ \xHH.
std::string render_stdin(const Transcript& t, const Deliverable& d);
std::string render_stdout(const Transcript& t, const Deliverable& d,
                          const std::string& clear_output);
std::string render_stderr(const Transcript& t, const Deliverable& d);

// `utf8` (ASCII and Cyrillic letters) in encoding `e`; other bytes pass unchanged.
std::string transcode(const std::string& utf8, Encoding e);
