// One run of the processor for a fuzz target (see kessari_run.h). The
// processor allocates and initialises its tables itself at the start of every
// run; what it leaves behind after a stop (open streams) is cleaned up here.
#include "fuzz/kessari_run.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "kessari/aux/auxfile.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/database/dbstate.h"
#include "kessari/japanese/kessariextra.h"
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

// The runtime's entry, without the process around it.
int kessari_entry(int ac, char** av) {
  argc = ac;
  argv = av;
  kessari::kessari_stdout->file = stdout;  // the harness's null device
  kessari::kessari_stderr->file = stderr;
  mainbody();
  return 0;
}

// After a fatal stop the auxiliary files still on the stack, the database
// files not yet read, the style file and the bibliography file stay open; a
// stop that ends the program at once (an invalid escape sequence in a file)
// leaves the log open as well, since the closing step never ran.
void close_left_streams() {
  using namespace kessari;
  if (!lab31)
    for (int32_t i = 0; i <= auxptr && i < auxstacksize; i++) kessari_close(auxfile[i]);
  const int32_t opened = bibptr > numbibfiles ? bibptr : numbibfiles;
  for (int32_t i = 0; i < opened; i++)
    if (bibfile[i]) {
      kessari_close(bibfile[i]);
      bibfile[i] = nullptr;
    }
  if (bstfile) kessari_close(bstfile);
  bstfile = nullptr;
  if (history == histfatal || logfile) kessari_close(bblfile);
  bblfile = nullptr;
  if (logfile) kessari_close(logfile);
  logfile = nullptr;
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
  kessari::numbibfiles = 0;  // set only by the checks after the auxiliary pass
  int status = run(kessari_entry, args, nullptr, 0);
  close_left_streams();
  return status;
}

}  // namespace fuzz
