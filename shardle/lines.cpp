// Reading the input piece by piece and keeping the conditional state: the
// depth of open #ifdef/#ifndef blocks and whether the routine being read is
// an initialisation routine. Only a piece that starts a line is examined.
#include <cstring>

#include "shardle/shardle.h"

namespace shardle {

static void note_conditional() {
  if (std::strncmp(buffer, "#ifdef", 6) == 0 || std::strncmp(buffer, "#ifndef", 7) == 0) {
    ++ifdef_nesting;
    // from the eighth character: the name after "#ifdef " (for #ifndef, the blank)
    if (std::strlen(buffer) >= 7 && std::strncmp(buffer + 7, "INI", 3) == 0) has_ini = true;
  } else if (std::strncmp(buffer, "#endif", 6) == 0) {
    --ifdef_nesting;
  }
}

bool read_line() {
  if (!std::fgets(buffer, buffer_size, stdin)) return false;
  piece_starts_line = piece_ends_line;
  size_t n = std::strlen(buffer);
  piece_ends_line = n > 0 && buffer[n - 1] == '\n';
  if (piece_starts_line) note_conditional();
  return true;
}

}  // namespace shardle
