// The code conversions of two-byte characters. They are arithmetic on the
// row/cell layout that the three forms share, so no table is needed and every
// position converts, assigned or not.
#include "kessari/japanese/kanji.h"

namespace kessari {

// Splits each code into its two bytes and shifts them separately. JIS is the hub: EUC differs from
// it only in the high bit of each byte, while Shift_JIS packs two JIS rows under one lead byte, so
// the other conversions chain through JIS. No state is kept.
static int32_t first_byte(int32_t code) { return (code >> 8) & 0xFF; }
static int32_t second_byte(int32_t code) { return code & 0xFF; }

bool iskanji1(int32_t byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

bool iskanji2(int32_t byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

int32_t EUCtoJIS(int32_t code) { return code & 0x7F7F; }

int32_t JIStoEUC(int32_t code) { return code | 0x8080; }

int32_t SJIStoJIS(int32_t code) {
  int32_t s1 = first_byte(code);
  int32_t s2 = second_byte(code);
  // Lead bytes skip 0xA0 to 0xDF, so 0x9F gives 30 and 0xE0 gives 31.
  int32_t t = s1 > 0x9F ? s1 - 0xC1 : s1 - 0x81;
  int32_t j1 = 2 * t + 0x21;
  int32_t j2;
  // Trail bytes from 0x9F up hold the second row of the two: 0x889F becomes 0x3021.
  if (s2 > 0x9E) {
    j1 += 1;
    j2 = s2 - 0x7E;
  } else {
    j2 = s2 > 0x7E ? s2 - 0x20 : s2 - 0x1F;
  }
  return j1 * 256 + j2;
}

int32_t JIStoSJIS(int32_t code) {
  int32_t j1 = first_byte(code);
  int32_t j2 = second_byte(code);
  int32_t t = (j1 - 0x21) >> 1;   // halved rounding down, also below 0x21
  int32_t s1 = t + 0x81;
  if (s1 > 0x9F) s1 = t + 0xC1;
  int32_t s2;
  if (j1 & 1)
    s2 = j2 > 0x5F ? j2 + 0x20 : j2 + 0x1F;
  else
    s2 = j2 + 0x7E;
  // The -1 of a failed kuten2jis is refused here, its lead byte coming out as 0x130.
  if (iskanji1(s1) && iskanji2(s2 & 0xFF)) return s1 * 256 + s2;
  return invalid_sjis;
}

int32_t SJIStoEUC(int32_t code) { return SJIStoJIS(code) | 0x8080; }

int32_t EUCtoSJIS(int32_t code) { return JIStoSJIS(code & 0x7F7F); }

int32_t kuten2jis(int32_t kuten) {
  int32_t row = first_byte(kuten);
  int32_t cell = second_byte(kuten);
  if (row == 0 || row > 95 || cell == 0 || cell > 95) return -1;
  return (row + 0x20) * 256 + (cell + 0x20);
}

// A failed kuten2jis stays -1, since the OR finds every bit already set.
int32_t KUTENtoEUC(int32_t kuten) { return JIStoEUC(kuten2jis(kuten)); }

int32_t KUTENtoSJIS(int32_t kuten) { return JIStoSJIS(kuten2jis(kuten)); }

int32_t checkkanji(int32_t code) {
  if (code <= 256) return -1;
  return iskanji1(first_byte(code)) && iskanji2(second_byte(code)) ? 1 : 0;
}

int32_t calcpos(int32_t code) {
  if (code <= 255) return code;
  int32_t c1 = first_byte(code);
  int32_t c2 = second_byte(code);
  if (!iskanji1(c1)) return c2;
  // Only the lead's low two bits of distance from 0x81 count: 0x889F gives 192 + 31 = 223.
  return (((c1 - 0x81) * 64) & 0xFF) + (c2 & 0x3F);
}

}  // namespace kessari
