// After READ: inheritance through cross references, the references checked
// and counted against the minimum, citations without entries dropped and the
// rest moved down, and the entry-variable tables sized and emptied.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kessari/core/messages.h"
#include "tests/kessari/database/readrun.h"

using namespace readrun;

namespace {

using Keys = std::vector<std::string>;

const char* const crossrefbib =
    "@article{c1, title = {T1}, crossref = {Proc}}\n"
    "@article{c2, crossref = {proc}}\n"
    "@article{c3, crossref = {Single}}\n"
    "@book{proc, title = {Proceedings}, year = 1990}\n"
    "@book{single, title = {Single book}, author = {S}}\n";

// Proc is referenced twice, single once; neither is cited.
TEST(CrossRefs, ReferencedOnlyEntriesNeedEnoughReferences) {
  for (int min : {2, 1}) {
    start();
    kessari::driver().mincrossrefs = min;
    cite("c1,c2,c3");
    bib("a", crossrefbib);
    read();
    if (min == 2) {
      EXPECT_EQ(keys(), (Keys{"c1", "c2", "c3", "proc"}));
      EXPECT_EQ(field(2, "crossref"), missing);
    } else {
      EXPECT_EQ(keys(), (Keys{"c1", "c2", "c3", "proc", "single"}));
      EXPECT_EQ(field(2, "crossref"), "single");
      EXPECT_EQ(field(4, "title"), "Single book");
    }
    EXPECT_EQ(field(0, "crossref"), "proc");
    EXPECT_EQ(field(0, "title"), "T1");
    EXPECT_EQ(field(0, "year"), "1990");
    EXPECT_EQ(field(0, "author"), missing);
    EXPECT_EQ(field(1, "title"), "Proceedings");
    EXPECT_EQ(field(2, "title"), "Single book");
    EXPECT_EQ(field(2, "author"), "S");
    EXPECT_EQ(field(3, "title"), "Proceedings");
    EXPECT_EQ(type(3), "book");
    EXPECT_EQ(kessari::msg().history, kessari::histclean);
  }
}

TEST(CrossRefs, ACitedParentIsKeptWhateverTheCount) {
  start();
  cite("c3,single");
  bib("a", crossrefbib);
  read();
  EXPECT_EQ(keys(), (Keys{"c3", "single"}));
  EXPECT_EQ(field(0, "crossref"), "single");
  EXPECT_EQ(field(0, "author"), "S");
}

TEST(CrossRefs, MissingAndNestedParents) {
  start();
  kessari::driver().mincrossrefs = 1;
  cite("x,y");
  bib("a",
      "@article{x, crossref = {nowhere}}\n"
      "@article{y, crossref = {mid}}\n"
      "@book{mid, crossref = {top}, title = {Mid}}\n"
      "@book{top, title = {Top}, year = 2000}\n");
  read();
  EXPECT_EQ(keys(), (Keys{"x", "y", "mid", "top"}));
  EXPECT_EQ(field(0, "crossref"), missing);
  EXPECT_EQ(field(1, "crossref"), "mid");
  EXPECT_EQ(field(1, "title"), "Mid");
  // One level only: mid inherits its year after y was filled from mid.
  EXPECT_EQ(field(1, "year"), missing);
  EXPECT_EQ(field(2, "year"), "2000");
  EXPECT_EQ(field(2, "crossref"), "top");
  EXPECT_EQ(kessari_test::term_text(),
            "Database file #1: a.bib\n"
            "A bad cross reference---entry \"x\"\n"
            "refers to entry \"nowhere\", which doesn't exist\n"
            "Warning--you've nested cross references--entry \"y\"\n"
            "refers to entry \"mid\", which also refers to something\n"
            "Warning--I didn't find a database entry for \"nowhere\"\n");
  EXPECT_EQ(kessari::msg().history, kessari::histerror);
  EXPECT_EQ(kessari::msg().errcount, 1);
}

// A cited key without an entry is dropped and the later citations move down,
// each still found under its key.
TEST(Read, MissingEntriesMoveLaterCitationsDown) {
  start();
  cite("a,gone,b,alsogone,c");
  bib("a", "@article{c, title = {C}}\n@article{a, title = {A}}\n@book{b, title = {B}}\n");
  read();
  EXPECT_EQ(keys(), (Keys{"a", "b", "c"}));
  EXPECT_EQ(field(1, "title"), "B");
  EXPECT_EQ(type(1), "book");
  EXPECT_EQ(field(2, "title"), "C");
  EXPECT_EQ(kessari::pool().hashvalue[lookup("c", kessari::hclass_cite)], 2);
  for (int32_t c = 0; c < kessari::aux().numcites; ++c) EXPECT_EQ(kessari::db().citeinfo[c], c);
  EXPECT_EQ(kessari_test::term_text(),
            "Database file #1: a.bib\n"
            "Warning--I didn't find a database entry for \"gone\"\n"
            "Warning--I didn't find a database entry for \"alsogone\"\n");
  EXPECT_EQ(kessari::msg().errcount, 2);
}

TEST(Read, NoEntriesAtAll) {
  start();
  kessari::driver().verbose = false;
  cite("a,b");
  bib("a", "");
  read();
  EXPECT_EQ(kessari::aux().numcites, 0);
  EXPECT_EQ(kessari_test::term_text(),
            "Warning--I didn't find a database entry for \"a\"\n"
            "Warning--I didn't find a database entry for \"b\"\n");
}

// 1600 citations of four fields outgrow the field table and both tables of
// entry variables; every variable starts empty.
TEST(Read, TablesAreSizedForTheCitations) {
  start();
  kessari::style().numentints = 2;
  kessari::style().numentstrs = 3;
  std::string text;
  for (int i = 0; i < 1600; ++i) text += "@article{k" + std::to_string(i) + ", year = " + std::to_string(i) + "}\n";
  citemany(1600);
  bib("a", text);
  read();
  ASSERT_EQ(kessari::aux().numcites, 1600);
  EXPECT_EQ(field(1599, "year"), "1599");
  EXPECT_EQ(kessari_test::log_text(),
            "Reallocated field_info (elt_size=4) to 11400 items from 5000.\n"
            "Database file #1: a.bib\n"
            "Reallocated entry_ints (elt_size=4) to 4803 items from 3000.\n"
            "Reallocated entry_strs (elt_size=1) to 1607404 items from 3000.\n");
  EXPECT_EQ(kessari::db().maxentints, 4803);
  EXPECT_EQ(kessari::db().maxentstrs, 4800);
  for (int32_t i = 0; i < 3200; ++i) ASSERT_EQ(kessari::db().entryints[i], 0) << i;
  for (int32_t s = 0; s < 4800; ++s) ASSERT_EQ(kessari::db().entstrset[s], 0) << s;
}

// Citations added while reading get every field slot, also when the first
// slot of the last one still fits the table and its last slot does not.
TEST(Read, EveryFieldSlotOfANewCitationExists) {
  start({"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"});
  std::string text;
  for (int i = 0; i < 501; ++i) text += "@article{k" + std::to_string(i) + "}\n";
  text += "@article{last, crossref = {k500}}\n";
  cite("*");
  bib("a", text);
  read();
  ASSERT_EQ(kessari::aux().numcites, 502);
  EXPECT_GE(kessari::db().maxfields, kessari::aux().numcites * kessari::style().numfields - 1);
  EXPECT_EQ(field(500, "f9"), missing);
  EXPECT_NE(kessari_test::log_text().find("Reallocated field_info (elt_size=4) to 10009 items from 5000.\n"),
            std::string::npos);
}

}  // namespace

namespace {

// A cross reference that would add a citation beyond the cite list stops
// the run, naming the key.
TEST(Read, TooManyCitationsIsFatalWhenTheirNumberIsSet) {
  setenv("KESSARI_MAX_CITES", "5000", 1);
  start();
  unsetenv("KESSARI_MAX_CITES");
  kessari::driver().verbose = false;
  cite("a,b");
  kessari::aux().citeptr = kessari::aux().maxcites - 1;  // as if the document cited 4999 keys
  bib("a", "@article{a, crossref = {p1}}\n\n@article{b, crossref = {P2}}\n");
  EXPECT_THROW(read(), kessari::fatal_stop);
  EXPECT_EQ(kessari_test::term_text(),
            "P2 is the key:\n"
            "Sorry---you've exceeded Cortel's number of cite keys 5000\n"
            "(raise it with KESSARI_MAX_CITES)\n");
  EXPECT_TRUE(kessari::db().readperformed);
  EXPECT_FALSE(kessari::db().readingcompleted);
  EXPECT_EQ(kessari::db().biblinenum, 3);
}

// Not set, the cite list grows for the cross-referenced keys (the 4997
// citations between have no entries, as the warnings say).
TEST(Read, CitationsBeyondTheStartingNumberGrowTheTables) {
  start();
  kessari::driver().verbose = false;
  cite("a,b");
  citemany(4997);
  ASSERT_EQ(kessari::aux().citeptr, 4999);
  bib("a", "@article{a, crossref = {p1}}\n\n@article{b, crossref = {P2}}\n");
  read();
  EXPECT_TRUE(kessari::db().readingcompleted);
  EXPECT_EQ(kessari::aux().maxcites, 10000);
  EXPECT_EQ(kessari::aux().citeptr, 5001);
  const std::string term = kessari_test::term_text();
  EXPECT_TRUE(term.ends_with("Warning--I didn't find a database entry for \"p1\"\n"
                             "Warning--I didn't find a database entry for \"P2\"\n"));
  EXPECT_EQ(term.find("Sorry"), std::string::npos);
}

}  // namespace
