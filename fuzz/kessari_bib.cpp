// Fuzz target of kessari's database reader: the input (after the settings
// byte, see kessari_run.h) is the database file, read and formatted by the
// bundled numbered style. Bit 4 of the settings cites every entry; otherwise
// a few keys that the seeds use are cited.
#include <cstdio>
#include <string>

#include "fuzz/harness.h"
#include "fuzz/kessari_run.h"

static std::string read_style() {
  std::string text;
  FILE* f = std::fopen(KIT_FUZZ_STYLE, "rb");
  if (!f) {
    std::perror(KIT_FUZZ_STYLE);
    std::abort();
  }
  char chunk[4096];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, f)) > 0;) text.append(chunk, got);
  std::fclose(f);
  return text;
}

static const char* const cited =
    "\\citation{a}\n\\citation{b}\n\\citation{k}\n\\citation{Key}\n\\citation{x}\n\\bibdata{x}\n\\bibstyle{s}\n";
static const char* const everything = "\\citation{a}\n\\citation{*}\n\\bibdata{x}\n\\bibstyle{s}\n";

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = false;
  if (!ready) {
    std::string style = read_style();
    fuzz::enter_scratch_folder();
    fuzz::write_file("s.bst", style);
    ready = true;
  }
  if (size == 0) return 0;
  fuzz::write_file("doc.aux", data[0] & 16 ? everything : cited);
  fuzz::write_file("x.bib", data + 1, size - 1);
  fuzz::run_kessari(data[0]);
  return 0;
}
