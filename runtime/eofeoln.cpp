// The Pascal end-of-file and end-of-line tests. Both peek at the next byte
// and push it back, so nothing is consumed.
#include "runtime/runtime.h"

static int peek(FILE* f) {
  int c = std::getc(f);
  if (c != EOF) std::ungetc(c, f);
  return c;
}

bool eof(FILE* f) {
  if (!f || std::feof(f)) return true;
  return peek(f) == EOF;
}

bool eoln(FILE* f) {
  if (std::feof(f)) return true;
  int c = peek(f);
  return c == '\n' || c == EOF;
}
