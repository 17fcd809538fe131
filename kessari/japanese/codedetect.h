// Finding the code of an input file from its own bytes, for the auto
// setting. The decision is made at the file's first byte above 127 or ESC,
// over the bytes from there on that the stream has at hand.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kessari {

// How far past its first telling byte a file is looked at.
inline constexpr size_t detection_window = 65536;

// The code of a file whose first byte above 127 or ESC is P[0], with N > 0
// bytes at hand from there (every byte before P[0] is ASCII): a JIS code
// (1-6, by the escapes the file uses) for ESC $ or ESC (; UTF-8 when the
// bytes are valid UTF-8, but for a few stray bytes; otherwise Shift_JIS, EUC-JP or the single-byte
// Western code, whichever the bytes fit best, Shift_JIS when the two
// Japanese codes fit equally well.
int detect_code(const uint8_t* p, size_t n);

}  // namespace kessari
