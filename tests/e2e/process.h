// Runs a program as a child process with given standard input and collects what it wrote.
#pragma once

#include <string>
#include <vector>

struct ProcessResult {
  std::string out;  // standard output (empty when it went to a file)
  std::string err;  // standard error
  int status = -1;  // exit status, or 128 + signal number
  bool timed_out = false;
};

struct ProcessSpec {
  std::vector<std::string> argv;
  std::vector<std::string> env;  // "NAME=value" added to (or replacing in) the parent's
  std::string in;                // written to standard input, which is then closed
  std::string out_file;          // when set, standard output goes to this regular file
  int timeout_seconds = 60;
};

// Starts `spec.argv`, feeds `spec.in`, waits for the end; never throws on the child's failures.
ProcessResult run_process(const ProcessSpec& spec);
