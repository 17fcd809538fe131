// One run of the processor for a fuzz target (see kessari_run.h). Each run
// starts from nothing and closes what it opened, so nothing is reset here.
#include "fuzz/kessari_run.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "runtime/runtime.h"

namespace fuzz {

void write_file(const char* name, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(name, "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

void write_file(const char* name, const std::string& text) {
  write_file(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

namespace {

// The processor's entry, without the process around it. Everything a run
// opens belongs to the run and is closed when it ends, after a stop too.
int kessari_entry(int ac, char** av) {
  argc = ac;
  argv = av;
  mainbody();
  return 0;
}

}  // namespace

int run_kessari(uint8_t settings) {
  static const char* const codes[] = {"10", "4", "20", "1"};
  setenv("BIBFILECODE", codes[(settings >> 2) & 3], 1);
  setenv("BIBTERMCODE", "20", 1);
  std::vector<std::string> args = {"kessari"};
  if (settings & 1) args.push_back("-terse");
  if (settings & 2) args.push_back("-min-crossrefs=1");
  args.push_back("doc");
  return run(kessari_entry, args, nullptr, 0);
}

}  // namespace fuzz
