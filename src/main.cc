// Entry of one deliverable; TARVIK_DELIVERABLE names which, at build time.
#include <cstdio>

#include "deliverable.h"
#include "dialogue.h"
#include "output.h"
#include "platform.h"

namespace {
// Resolved at compile time: a name outside kDeliverables fails the build. The static_asserts below
// tie the deliverable's windows flag to the target platform.
constexpr const Deliverable& kThis = find_deliverable(TARVIK_DELIVERABLE);
#ifdef _WIN32
static_assert(kThis.windows, "a Linux deliverable built for Windows");
#else
static_assert(!kThis.windows, "a Windows deliverable built for Linux");
#endif
Console console;
}  // namespace

int main(int, char**) {
  platform_start();
  console_open(console, kThis, 1);
  main_program(console, stdin);
  console_flush(console);
  return 0;
}
