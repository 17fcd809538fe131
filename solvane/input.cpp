// Reading the input into the line buffer: whole lines, and the continuation
// lines that a logical line absorbs. Every line must end with a newline; a
// line that does not fit the buffer, a NUL byte (which would end the C text
// early) and a joined line that would not fit the buffer stop the filter.
#include "solvane/solvane.h"

#include <cstdio>
#include <cstring>

namespace solvane {

[[noreturn]] static void nul_byte() {
  char message[100];
  std::snprintf(message, sizeof message, "Line %ld holds a NUL byte.\n", line_number);
  fatal(message);
}

[[noreturn]] static void line_too_long() {
  char message[100];
  std::snprintf(message, sizeof message, "Line %ld too long (more than %d bytes).\n", line_number,
                buf_size - 2);
  fatal(message);
}

// One input line into DEST with its newline, as far as there is one; false
// at the end of input.
static bool read_into(char* dest) {
  int c = EOF;
  int n = 0;
  while (n < buf_size - 1 && (c = getc_unlocked(stdin)) != EOF) {
    if (c == '\0') {
      ++line_number;
      nul_byte();
    }
    dest[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  dest[n] = '\0';
  if (n == 0) return false;
  ++line_number;
  if (c != '\n' && n == buf_size - 1) line_too_long();
  return true;
}

bool read_line() { return read_into(buf); }

void remove_newline(char* line) {
  char* nl = std::strchr(line, '\n');
  if (!nl) fatal("Lost newline somehow.\n");
  *nl = '\0';
}

// Reads the next line into join_line and removes its newline; at end of
// input the logical line is left without one.
static void read_continuation() {
  if (!read_into(join_line)) fatal("Lost newline somehow.\n");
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
