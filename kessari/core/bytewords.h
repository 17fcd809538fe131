// Tests on eight bytes at once, for the walks that pass runs of plain text
// (output, change.case$, is.kanji.str$): a word is read from any position and
// asked whether any of its bytes is high, equal to a byte, or below a bound.
#pragma once

#include <cstdint>
#include <cstring>

namespace kessari::bytewords {

constexpr uint64_t ones = 0x0101010101010101u;
constexpr uint64_t highs = 0x80 * ones;

inline uint64_t load(const uint8_t* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

inline bool hashigh(uint64_t w) { return (w & highs) != 0; }

// A byte of W is below N (N at most 128): the subtraction borrows into the
// top bit of exactly those bytes.
inline bool hasbelow(uint64_t w, uint8_t n) { return ((w - ones * n) & ~w & highs) != 0; }

inline bool haszero(uint64_t w) { return hasbelow(w, 1); }
inline bool hasbyte(uint64_t w, uint8_t b) { return haszero(w ^ (ones * b)); }

}  // namespace kessari::bytewords
