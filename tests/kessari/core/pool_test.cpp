// The string pool and hash table: start-up numbering, classes sharing one
// string, texts told apart by the lookup's memo and filter, the table's
// growth, a full table of a fixed size, the pool's growth, and integers as
// text.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/settings.h"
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
      {"entry.max$", hclass_stylefn, 250},  {"global.max$", hclass_stylefn, 20000},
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

TEST(HashLookup, EmptyTextIsAnEntry) {
  kessari_test::fresh_run();
  int32_t p = lookup("", hclass_text, false);
  EXPECT_TRUE(pool().hashfound);
  EXPECT_EQ(pool().hashstr[p], pool().snull);
}

// Past its size the table doubles: every text keeps its location (which
// compiled bodies and cite lists hold), its class and its string, and the
// chains follow the new prime.
TEST(HashLookup, TableGrowsKeepingEveryLocation) {
  kessari_test::fresh_run();
  const int32_t started = pool().hashused;
  std::vector<int32_t> at;
  for (int n = 0; n < 40000; n++) at.push_back(lookup("key" + std::to_string(1000000 + n), hclass_cite, true));
  EXPECT_EQ(pool().hashused, started + 40000);
  EXPECT_EQ(pool().hashsize, 70614);
  EXPECT_EQ(pool().hashprime, zhashprimefor(70614));
  EXPECT_TRUE(kessari_test::log_text().find("Reallocated hash_table (elt_size=18) to 70614 items from 35307.\n") !=
              std::string::npos);
  EXPECT_EQ(kessari_test::term_text(), "");
  for (int n = 0; n < 40000; n += 7) {
    const std::string key = "key" + std::to_string(1000000 + n);
    EXPECT_EQ(lookup(key, hclass_cite, false), at[n]) << key;
    EXPECT_TRUE(pool().hashfound);
    EXPECT_EQ(text_of(pool().hashstr[at[n]]), key);
    lookup(key, hclass_lccite, false);
    EXPECT_FALSE(pool().hashfound);
  }
  EXPECT_EQ(lookup("write$", hclass_stylefn, false), pool().bltinloc[bi_write]);
  EXPECT_TRUE(pool().hashfound);
}

// Texts of 1 to 17 bytes of PLAIN, each followed by those that differ from
// it in one byte, OTHER, at each place: one past the sixteen bytes that the
// lookups' memos take as two words.
std::vector<std::string> onebyteapart(char plain, char other) {
  std::vector<std::string> texts;
  for (size_t len = 1; len <= 17; len++) {
    const std::string same(len, plain);
    texts.push_back(same);
    for (size_t at = 0; at < len; at++) {
      std::string t = same;
      t[at] = other;
      texts.push_back(t);
    }
  }
  return texts;
}

// Names asked for again are answered from a memo: texts that differ in one
// byte (at every place of every length up to one past the memo's) keep
// apart, and an answer follows each text entered in its class.
TEST(HashLookup, RepeatedNamesFollowTheTable) {
  kessari_test::fresh_run();
  const std::vector<std::string> texts = onebyteapart('q', 'x');
  // Each is asked as it is or in capitals, which are lowered in place.
  auto name = [](const std::string& t, bool capitals) {
    std::string asked = t;
    if (capitals)
      for (char& c : asked) c = static_cast<char>(c - 'a' + 'A');
    auto* bytes = reinterpret_cast<uint8_t*>(asked.data());
    const int32_t loc = zlowerlookupname(bytes, 0, static_cast<int32_t>(asked.size()), hclass_stylefn);
    EXPECT_EQ(asked, t);
    return loc;
  };
  std::vector<int32_t> at(texts.size(), 0);
  for (size_t k = 0; k <= texts.size(); k++) {
    for (size_t n = 0; n < texts.size(); n++) {
      EXPECT_EQ(name(texts[n], (k + n) % 2 == 1), at[n]) << texts[n];
      EXPECT_EQ(pool().hashfound, at[n] != 0) << texts[n];
    }
    if (k < texts.size()) at[k] = lookup(texts[k], hclass_stylefn, true);
  }
  const std::string pre = "preamble";
  auto two = [&](int32_t* loc2) {
    std::string asked = "PreAmble";
    auto* bytes = reinterpret_cast<uint8_t*>(asked.data());
    const int32_t loc = zlowerlookuptwo(bytes, 0, 8, hclass_dbcommand, hclass_stylefn, loc2);
    EXPECT_EQ(asked, pre);
    return loc;
  };
  int32_t fn = -1;
  const int32_t db = two(&fn);
  EXPECT_TRUE(pool().hashfound);
  EXPECT_NE(db, 0);
  EXPECT_EQ(fn, 0);
  EXPECT_EQ(name(pre, false), 0);
  lookup(pre, hclass_text, true);  // another class: the answers stand
  EXPECT_EQ(two(&fn), db);
  EXPECT_EQ(fn, 0);
  const int32_t entered = lookup(pre, hclass_stylefn, true);
  EXPECT_EQ(two(&fn), db);
  EXPECT_EQ(fn, entered);
  EXPECT_EQ(name(pre, true), entered);
}

// Short texts found are answered again from a memo, and new texts are told
// absent by a filter of keys: texts that differ in one byte (at every place
// of every length up to one past the memo's) keep their own locations, and
// an answer in one class is none in another.
TEST(HashLookup, FoundTextsKeepApart) {
  kessari_test::fresh_run();
  const std::vector<std::string> texts = onebyteapart('v', 'w');
  std::vector<int32_t> at;
  for (const std::string& t : texts) {
    at.push_back(lookup(t, hclass_text, true));
    EXPECT_FALSE(pool().hashfound) << t;
  }
  for (int round = 0; round < 2; round++) {
    for (size_t n = 0; n < texts.size(); n++) {
      EXPECT_EQ(lookup(texts[n], hclass_text, true), at[n]) << texts[n];
      EXPECT_TRUE(pool().hashfound) << texts[n];
      EXPECT_EQ(lookup(texts[n], hclass_macro, false), 0) << texts[n];
      EXPECT_FALSE(pool().hashfound) << texts[n];
    }
  }
  const int32_t strings = pool().strptr;
  const int32_t macro = lookup(texts[3], hclass_macro, true);
  EXPECT_NE(macro, at[3]);
  EXPECT_EQ(pool().hashstr[macro], pool().hashstr[at[3]]);
  EXPECT_EQ(pool().strptr, strings);
  EXPECT_EQ(lookup(texts[3], hclass_macro, false), macro);
  EXPECT_EQ(lookup(texts[3], hclass_text, false), at[3]);
}

TEST(HashLookup, FullTableIsFatalOnInsertionOnly) {
  kessari_test::fresh_run_setting("KESSARI_HASH_SIZE", "35307");
  const int32_t started = pool().hashused;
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
  EXPECT_EQ(pool().hashused, 35307);
  EXPECT_EQ(n, (35307 - started) / 2);
  EXPECT_EQ(msg().history, histfatal);
  // The log also holds the growth notes of the pool.
  const char* stop = "Sorry---you've exceeded Cortel's hash size 35307\n(raise it with KESSARI_HASH_SIZE)\n";
  EXPECT_TRUE(kessari_test::log_text().ends_with(std::string("\n") + stop));
  EXPECT_EQ(kessari_test::term_text(), stop);
  lookup("k7", hclass_lccite, false);
  EXPECT_TRUE(pool().hashfound);
  lookup("not-there", hclass_text, false);
  EXPECT_FALSE(pool().hashfound);
  lookup("entry", hclass_stylecommand, false);
  EXPECT_TRUE(pool().hashfound);
}

// Full, the string table doubles, its strings kept, unless its variable
// fixed the size.
TEST(StringPool, StringTableGrowsUnlessItsSizeIsSet) {
  kessari_test::fresh_run();
  const int32_t last = pool().strptr - 1;
  const std::string lasttext = text_of(last);
  pool().strptr = pool().maxstrings;
  pool().strstart[pool().strptr] = pool().poolptr;
  EXPECT_EQ(makestring(), 35000);
  EXPECT_EQ(pool().maxstrings, 70000);
  EXPECT_EQ(text_of(last), lasttext);
  EXPECT_EQ(pool().strstart[70000], 0);
  EXPECT_EQ(kessari_test::log_text(), "Reallocated str_start (elt_size=4) to 70000 items from 35000.\n");

  kessari_test::fresh_run_setting("KESSARI_MAX_STRINGS", "35000");
  pool().strptr = pool().maxstrings;
  EXPECT_THROW(makestring(), fatal_stop);
  EXPECT_EQ(kessari_test::log_text(),
            "Sorry---you've exceeded Cortel's number of strings 35000\n(raise it with KESSARI_MAX_STRINGS)\n");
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

// A need beyond what the pool may ever hold stops before it grows, however
// large (two lengths near the ceiling add up past 32 bits); one within it grows.
TEST(StringPool, RoomBeyondTheCeilingIsFatalWithoutGrowth) {
  for (int64_t need : {int64_t{maxpoolsize} + 1, int64_t{maxpoolsize} * 2, int64_t{1} << 40}) {
    kessari_test::fresh_run();
    EXPECT_THROW(strroom(need), fatal_stop) << need;
    EXPECT_EQ(pool().poolsize, default_poolsize);
    EXPECT_EQ(kessari_test::log_text(), "Sorry---you've exceeded Cortel's pool size 65000\n");
  }
  kessari_test::fresh_run();
  strroom(200000);
  EXPECT_GE(pool().poolsize, pool().poolptr + 200000);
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

// Keys are lowered a word at a time, in place or into another buffer, and
// on the way to their lookup: texts of every length around the word sizes,
// the bytes next to the capitals, and a byte above 127 in a later word.
TEST(StringPool, LoweringByWordsMatchesTheByteRule) {
  kessari_test::fresh_run();
  const struct {
    std::string text, lowered;
  } cases[] = {
      {"", ""},
      {"A", "a"},
      {"\x7f@Z", "\x7f@z"},
      {"ABCD", "abcd"},
      {"ABCDEFG", "abcdefg"},
      {"@AZ[`az{", "@az[`az{"},
      {"KEY0000123", "key0000123"},
      {"ABCDEFGHIJKLMNOP", "abcdefghijklmnop"},
      {"ABCDEFGHIJKLMNOPQRS", "abcdefghijklmnopqrs"},
      {"ABCDEFGH\xA4\xA2IJ", "abcdefgh\xA4\xA2ij"},
      {"AB\xC1\xDA", "ab\xC1\xDA"},
  };
  for (const auto& c : cases) {
    std::string t = "XY" + c.text + "Z";
    zlowercase(reinterpret_cast<uint8_t*>(t.data()), 2, static_cast<int32_t>(c.text.size()));
    EXPECT_EQ(t, "XY" + c.lowered + "Z") << c.text;
    std::string copy(c.text.size() + 2, '#');
    zlowercasecopy(reinterpret_cast<uint8_t*>(copy.data()) + 1, reinterpret_cast<const uint8_t*>(c.text.data()),
                   static_cast<int32_t>(c.text.size()));
    EXPECT_EQ(copy, "#" + c.lowered + "#") << c.text;
    copy.assign(c.text.size() + 2, '#');
    const int32_t loc = zstrlookuplower(reinterpret_cast<uint8_t*>(copy.data()), 1,
                                        reinterpret_cast<const uint8_t*>(c.text.data()),
                                        static_cast<int32_t>(c.text.size()), hclass_lccite, true);
    EXPECT_EQ(copy, "#" + c.lowered + "#") << c.text;
    EXPECT_EQ(lookup(c.lowered, hclass_lccite, false), loc) << c.text;
    EXPECT_TRUE(pool().hashfound) << c.text;
  }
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
