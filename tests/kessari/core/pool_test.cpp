// The string pool and hash table: start-up numbering, classes sharing one
// string, collisions, a full table, the pool's growth, and integers as text.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/style/stylestate.h"
#include "runtime/runtime.h"
#include "tests/kessari/support/runstate.h"

using namespace kessari;

namespace {

std::string text_of(int32_t s) {
  return std::string(reinterpret_cast<const char*>(pool().strpool + pool().strstart[s]), static_cast<size_t>(length(s)));
}

int32_t lookup(const std::string& t, uint8_t ilk, bool insert) {
  return zstrlookup(reinterpret_cast<const uint8_t*>(t.data()), 0, static_cast<int32_t>(t.size()), ilk, insert);
}

TEST(PredefinedStrings, StringsAreNumberedInTableOrder) {
  kessari_test::fresh_run();
  EXPECT_EQ(pool().strptr, 82);
  EXPECT_EQ(pool().strstart[pool().strptr], 483);  // the bytes of the 81 texts
  EXPECT_EQ(text_of(1), ".aux");
  EXPECT_EQ(text_of(8), "\\citation");
  EXPECT_EQ(text_of(81), "global.max$");
  EXPECT_EQ(pool().sauxextension, 1);
  EXPECT_EQ(pool().sbibextension, 5);
  EXPECT_EQ(text_of(pool().sbstarea), "zelinputs:");
  EXPECT_EQ(text_of(pool().hashstr[pool().bltinloc[bi_equals]]), "=");
  EXPECT_EQ(text_of(pool().hashstr[pool().bltinloc[37]]), "is.kanji.str$");
  EXPECT_EQ(pool().bltinloc[bi_iskanjistr], pool().bltinloc[37]);
  EXPECT_EQ(pool().hashvalue[pool().bltinloc[bi_write]], 36);
  EXPECT_EQ(pool().fnclass[pool().bltinloc[bi_write]], fclass_builtin);
  EXPECT_EQ(pool().bdefault, pool().bltinloc[bi_skip]);
  EXPECT_EQ(text_of(pool().sdefault), "default.type");
  EXPECT_EQ(length(pool().snull), 0);
  EXPECT_EQ(style().numfields, 1);
  EXPECT_EQ(style().numpredefinedfields, 1);
  EXPECT_EQ(style().numentstrs, 1);
}

TEST(PredefinedStrings, ValuesAndClasses) {
  kessari_test::fresh_run();
  struct {
    const char* text;
    uint8_t ilk;
    int32_t value;
  } cases[] = {
      {"\\citation", hclass_auxcommand, 2}, {"\\bibdata", hclass_auxcommand, 0},
      {"\\@input", hclass_auxcommand, 3},   {"entry", hclass_stylecommand, 0},
      {"strings", hclass_stylecommand, 9},  {"preamble", hclass_dbcommand, 1},
      {"ss", hclass_controlseq, 12},        {"OE", hclass_controlseq, 3},
      {"entry.max$", hclass_stylefn, 250},  {"global.max$", hclass_stylefn, 3000},
      {"crossref", hclass_stylefn, 0},      {"sort.key$", hclass_stylefn, 0},
  };
  for (const auto& c : cases) {
    int32_t p = lookup(c.text, c.ilk, false);
    EXPECT_TRUE(pool().hashfound) << c.text;
    EXPECT_EQ(pool().hashvalue[p], c.value) << c.text;
  }
  EXPECT_EQ(pool().fnclass[lookup("crossref", hclass_stylefn, false)], fclass_field);
  EXPECT_EQ(pool().fnclass[lookup("sort.key$", hclass_stylefn, false)], fclass_strentryvar);
  EXPECT_EQ(pool().fnclass[lookup("global.max$", hclass_stylefn, false)], fclass_intglobalvar);
}

TEST(HashLookup, TextInAnotherClassSharesItsString) {
  kessari_test::fresh_run();
  int32_t db = lookup("preamble", hclass_dbcommand, false);
  ASSERT_TRUE(pool().hashfound);
  lookup("preamble", hclass_text, false);
  EXPECT_FALSE(pool().hashfound);
  int32_t before = pool().strptr;
  int32_t p = lookup("preamble", hclass_text, true);
  EXPECT_FALSE(pool().hashfound);
  EXPECT_NE(p, db);
  EXPECT_EQ(pool().hashstr[p], pool().hashstr[db]);
  EXPECT_EQ(pool().hashclass[p], hclass_text);
  EXPECT_EQ(pool().strptr, before);
  EXPECT_EQ(lookup("preamble", hclass_text, true), p);
  EXPECT_TRUE(pool().hashfound);
}

TEST(HashLookup, EmptyTextSitsAtLocationOne) {
  kessari_test::fresh_run();
  EXPECT_EQ(lookup("", hclass_text, false), 1);
  EXPECT_TRUE(pool().hashfound);
  EXPECT_EQ(pool().hashstr[1], pool().snull);
}

TEST(HashLookup, CollisionsChainToLocationsTakenFromTheTop) {
  kessari_test::fresh_run();
  // 2*'A' + 'C' == 2*'B' + 'A': both hash to 198.
  int32_t top = pool().hashused;
  int32_t first = lookup("AC", hclass_text, true);
  EXPECT_EQ(first, 198);
  int32_t second = lookup("BA", hclass_text, true);
  EXPECT_LT(second, top);
  EXPECT_EQ(second, pool().hashused);
  EXPECT_EQ(pool().hashlinks[first].next, second);
  EXPECT_EQ(text_of(pool().hashstr[second]), "BA");
  EXPECT_EQ(lookup("BA", hclass_text, false), second);
  EXPECT_TRUE(pool().hashfound);
}

TEST(HashLookup, FullTableIsFatalOnInsertionOnly) {
  kessari_test::fresh_run();
  // Each text in two classes, so the strings run out after the locations do.
  int n = 0;
  std::string t;
  try {
    for (;; n++) {
      t = "k" + std::to_string(n);
      lookup(t, hclass_cite, true);
      lookup(t, hclass_lccite, true);
    }
    FAIL();
  } catch (const fatal_stop&) {
  }
  EXPECT_EQ(pool().hashused, 1);
  EXPECT_EQ(msg().history, histfatal);
  // The log also holds the growth notes of the pool.
  EXPECT_TRUE(kessari_test::log_text().ends_with("\nSorry---you've exceeded Cortel's hash size 35307\n"));
  EXPECT_EQ(kessari_test::term_text(), "Sorry---you've exceeded Cortel's hash size 35307\n");
  lookup("k7", hclass_lccite, false);
  EXPECT_TRUE(pool().hashfound);
  lookup("not-there", hclass_text, false);
  EXPECT_FALSE(pool().hashfound);
  lookup("entry", hclass_stylecommand, false);
  EXPECT_TRUE(pool().hashfound);
}

TEST(StringPool, StringTableFullIsFatal) {
  kessari_test::fresh_run();
  pool().strptr = pool().maxstrings;
  EXPECT_THROW(makestring(), fatal_stop);
  EXPECT_EQ(kessari_test::log_text(), "Sorry---you've exceeded Cortel's number of strings 35000\n");
}

TEST(StringPool, GrowsAndKeepsItsContents) {
  kessari_test::fresh_run();
  std::string big(2500, 'x');
  int32_t first = 0;
  for (int i = 0; i < 30; i++) {
    big[0] = static_cast<char>('a' + i);
    int32_t s = pool().hashstr[lookup(big, hclass_text, true)];
    if (i == 0) first = s;
  }
  EXPECT_EQ(pool().poolsize, 130000);
  big[0] = 'a';
  EXPECT_EQ(text_of(first), big);
  EXPECT_EQ(kessari_test::log_text(), "Reallocated str_pool (elt_size=1) to 130000 items from 65000.\n");
  EXPECT_EQ(kessari_test::term_text(), "");
}

TEST(StringPool, IntegersAsText) {
  kessari_test::fresh_run();
  struct {
    int32_t value;
    const char* text;
  } cases[] = {{-305, "-305"}, {0, "0"}, {7, "7"}, {1234567, "1234567"}, {INT_MIN, "-2147483648"}};
  for (const auto& c : cases) {
    uint8_t out[20] = {};
    int32_t end = 0;
    zzinttoASCII(c.value, out, 3, &end);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out + 3), static_cast<size_t>(end - 3)), c.text);
  }
}

TEST(StringPool, CaseChangesTouchOnlyAsciiLetters) {
  kessari_test::fresh_run();
  uint8_t text[] = {'@', 'A', 'Z', '[', 'a', 'z', '{', 0xA4, 0xA2, 0xC1, 0xDA};
  zlowercase(text, 0, sizeof text);
  const uint8_t lower[] = {'@', 'a', 'z', '[', 'a', 'z', '{', 0xA4, 0xA2, 0xC1, 0xDA};
  EXPECT_EQ(0, memcmp(text, lower, sizeof text));
  zuppercase(text, 1, 5);
  const uint8_t upper[] = {'@', 'A', 'Z', '[', 'A', 'Z', '{', 0xA4, 0xA2, 0xC1, 0xDA};
  EXPECT_EQ(0, memcmp(text, upper, sizeof text));
}

TEST(StringPool, FileNamesFromStrings) {
  kessari_test::fresh_run();
  int32_t s = kessari_test::string_of("refs", hclass_dbfile);
  zstartname(s);
  EXPECT_EQ(namelength, 4);
  EXPECT_STREQ(nameoffile + 1, "refs");
}

}  // namespace

namespace {

TEST(StringPool, PrintingAnIllegalNumberIsFatal) {
  for (int32_t s : {-1, 82 + 3}) {
    kessari_test::fresh_run();
    EXPECT_THROW(zoutpoolstr(driver().logfile.get(), s), fatal_stop);
    EXPECT_EQ(kessari_test::log_text(), "Illegal string number:" + std::to_string(s) +
                                            "---this can't happen\n*Please notify the Cortel maintainer*\n");
  }
  kessari_test::fresh_run();
  zprintapoolstr(pool().strptr + 2);  // above the last string made, still an empty one
  EXPECT_EQ(kessari_test::log_text(), "");
}

}  // namespace
