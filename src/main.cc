// Entry of one deliverable; TARVIK_DELIVERABLE names which, at build time.
#include <cstdio>

#include "deliverable.h"
#include "dialogue.h"
#include "output.h"
#include "platform.h"

namespace {
constexpr const Deliverable& kThis = find_deliverable(TARVIK_DELIVERABLE);
Console console;
}  // namespace

int main(int, char**) {
  platform_start();
  console_open(console, kThis, 1);
  main_program(console, stdin);
  console_flush(console);
  return 0;
}
