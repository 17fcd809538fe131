// Fuzz target of solvane. The first input byte chooses the command line (the
// dialect mode and the program being filtered), the rest is the C text.
#include <cstring>

#include "fuzz/harness.h"
#include "quarrow/quarrow.h"
#include "runtime/runtime.h"
#include "solvane/solvane.h"

#define main solvane_main
#include "solvane/main.cpp"
#undef main

// ORDER SOLVANE: fuzz/seeds.py encodes the golden cases' command lines so.
static const char* const programs[] = {"",       "mirtal", "kestun", "pavrin",
                                       "lodemy", "sorvik", "tumbra", "welkor"};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::vector<std::string> args = {"solvane"};
  if (data[0] & 1) args.push_back("-t");
  if (const char* name = programs[(data[0] >> 1) & 7]; *name) args.push_back(name);
  fuzz::run(solvane_main, args, data + 1, size - 1);
  solvane::reset();
  return 0;
}
