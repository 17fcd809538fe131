// The widths that width$ adds up, one per byte value, filled at start. A
// two-byte character counts its two bytes, 514 each.
#include <cstring>

#include "kessari/interp/interpstate.h"

namespace kessari {

int32_t charwidth[256];

static void setwidths(const char* chars, int32_t width) {
  for (const char* p = chars; *p; p++) charwidth[static_cast<uint8_t>(*p)] = width;
}

void initcharwidth() {
  for (int c = 0; c < 256; c++) charwidth[c] = 0;
  for (int c = 160; c <= 254; c++) charwidth[c] = 514;
  setwidths(" !',.:;<[]_`", 278);
  setwidths("\"$*/\\^{}~0123456789", 500);
  setwidths("#%", 833);
  setwidths("&+=@", 778);
  setwidths("()", 389);
  setwidths("-", 333);
  setwidths(">?", 472);
  setwidths("|", 1000);
  static const int32_t upper[26] = {750, 708, 722, 764, 681, 653, 785, 750, 361, 514, 778, 625, 917,
                                    750, 778, 681, 778, 736, 556, 722, 750, 750, 1028, 750, 750, 611};
  static const int32_t lower[26] = {500, 556, 444, 556, 444, 306, 500, 556, 278, 306, 528, 278, 833,
                                    556, 500, 556, 528, 392, 394, 389, 556, 528, 722, 528, 528, 444};
  for (int i = 0; i < 26; i++) {
    charwidth['A' + i] = upper[i];
    charwidth['a' + i] = lower[i];
  }
}

}  // namespace kessari
