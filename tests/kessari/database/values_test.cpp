// Field values: tokens joined by "#", white space compressed to single
// spaces, braces and quotes, macros, the length limit, and where each kind
// of value is stored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kessari/core/messages.h"
#include "tests/kessari/database/readrun.h"

using namespace readrun;

namespace {

struct Value {
  const char* text;      // as written after "title = "
  const char* stored;    // the field's text
};

TEST(Values, EntryFieldTexts) {
  const Value cases[] = {
      {"{A  Title\twith   tabs}", "A Title with tabs"},
      {"{Spread\n   over\n\n lines}", "Spread over lines"},
      {"{ spaced }", "spaced"},
      {"{\n  spaced on both lines  \n}", "spaced on both lines"},
      {"\"quote {with \"inner\" quote}\"", "quote {with \"inner\" quote}"},
      {"1984", "1984"},
      {"\"a \" # { b}", "a b"},
      {"mac # \" \" # 2", "second one 2"},
      {"{}", ""},
      {"\"\"", ""},
      {"{outer {Inner {deep}} text}", "outer {Inner {deep}} text"},
      {"{x} # MAC # \"y\"", "x second one y"},
      {"007 # {x}", "007x"},
      // single spaces next to braces, quotes, tabs and line ends
      {"{a b {c d} e}", "a b {c d} e"},
      {"\"a b \"", "a b"},
      {"{a\tb \r c}", "a b c"},
      {"{x {y }}", "x {y }"},
      {"{a \n b}", "a b"},
      {"{ab{}cd}", "ab{}cd"},
      // values longer than a sixteen-byte block, white space to compress late
      {"{A title longer than a block, {With} {braces} in two}", "A title longer than a block, {With} {braces} in two"},
      {"{Clean for more than sixteen bytes {then}  two spaces}", "Clean for more than sixteen bytes {then} two spaces"},
      {"\"Quoted, more than sixteen bytes {with \" inside} and on\"",
       "Quoted, more than sixteen bytes {with \" inside} and on"},
  };
  start();
  std::string text = "@string{mac = \"first\"}\n@STRING{MAC = { second  one }}\n";
  std::string keys;
  for (size_t i = 0; i < std::size(cases); ++i) {
    text += "@article{k" + std::to_string(i) + ", title = " + cases[i].text + "}\n";
    keys += (i ? ",k" : "k") + std::to_string(i);
  }
  cite(keys);
  bib("a", text);
  read();
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(field(static_cast<int32_t>(i), "title"), cases[i].stored) << cases[i].text;
  }
  EXPECT_EQ(kessari::msg().history, kessari::histclean);
}

TEST(Values, StringAndPreambleTextsKeepTheirEdgeSpaces) {
  start();
  bib("a",
      "@string{mac = \"first\"}\n"
      "@STRING(Mac = { second  one })\n"
      "@string{self = self # \"x\"}\n"
      "@string{joined = mac # {-} # 12}\n"
      "@preamble{ \" a \" # \"b\" }\n"
      "@PREAMBLE( {\\def\\x{y}} )\n");
  read();
  EXPECT_EQ(macro("mac"), " second one ");
  EXPECT_EQ(macro("self"), "x");
  EXPECT_EQ(macro("joined"), " second one -12");
  ASSERT_EQ(kessari::db().numpreamblestrings, 2);
  EXPECT_EQ(text_of(kessari::db().spreamble[0]), " a b");
  EXPECT_EQ(text_of(kessari::db().spreamble[1]), "\\def\\x{y}");
  EXPECT_EQ(kessari_test::term_text(),
            "Database file #1: a.bib\n"
            "Warning--string name \"self\" is used in its own definition\n"
            "--line 3 of file a.bib\n");
}

TEST(Values, UndefinedMacroAndExtraFieldAreWarnings) {
  start();
  cite("k");
  bib("a", "@article{k, title = NoSuch # \"kept\",\n  TITLE = {Second}, year = {1}}\n");
  read();
  EXPECT_EQ(field(0, "title"), "kept");
  EXPECT_EQ(field(0, "year"), "1");
  EXPECT_EQ(kessari_test::term_text(),
            "Database file #1: a.bib\n"
            "Warning--string name \"nosuch\" is undefined\n"
            "--line 1 of file a.bib\n"
            "Warning--I'm ignoring k's extra \"title\" field\n"
            "--line 2 of file a.bib\n");
  EXPECT_EQ(kessari::msg().history, kessari::histwarning);
  EXPECT_EQ(kessari::msg().errcount, 2);
}

// Fields the style does not declare, and every field of an entry that is
// not cited, are scanned for their syntax only.
TEST(Values, UnstoredValuesAreStillChecked) {
  start();
  cite("k");
  bib("a",
      "@article{other, note = nosuch # {a {b} c}, title = \"x {\"} y\"}\n"
      "@article{k, note = {dropped}, title = {T}}\n"
      "@article{bad, title = \"q}\"}\n");
  read();
  EXPECT_EQ(field(0, "title"), "T");
  EXPECT_EQ(kessari_test::term_text(),
            "Database file #1: a.bib\n"
            "Unbalanced braces---line 3 of file a.bib\n" +
                echo("@article{bad, title = \"q}\"}", 24) +
                "I'm skipping whatever remains of this entry\n");
}

// A value may be as long as the line buffer, and no longer.
// A value fills a buffer fixed at 3000 bytes, or is one byte too long; the
// same value with the size not set grows the buffers.
TEST(Values, LengthLimit) {
  for (int extra : {0, 1, 2}) {
    if (extra < 2) setenv("KESSARI_BUF_SIZE", "3000", 1);
    start();
    unsetenv("KESSARI_BUF_SIZE");
    cite("k");
    const std::string first(1500, 'a');
    const std::string second(1499 + (extra ? 1 : 0), 'b');
    bib("a", "@article{k, title = {" + first + "\n" + second + "}}\n");
    read();
    if (extra != 1) {
      EXPECT_EQ(field(0, "title"), first + " " + second);
      EXPECT_EQ(kessari::msg().history, kessari::histclean);
    } else {
      EXPECT_EQ(field(0, "title"), missing);
      const std::string term = kessari_test::term_text();
      EXPECT_NE(term.find("Your field is more than 3000 characters---line 2 of file a.bib\n"),
                std::string::npos);
      EXPECT_EQ(kessari::msg().history, kessari::histerror);
    }
  }
}

// The buffers grow in the middle of a line's run of plain bytes, and the
// value goes on over the next line, whose braces still count.
TEST(Values, GrowingInARunThatEndsTheLine) {
  start();
  cite("k");
  const std::string first(1500, 'a'), second(1600, 'b');
  bib("a", "@article{k, title = {" + first + "\n" + second + "\nx}, year = {y}}\n");
  read();
  EXPECT_EQ(field(0, "title"), first + " " + second + " x");
  EXPECT_EQ(field(0, "year"), "y");
  EXPECT_EQ(kessari::msg().history, kessari::histclean);
}

TEST(Values, TwentyOnePreamblesGrowTheFileTables) {
  start();
  std::string text;
  for (int i = 0; i < 21; ++i) text += "@preamble{\"p" + std::to_string(i) + "\"}\n";
  bib("a", text);
  read();
  EXPECT_EQ(kessari::db().numpreamblestrings, 21);
  EXPECT_EQ(kessari::aux().maxbibfiles, 40);
  EXPECT_EQ(text_of(kessari::db().spreamble[20]), "p20");
  const std::string log = kessari_test::log_text();
  EXPECT_NE(log.find("Reallocated bib_list (elt_size=4) to 40 items from 20.\n"
                     "Reallocated bib_file (elt_size=4) to 40 items from 20.\n"
                     "Reallocated s_preamble (elt_size=4) to 40 items from 20.\n"),
            std::string::npos);
}

}  // namespace
