// Checked allocation: the tables of every program are allocated here, and a
// program that runs out of memory ends with a message instead of a null.
#include "quarrow/quarrow.h"
#include "quarrow/stop.h"

#include <cstdlib>
#include <cstring>

namespace quarrow {

[[noreturn]] static void out_of_memory(size_t size) {
  std::fprintf(stderr, "%s: memory exhausted (asked for %zu bytes)\n", program_invocation_name(), size);
  stop();
}

void* xmalloc(size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) out_of_memory(size);
  return p;
}

void* xrealloc(void* old, size_t size) {
  void* p = std::realloc(old, size ? size : 1);
  if (!p) out_of_memory(size);
  return p;
}

char* xstrdup(const char* s) {
  size_t n = std::strlen(s) + 1;
  char* p = static_cast<char*>(xmalloc(n));
  std::memcpy(p, s, n);
  return p;
}

char* concat3(const char* a, const char* b, const char* c) {
  size_t la = std::strlen(a), lb = std::strlen(b), lc = std::strlen(c);
  char* p = static_cast<char*>(xmalloc(la + lb + lc + 1));
  std::memcpy(p, a, la);
  std::memcpy(p + la, b, lb);
  std::memcpy(p + la + lb, c, lc + 1);
  return p;
}

}  // namespace quarrow
