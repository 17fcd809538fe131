// Fuzz target of trelan. The first input byte chooses the options (the two
// dialect modes, strict for loops, the routine report), the rest is the
// Pascal text. The coercion header goes to a scratch folder of the process.
#include <cstdio>

#include "fuzz/harness.h"
#include "fuzz/parser_stack.h"
#include "quarrow/quarrow.h"
#include "trelan/options.h"
#include "trelan/scanner.h"
#include "trelan/symtab.h"
#include "trelan/translate.h"
#include "trelan/writer.h"

#define main trelan_main
#include "trelan/driver.cpp"
#undef main

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::enter_scratch_folder(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::vector<std::string> args = {"trelan", "-cfz"};
  // ORDER TRELAN: fuzz/seeds.py encodes the golden cases' options so.
  const char* const flags[] = {"-t", "-m", "-f", "-d"};
  for (int bit = 0; bit < 4; ++bit)
    if (data[0] & (1 << bit)) args.push_back(flags[bit]);
  fuzz::run(trelan_main, args, data + 1, size - 1);
  fuzz::release_parser_blocks();
  trelan::reset_scanner();
  trelan::reset_writer();
  trelan::reset_settings();
  trelan::reset_declarations();
  trelan::reset_routines();
  trelan::reset_statements();
  return 0;
}
