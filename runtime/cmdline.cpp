// Access to the saved command line.
#include "runtime/runtime.h"

int argc = 0;
char** argv = nullptr;

const char* cmdline(int n) {
  if (n < argc) return argv[n];
  std::fprintf(stderr, "%s: Oops; not enough arguments.\n", argc > 0 ? argv[0] : "");
  uexit(1);
}
