// Output file names and the opening of the .c parts, and the fatal stop that
// names the program as the path-search library records it.
#include <cstdio>
#include <cstdlib>

#include "quarrow/quarrow.h"
#include "runtime/runtime.h"
#include "shardle/shardle.h"

namespace shardle {

void fatal(const char* text, const char* detail) {
  std::fprintf(stderr, "%s: fatal: ", quarrow::program_invocation_name());
  std::fprintf(stderr, text, detail);
  std::fputs(".\n", stderr);
  uexit(1);
}

void make_name(char* dest, const char* format, int number) {
  int n = std::snprintf(dest, static_cast<size_t>(name_size), format, output_name, number);
  if (n < 0 || n >= name_size) fatal("Name %s too long for the output file names", output_name);
}

FILE* open_part(const char* name) {
  FILE* f = quarrow::xfopen(name, "w");
  std::fputs("#define EXTERN extern\n", f);
  std::fprintf(f, "#include \"%sd.h\"\n\n", output_name);
  return f;
}

// F is null before the close, which may end the run, so that nothing closes it twice.
void close_file(FILE*& f, const char* name) {
  FILE* open = f;
  f = nullptr;
  quarrow::xfclose(open, name);
}

}  // namespace shardle
