/*
 * Runs a child through fork and execve with stdin, stdout and stderr on pipes (stdout optionally
 * on a regular file), then feeds input and drains both outputs in a single non-blocking poll loop
 * until the child exits or the deadline passes. merged_environment builds the child's environment,
 * and c_strings turns it and argv into null-terminated pointer arrays that stay valid only while
 * their string vectors are neither changed nor destroyed.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

// The parent's own environment, read by merged_environment.
extern char** environ;

namespace {

// Keeps each parent entry whose name no extra entry names, then appends the extras; for example, a
// parent PATH=/bin with an extra PATH=/x gives a single PATH=/x at the end.
std::vector<std::string> merged_environment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const std::string& x : extra) replaced |= x.substr(0, x.find('=')) == name;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// The pointers point into v's strings, so v must outlive the result and must not be resized; v is
// non-const because execve takes char*.
std::vector<char*> c_strings(std::vector<std::string>& v) {
  std::vector<char*> p;
  for (std::string& s : v) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

}  // namespace

ProcessResult run_process(const ProcessSpec& spec) {
  signal(SIGPIPE, SIG_IGN);  // the child may end before it has read all its input
  ProcessResult result;
  int in_pipe[2], out_pipe[2], err_pipe[2];
  // If any pipe cannot be created, the result keeps status -1 and empty outputs.
  if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return result;
  // Copied because c_strings needs mutable strings and spec is const.
  std::vector<std::string> argv = spec.argv;
  std::vector<std::string> env = merged_environment(spec.env);
  std::vector<char*> argv_c = c_strings(argv), env_c = c_strings(env);

  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in_pipe[0], 0);
    if (spec.out_file.empty()) {
      dup2(out_pipe[1], 1);
    } else {
      const int fd = open(spec.out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 1);
    }
    dup2(err_pipe[1], 2);
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]})
      close(fd);
    // An ignored signal stays ignored across execve, so the child gets the default SIGPIPE back.
    signal(SIGPIPE, SIG_DFL);
    execve(argv_c[0], argv_c.data(), env_c.data());
    // Reached only when execve fails, so the result shows status 127; _exit skips flushing stdio
    // buffers inherited from the parent.
    _exit(127);
  }
  // The parent closes the child's ends so that reads return end of file once the child and any
  // process it started close theirs.
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  // Non-blocking ends let one loop move on instead of stalling on a full or empty pipe.
  for (int fd : {in_pipe[1], out_pipe[0], err_pipe[0]}) fcntl(fd, F_SETFL, O_NONBLOCK);

  // Feed standard input and drain both outputs together, so that neither side can block.
  std::size_t fed = 0;
  int in_fd = in_pipe[1];
  // With no input, stdin closes at once so the child reads end of file immediately.
  if (spec.in.empty()) {
    close(in_fd);
    in_fd = -1;
  }
  int out_fd = out_pipe[0], err_fd = err_pipe[0];
  // Reads what is there on `fd` without waiting; closes it at its end.
  auto drain = [&](int& fd, std::string& sink) {
    char buf[4096];
    for (;;) {
      const ssize_t r = read(fd, buf, sizeof buf);
      if (r > 0) {
        sink.append(buf, static_cast<std::size_t>(r));
        continue;
      }
      // EAGAIN means nothing is there yet; a read of 0 (end of file) or any other error closes the
      // end.
      if (r < 0 && errno == EAGAIN) return;
      close(fd);
      fd = -1;
      return;
    }
  };
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(spec.timeout_seconds);
  int status = 0;
  bool exited = false;
  // The loop ends when the child has exited, not at the end of its pipes: a helper process it
  // started (Wine's server) may keep them open much longer.
  while (!exited) {
    pollfd fds[3];
    int n = 0;
    if (in_fd >= 0) fds[n++] = {in_fd, POLLOUT, 0};
    if (out_fd >= 0) fds[n++] = {out_fd, POLLIN, 0};
    if (err_fd >= 0) fds[n++] = {err_fd, POLLIN, 0};
    // The 20 ms timeout is the loop's only wait; the result is ignored and every open end is tried
    // anyway.
    poll(fds, static_cast<nfds_t>(n), 20);
    if (in_fd >= 0 && fed < spec.in.size()) {
      const ssize_t w = write(in_fd, spec.in.data() + fed, spec.in.size() - fed);
      if (w > 0) fed += static_cast<std::size_t>(w);
      // A write error other than EAGAIN, such as EPIPE after the child stopped reading (harmless
      // because SIGPIPE is ignored), also stops feeding.
      if ((w < 0 && errno != EAGAIN) || fed == spec.in.size()) {
        close(in_fd);
        in_fd = -1;
      }
    }
    if (out_fd >= 0) drain(out_fd, result.out);
    if (err_fd >= 0) drain(err_fd, result.err);
    exited = waitpid(pid, &status, WNOHANG) == pid;
    // After a kill, the status reports SIGKILL, which becomes 128 + 9 = 137 below.
    if (!exited && std::chrono::steady_clock::now() > deadline) {
      result.timed_out = true;
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      exited = true;
    }
  }
  // Picks up whatever the child wrote between the last drain and its exit.
  if (out_fd >= 0) drain(out_fd, result.out);
  if (err_fd >= 0) drain(err_fd, result.err);
  for (int fd : {in_fd, out_fd, err_fd})
    if (fd >= 0) close(fd);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}
