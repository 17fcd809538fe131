// The Unicode code points of the JIS X 0208 characters, from a table the
// build generates with the C library's converters. A cell is named by its
// EUC code (first byte * 256 + second byte), the form text is held in.
#pragma once

#include <cstdint>

namespace kessari {

// The code point of the cell EUC as the standard maps it; 0 when the cell
// holds no character.
uint32_t jis_codepoint(int32_t euc);

// The cell that holds the code point CP, in the standard's mapping or in one
// of the variants other converters use (wave dash and full-width tilde,
// minus sign and full-width hyphen-minus, cent and full-width cent ...);
// 0 when JIS X 0208 has no such character.
int32_t jis_cell(uint32_t cp);

// True when other converters map the cell EUC to another code point too, so
// that a run has to remember which one it read.
bool jis_disputed(int32_t euc);

}  // namespace kessari
