/*
 * Wraps the platform-dependent calls behind plain functions: the descriptor type test, raw writes,
 * running a command and sleeping.
 */
#include "platform.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

void platform_start() {
#ifdef _WIN32
  _setmode(1, _O_BINARY);
  _setmode(2, _O_BINARY);
#endif
}

bool is_regular_file(int fd) {
  struct stat st;
  // A failed fstat counts as not a regular file, so output then goes out form by form.
  return fstat(fd, &st) == 0 && (st.st_mode & S_IFMT) == S_IFREG;
}

void write_all(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
#ifdef _WIN32
    const int n = _write(fd, bytes, static_cast<unsigned>(size));
#else
    const ssize_t n = ::write(fd, bytes, size);
#endif
    // Only a write interrupted by a signal is retried; any other failure or a zero-byte write
    // drops the remaining bytes.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
}

void run_command(const char* command) {
  const int status = std::system(command);
  (void)status;  // a missing or failing command changes nothing
}

void pause_seconds(int seconds) { std::this_thread::sleep_for(std::chrono::seconds(seconds)); }
