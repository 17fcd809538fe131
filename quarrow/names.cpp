// The invocation name, the library's version line and the translator's
// name conversion.
#include "quarrow/quarrow.h"

#include <cctype>
#include <cstring>

namespace quarrow {

static const char* invocation = "quarrow";

// Keeps a pointer into the string passed, not a copy, so that string must outlive every later
// message; with both null the earlier name stays.
void set_program_name(const char* argv0, const char* progname) {
  const char* name = progname ? progname : argv0;
  if (!name) return;
  const char* slash = std::strrchr(name, '/');
  invocation = slash ? slash + 1 : name;
}

const char* program_invocation_name() { return invocation; }

const char* version_text() { return "quarrow path search 1.0"; }

char* uppercase_name(const char* name) {
  char* out = xstrdup(name);
  for (char* p = out; *p; ++p) {
    // The ctype calls are undefined for negative values, which a plain char may hold for bytes
    // above 127.
    unsigned char c = static_cast<unsigned char>(*p);
    *p = std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
  }
  return out;
}

}  // namespace quarrow
