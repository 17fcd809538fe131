// Sorting the citations by sort key: byte order without case folding, a
// prefix first, bytes above 127 last, ties by cite number; the quicksort
// path must give the same order as a plain sort by (key, cite number).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "kessari/database/dbstate.h"
#include "kessari/interp/sort.h"
#include "kessari/japanese/kessariextra.h"
#include "tests/kessari/interp/interprun.h"

using namespace kessari;

namespace {

// Citations 0.. with these keys (a null key: never set), in identity order
// as READ leaves them.
void citations(const std::vector<const char*>& keys) {
  interp_test::fresh_command();
  aux().numcites = static_cast<int32_t>(keys.size());
  db().readcompleted = true;
  for (int32_t c = 0; c < aux().numcites; c++) {
    const size_t s = entstrnum(pool().sortkeynum, c, aux().numcites);
    uint8_t* slot = db().entrystrs + s * db().entstrslot();
    size_t n = 0;
    if (keys[c])
      for (; keys[c][n]; n++) slot[n] = static_cast<uint8_t>(keys[c][n]);
    slot[n] = entstrend;
    db().entstrset[s] = keys[c] != nullptr;
    db().citeinfo[c] = c;
  }
}

std::vector<int32_t> order() { return std::vector<int32_t>(db().citeinfo, db().citeinfo + aux().numcites); }

TEST(Sort, OrdersKeysByteByByteWithTheCiteNumberLast) {
  struct {
    std::vector<const char*> keys;
    std::vector<int32_t> order;
  } cases[] = {
      {{}, {}},
      {{"z"}, {0}},
      {{"b", "a"}, {1, 0}},
      {{"same", "same"}, {0, 1}},
      {{nullptr, nullptr, nullptr}, {0, 1, 2}},
      {{"ab", "a", ""}, {2, 1, 0}},
      {{"a", "B", "b", "A"}, {3, 1, 0, 2}},
      {{"\xA4\xA2", "~", "\x7E\x7E", "\x01"}, {3, 1, 2, 0}},
      // keys alike in their first eight or sixteen bytes, and one a prefix of another there
      {{"abcdefghijklmnopq", "abcdefghijklmnop", "abcdefghijklmnoo", "abcdefghijklmnopa", "abcdefghijklmno",
        "abcdefgh\x01", "abcdefgh", "abcdefghijklmnop"},
       {6, 5, 4, 2, 1, 7, 3, 0}},
  };
  for (const auto& c : cases) {
    citations(c.keys);
    sortcommandrun();
    EXPECT_EQ(order(), c.order) << c.keys.size();
  }
}

TEST(Sort, TheQuicksortPathAgreesWithAPlainSort) {
  std::mt19937 rng(11);
  const char alphabet[] = {'a', 'b', 'B', '\xB0', ' '};
  // with a stem, the keys differ only after their first sixteen bytes
  for (const std::string stem : {"", "abcdefghijklmn"}) {
    for (int n : {11, 12, 17, 40, 300}) {
      std::vector<std::string> keys(static_cast<size_t>(n));
      for (auto& k : keys) {
        k = stem;
        int len = static_cast<int>(rng() % 4);
        for (int i = 0; i < len; i++) k += alphabet[rng() % 5];
      }
      std::vector<const char*> ptrs;
      for (const auto& k : keys) ptrs.push_back(k.c_str());
      citations(ptrs);
      sortcommandrun();
      std::vector<int32_t> expected(static_cast<size_t>(n));
      for (int i = 0; i < n; i++) expected[static_cast<size_t>(i)] = i;
      std::stable_sort(expected.begin(), expected.end(), [&](int32_t x, int32_t y) {
        const auto& kx = keys[static_cast<size_t>(x)];
        const auto& ky = keys[static_cast<size_t>(y)];
        return std::lexicographical_compare(kx.begin(), kx.end(), ky.begin(), ky.end(), [](char p, char q) {
          return static_cast<uint8_t>(p) < static_cast<uint8_t>(q);
        });
      });
      EXPECT_EQ(order(), expected) << stem << " " << n;
    }
  }
}

TEST(Sort, NothingToSortBeforeACompletedRead) {
  citations({"b", "a"});
  db().readcompleted = false;
  sortcommandrun();
  EXPECT_EQ(order(), (std::vector<int32_t>{0, 1}));
}

// With extra cells in the run, keys compare those by code point, not by the
// order the cells were made in: here o with double acute (U+0151) is met
// first, then u with diaeresis (U+00FC), then e with acute (U+00E9), so
// their cells' bytes run the other way round. Twelve citations take the
// quicksort path.
TEST(Sort, ExtraCellsSortByCodePoint) {
  const uint32_t seen[3] = {0x151, 0xFC, 0xE9};
  auto makecells = [&seen](unicode_cells& cells) {
    std::vector<std::string> made;
    for (uint32_t cp : seen) {
      const int32_t euc = cell_for_codepoint(cells, cp);
      made.push_back({static_cast<char>(euc >> 8), static_cast<char>(euc & 0xFF)});
    }
    return made;
  };
  unicode_cells first;
  const std::vector<std::string> cell = makecells(first);
  const std::string o2 = "B" + cell[0], u = "B" + cell[1], e = "B" + cell[2], ua = u + "a";
  const std::vector<std::string> keys = {o2, u, e, "Ba", o2, "Bz", e, "A", ua, u, "C", e};
  std::vector<const char*> ptrs;
  for (const auto& k : keys) ptrs.push_back(k.c_str());
  citations(ptrs);  // a fresh run, whose cells are made the same in the same order
  ASSERT_EQ(makecells(kanji().cells), cell);
  ASSERT_GE(static_cast<uint8_t>(cell[0][0]), 0x80);
  sortcommandrun();
  EXPECT_EQ(order(), (std::vector<int32_t>{7, 3, 5, 2, 6, 11, 1, 9, 8, 0, 4, 10}));
}

}  // namespace
