// Fuzz target of shardle. The first input byte chooses the program name (one
// of those accepted, an unknown one, or one too long for the output names);
// the rest is the C text. The files go to a scratch folder of the process.
#include <cstdio>

#include "fuzz/harness.h"
#include "quarrow/quarrow.h"
#include "runtime/runtime.h"
#include "shardle/shardle.h"

#define main shardle_main
#include "shardle/main.cpp"
#undef main

// ORDER SHARDLE: fuzz/seeds.py encodes the golden cases' command lines so.
static const std::string names[] = {"qof", "zel", "vorna", "tessel", "brimbo", "pym", "gorp",
                                    std::string(120, 'z')};

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::enter_scratch_folder(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::vector<std::string> args = {"shardle"};
  if (data[0] & 8) args.push_back(names[data[0] & 7]);
  fuzz::run(shardle_main, args, data + 1, size - 1);
  shardle::reset();
  return 0;
}
