// Opening and closing streams, plain and checked, and the variable lookup.
// The checked forms end the program with the system's reason.
#include "quarrow/quarrow.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quarrow {

FILE* open_file(const char* name, const char* mode) { return std::fopen(name, mode); }

FILE* xfopen(const char* name, const char* mode) {
  FILE* f = std::fopen(name, mode);
  if (!f) {
    std::fprintf(stderr, "%s: %s: %s\n", program_invocation_name(), name, std::strerror(errno));
    std::exit(1);
  }
  return f;
}

int close_file(FILE* f) { return std::fclose(f) == 0 ? 0 : -1; }

void xfclose(FILE* f, const char* name) {
  if (std::fclose(f) != 0) {
    std::fprintf(stderr, "%s: %s: %s\n", program_invocation_name(), name, std::strerror(errno));
    std::exit(1);
  }
}

const char* getvar(const char* name) { return std::getenv(name); }

}  // namespace quarrow
