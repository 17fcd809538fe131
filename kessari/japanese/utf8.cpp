// Decoding and encoding of one UTF-8 character.
#include "kessari/japanese/utf8.h"

namespace kessari {

namespace {

bool continuation(uint8_t b) { return (b & 0xC0) == 0x80; }

// The range of the second byte after each lead that keeps the form valid:
// E0 and F0 would be overlong below A0 / 90, ED would be a surrogate from
// A0, F4 beyond U+10FFFF from 90.
bool second_fits(uint8_t lead, uint8_t b) {
  if (lead == 0xE0) return b >= 0xA0 && b <= 0xBF;
  if (lead == 0xED) return b >= 0x80 && b <= 0x9F;
  if (lead == 0xF0) return b >= 0x90 && b <= 0xBF;
  if (lead == 0xF4) return b >= 0x80 && b <= 0x8F;
  return continuation(b);
}

}  // namespace

int utf8_decode(const uint8_t* p, size_t n, uint32_t* cp) {
  uint8_t lead = p[0];
  if (lead < 0x80) {
    *cp = lead;
    return 1;
  }
  int len;
  uint32_t value;
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4;
    value = lead & 0x07;
  } else {
    return utf8_invalid;
  }
  for (int i = 1; i < len; i++) {
    if (static_cast<size_t>(i) >= n) return utf8_short;
    if (i == 1 ? !second_fits(lead, p[1]) : !continuation(p[i])) return utf8_invalid;
    value = value << 6 | (p[i] & 0x3F);
  }
  *cp = value;
  return len;
}

int utf8_encode(uint32_t cp, uint8_t out[4]) {
  if (cp < 0x80) {
    out[0] = static_cast<uint8_t>(cp);
    return 1;
  }
  if (cp < 0x800) {
    out[0] = static_cast<uint8_t>(0xC0 | cp >> 6);
    out[1] = static_cast<uint8_t>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    out[0] = static_cast<uint8_t>(0xE0 | cp >> 12);
    out[1] = static_cast<uint8_t>(0x80 | (cp >> 6 & 0x3F));
    out[2] = static_cast<uint8_t>(0x80 | (cp & 0x3F));
    return 3;
  }
  out[0] = static_cast<uint8_t>(0xF0 | cp >> 18);
  out[1] = static_cast<uint8_t>(0x80 | (cp >> 12 & 0x3F));
  out[2] = static_cast<uint8_t>(0x80 | (cp >> 6 & 0x3F));
  out[3] = static_cast<uint8_t>(0x80 | (cp & 0x3F));
  return 4;
}

}  // namespace kessari
