// UTF-8 as the streams meet it: one character decoded from the bytes at
// hand, one code point encoded. Strict: no overlong forms, no surrogates,
// nothing above U+10FFFF.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kessari {

// What utf8_decode gives for bytes that begin no valid character, and for a
// valid beginning cut short by the end of the bytes at hand.
inline constexpr int utf8_invalid = 0;
inline constexpr int utf8_short = -1;

// Decodes the character at P (N > 0 bytes at hand): its length 1..4, with
// the code point in *CP; or utf8_invalid, or utf8_short.
int utf8_decode(const uint8_t* p, size_t n, uint32_t* cp);

// Writes the UTF-8 form of CP (at most U+10FFFF) to OUT; returns its length.
int utf8_encode(uint32_t cp, uint8_t out[4]);

}  // namespace kessari
