// The capacity variables: which values are taken and which refused (with
// their one line on standard error), the hash prime that follows the size,
// and a start with raised capacities.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/pool.h"
#include "kessari/core/settings.h"
#include "kessari/interp/interpstate.h"
#include "kessari/style/fndef.h"
#include "tests/kessari/support/runstate.h"

using namespace kessari;

namespace {

// Checks capacity settings at two levels: zcapacityvalue and zhashprimefor called directly with
// chosen values, and whole starts in which fresh_run reads the environment. In the second kind the
// variables must be set before fresh_run, since changing them later has no effect on capacities
// already read. This list is what the cleanup loops unset, so a variable that a test sets but that
// is not listed here would carry over into later tests.
const char* const allsettings[] = {
    "KESSARI_BUF_SIZE",   "KESSARI_MAX_STRINGS",  "KESSARI_HASH_SIZE",     "KESSARI_MAX_CITES",
    "KESSARI_AUX_DEPTH",  "KESSARI_LIT_STACK",    "KESSARI_SINGLE_FN",     "KESSARI_GLOB_STRS",
    "KESSARI_GLOB_STR_SIZE", "KESSARI_ENT_STR_SIZE", "KESSARI_FN_DEPTH",   "KESSARI_POOL_SIZE",
    "KESSARI_BIB_FILES",  "KESSARI_FIELDS",       "KESSARI_WIZ_FN_SPACE",  "KESSARI_ENT_INTS",
    "KESSARI_ENT_STRS",   "KESSARI_MAX_PRINT_LINE",
};

// Every test leaves the variables unset and the tables at their defaults.
class Settings : public ::testing::Test {
 protected:
  // The variables go first, because fresh_run reads them again and would otherwise rebuild the
  // tables with the raised capacities. The fixture runs this after a failed assertion too.
  void TearDown() override {
    for (const char* name : allsettings) unsetenv(name);
    kessari_test::fresh_run();
  }
};

// The returned location alone does not tell whether the text was present; callers read
// pool().hashfound right after the call, before another lookup replaces it.
int32_t lookup(const std::string& t, uint8_t ilk) {
  return zstrlookup(reinterpret_cast<const uint8_t*>(t.data()), 0, static_cast<int32_t>(t.size()), ilk, false);
}

TEST_F(Settings, ValuesTakenAndRefused) {
  struct {
    const char* value;
    int32_t used;
    const char* message;
  } cases[] = {
      {"5000", 5000, ""},
      {"3000", 3000, ""},
      {"+4000", 4000, ""},
      {"268435456", 268435456, ""},
      {"abc", 3000, "kessari: KESSARI_BUF_SIZE=abc is not a decimal number; using 3000"},
      {"", 3000, "kessari: KESSARI_BUF_SIZE= is not a decimal number; using 3000"},
      {"4000x", 3000, "kessari: KESSARI_BUF_SIZE=4000x is not a decimal number; using 3000"},
      {" 4000", 3000, "kessari: KESSARI_BUF_SIZE= 4000 is not a decimal number; using 3000"},
      {"4e3", 3000, "kessari: KESSARI_BUF_SIZE=4e3 is not a decimal number; using 3000"},
      {"-", 3000, "kessari: KESSARI_BUF_SIZE=- is not a decimal number; using 3000"},
      {"0", 3000, "kessari: KESSARI_BUF_SIZE=0 is below the default; using 3000"},
      {"-5000", 3000, "kessari: KESSARI_BUF_SIZE=-5000 is below the default; using 3000"},
      {"2999", 3000, "kessari: KESSARI_BUF_SIZE=2999 is below the default; using 3000"},
      {"268435457", 3000,
       "kessari: KESSARI_BUF_SIZE=268435457 is above the largest allowed, 268435456; using 3000"},
      {"99999999999999999999999", 3000,
       "kessari: KESSARI_BUF_SIZE=99999999999999999999999 is above the largest allowed, 268435456; using 3000"},
  };
  for (const auto& c : cases) {
    // A new string for each row, so that an empty message means this call wrote nothing.
    std::string message;
    // The two 3000s are the default and the smallest value allowed. Form is judged before range:
    // "-5000" is a number and therefore too small, while "4e3", a leading blank and an empty value
    // are not numbers at all. The value of 23 digits, too long for 64 bits, must still be reported
    // as too large and not wrap into the range.
    EXPECT_EQ(zcapacityvalue("KESSARI_BUF_SIZE", c.value, 3000, 3000, maxcapacitysetting, &message), c.used) << c.value;
    EXPECT_EQ(message, c.message) << c.value;
  }
  // A setting whose smallest value lies below its default (the line length).
  struct {
    const char* value;
    int32_t used;
    const char* message;
  } lower[] = {
      {"6", 6, ""},
      {"40", 40, ""},
      {"1000", 1000, ""},
      {"5", 79, "kessari: KESSARI_MAX_PRINT_LINE=5 is below the smallest allowed, 6; using 79"},
      {"0", 79, "kessari: KESSARI_MAX_PRINT_LINE=0 is below the smallest allowed, 6; using 79"},
  };
  for (const auto& c : lower) {
    std::string message;
    // Here the default is 79 and the smallest value 6, so 40 is taken although it is below the
    // default. A refused 5 falls back to 79, not to 6, and the message names the limit because it
    // differs from the default.
    EXPECT_EQ(zcapacityvalue("KESSARI_MAX_PRINT_LINE", c.value, 79, 6, maxcapacitysetting, &message), c.used)
        << c.value;
    EXPECT_EQ(message, c.message) << c.value;
  }
}

TEST_F(Settings, HashPrimeFollowsTheSize) {
  // The primes checked with factor(1): 30011, 33997 and 84991 are prime, and
  // no number between them and 85 % of the size is.
  EXPECT_EQ(zhashprimefor(35307), 30011);
  // 85 % of 35308 is 30011.8, so 30011 just fits. For the default size 35307 it is 30010.95, and
  // the prime is 30011 all the same.
  EXPECT_EQ(zhashprimefor(35308), 30011);
  // 85 % of 40000 is 34000, and the largest prime up to that is 33997; for 100000 the bound is
  // 85000 and the prime 84991.
  EXPECT_EQ(zhashprimefor(40000), 33997);
  EXPECT_EQ(zhashprimefor(100000), 84991);
}

TEST_F(Settings, ReadAtStartWithOneLinePerRefusal) {
  setenv("KESSARI_BUF_SIZE", "12000", 1);
  setenv("KESSARI_HASH_SIZE", "100000", 1);
  setenv("KESSARI_MAX_CITES", "many", 1);
  setenv("KESSARI_LIT_STACK", "-1", 1);
  setenv("KESSARI_POOL_SIZE", "100000", 1);
  // The default of this capacity is 0, so a negative number is what it takes to fall below it.
  setenv("KESSARI_WIZ_FN_SPACE", "-1", 1);
  setenv("KESSARI_MAX_PRINT_LINE", "2", 1);
  // The refusals are written during fresh_run, so capturing has to begin before it.
  testing::internal::CaptureStderr();
  kessari_test::fresh_run();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "kessari: KESSARI_MAX_CITES=many is not a decimal number; using 5000\n"
            "kessari: KESSARI_LIT_STACK=-1 is below the default; using 100\n"
            "kessari: KESSARI_WIZ_FN_SPACE=-1 is below the default; using 0\n"
            "kessari: KESSARI_MAX_PRINT_LINE=2 is below the smallest allowed, 6; using 79\n");
  // Only a value taken counts as set: a stop at that capacity names it.
  EXPECT_STREQ(settingvariable(buf().bufsize), "KESSARI_BUF_SIZE");
  EXPECT_STREQ(settingvariable(pool().poolsize), "KESSARI_POOL_SIZE");
  // KESSARI_MAX_CITES was in the environment but refused, and KESSARI_MAX_STRINGS was never set;
  // both give a null pointer, so a stop there would not name a variable that had no effect.
  EXPECT_EQ(settingvariable(aux().maxcites), nullptr);
  EXPECT_EQ(settingvariable(pool().maxstrings), nullptr);
  EXPECT_EQ(settingvariable(out().maxprintline), nullptr);
  EXPECT_EQ(out().maxprintline, 79);
  EXPECT_EQ(buf().bufsize, 12000);
  EXPECT_EQ(pool().hashsize, 100000);
  // No variable sets the prime; it is derived from the size of 100000 taken above.
  EXPECT_EQ(pool().hashprime, 84991);
  EXPECT_EQ(aux().maxcites, 5000);
  EXPECT_EQ(interp().litstksize, 100);
  EXPECT_EQ(pool().poolsize, 100000);
  EXPECT_EQ(style().wizfnspace, 0);
  EXPECT_EQ(pool().maxstrings, 35000);

  // Unset again, every capacity is back at its default.
  for (const char* name : allsettings) unsetenv(name);
  // Unsetting the variables does not alter capacities already read; only this new start brings the
  // defaults back.
  kessari_test::fresh_run();
  EXPECT_EQ(settingvariable(buf().bufsize), nullptr);
  EXPECT_EQ(buf().bufsize, 3000);
  EXPECT_EQ(pool().hashsize, 35307);
  EXPECT_EQ(pool().hashprime, 30011);
  EXPECT_EQ(pool().poolsize, 65000);
}

// With a bigger table every name entered at start is still found in its
// class, and the numbering and the locations taken are unchanged.
TEST_F(Settings, RaisedTableStartsAsTheDefaultOne) {
  setenv("KESSARI_HASH_SIZE", "100000", 1);
  setenv("KESSARI_ENT_STR_SIZE", "1000", 1);
  setenv("KESSARI_GLOB_STR_SIZE", "30000", 1);
  kessari_test::fresh_run();
  // Kept from the start with 100000 slots, before any lookup, for comparison with a default start
  // at the end.
  const int32_t used = pool().hashused;
  EXPECT_EQ(pool().strptr, 82);
  for (int32_t n = 0; n < numbuiltins; n++) {
    // Goes both ways: bltinloc leads from the number n to a table location, and hashvalue at that
    // location must lead back to n.
    EXPECT_EQ(pool().fnclass[pool().bltinloc[n]], fclass_builtin);
    EXPECT_EQ(pool().hashvalue[pool().bltinloc[n]], n);
  }
  struct {
    const char* text;
    uint8_t ilk;
    int32_t value;
  } names[] = {
      {"\\citation", hclass_auxcommand, 2}, {"strings", hclass_stylecommand, 9},
      {"string", hclass_dbcommand, 2},      {"ss", hclass_controlseq, 12},
      {"crossref", hclass_stylefn, 0},      {"sort.key$", hclass_stylefn, 0},
      {"entry.max$", hclass_stylefn, 1000}, {"global.max$", hclass_stylefn, 30000},
  };
  // The class is part of what is looked up: "string" and "strings" are entered in different ones.
  // The values of entry.max$ and global.max$ are the two string sizes set above, 1000 and 30000,
  // so these rows also show that the settings reach the predefined names.
  for (const auto& n : names) {
    int32_t loc = lookup(n.text, n.ilk);
    EXPECT_TRUE(pool().hashfound) << n.text;
    EXPECT_EQ(pool().hashvalue[loc], n.value) << n.text;
  }
  lookup(".bib", hclass_fileext);
  EXPECT_TRUE(pool().hashfound);
  lookup("default.type", hclass_text);
  EXPECT_TRUE(pool().hashfound);
  for (const char* name : allsettings) unsetenv(name);
  kessari_test::fresh_run();
  // A default start must take as many locations as the raised one did.
  EXPECT_EQ(pool().hashused, used);
}

}  // namespace
