// The run's extra cells: allocation on first sight, what each stands for,
// and the order of texts that hold them.
#include "kessari/japanese/unicodecells.h"

#include <locale.h>
#include <wctype.h>

#include "kessari/japanese/jisunicode.h"

namespace kessari {

namespace {

constexpr int32_t cells_per_row = 94;
constexpr int32_t high_rows = 10;  // 85-94 come first: nothing reads into them
constexpr uint32_t cjk_start = 0x2E80;  // the CJK radicals, then kana, kanji ...

int32_t extra_euc(int32_t index) {
  int32_t row = index < high_rows * cells_per_row ? 85 + index / cells_per_row
                                                  : 9 + (index - high_rows * cells_per_row) / cells_per_row;
  return (0xA0 + row) * 256 + 0xA1 + index % cells_per_row;
}

// The index of the extra cell EUC, or -1 when EUC names none of this run.
int32_t extra_index(const unicode_cells& cells, int32_t euc) {
  int32_t lead = euc >> 8 & 0xFF, trail = euc & 0xFF;
  if (!extra_row(lead) || trail < 0xA1 || trail > 0xFE) return -1;
  int32_t row = lead - 0xA0;
  int32_t index = (row >= 85 ? (row - 85) : high_rows + row - 9) * cells_per_row + trail - 0xA1;
  return index < static_cast<int32_t>(cells.codepoint.size()) ? index : -1;
}

int32_t new_cell(unicode_cells& cells, uint32_t meaning, int32_t home) {
  auto known = cells.cell_of.find(meaning);
  if (known != cells.cell_of.end()) return known->second;
  int32_t index = static_cast<int32_t>(cells.codepoint.size());
  if (index == extra_cell_capacity) return -1;
  cells.codepoint.push_back(meaning);
  cells.home.push_back(home);
  cells.origin.emplace_back();  // the reader that asked for it says where, if one did
  int32_t euc = extra_euc(index);
  cells.cell_of.emplace(meaning, euc);
  return euc;
}

// The weight of one character in the order of compare_texts.
int64_t weight(const unicode_cells& cells, const uint8_t* t, uint8_t end, int* length) {
  uint8_t b1 = t[0];
  if (b1 < 0x80) {
    *length = 1;
    return b1;
  }
  if (t[1] == end) {
    *length = 1;
    return 0x100000 + b1 * 256;
  }
  *length = 2;
  int32_t euc = b1 * 256 + t[1];
  if (extra_index(cells, euc) < 0) return 0x100000 + euc;
  uint32_t cp = cell_meaning(cells, euc);
  if (cp & raw_byte_mark) cp &= 0xFF;  // a kept byte sorts as its Latin-1 letter
  return cp < 0x3000 ? 0x80 + cp : 0x1000000 + cp;
}

}  // namespace

bool extra_row(int32_t lead) { return (lead >= 0xA9 && lead <= 0xAF) || (lead >= 0xF5 && lead <= 0xFE); }

int32_t cell_for_codepoint(unicode_cells& cells, uint32_t cp) {
  int32_t jis = jis_cell(cp);
  if (jis == 0) return new_cell(cells, cp, 0);
  if (cp < cjk_start) cells.western_jis.insert(jis);
  if (!jis_disputed(jis)) return jis;
  auto read = cells.variant_read.try_emplace(jis, cp).first;
  return read->second == cp ? jis : new_cell(cells, cp, jis);
}

int32_t cell_for_raw_byte(unicode_cells& cells, uint8_t byte) { return new_cell(cells, raw_byte_mark | byte, 0); }

void note_origin(unicode_cells& cells, int32_t euc, const std::string& file, long line) {
  const int32_t index = extra_index(cells, euc);
  if (index < 0) return;
  std::string& origin = cells.origin[static_cast<size_t>(index)];
  if (origin.empty()) origin = file + ", line " + std::to_string(line);
}

uint32_t cell_meaning(const unicode_cells& cells, int32_t euc) {
  int32_t index = extra_index(cells, euc);
  if (index >= 0) return cells.codepoint[index];
  auto read = cells.variant_read.find(euc);
  return read != cells.variant_read.end() ? read->second : jis_codepoint(euc);
}

int32_t cell_in_jis(const unicode_cells& cells, int32_t euc) {
  int32_t index = extra_index(cells, euc);
  if (index >= 0) return cells.home[index];
  return jis_codepoint(euc) ? euc : 0;
}

bool cell_is_cjk(const unicode_cells& cells, int32_t euc) {
  int32_t index = extra_index(cells, euc);
  if (index < 0) return !cells.western_jis.count(euc);
  uint32_t cp = cells.codepoint[index];
  return (cp >= cjk_start && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

namespace {

// The Windows-1252 letters of 0x80-0x9F; the bytes above are Latin-1's,
// which are their own code points.
uint32_t western_byte_codepoint(uint8_t byte) {
  switch (byte) {
    case 0x8A: return 0x160;
    case 0x8C: return 0x152;
    case 0x8E: return 0x17D;
    case 0x9A: return 0x161;
    case 0x9C: return 0x153;
    case 0x9E: return 0x17E;
    case 0x9F: return 0x178;
    default: return byte >= 0xA0 ? byte : 0;
  }
}

// The byte that stands for the Windows-1252 letter CP; -1 when none does.
int32_t western_codepoint_byte(uint32_t cp) {
  for (int32_t byte = 0x80; byte <= 0xFF; byte++)
    if (western_byte_codepoint(static_cast<uint8_t>(byte)) == cp) return byte;
  return -1;
}

// The C library's character classes for Unicode, whatever the user's locale.
locale_t unicode_locale() {
  static const locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return loc;
}

}  // namespace

int cell_letter_case(const unicode_cells& cells, int32_t euc) {
  const bool extra = extra_index(cells, euc) >= 0;
  if (!extra && !cells.western_jis.count(euc)) return 0;
  uint32_t cp = cell_meaning(cells, euc);
  if (cp & raw_byte_mark) cp = western_byte_codepoint(static_cast<uint8_t>(cp));
  const locale_t loc = unicode_locale();
  if (cp == 0 || loc == static_cast<locale_t>(0)) return 0;
  if (iswupper_l(static_cast<wint_t>(cp), loc)) return 1;
  return iswlower_l(static_cast<wint_t>(cp), loc) ? -1 : 0;
}

int32_t cell_in_case(unicode_cells& cells, int32_t euc, bool upper) {
  const int lettercase = cell_letter_case(cells, euc);
  if (lettercase == 0 || (lettercase > 0) == upper) return euc;
  uint32_t cp = cell_meaning(cells, euc);
  const bool kept = cp & raw_byte_mark;
  if (kept) cp = western_byte_codepoint(static_cast<uint8_t>(cp));
  const locale_t loc = unicode_locale();
  const uint32_t mapped = upper ? towupper_l(static_cast<wint_t>(cp), loc) : towlower_l(static_cast<wint_t>(cp), loc);
  if (mapped == cp || mapped < 0x80) return euc;  // an ASCII result would change the text's length
  int32_t cell;
  if (kept) {
    const int32_t byte = western_codepoint_byte(mapped);
    cell = byte < 0 ? -1 : cell_for_raw_byte(cells, static_cast<uint8_t>(byte));
  } else {
    cell = cell_for_codepoint(cells, mapped);
  }
  return cell > 0 ? cell : euc;
}

std::string cell_origin(const unicode_cells& cells, uint32_t cp) {
  auto known = cells.cell_of.find(cp);
  if (known == cells.cell_of.end()) return "";
  size_t index = static_cast<size_t>(extra_index(cells, known->second));
  return cells.origin[index];
}

int compare_texts(const unicode_cells& cells, const uint8_t* t1, const uint8_t* t2, uint8_t end) {
  // The bytes both texts share are passed over, keeping the start of the
  // character they are in: the characters compare from there.
  size_t i = 0, start = 0;
  for (; t1[i] == t2[i] && t1[i] != end; i++)
    if (i == start) start += t1[i] >= 0x80 && t1[i + 1] != end ? 2 : 1;
  if (start > i) start -= 2;
  t1 += start;
  t2 += start;
  for (;;) {
    if (*t1 == end || *t2 == end) return (*t1 != end) - (*t2 != end);
    int n1, n2;
    int64_t w1 = weight(cells, t1, end, &n1), w2 = weight(cells, t2, end, &n2);
    if (w1 != w2) return w1 < w2 ? -1 : 1;
    t1 += n1;
    t2 += n2;
  }
}

}  // namespace kessari
