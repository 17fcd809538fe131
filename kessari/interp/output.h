// The output buffer of the bibliography file: write$ appends to the pending
// line, newline$ writes it out, and lines longer than maxprintline bytes are
// broken at white space; a word is never cut, so a line holding a word longer
// than that (a URL, a long cite key) is written longer.
#pragma once

#include <cstdint>

#include "kessari/core/tables.h"

namespace kessari {

inline constexpr int32_t default_maxprintline = 79;  // longest line written, without its end
inline constexpr int32_t minprintline = 3;           // lowest position of a break at white space
inline constexpr int32_t continuationindent = 2;     // spaces before text continued after a break

struct outputstate : tableowner {
  int32_t maxprintline = default_maxprintline;  // in force (KESSARI_MAX_PRINT_LINE)
  uint8_t* outbuf = nullptr;  // the pending line, outbufsize bytes and the slack
  int32_t outbufsize = 0;     // bufsize when outbuf was last sized
  int32_t outbuflength = 0;   // bytes pending in outbuf
  ~outputstate();
};

void allocateoutbuf();

// Appends string S to the pending line and writes every line that can be
// broken off while more than maxprintline bytes are pending: at the last
// white space of positions minprintline..maxprintline, else at the first
// white space after them; pending text with neither waits for more. Past
// bufsize pending bytes the buffers grow, or the run stops when their size
// was set.
void zaddoutpool(int32_t s);
// Writes the pending line without its trailing white space, then a line end,
// and empties the buffer; a line of white space only is dropped.
void outputbblline();

}  // namespace kessari
