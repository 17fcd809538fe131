// How the cite list and its two hash classes are linked: the later passes
// find a key's cite number through its lower-cased form.
#include <gtest/gtest.h>

#include <string>

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/database/dbstate.h"
#include "tests/kessari/support/runstate.h"

using namespace kessari;

namespace {

// Each test prepares a fresh run, supplies one \citation line and lets getauxcommandandprocess
// handle it, then inspects the state left in aux(), pool() and db(). The location returned here
// indexes the parallel arrays hashvalue, hashclass and hashstr. Whether the key was found is left
// in pool().hashfound, so a test checks that before it relies on the location.
int32_t lookup(const std::string& t, uint8_t ilk) {
  return zstrlookup(reinterpret_cast<const uint8_t*>(t.data()), 0, static_cast<int32_t>(t.size()), ilk, false);
}

TEST(CiteList, KeysAreLinkedThroughTheirLowerCasedForm) {
  kessari_test::fresh_run();
  kessari_test::set_line("\\citation{Vale84,ridder,*,Zed}");
  getauxcommandandprocess();
  // The line has four entries, but the star takes no place in the list.
  ASSERT_EQ(aux().citeptr, 3);
  EXPECT_TRUE(aux().citationseen);
  EXPECT_TRUE(aux().allentries);
  // The marker records how many keys came before the star: Vale84 and ridder.
  EXPECT_EQ(aux().allmarker, 2);
  const char* written[] = {"Vale84", "ridder", "Zed"};
  const char* lower[] = {"vale84", "ridder", "zed"};
  for (int32_t n = 0; n < 3; n++) {
    EXPECT_EQ(pooltext(aux().citelist[n]), written[n]);
    int32_t lc = lookup(lower[n], hclass_lccite);
    ASSERT_TRUE(pool().hashfound) << lower[n];
    // Two steps lead to the number: the lower-case entry holds the location of the entry as
    // written, and that one holds n.
    int32_t cite = pool().hashvalue[lc];
    EXPECT_EQ(pool().hashclass[cite], hclass_cite);
    EXPECT_EQ(pool().hashvalue[cite], n);
    EXPECT_EQ(pool().hashstr[cite], aux().citelist[n]);
  }
  // A key already in lower case keeps one string for both classes.
  EXPECT_EQ(pool().hashstr[lookup("ridder", hclass_lccite)], aux().citelist[1]);
  EXPECT_EQ(kessari_test::log_text(), "");
}

TEST(CiteList, TheKeyBeyondASetCapacityIsFatal) {
  kessari_test::fresh_run_setting("KESSARI_MAX_CITES", "5000");
  // Marks the list as full without citing 5000 keys, so the next key meets the limit.
  aux().citeptr = aux().maxcites;
  kessari_test::set_line("\\citation{last}");
  EXPECT_THROW(getauxcommandandprocess(), fatal_stop);
  EXPECT_EQ(kessari_test::log_text(),
            "last is the key:\nSorry---you've exceeded Cortel's number of cite keys 5000\n"
            "(raise it with KESSARI_MAX_CITES)\n");
}

TEST(CiteList, GrowsPastItsStartingCapacity) {
  kessari_test::fresh_run();
  aux().citeptr = aux().maxcites;
  kessari_test::set_line("\\citation{last}");
  getauxcommandandprocess();
  EXPECT_EQ(aux().citeptr, 5001);
  // One key past 5000 doubles the capacity instead of stopping the run, as no limit was set
  // through the environment.
  EXPECT_EQ(aux().maxcites, 10000);
  EXPECT_EQ(kessari_test::term_text(), "");
  EXPECT_EQ(kessari_test::log_text(), "Reallocated cite_list (elt_size=4) to 10000 items from 5000.\n");
  int32_t loc = lookup("last", hclass_cite);
  ASSERT_TRUE(pool().hashfound);
  EXPECT_EQ(aux().citelist[pool().hashvalue[loc]], pool().hashstr[loc]);
  // Cite numbers start at 0, so the 5001st key has number 5000.
  EXPECT_EQ(pool().hashvalue[loc], 5000);
  // The type list has to grow along with the cite list, with its new entries set up to the last
  // index.
  EXPECT_EQ(db().typelist[9999], emptytype);
}

}  // namespace
