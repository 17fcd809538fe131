// Output file names, the opening of the .c parts, the checked writes and
// closes of every output, and the fatal stop that names the program as the
// path-search library records it.
#include <cstdio>
#include <cstdlib>

#include "quarrow/quarrow.h"
#include "runtime/checked_output.h"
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

void put_bytes(FILE* f, const char* name, const char* data, size_t n) {
  if (int error = checked_write(f, data, n)) stop_on_output_error(name, error);
}

void put_text(FILE* f, const char* name, const char* text) {
  if (int error = checked_puts(f, text)) stop_on_output_error(name, error);
}

void put_piece(FILE* f, const char* name) { put_bytes(f, name, buffer, piece_length); }

FILE* open_part(const char* name) {
  FILE* f = quarrow::xfopen(name, "w");
  put_text(f, name, "#define EXTERN extern\n");
  if (int error = checked_printf(f, "#include \"%sd.h\"\n\n", output_name))
    stop_on_output_error(name, error);
  return f;
}

// F is null before the close, which may end the run, so that nothing closes it twice.
void close_file(FILE*& f, const char* name) {
  FILE* open = f;
  f = nullptr;
  if (int error = checked_close(open)) stop_on_output_error(name, error);
}

}  // namespace shardle
