// Opening and closing streams, plain and checked, and the variable lookup.
// The checked forms end the program with the system's reason.
#include "quarrow/quarrow.h"
#include "quarrow/stop.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifdef KIT_FUZZ
#include "runtime/kit_exit.h"
#endif

namespace quarrow {

void stop() {
#ifdef KIT_FUZZ
  throw kit_exit{1};
#else
  std::exit(1);
#endif
}

FILE* open_file(const char* name, const char* mode) { return std::fopen(name, mode); }

FILE* xfopen(const char* name, const char* mode) {
  FILE* f = std::fopen(name, mode);
  if (!f) {
    std::fprintf(stderr, "%s: %s: %s\n", program_invocation_name(), name, std::strerror(errno));
    stop();
  }
  return f;
}

int close_file(FILE* f) { return std::fclose(f) == 0 ? 0 : -1; }

void xfclose(FILE* f, const char* name) {
  if (std::fclose(f) != 0) {
    std::fprintf(stderr, "%s: %s: %s\n", program_invocation_name(), name, std::strerror(errno));
    stop();
  }
}

const char* getvar(const char* name) { return std::getenv(name); }

}  // namespace quarrow
