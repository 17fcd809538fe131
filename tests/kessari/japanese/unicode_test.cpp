// The Unicode side of the Japanese support, each piece on its own: the JIS
// X 0208 table against the C library's converters, UTF-8 decoding, the
// run's extra cells and the order of texts holding them, the detection of
// a file's code, and the codes by name and from the locale.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kessari/japanese/codedetect.h"
#include "kessari/japanese/codenames.h"
#include "kessari/japanese/jisunicode.h"
#include "kessari/japanese/unicodecells.h"
#include "kessari/japanese/utf8.h"
#include "tests/kessari/support/iconvtext.h"

namespace kessari {
namespace {

// Decodes UTF8 as exactly one character: the length check reports a string that is malformed or
// holds more than one, but the test goes on and the caller still gets cp.
uint32_t decoded(const std::string& utf8) {
  uint32_t cp = 0;
  int len = utf8_decode(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size(), &cp);
  EXPECT_EQ(len, static_cast<int>(utf8.size())) << utf8;
  return cp;
}

// Joins the first two bytes into a cell number, lead byte high: "\xB4\xC1" gives 0xB4 * 256 + 0xC1
// = 0xB4C1. The casts matter where char is signed, since 0xB4 would otherwise count as negative.
int32_t euc_of(const std::string& euc) {
  return static_cast<uint8_t>(euc[0]) * 256 + static_cast<uint8_t>(euc[1]);
}

// Walks the whole 94 by 94 grid, 8836 cells, and skips those whose code point is 0, the mark of an
// unassigned cell. Coming back to the starting cell each time also shows that no two cells share a
// code point.
TEST(JisTable, EveryCellGoesToItsCodePointAndBack) {
  int assigned = 0;
  for (int lead = 0xA1; lead <= 0xFE; lead++)
    for (int trail = 0xA1; trail <= 0xFE; trail++) {
      int32_t euc = lead * 256 + trail;
      uint32_t cp = jis_codepoint(euc);
      if (!cp) continue;
      assigned++;
      EXPECT_EQ(jis_cell(cp), euc) << std::hex << euc;
    }
  // Without this count a table that answered 0 everywhere would pass, because the loop skips such
  // cells.
  EXPECT_EQ(assigned, 6879);  // the characters of JIS X 0208
}

TEST(JisTable, AgreesWithTheConverters) {
  // Kana, kanji and symbols as EUC-JP maps them; the disputed cells in
  // their Windows forms too.
  for (const char* text : {"あ", "ア", "漢", "字", "“", "”", "〜", "−", "‖", "¢", "£", "¬", "―", "＼", "○"}) {
    std::string euc = iconv_text("UTF-8", "EUC-JP", text);
    EXPECT_EQ(jis_cell(decoded(text)), euc_of(euc)) << text;
    EXPECT_EQ(jis_codepoint(euc_of(euc)), decoded(text)) << text;
  }
  for (const char* text : {"～", "－", "∥", "￠", "￡", "￢"}) {
    // Two steps, because the Windows converter and the standard one give the same Shift_JIS bytes
    // different Unicode characters. CP932 turns U+FF5E into bytes that the standard converter then
    // reads as the wave dash, cell 0xA1C1, so both characters must lead to that cell.
    std::string sjis = iconv_text("UTF-8", "CP932", text);
    std::string euc = iconv_text("SHIFT_JIS", "EUC-JP", sjis);
    EXPECT_EQ(jis_cell(decoded(text)), euc_of(euc)) << text;
    EXPECT_TRUE(jis_disputed(euc_of(euc))) << text;
  }
  EXPECT_FALSE(jis_disputed(euc_of("\xB4\xC1")));
  for (const char* text : {"é", "ß", "ő", "–", "한", "𠮷", "😀"}) EXPECT_EQ(jis_cell(decoded(text)), 0) << text;
}

TEST(Utf8, DecodesOnlyWellFormedCharacters) {
  struct sample {
    std::string bytes;
    int length;
  };
  // A malformed sequence gives 0, a sound beginning that stops too early gives utf8_short. The
  // zeros cover overlong forms (C0 80, C1 BF, E0 80 80), a surrogate (ED A0 80 is U+D800), values
  // past U+10FFFF (F4 90 80 80 is 0x110000), a lone continuation byte, and a lead byte followed by
  // a letter.
  const sample cases[] = {
      {"a", 1},         {"\xC3\xA9", 2},     {"\xE2\x80\x93", 3},  {"\xF0\x9F\x98\x80", 4},
      {"\xC0\x80", 0},  {"\xC1\xBF", 0},     {"\xE0\x80\x80", 0},  {"\xED\xA0\x80", 0},
      {"\xF4\x90\x80\x80", 0}, {"\xF5\x80\x80\x80", 0}, {"\x80", 0}, {"\xE9t", 0},
      {"\xC3", utf8_short}, {"\xF0\x9F\x98", utf8_short},
  };
  for (const auto& c : cases) {
    uint32_t cp;
    EXPECT_EQ(utf8_decode(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), &cp), c.length)
        << c.bytes;
  }
  // The values sit on the edges where the encoded length changes: 0x7FF is the last of two bytes
  // and 0x800 the first of three, 0xFFFF the last of three and 0x10000 the first of four, 0x10FFFF
  // the last of all.
  for (uint32_t cp : {0x41u, 0xE9u, 0x7FFu, 0x800u, 0x301Cu, 0xFFFFu, 0x10000u, 0x20BB7u, 0x10FFFFu}) {
    uint8_t out[4];
    int len = utf8_encode(cp, out);
    uint32_t back = 0;
    EXPECT_EQ(utf8_decode(out, static_cast<size_t>(len), &back), len);
    EXPECT_EQ(back, cp);
  }
}

// The calls build on each other, so their order fixes the cell numbers. The repeated 0xE9 takes no
// new cell, which leaves 0xF5A3 for the raw byte, and a character of JIS X 0208 gets its own cell
// there.
TEST(ExtraCells, EachCharacterGetsOneCellOnFirstSight) {
  unicode_cells cells;
  EXPECT_EQ(cell_for_codepoint(cells, 0xE9), 0xF5A1);
  EXPECT_EQ(cell_for_codepoint(cells, 0xDF), 0xF5A2);
  EXPECT_EQ(cell_for_codepoint(cells, 0xE9), 0xF5A1);
  EXPECT_EQ(cell_for_raw_byte(cells, 0xE9), 0xF5A3);  // a kept byte is not the letter
  EXPECT_EQ(cell_for_codepoint(cells, 0x3042), euc_of(iconv_text("UTF-8", "EUC-JP", "あ")));
  EXPECT_EQ(cell_meaning(cells, 0xF5A2), 0xDFu);
  EXPECT_EQ(cell_meaning(cells, 0xF5A3), raw_byte_mark | 0xE9);
  EXPECT_EQ(cell_meaning(cells, 0xF5A4), 0u);  // not given out
  // 0 says that the character has no form in JIS X 0208; a cell already in that set comes back as
  // it is.
  EXPECT_EQ(cell_in_jis(cells, 0xF5A1), 0);
  EXPECT_EQ(cell_in_jis(cells, 0xB4C1), 0xB4C1);
}

// Whichever variant is met first occupies the shared cell for the life of CELLS, and the other
// goes to an extra cell that still remembers the shared one.
TEST(ExtraCells, TheSecondVariantOfADisputedCellGetsItsOwnCell) {
  unicode_cells cells;
  EXPECT_EQ(cell_for_codepoint(cells, 0xFF5E), 0xA1C1);  // full-width tilde read first
  EXPECT_EQ(cell_for_codepoint(cells, 0x301C), 0xF5A1);  // then the wave dash
  EXPECT_EQ(cell_for_codepoint(cells, 0xFF5E), 0xA1C1);
  EXPECT_EQ(cell_meaning(cells, 0xA1C1), 0xFF5Eu);
  EXPECT_EQ(cell_meaning(cells, 0xF5A1), 0x301Cu);
  EXPECT_EQ(cell_in_jis(cells, 0xF5A1), 0xA1C1);  // a Japanese code writes it as its cell
  EXPECT_EQ(cell_meaning(cells, 0xA1DD), 0x2212u);  // never read: the standard's minus sign
}

TEST(ExtraCells, OnlyCjkCharactersCountAsJapanese) {
  unicode_cells cells;
  auto cell = [&](const char* utf8) { return cell_for_codepoint(cells, decoded(utf8)); };
  // Has to run before the loop below: once “ has been read as a Unicode character, the same cell
  // counts as Western.
  EXPECT_TRUE(cell_is_cjk(cells, euc_of("\xA1\xC8")));  // “ read from nowhere yet: as in a Japanese code
  // "\xFF" is no UTF-8 character, so it goes in as a raw byte instead of through decoded(). The
  // minus sign read here takes cell 0xA1DD, so the full-width － in the next loop gets an extra
  // cell and can count as CJK on its own.
  for (const char* western : {"é", "–", "“", "α", "−", "\xFF"})
    EXPECT_FALSE(cell_is_cjk(cells, std::string(western) == "\xFF" ? cell_for_raw_byte(cells, 0xFF) : cell(western)))
        << western;
  for (const char* cjk : {"あ", "漢", "〜", "－", "한", "𠮷", "，"}) EXPECT_TRUE(cell_is_cjk(cells, cell(cjk))) << cjk;
  EXPECT_FALSE(cell_is_cjk(cells, cell("😀")));
}

// Rows 0xF5 to 0xFE give 10 * 94 = 940 cells, indexes 0 to 939, and rows 0xA9 to 0xAF another 7 *
// 94 = 658. The code points lie above U+FFFF, outside JIS X 0208, so each one uses up an extra
// cell.
TEST(ExtraCells, RowsFillInOrderUpToTheCapacity) {
  unicode_cells cells;
  std::vector<int32_t> got;
  for (int32_t i = 0; i < extra_cell_capacity; i++) got.push_back(cell_for_codepoint(cells, 0x4E00 + 0x10000 + i));
  EXPECT_EQ(got[0], 0xF5A1);
  EXPECT_EQ(got[93], 0xF5FE);
  EXPECT_EQ(got[94], 0xF6A1);
  EXPECT_EQ(got[939], 0xFEFE);  // the end of row 94
  EXPECT_EQ(got[940], 0xA9A1);  // then row 9
  EXPECT_EQ(got.back(), 0xAFFE);
  // With all cells given out, new characters and new raw bytes alike get -1, while lookups of
  // known ones go on working.
  EXPECT_EQ(cell_for_codepoint(cells, 0x1F600), -1);
  EXPECT_EQ(cell_for_raw_byte(cells, 0x80), -1);
  EXPECT_EQ(cell_for_codepoint(cells, 0x4E00 + 0x10000), 0xF5A1);  // known ones still found
  EXPECT_EQ(cell_meaning(cells, 0xAFFE), 0x4E00u + 0x10000 + extra_cell_capacity - 1);
}

// A text in UTF-8 as the readers hold it: JIS characters in their cells,
// the others in extra cells of CELLS, ended by 127.
std::string held(unicode_cells& cells, const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    uint32_t cp = 0;
    // UTF8 has to be well formed, as the length is used unchecked: a 0 would leave i in place and
    // the loop would not end.
    int len = utf8_decode(reinterpret_cast<const uint8_t*>(utf8.data()) + i, utf8.size() - i, &cp);
    i += static_cast<size_t>(len);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    int32_t euc = cell_for_codepoint(cells, cp);
    // High byte first, as in EUC: cell 0xF5A1 is stored as F5 A1. CELLS must still have room,
    // because a -1 would be stored as two bytes too.
    out += static_cast<char>(euc >> 8);
    out += static_cast<char>(euc & 0xFF);
  }
  // compare_texts is given no lengths, so each text must carry the end byte that the callers pass
  // to it.
  return out + '\x7F';
}

TEST(ExtraCells, TextsCompareByCodePointWhateverWasSeenFirst) {
  // ő and ü are met before é, so their cells come first; the order is still
  // the code points': Berg < Bzz < Béres < Bérez < Büchi < Bőr < 山田 < 한.
  const std::vector<std::string> order = {"Berg", "Bzz", "Béres", "Bérez", "Büchi", "Bőr", "山田", "한"};
  // In the first round ő gets 0xF5A1, ü 0xF5A2, 한 0xF5A3 and é 0xF5A4, so a plain byte comparison
  // would put Bőr before Béres. In the second round the cells follow the order of the list.
  for (const auto& first_seen : {std::vector<std::string>{"Bőr", "Büchi", "한"}, std::vector<std::string>{}}) {
    unicode_cells cells;
    for (const auto& t : first_seen) held(cells, t);
    std::vector<std::string> texts;
    for (const auto& t : order) texts.push_back(held(cells, t));
    // Every pair is compared both ways round, and each text with itself, so a result that depends
    // on the argument order shows.
    for (size_t i = 0; i < texts.size(); i++)
      for (size_t j = 0; j < texts.size(); j++) {
        int r = compare_texts(cells, reinterpret_cast<const uint8_t*>(texts[i].data()),
                              reinterpret_cast<const uint8_t*>(texts[j].data()), 0x7F);
        EXPECT_EQ(r < 0, i < j) << order[i] << " vs " << order[j];
        EXPECT_EQ(r == 0, i == j) << order[i] << " vs " << order[j];
      }
  }
}

TEST(ExtraCells, TextsOfJisCharactersCompareByTheirBytes) {
  unicode_cells cells;
  // Gives out one extra cell, so that the comparison does not run on an empty set of them.
  held(cells, "é");
  // The literals are split because a hex escape takes in all hex digits that follow, and "\xC1a"
  // would be one escape. CUT ends in a lead byte with the end byte right after it, so a comparison
  // must not take the two as a pair.
  const std::string a = "\xB4\xC1" "a\x7F", b = "\xB4\xC1" "b\x7F", longer = "\xB4\xC1" "b\xA4\xA2\x7F",
                    cut = "ab\xB4\x7F";
  auto cmp = [&](const std::string& x, const std::string& y) {
    return compare_texts(cells, reinterpret_cast<const uint8_t*>(x.data()), reinterpret_cast<const uint8_t*>(y.data()),
                         0x7F);
  };
  EXPECT_LT(cmp(a, b), 0);
  EXPECT_LT(cmp(b, longer), 0);
  EXPECT_GT(cmp(longer, a), 0);
  EXPECT_LT(cmp("ab\x7F", cut), 0);
  EXPECT_LT(cmp(cut, a), 0);
  EXPECT_EQ(cmp(a, a), 0);
}

TEST(Detection, EachFileGetsTheCodeItsBytesFit) {
  struct sample {
    const char* what;
    std::string text;  // from the first byte above 127 or ESC on
    int code;
  };
  const std::string sjis_names = iconv_text("UTF-8", "SHIFT_JIS", "山田 太郎 and 佐藤 花子},\n  title = {日本語の文献},");
  const std::string euc_names = iconv_text("UTF-8", "EUC-JP", "山田 太郎 and 佐藤 花子},\n  title = {日本語の文献},");
  // These two hold no kana, so the code has to be told from the kanji bytes alone.
  const std::string euc_kanji_only = iconv_text("UTF-8", "EUC-JP", "山田 太郎},");
  const std::string sjis_kanji_only = iconv_text("UTF-8", "SHIFT_JIS", "山田 太郎},");
  // Being legal is not enough to settle a code: "\x93q" and "\xe9" "f" are also well-formed
  // Shift_JIS pairs, as trail bytes start at 0x40, yet the text is Western. One stray byte among
  // four good UTF-8 characters does not change the answer, and neither does a character cut off at
  // the end. The JIS samples differ only in which escapes they use.
  const sample cases[] = {
      {"UTF-8 Latin", "\xC3\xA9mile and G\xC3\xB6" "del}", code_utf8},
      {"UTF-8 Japanese", "山田 太郎}", code_utf8},
      {"UTF-8 cut by the window", "\xC3\xA9t\xE2\x80", code_utf8},
      {"UTF-8 with a stray Latin-1 byte", "\xC3\xA9 \xC3\xA9 \xE9 \xC3\xA9 \xC3\xA9}", code_utf8},
      {"ISO-2022-JP", "\x1b$B;3ED\x1b(B}", code_iso2022jp},
      {"JIS with ESC $ @ and ESC ( J", "\x1b$@;3ED\x1b(J}", 1},
      {"JIS, roman escape first", "\x1b(J abc \x1b$B;3\x1b(J", code_jis},
      {"Shift_JIS", sjis_names, code_sjis},
      {"Shift_JIS kanji only", sjis_kanji_only, code_sjis},
      {"EUC-JP", euc_names, code_euc},
      {"EUC-JP kanji only", euc_kanji_only, code_euc},
      {"Latin-1 accent before a brace", "\xfa},\n  title = {G\xf6" "del and M\xfcller},", code_western},
      {"Latin-1 accent then letters", "\xf6" "del, Kurt and Erd\xf5s, Paul and Fran\xe7ois}", code_western},
      {"Latin-1 capital at a word start", "\xc9mile Borel}", code_western},
      {"Latin-1 before a space", "\xe9 Dupont}", code_western},
      {"Latin-1 accents one letter apart", "\xe9" "f\xe9rence and Soci\xe9t\xe9} and \xe9t\xe9}", code_western},
      {"Windows-1252 quotes and dash", "\x93quoted\x94 pages 12\x96" "15}", code_western},
  };
  for (const auto& c : cases)
    EXPECT_EQ(detect_code(reinterpret_cast<const uint8_t*>(c.text.data()), c.text.size()), c.code) << c.what;
}

TEST(CodeNames, NumbersAndNamesInAnyCase) {
  // A number is read from the front of the text, so a leading space or plus sign and trailing
  // letters do no harm ("10x" gives 10), but it must be one of the known codes. A name has to
  // match as a whole, apart from case: "utf" and "sjis " with its space give -1.
  const std::map<std::string, int> cases = {
      {"4", 4},      {"10", 10},   {"20", 20},         {"30", 30},     {"1", 1},         {"6", 6},
      {"jis", 4},    {"SJIS", 10}, {"Euc", 20},        {"utf8", 30},   {"UTF-8", 30},    {"AUTO", code_auto},
      {"7", -1},     {"31", -1},   {"0", -1},          {"", -1},       {"latin1", -1},   {"utf", -1},
      {"10x", 10},   {" 20", 20},  {"+4", 4},          {"-10", -1},    {"x10", -1},      {"sjis ", -1},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(code_from_text(text.c_str()), code) << text;
}

TEST(CodeNames, TheTerminalCodeFollowsTheLocale) {
  struct sample {
    const char* lc_all;
    const char* lc_ctype;
    const char* lang;
    int code;
  };
  // Static so that the lambda below can reach the sample without capturing anything.
  static const sample* current;
  // The first variable that is set and not empty decides, in the order LC_ALL, LC_CTYPE, LANG: an
  // empty LC_ALL is passed over, but "C" ends the search even when LANG names UTF-8. A locale that
  // names no encoding, or no locale at all, gives Shift_JIS.
  const sample cases[] = {
      {nullptr, nullptr, "en_US.UTF-8", code_utf8}, {nullptr, "ja_JP.utf8", "C", code_utf8},
      {"ja_JP.SJIS", nullptr, "en_US.UTF-8", code_sjis}, {nullptr, nullptr, "ja_JP.eucJP", code_euc},
      {"", nullptr, "ja_JP.Shift_JIS", code_sjis},  {"C", nullptr, "en_US.UTF-8", code_sjis},
      {nullptr, nullptr, nullptr, code_sjis},       {nullptr, nullptr, "POSIX", code_sjis},
  };
  for (const auto& c : cases) {
    current = &c;
    auto getvar = [](const char* name) -> const char* {
      std::string n = name;
      return n == "LC_ALL" ? current->lc_all : n == "LC_CTYPE" ? current->lc_ctype : current->lang;
    };
    EXPECT_EQ(locale_term_code(getvar), c.code) << (c.lang ? c.lang : "-");
  }
}

}  // namespace
}  // namespace kessari
