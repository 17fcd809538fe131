// Reading the input piece by piece and keeping the conditional state: the
// depth of open #ifdef/#ifndef blocks and whether the routine being read is
// an initialisation routine. Only a piece that starts a line is examined.
// A piece is counted by its length, so a NUL byte goes through like any other.
#include <cstdio>
#include <cstring>

#include "shardle/shardle.h"

namespace shardle {

static void note_conditional() {
  if (std::strncmp(buffer, "#ifdef", 6) == 0 || std::strncmp(buffer, "#ifndef", 7) == 0) {
    ++ifdef_nesting;
    // from the eighth character: the name after "#ifdef " (for #ifndef, the blank)
    if (piece_length >= 7 && std::strncmp(buffer + 7, "INI", 3) == 0) has_ini = true;
  } else if (std::strncmp(buffer, "#endif", 6) == 0) {
    --ifdef_nesting;
  }
}

bool read_line() {
  size_t n = 0;
  for (int c; n + 1 < static_cast<size_t>(buffer_size) && (c = getc_unlocked(stdin)) != EOF;) {
    buffer[n++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buffer[n] = '\0';
  if (n == 0) return false;
  piece_length = n;
  piece_starts_line = piece_ends_line;
  piece_ends_line = buffer[n - 1] == '\n';
  if (piece_starts_line) note_conditional();
  return true;
}

}  // namespace shardle
