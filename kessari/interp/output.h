// The output buffer of the bibliography file: write$ appends to the pending
// line, newline$ writes it out, and lines longer than maxprintline bytes are
// broken at white space or, inside a word, by force with a "%" at the end,
// never between the two bytes of a two-byte character.
#pragma once

#include <cstdint>

#include "kessari/core/tables.h"

namespace kessari {

inline constexpr int32_t maxprintline = 79;       // longest line written, without its end
inline constexpr int32_t minprintline = 3;        // lowest position of a break at white space
inline constexpr int32_t continuationindent = 2;  // spaces before text continued after such a break

struct outputstate : tableowner {
  uint8_t* outbuf = nullptr;  // the pending line, bufsize bytes and the slack
  int32_t outbuflength = 0;   // bytes pending in outbuf
  int32_t outbufptr = 0;      // scratch index of the output buffer
  ~outputstate();
};

void allocateoutbuf();

// Appends string S to the pending line and writes every complete line while
// more than maxprintline bytes are pending. Past bufsize pending bytes the
// run stops.
void zaddoutpool(int32_t s);
// Writes the pending line without its trailing white space, then a line end,
// and empties the buffer; a line of white space only is dropped.
void outputbblline();

}  // namespace kessari
