// The per-byte character tables and the scanners that move the two scan
// positions over the line buffer. Bytes 0xA0..0xFF are letters, so no scanner
// stops inside a two-byte (EUC) character.
#pragma once

#include <array>
#include <cstdint>

#include "kessari/core/buffer.h"
#include "kessari/core/run.h"
#include "kessari/japanese/kessariextra.h"

namespace kessari {

// Lexical classes.
inline constexpr uint8_t lexillegal = 0;
inline constexpr uint8_t lexwhite = 1;
inline constexpr uint8_t lexalpha = 2;
inline constexpr uint8_t lexdigit = 3;
inline constexpr uint8_t lexsep = 4;
inline constexpr uint8_t lexother = 5;

// Identifier classes.
inline constexpr uint8_t idillegal = 0;
inline constexpr uint8_t idlegal = 1;

// Outcomes of zscanidentifier.
inline constexpr uint8_t idempty = 0;
inline constexpr uint8_t idbeforedelimiter = 1;
inline constexpr uint8_t idbeforeother = 2;
inline constexpr uint8_t idbeforewhite = 3;

// One entry per byte value.
extern const std::array<uint8_t, 256> xord;  // bytes the program itself puts into the buffer
extern const std::array<uint8_t, 256> xchr;  // bytes printed from the pool or the buffer
extern const std::array<uint8_t, 256> lexclass;
extern const std::array<uint8_t, 256> idclass;

// Reads the next line of F into `buffer`; false at end of file. A line too
// long for the buffer is a fatal stop.
bool zinputln(kstream* f);

// The position of the first byte of buffer[from, to) that is C1, C2 or C3,
// or TO (repeat a byte to look for two).
int32_t firstofany(uint8_t c1, uint8_t c2, uint8_t c3, int32_t from, int32_t to);
bool zscan1(uint8_t char1);
bool zscan1white(uint8_t char1);
bool zscan2white(uint8_t char1, uint8_t char2);
bool scanalpha();
void zscanidentifier(uint8_t char1, uint8_t char2, uint8_t char3);
bool scannonneginteger();
bool scaninteger();
// The one white-space test: tab, carriage return and space.
inline bool iswhite(uint8_t c) { return lexclass[c] == lexwhite; }
// Whether the N bytes at TEXT are all white space (so also when N is 0).
inline bool allwhite(const uint8_t* text, int32_t n) {
  for (int32_t i = 0; i < n; i++)
    if (!iswhite(text[i])) return false;
  return true;
}

// Defined here: the database reader calls it between every two tokens.
inline bool scanwhitespace() {
  const uint8_t* b = buf().buffer;
  int32_t p = buf().bufptr2;
  while (p < buf().last && iswhite(b[p])) p++;
  buf().bufptr2 = p;
  return p < buf().last;
}

}  // namespace kessari
