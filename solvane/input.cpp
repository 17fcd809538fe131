// Reading the input into the line buffer: whole lines, and the continuation
// lines that a logical line absorbs. Every line must end with a newline; a
// joined line that would not fit the buffer stops the filter.
#include "solvane/solvane.h"

#include <cstdio>
#include <cstring>

namespace solvane {

bool read_line() { return std::fgets(buf, buf_size, stdin) != nullptr; }

void remove_newline(char* line) {
  char* nl = std::strchr(line, '\n');
  if (!nl) fatal("Lost newline somehow.\n");
  *nl = '\0';
}

// Reads the next line into join_line and removes its newline; at end of
// input the logical line is left without one.
static void read_continuation() {
  if (!std::fgets(join_line, buf_size, stdin)) fatal("Lost newline somehow.\n");
  remove_newline(join_line);
}

static void append_at(char* at, const char* text) {
  size_t used = static_cast<size_t>(at - buf);
  if (used + std::strlen(text) + 1 > static_cast<size_t>(buf_size))
    overflow("Line too long after joining its continuation lines", buf_size);
  std::strcpy(at, text);
}

void join_after_space(char* at) {
  read_continuation();
  const char* text = join_line;
  while (is_blank(*text)) ++text;
  append_at(at, " ");
  append_at(at + 1, text);
}

void join_directly() {
  read_continuation();
  append_at(buf + std::strlen(buf), join_line);
}

}  // namespace solvane
