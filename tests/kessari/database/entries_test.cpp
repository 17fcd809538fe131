// Reading units of a database file: what is a unit and what is skipped,
// cite matching by lower-cased keys, entry types, and the reports of bad
// units with the line echoed at the place where reading stopped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kessari/core/messages.h"
#include "kessari/database/bibentries.h"
#include "tests/kessari/database/readrun.h"
#include "tests/kessari/support/runstate.h"

using namespace readrun;
using kessari::msg;

namespace {

using Keys = std::vector<std::string>;

TEST(Entries, UnitsCommandsAndCaseInsensitiveNames) {
  start();
  cite("inside,paren,upper,mixed,nofields,oddtype");
  bib("a",
      "Some notes outside any unit.\n"
      "@comment{ @ARTICLE{inside, title = {Inside}} }\n"
      "@Book(paren, title = \"Paren\", )\n"
      "@article{upper, TITLE = {Up}, Year = 1999}\n"
      "@misc{notcited, title = {Skip}}\n"
      "@ARTICLE{Mixed, author = {M}}\n"
      "  @article{nofields}\n"
      "@unknown{oddtype, title = {T}}\n");
  read();
  EXPECT_EQ(keys(), (Keys{"inside", "paren", "upper", "mixed", "nofields", "oddtype"}));
  EXPECT_EQ(type(0), "article");
  EXPECT_EQ(type(1), "book");
  EXPECT_EQ(type(3), "article");
  EXPECT_EQ(type(5), "?");
  EXPECT_EQ(field(0, "title"), "Inside");
  EXPECT_EQ(field(1, "title"), "Paren");
  EXPECT_EQ(field(2, "title"), "Up");
  EXPECT_EQ(field(2, "year"), "1999");
  EXPECT_EQ(field(3, "author"), "M");
  EXPECT_EQ(field(4, "title"), missing);
  EXPECT_EQ(field(5, "title"), "T");
  EXPECT_EQ(kessari_test::term_text(),
            "Database file #1: a.bib\n"
            "Warning--entry type for \"oddtype\" isn't style-file defined\n"
            "--line 8 of file a.bib\n");
  EXPECT_EQ(msg().history, kessari::histwarning);
  // The rest of the style line is back in the buffer, the scan position after READ.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(kessari::buf().buffer + 5), kessari::buf().last - 5), "  EXECUTE");
  EXPECT_EQ(kessari::buf().bufptr2, 5);
}

TEST(Entries, EmptyKeyAndAFileWithoutUnits) {
  start();
  cite("");
  bib("plain", "no units here\n\n");
  bib("b", "@article{, title = {Empty key}}\n");
  read();
  EXPECT_EQ(keys(), (Keys{""}));
  EXPECT_EQ(field(0, "title"), "Empty key");
  EXPECT_EQ(kessari_test::term_text(), "Database file #1: plain.bib\nDatabase file #2: b.bib\n");
}

TEST(Entries, RepeatedEntryKeepsTheFirst) {
  start();
  cite("Alpha");
  bib("a", "@article{alpha, title = {First}}\n@article{ALPHA, title = {Second}}\n");
  read();
  EXPECT_EQ(keys(), (Keys{"Alpha"}));
  EXPECT_EQ(field(0, "title"), "First");
  EXPECT_EQ(kessari_test::term_text(),
            "Database file #1: a.bib\n"
            "Repeated entry---line 2 of file a.bib\n" +
                echo("@article{ALPHA, title = {Second}}", 14) +
                "I'm skipping whatever remains of this entry\n");
  EXPECT_EQ(msg().history, kessari::histerror);
  EXPECT_EQ(msg().errcount, 1);
}

// Both entries of the file's last line are read, with or without a final
// line end.
TEST(Entries, TwoEntriesOnTheLastLine) {
  for (const char* end : {"\n", ""}) {
    start();
    cite("a,b,c");
    bib("a", std::string("@article{a, title = {A}}\n@article{b, title = {B}} @book(c, title = \"C\")") + end);
    read();
    EXPECT_EQ(keys(), (Keys{"a", "b", "c"})) << "end " << end;
    EXPECT_EQ(field(2, "title"), "C");
    EXPECT_EQ(msg().history, kessari::histclean);
  }
}

struct BadUnit {
  const char* line;
  size_t pos;             // where reading stopped
  const char* message;    // the text before the error tail
  bool command;
  bool kstored;           // the entry k was stored before the error
};

// Each bad unit is reported with the tail naming its line, and reading goes
// on with the next unit.
TEST(Entries, BadUnitsAreReportedAndSkipped) {
  const BadUnit cases[] = {
      {"@article{k, title = \"x}y\"}", 22, "Unbalanced braces", false, true},
      {"@article{k, title {x}}", 18, "I was expecting an \"=\"", false, true},
      {"@article{k, \"x\" = {y}}", 12, "You're missing a field name", false, true},
      {"@article{k, title = {x} year = 1}", 24, "I was expecting a `,' or a `}'", false, true},
      {"@article{k, title = 12abc}", 22, "I was expecting a `,' or a `}'", false, true},
      {"@article{k, ti#tle = {x}}", 14, "\"#\" immediately follows a field name", false, true},
      {"@article(k, title = {x}}", 23, "I was expecting a `,' or a `)'", false, true},
      {"@article k, title = {x}}", 9, "I was expecting a `{' or a `('", false, false},
      {"@{k, title = {x}}", 1, "You're missing an entry type", false, false},
      {"@article{k, title = {x} # , year = 1}", 26, "You're missing a field part", false, true},
      {"@preamble{\"x\" junk}", 14, "Missing \"}\" in preamble command", true, false},
      {"@string(x = \"y\"}", 15, "Missing \")\" in string command", true, false},
      {"@string{1x = \"y\"}", 8, "You're missing a string name", true, false},
      {"@string{x \"y\"}", 10, "I was expecting an \"=\"", true, false},
  };
  for (const BadUnit& c : cases) {
    start();
    cite("k,next");
    bib("a", std::string(c.line) + "\n@article{next, title = {N}}\n");
    read();
    EXPECT_EQ(kessari_test::term_text(),
              std::string("Database file #1: a.bib\n") + c.message + "---line 1 of file a.bib\n" +
                  echo(c.line, c.pos) + "I'm skipping whatever remains of this " +
                  (c.command ? "command" : "entry") + "\n" +
                  (c.kstored ? "" : "Warning--I didn't find a database entry for \"k\"\n"))
        << c.line;
    EXPECT_EQ(field(c.kstored ? 1 : 0, "title"), "N") << c.line;
    EXPECT_EQ(msg().history, kessari::histerror) << c.line;
  }
}

// The end of the file inside a unit: the last line is shown whole.
TEST(Entries, EndOfFileInsideAUnit) {
  start();
  cite("k");
  bib("a", "@article{k, title = {x},\n");
  read();
  EXPECT_EQ(kessari_test::term_text(),
            "Database file #1: a.bib\n"
            "Illegal end of database file---line 1 of file a.bib\n" +
                echo("@article{k, title = {x},", 24) + "I'm skipping whatever remains of this entry\n");
  EXPECT_EQ(type(0), "article");
  EXPECT_EQ(field(0, "title"), "x");
}

TEST(Entries, ErrorAtTheStartOfALine) {
  start();
  cite("k");
  bib("a", "@article{k,\n  = {x}}\n");
  read();
  EXPECT_EQ(kessari_test::term_text(),
            "Database file #1: a.bib\n"
            "You're missing a field name---line 2 of file a.bib\n" +
                echo("  = {x}}", 2) +
                "(Error may have been on previous line)\n"
                "I'm skipping whatever remains of this entry\n");
}

// A citation added by a cross reference takes the spelling of its entry;
// a citation of the auxiliary file keeps its own.
TEST(Entries, KeySpellings) {
  start();
  kessari::driver().mincrossrefs = 1;
  cite("Child,OtherCase");
  bib("a",
      "@article{child, crossref = {PARENT}}\n"
      "@book{Parent, title = {P}}\n"
      "@book{othercase, title = {O}}\n");
  read();
  EXPECT_EQ(keys(), (Keys{"Child", "OtherCase", "Parent"}));
  EXPECT_EQ(field(0, "crossref"), "Parent");
  EXPECT_EQ(field(0, "title"), "P");
  EXPECT_EQ(field(1, "title"), "O");
}

TEST(Entries, AllEntriesMode) {
  start();
  cite("early,*,listed,absent");
  bib("a",
      "@article{extra1, title = {E1}}\n"
      "@article{LISTED, title = {L}}\n"
      "@article{early, title = {Early}}\n"
      "@article{extra2, title = {E2}, crossref = {early}}\n"
      "@article{Extra1, title = {Again}}\n");
  read();
  EXPECT_EQ(keys(), (Keys{"early", "extra1", "listed", "extra2"}));
  EXPECT_EQ(field(0, "title"), "Early");
  EXPECT_EQ(field(1, "title"), "E1");
  EXPECT_EQ(field(2, "title"), "L");
  EXPECT_EQ(field(3, "title"), "E2");
  EXPECT_EQ(field(3, "crossref"), "early");
  EXPECT_EQ(kessari_test::term_text(),
            "Database file #1: a.bib\n"
            "Repeated entry---line 5 of file a.bib\n" +
                echo("@article{Extra1, title = {Again}}", 15) +
                "I'm skipping whatever remains of this entry\n"
                "Warning--I didn't find a database entry for \"absent\"\n");
}

}  // namespace

// Field slots are 32-bit positions: a product of fields and citations beyond
// them stops the run before the table is touched, where it would have wrapped.
TEST(Entries, FieldSlotsBeyondThirtyTwoBitsAreFatal) {
  kessari_test::fresh_run();
  const int32_t before = kessari::db().maxfields;
  EXPECT_THROW(kessari::zcheckfieldoverflow(int64_t{70000} * 40000), kessari::fatal_stop);
  EXPECT_EQ(kessari::db().maxfields, before);
  EXPECT_EQ(kessari_test::log_text(), "Sorry---you've exceeded Cortel's field_info slots 1073741823\n");
}
