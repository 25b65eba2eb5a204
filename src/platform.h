// The few calls that differ between Linux and Windows; nothing else touches the platform.
#pragma once

#include <cstddef>

// Windows: switches standard output and error to untranslated mode, so each CR LF goes out as
// written; standard input stays in the run-time's text mode. Linux: nothing.
void platform_start();

// True when descriptor `fd` is a regular file (not a terminal, pipe or device).
bool is_regular_file(int fd);

// Writes all `size` bytes to `fd`, retrying short writes; failures are ignored and the bytes lost.
void write_all(int fd, const char* bytes, std::size_t size);

// Runs the fixed `command` through the command interpreter and waits for it; status ignored.
void run_command(const char* command);

// Sleeps for `seconds` whole seconds.
void pause_seconds(int seconds);
