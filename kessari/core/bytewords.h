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

// Whether any of the N bytes at T is above 127, read a word (or half one)
// at a time: the last word overlaps the one before it instead of a walk
// over the last few bytes, and nothing after the N bytes is read.
inline bool anyhigh(const uint8_t* t, int32_t n) {
  if (n >= 8) {
    for (int32_t k = 0; k + 8 < n; k += 8)
      if (hashigh(load(t + k))) return true;
    return hashigh(load(t + n - 8));
  }
  if (n >= 4) {
    uint32_t a, b;
    std::memcpy(&a, t, sizeof a);
    std::memcpy(&b, t + n - 4, sizeof b);
    return ((a | b) & 0x80808080u) != 0;
  }
  for (int32_t k = 0; k < n; k++)
    if (t[k] >= 0x80) return true;
  return false;
}

}  // namespace kessari::bytewords
