// The widths that width$ adds up, one per byte value, built at compile time,
// and those of the control sequences that stand for a letter of their own. A
// two-byte character counts its two bytes, 514 each.
#include "kessari/interp/interpstate.h"

#include "kessari/interp/textfns.h"

namespace kessari {

namespace {

struct widthtable {
  std::array<int32_t, 256> v = {};
  constexpr void set(const char* chars, int32_t width) {
    for (const char* p = chars; *p; p++) v[static_cast<uint8_t>(*p)] = width;
  }
};

constexpr widthtable makewidths() {
  widthtable t;
  for (int c = 160; c <= 254; c++) t.v[c] = 514;
  t.set(" !',.:;<[]_`", 278);
  t.set("\"$*/\\^{}~0123456789", 500);
  t.set("#%", 833);
  t.set("&+=@", 778);
  t.set("()", 389);
  t.set("-", 333);
  t.set(">?", 472);
  t.set("|", 1000);
  constexpr int32_t upper[26] = {750, 708, 722, 764, 681, 653, 785, 750, 361, 514,  778, 625, 917,
                                 750, 778, 681, 778, 736, 556, 722, 750, 750, 1028, 750, 750, 611};
  constexpr int32_t lower[26] = {500, 556, 444, 556, 444, 306, 500, 556, 278, 306, 528, 278, 833,
                                 556, 500, 556, 528, 392, 394, 389, 556, 528, 722, 528, 528, 444};
  for (int i = 0; i < 26; i++) {
    t.v['A' + i] = upper[i];
    t.v['a' + i] = lower[i];
  }
  return t;
}

}  // namespace

constexpr std::array<int32_t, 256> charwidth = makewidths().v;

// The ligatures and the sharp s have widths of their own; any other control
// sequence is as wide as its first letter.
int32_t controlseqwidth(int32_t cs, uint8_t first) {
  switch (cs) {
    case cs_oe: return 778;
    case cs_OE: return 1014;
    case cs_ae: return 722;
    case cs_AE: return 903;
    case cs_ss: return 500;
    default: return charwidth[first];
  }
}

}  // namespace kessari
