// The usage and version texts. The version's first line is cut from the
// program's banner: "This is NAME, Version V, based on PARENT, Version PV";
// the tools, which have no banner, print their name with `versionstring`.
// A text that could not be written ends with status 1, not 0.
#include "runtime/runtime.h"

#include <cstdlib>
#include <cstring>

#include "quarrow/quarrow.h"
#include "runtime/checked_output.h"

const char* versionstring = " (Trelan 7.2)";
const char* this_bug_address = KIT_BUG_ADDRESS;
const char* local_maintainer = KIT_LOCAL_MAINTAINER;

void usage(int status, const char* text) {
  if (status == 0) {
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::printf("Email bug reports to %s.\n", this_bug_address);
    if (int error = checked_flush(stdout)) stop_on_output_error(stdout_name, error);
  } else {
    std::fprintf(stderr, "Try `%s --help' for more information.\n", text);
  }
  uexit(status);
}

// A new copy of the text from FROM up to the next comma (or the end).
static char* piece(const char* from) {
  const char* comma = std::strchr(from, ',');
  size_t n = comma ? static_cast<size_t>(comma - from) : std::strlen(from);
  char* p = static_cast<char*>(quarrow::xmalloc(n + 1));
  std::memcpy(p, from, n);
  p[n] = '\0';
  return p;
}

// The text SKIP characters behind the comma-and-blank after FROM's next comma.
static const char* after_comma(const char* from, size_t skip) {
  const char* comma = std::strchr(from, ',');
  if (!comma) return from + std::strlen(from);
  const char* p = comma + 2;
  return std::strlen(p) >= skip ? p + skip : p + std::strlen(p);
}

// The lines after the first: the library's version and the copying conditions.
static void print_version_tail(const char* name) {
  std::printf("%s\n", quarrow::version_text());
  std::printf("The copying conditions are in the file named COPYING;\n");
  std::printf("the program itself is described by the %s source files.\n", name);
}

[[noreturn]] static void end_version() {
  if (int error = checked_flush(stdout)) stop_on_output_error(stdout_name, error);
  uexit(0);
}

void printversionandexit(const char* banner, const char* /* copyright_holder: no line names it */) {
  const char* n = std::strlen(banner) >= 8 ? banner + 8 : banner;
  const char* v = after_comma(n, 8);
  const char* p = after_comma(v, 9);
  const char* pv = after_comma(p, 8);
  char* name = piece(n);
  char* version = piece(v);
  char* parent = piece(p);
  char* pversion = piece(pv);
  std::printf("%s%s %s (%s), based on %s %s\n", name, versionstring, version, "SJIS", parent, pversion);
  print_version_tail(name);
  std::printf("Japanese adaptation maintained by %s.\n", local_maintainer);
  std::free(name);
  std::free(version);
  std::free(parent);
  std::free(pversion);
  end_version();
}

void printtoolversionandexit(const char* name) {
  std::printf("%s%s\n", name, versionstring);
  print_version_tail(name);
  end_version();
}
