// Conversions of one two-byte Japanese character between its JIS (7-bit
// row/cell), EUC and Shift_JIS forms. A code is held as first byte * 256 +
// second byte; the streams use these to bring text into EUC and back out.
#pragma once

#include <cstdint>

namespace kessari {

bool iskanji1(int32_t byte);   // can begin a Shift_JIS pair
bool iskanji2(int32_t byte);   // can end a Shift_JIS pair

inline constexpr int32_t invalid_sjis = 0x813F;   // JIStoSJIS of a code with no pair

int32_t EUCtoJIS(int32_t code);
int32_t JIStoEUC(int32_t code);
int32_t SJIStoJIS(int32_t code);
int32_t JIStoSJIS(int32_t code);
int32_t SJIStoEUC(int32_t code);
int32_t EUCtoSJIS(int32_t code);

// Row/cell (row in the first byte, cell in the second) to JIS; -1 when the
// row or the cell is 0 or above 95.
int32_t kuten2jis(int32_t kuten);
int32_t KUTENtoEUC(int32_t kuten);
int32_t KUTENtoSJIS(int32_t kuten);

// -1 for a code of 256 or less; otherwise 1 when both bytes form a Shift_JIS
// pair, 0 when they do not.
int32_t checkkanji(int32_t code);
// A position 0..255 for a code: small codes stand for themselves, a pair is
// folded from its lead and trail bytes.
int32_t calcpos(int32_t code);

}  // namespace kessari
