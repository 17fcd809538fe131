// The two-byte code conversions: the fixed values worked out by hand, the
// Shift_JIS byte classes at their edges, and the whole JIS X 0208 grid
// checked against the C library's own converters.
#include "kessari/japanese/kanji.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <string>

namespace kessari {
namespace {

// Passes two-byte codes through the converters as single integers, the first byte times 256 plus
// the second. The grid tests start from a row and a cell, get the JIS code from kuten2jis and
// derive the other codes from it, so they all rest on that function. For the comparison with
// iconv, pair_bytes turns a code into a string and pair_code turns the answer back. Positions that
// iconv doesn't map to the expected form are passed over, and the counts at the end of the grid
// test make sure that enough were compared.
struct conversion_case {
  const char* name;
  int32_t (*fn)(int32_t);
  int32_t in;
  int32_t out;
};

TEST(Kanji, HandWorkedValues) {
  // Row 16, cell 1 links the codes: 0x1001 plus 0x2020 is the JIS code 0x3021, and 0x8080 more is
  // the EUC code 0xB0A1. Rows and cells from 1 to 95 are accepted. Outside them the result is -1
  // for JIS and EUC, but 0x813F for Shift_JIS.
  const conversion_case cases[] = {
      {"SJIStoJIS first kanji", SJIStoJIS, 0x889F, 0x3021},
      {"JIStoSJIS first kanji", JIStoSJIS, 0x3021, 0x889F},
      {"SJIStoEUC first kanji", SJIStoEUC, 0x889F, 0xB0A1},
      {"EUCtoSJIS first kanji", EUCtoSJIS, 0xB0A1, 0x889F},
      {"SJIStoJIS hiragana a", SJIStoJIS, 0x82A0, 0x2422},
      {"EUCtoSJIS hiragana a", EUCtoSJIS, 0xA4A2, 0x82A0},
      {"JIStoSJIS lead byte out of range", JIStoSJIS, 0xFF21, 0x813F},
      {"JIStoSJIS row 95 still passes", JIStoSJIS, 0x7F7F, 0xF09F},
      // A first byte below 0x21 halves to -1, so the lead byte is 0x80.
      {"JIStoSJIS first byte below the grid", JIStoSJIS, 0x2021, 0x813F},
      // Even row with a trail byte that would land on 0xFD.
      {"JIStoSJIS trail byte out of range", JIStoSJIS, 0x227F, 0x813F},
      {"EUCtoJIS", EUCtoJIS, 0xB0A1, 0x3021},
      {"JIStoEUC", JIStoEUC, 0x3021, 0xB0A1},
      {"kuten2jis row 16 cell 1", kuten2jis, 0x1001, 0x3021},
      {"kuten2jis row 95 cell 95", kuten2jis, 0x5F5F, 0x7F7F},
      {"kuten2jis row 0", kuten2jis, 0x0001, -1},
      {"kuten2jis cell 0", kuten2jis, 0x1000, -1},
      {"kuten2jis cell 96", kuten2jis, 0x1060, -1},
      {"kuten2jis row 96", kuten2jis, 0x6001, -1},
      {"KUTENtoEUC", KUTENtoEUC, 0x1001, 0xB0A1},
      {"KUTENtoEUC invalid", KUTENtoEUC, 0x0001, -1},
      {"KUTENtoSJIS", KUTENtoSJIS, 0x1001, 0x889F},
      {"KUTENtoSJIS invalid", KUTENtoSJIS, 0x1060, 0x813F},
      {"checkkanji small code", checkkanji, 256, -1},
      {"checkkanji valid pair", checkkanji, 0x889F, 1},
      {"checkkanji bad trail", checkkanji, 0x887F, 0},
      {"checkkanji bad lead", checkkanji, 0xA0A1, 0},
      {"calcpos single byte", calcpos, 0x41, 0x41},
      {"calcpos 255", calcpos, 255, 255},
      {"calcpos lead fails", calcpos, 0x4142, 0x42},
      {"calcpos first pair", calcpos, 0x8140, 0},
      // (0x88 - 0x81) * 64 = 448, kept to 8 bits 192, plus 0x9F & 0x3F = 31.
      {"calcpos folded", calcpos, 0x889F, 223},
      // (0xFC - 0x81) * 64 = 7872, kept to 8 bits 192, plus 0xFC & 0x3F = 60.
      {"calcpos last lead", calcpos, 0xFCFC, 252},
  };
  for (const auto& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << c.name;
}

TEST(Kanji, ShiftJisByteClassesAtTheirEdges) {
  struct edge {
    int32_t byte;
    bool lead;
    bool trail;
  };
  // First bytes are 0x81 to 0x9F and 0xE0 to 0xFC; second bytes are 0x40 to 0xFC without 0x7F.
  // Each limit is tried together with its neighbour on the other side.
  const edge edges[] = {
      {0x3F, false, false}, {0x40, false, true}, {0x7E, false, true}, {0x7F, false, false},
      {0x80, false, true},  {0x81, true, true},  {0x9F, true, true},  {0xA0, false, true},
      {0xDF, false, true},  {0xE0, true, true},  {0xFC, true, true},  {0xFD, false, false},
  };
  for (const auto& e : edges) {
    EXPECT_EQ(iskanji1(e.byte), e.lead) << std::hex << e.byte;
    EXPECT_EQ(iskanji2(e.byte), e.trail) << std::hex << e.byte;
  }
}

// Every row/cell position converts both ways, assigned or not.
TEST(Kanji, EveryGridPositionRoundTrips) {
  // Stops at 94, the size of the grid, although kuten2jis also accepts 95.
  for (int row = 1; row <= 94; ++row) {
    for (int cell = 1; cell <= 94; ++cell) {
      int32_t jis = kuten2jis(row * 256 + cell);
      int32_t sjis = JIStoSJIS(jis);
      ASSERT_EQ(checkkanji(sjis), 1) << row << "-" << cell;
      ASSERT_EQ(SJIStoJIS(sjis), jis) << row << "-" << cell;
      ASSERT_EQ(EUCtoSJIS(JIStoEUC(jis)), sjis) << row << "-" << cell;
    }
  }
}

// The C library's converter between two codes; "" when it maps nothing.
class converter {
 public:
  // iconv_open takes the target first and the source second, and so does this constructor.
  converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~converter() {
    if (ok()) iconv_close(cd_);
  }
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  std::string operator()(const std::string& in) {
    // Returns the descriptor to its initial state, so that a conversion that failed halfway can't
    // leave ISO-2022-JP shifted into its two-byte set for the next call.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string src = in;
    // The longest result needed here is 8 bytes: a pair between two escape sequences of three
    // bytes each.
    char out[32];
    char* inp = src.data();
    size_t inleft = src.size();
    char* outp = out;
    size_t outleft = sizeof out;
    if (iconv(cd_, &inp, &inleft, &outp, &outleft) == static_cast<size_t>(-1)) return "";
    // A call without input writes what is needed to end in the initial state. For ISO-2022-JP that
    // is the closing escape sequence, which the grid test expects after the pair.
    if (iconv(cd_, nullptr, nullptr, &outp, &outleft) == static_cast<size_t>(-1)) return "";
    return std::string(out, outp);
  }

 private:
  iconv_t cd_;
};

std::string pair_bytes(int32_t code) {
  return std::string{static_cast<char>((code >> 8) & 0xFF), static_cast<char>(code & 0xFF)};
}

// Needs at least two bytes, so callers check the size first. The casts to uint8_t matter where
// char is signed: 0xB0 would otherwise become -80 and spoil the sum.
int32_t pair_code(const std::string& s) {
  return (static_cast<uint8_t>(s[0]) << 8) | static_cast<uint8_t>(s[1]);
}

TEST(Kanji, AgreesWithTheCLibraryOverTheGrid) {
  converter euc_to_sjis("SHIFT_JIS", "EUC-JP");
  converter euc_to_iso("ISO-2022-JP", "EUC-JP");
  ASSERT_TRUE(euc_to_sjis.ok() && euc_to_iso.ok());
  int mapped = 0;
  int mapped_iso = 0;
  for (int row = 1; row <= 94; ++row) {
    for (int cell = 1; cell <= 94; ++cell) {
      int32_t jis = kuten2jis(row * 256 + cell);
      int32_t euc = JIStoEUC(jis);
      std::string sjis = euc_to_sjis(pair_bytes(euc));
      // An unmapped position gives "" and is neither compared nor counted.
      if (sjis.size() == 2) {
        ++mapped;
        EXPECT_EQ(EUCtoSJIS(euc), pair_code(sjis)) << row << "-" << cell;
        EXPECT_EQ(JIStoSJIS(jis), pair_code(sjis)) << row << "-" << cell;
        EXPECT_EQ(SJIStoEUC(pair_code(sjis)), euc) << row << "-" << cell;
        EXPECT_EQ(SJIStoJIS(pair_code(sjis)), jis) << row << "-" << cell;
      }
      std::string iso = euc_to_iso(pair_bytes(euc));
      if (!iso.empty()) {
        ++mapped_iso;
        EXPECT_EQ(iso, "\x1b$B" + pair_bytes(jis) + "\x1b(B") << row << "-" << cell;
      }
    }
  }
  // JIS X 0208 assigns 6879 characters; the library must have mapped them.
  EXPECT_GE(mapped, 6879);
  // A lower bound, so a converter that maps more positions also passes, while one that maps too
  // few fails here instead of having its comparisons silently skipped.
  EXPECT_GE(mapped_iso, 6879);
}

TEST(Kanji, AgreesWithTheCLibraryOverEveryShiftJisPair) {
  converter sjis_to_euc("EUC-JP", "SHIFT_JIS");
  ASSERT_TRUE(sjis_to_euc.ok());
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    // The range from 0x81 to 0xFC has a gap from 0xA0 to 0xDF, which holds no first bytes.
    if (!iskanji1(lead)) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (!iskanji2(trail)) continue;
      int32_t sjis = lead * 256 + trail;
      std::string euc = sjis_to_euc(pair_bytes(sjis));
      // Leaves out pairs that the library doesn't map and those whose EUC form isn't two bytes
      // long, as pair_code reads exactly two.
      if (euc.size() != 2) continue;
      EXPECT_EQ(SJIStoEUC(sjis), pair_code(euc)) << std::hex << sjis;
      EXPECT_EQ(EUCtoSJIS(pair_code(euc)), sjis) << std::hex << sjis;
    }
  }
}

}  // namespace
}  // namespace kessari
