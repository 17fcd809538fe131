// num.names$ and format.name$ over tables of real names, Latin and Japanese,
// with the expected layouts and reports worked out from the splitting and
// formatting rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kessari/interp/names.h"
#include "tests/kessari/interp/textfns_harness.h"

using namespace kessari;
using namespace kessari_test;

namespace {

const std::string natsume = euc("夏目　漱石");
const std::string akutagawa = euc("芥川　龍之介");

TEST(NumNames, CountsSeparatedNames) {
  const std::pair<std::string, int32_t> cases[] = {
      {"", 0},
      {"Alice", 1},
      {"A and B", 2},
      {"A AND B aNd C", 3},
      {"Anderson and Band", 2},
      {"Sandy Brandt", 1},
      {"{Procter and Gamble}", 1},
      {"and B", 1},
      {"A and", 1},
      {"A and ", 2},
      {"A and  and B", 3},
      {natsume + euc("、") + akutagawa, 2},
      {natsume + euc("，") + akutagawa, 2},
      {natsume + euc("、"), 1},
      {natsume, 1},
      {euc("漱石"), 1},
      {euc("夏目") + "\xC6", 1},
      {"A and " + euc("漱石") + "\xC6", 2},
  };
  for (const auto& [list, expected] : cases) {
    for (bool temporary : {false, true}) {
      outcome r = run_builtin(xnumnames, {temporary ? tmp(list) : str(list)});
      EXPECT_EQ(r.kind, litkind_int);
      EXPECT_EQ(r.value, expected) << list;
      EXPECT_EQ(r.messages, "") << list;
    }
  }
}

TEST(NumNames, UnbalancedListsWarn) {
  outcome r = run_builtin(xnumnames, {str("A and {B")});
  EXPECT_EQ(r.value, 2);
  expect_messages(r.messages, {"Warning--\"A and {B\" isn't a brace-balanced string"});
  EXPECT_EQ(r.history, histwarning);

  r = run_builtin(xnumnames, {str("A} and B")});
  EXPECT_EQ(r.value, 2);
  expect_messages(r.messages, {"Warning--\"A} and B\" isn't a brace-balanced string"});

  r = run_builtin(xnumnames, {num(2)});
  EXPECT_EQ(r.kind, litkind_int);
  EXPECT_EQ(r.value, 0);
  expect_messages(r.messages, {", not a string,"});
}

struct namecase {
  std::string list;
  int32_t index;
  std::string format;
  std::string expected;
  std::vector<std::string> messages = {};
};

void expect_formatted(const namecase& c) {
  for (bool temporary : {false, true}) {
    // the format is pushed last, so as a temporary it is the newer one
    outcome r = run_builtin(xformatname, {temporary ? tmp(c.list) : str(c.list), num(c.index),
                                          temporary ? tmp(c.format) : str(c.format)});
    SCOPED_TRACE("name " + std::to_string(c.index) + " of \"" + c.list + "\" as \"" + c.format + "\"");
    EXPECT_EQ(r.kind, litkind_str);
    EXPECT_EQ(r.text, c.expected);
    expect_messages(r.messages, c.messages);
  }
}

const char* const vlfj = "{vv~}{ll}{, jj}{, f.}";
const char* const fvlj = "{ff~}{vv~}{ll}{, jj}";
const char* const fdvl = "{f.~}{vv~}{ll}";

TEST(FormatName, TheUsualLayouts) {
  const namecase cases[] = {
      {"Jean-Paul Sartre", 1, fdvl, "J.-P. Sartre"},
      {"Jean-Paul Sartre", 1, fvlj, "Jean-Paul Sartre"},
      {"Jean-Paul Sartre", 1, vlfj, "Sartre, J.-P."},
      {"Johannes Diderik van der Waals", 1, fvlj, "Johannes~Diderik van~der Waals"},
      {"Johannes Diderik van der Waals", 1, fdvl, "J.~D. van~der Waals"},
      {"Johannes Diderik van der Waals", 1, vlfj, "van~der Waals, J.~D."},
      {"Johannes Diderik van der Waals", 1, "{l}{f}", "WJ.~D"},
      {"van der Waals, Johannes Diderik", 1, fvlj, "Johannes~Diderik van~der Waals"},
      {"van der Waals, Johannes Diderik", 1, vlfj, "van~der Waals, J.~D."},
      {"van der Waals, Johannes Diderik", 1, "{l}{f}", "WJ.~D"},
      {"King, Jr., Martin Luther", 1, fvlj, "Martin~Luther King, Jr."},
      {"King, Jr., Martin Luther", 1, vlfj, "King, Jr., M.~L."},
      {"{Procter and Gamble}", 1, fvlj, "{Procter and Gamble}"},
      {"{Procter and Gamble}", 1, "{l}{f}", "P"},
      {"Ay{\\c{s}}e {\\\"U}nal", 1, fdvl, "A.~{\\\"U}nal"},
      {"Ay{\\c{s}}e {\\\"U}nal", 1, vlfj, "{\\\"U}nal, A."},
      {"Ay{\\c{s}}e {\\\"U}nal", 1, "{l}{f}", "{\\\"U}A"},
      {"Mary-Ann O'Neil", 1, fdvl, "M.-A. O'Neil"},
      {"Mary-Ann O'Neil", 1, fvlj, "Mary-Ann O'Neil"},
      {"Maria de la Cruz Lopez", 1, fvlj, "Maria de~la Cruz~Lopez"},
      {"Maria de la Cruz Lopez", 1, vlfj, "de~la Cruz~Lopez, M."},
  };
  for (const namecase& c : cases) expect_formatted(c);
}

TEST(FormatName, PartsAndTies) {
  const namecase cases[] = {
      // a short von keeps its tie, a longer one gets a space
      {"Charles de Gaulle", 1, "{vv~}{ll}", "de~Gaulle"},
      {"Ludwig van Beethoven", 1, "{vv~}{ll}", "van Beethoven"},
      // a special character counts one text character
      {"Pierre {\\'a}b Cde", 1, fvlj, "Pierre {\\'a}b~Cde"},
      {"Pierre {\\'A}b Cde", 1, "{ff}/{vv}/{ll}", "Pierre~{\\'A}b//Cde"},
      // a special character starts a von word by its control sequence
      {"Anders {\\o}rsted Hansen", 1, vlfj, "{\\o}rsted Hansen, A."},
      {"Anders {\\O}rsted Hansen", 1, vlfj, "Hansen, A.~{\\O}."},
      // letters inside a nested group are text, not a part
      {"John Smith", 1, "{{\\sc }ll}", "{\\sc }Smith"},
      // a single token is a last name only
      {"Aristotle", 1, fvlj, "Aristotle"},
      {"Aristotle", 1, "{f.}", ""},
      // hyphenated words before the last word belong to the last name
      {"Hans Muller-Thurgau", 1, fdvl, "H.~Muller-Thurgau"},
      {"Hans Muller-Thurgau", 1, "{ll}", "Muller-Thurgau"},
      // a part that is empty writes nothing, its text included
      {"John Smith", 1, "{ll}{ (jj)}", "Smith"},
      // text outside groups is copied, letters included
      {"John Smith", 1, "Dr. {ll}: {f.}", "Dr. Smith: J."},
      // the text between tokens can be given
      {"Johannes Diderik van der Waals", 1, "{ff{-}}", "Johannes-Diderik"},
      {"Johannes Diderik van der Waals", 1, "{f{}}", "JD"},
      {"A. Uthor AND B. Writer", 2, "{ff~}{ll}", "B.~Writer"},
      {"Sandy Band and Bob Grand", 2, "{ll}", "Grand"},
      // an index below 1 formats an empty name, without a report
      {"John Smith", 0, "<{ll}>", "<>"},
      // a group with no part letter is written whole; a group right after
      // the letters is the text between tokens, one later is text
      {"John Smith", 1, "{(}{ll}{)}, esq.", "(Smith), esq."},
      {"John Smith", 1, "{{[}ll{]}}", "{[}Smith"},
      {"John Smith", 1, "{ll {]}}", "Smith {]}"},
      {"King, Jr., Martin Luther", 1, "{ff{+} }{lL}", "Martin+Luther King"},
      {"King, Jr., Martin Luther", 1, "{jj}x{vv}", "Jr.x"},
      {"Ludwig van Beethoven", 1, "{jj}x{vv}", "xvan"},
  };
  for (const namecase& c : cases) expect_formatted(c);
}

// More formats than are kept read, each twice over: each lays out as its own.
TEST(FormatName, ManyFormats) {
  for (int round = 0; round < 2; round++)
    for (size_t k = 0; k < 2 * keptformats; k++)
      expect_formatted({"John Smith", 1, "{ll}" + std::string(k, '.'), "Smith" + std::string(k, '.')});
}

TEST(FormatName, JapaneseNames) {
  const std::string list = natsume + euc("、") + akutagawa;
  const namecase cases[] = {
      {list, 1, "{ff}{ll}", euc("夏目漱石")},
      {list, 1, "{f.~}{ll}", euc("夏") + ". " + euc("漱石")},
      {list, 2, "{ff~}{ll}", euc("芥川") + " " + euc("龍之介")},
      {natsume + euc("，") + akutagawa, 2, "{ll}", euc("龍之介")},
      // a list ending in the comma has one name, and the comma is no part of it
      {natsume + euc("、"), 1, "{ll}", euc("漱石")},
      {list, 3, "{ll}", euc("龍之介"), {"There aren't 3 names in \"" + list + "\""}},
      // names made only of two-byte characters, one ending in a first byte alone
      {euc("漱石"), 1, "{ll}/{f.}", euc("漱石") + "/"},
      {euc("夏目 漱石"), 1, "{l.}{f.}", euc("漱.夏.")},
      {euc("夏目 漱石") + "\xC6", 1, "{ll}, {f.}", euc("漱石") + "\xC6, " + euc("夏.")},
  };
  for (const namecase& c : cases) expect_formatted(c);
}

TEST(FormatName, ReportsAboutTheName) {
  const namecase cases[] = {
      {"Smith, John,", 1, "{ff~}{ll}", "John Smith", {"Name 1 in \"Smith, John,\" has a comma at the end"}},
      {"Doe, Jr., John, Extra", 1, "{ff~}{ll}", "John~Extra Doe",
       {"Too many commas in name 1 of \"Doe, Jr., John, Extra\""}},
      {"Jo}hn Smith", 1, "{ff~}{ll}", "John Smith",
       {"Warning--\"Jo}hn Smith\" isn't a brace-balanced string", "Name 1 of \"Jo}hn Smith\" isn't brace balanced"}},
      {"A and B", 3, "{ll}", "B", {"There aren't 3 names in \"A and B\""}},
      {"", 1, "{ll}", "", {"There is no name in \"\""}},
  };
  for (const namecase& c : cases) expect_formatted(c);
}

TEST(FormatName, ReportsAboutTheFormat) {
  const namecase cases[] = {
      {"John Smith", 1, "{ff~}{x}{ll}", "John Smith",
       {"The format string \"{ff~}{x}{ll}\" has an illegal brace-level-1 letter"}},
      {"John Smith", 1, "{ll}{fx}", "Smith", {"The format string \"{ll}{fx}\" has an illegal brace-level-1 letter"}},
      {"John Smith", 1, "{ll}}", "Smith", {"Warning--\"{ll}}\" isn't a brace-balanced string"}},
      {"John Smith", 1, "x{ll", "x", {"Warning--\"x{ll\" isn't a brace-balanced string"}},
  };
  for (const namecase& c : cases) expect_formatted(c);
  // a two-byte letter is one letter: one report, not one per byte
  for (const std::string& format : {"{" + euc("名") + "}{ll}", "{ll" + euc("名") + "}"}) {
    outcome r = run_builtin(xformatname, {str("John Smith"), num(1), str(format)});
    EXPECT_EQ(r.text, format[1] == 'l' ? "" : "Smith") << format;
    expect_messages(r.messages, {"The format string \"" + format + "\" has an illegal brace-level-1 letter"});
    EXPECT_EQ(msg().errcount, 1) << format;
  }
  outcome r = run_builtin(xformatname, {str("John Smith"), str("1"), str("{ll}")});
  EXPECT_EQ(r.text, "");
  expect_messages(r.messages, {"\"1\" is a string literal, not an integer,"});
  EXPECT_EQ(r.history, histerror);
}

// Runs EXEC on OPS in the current run, without starting afresh: the result
// as text, the messages it added after. A temporary is made as it is pushed
// and released when popped, so the next call's temporary gets its number.
std::string call_in_run(void (*exec)(), const std::vector<operand>& ops) {
  const size_t before = term_text().size();
  kessari_test::pushoperands(ops);
  exec();
  int32_t value;
  uint8_t kind;
  zzpoplitstk(&value, &kind);
  const std::string result = kind == litkind_int ? std::to_string(value) : kessari_test::pooltext(value);
  return result + "|" + term_text().substr(before);
}

// Lists formatted, left for others and formatted again, as a style does
// for the sort keys and then for the bibliography: the second visit gives
// the same results, and a list or a name that was reported is reported
// again, also when it comes twice in a row.
TEST(FormatName, ListsComeBack) {
  const std::string beethoven = "Smith, John and Ludwig van Beethoven";
  const std::string unbalanced = "Jo}hn Smith and A";
  const std::string comma = "Smith, John, and B";
  const std::string unbalancedwarning = "Warning--\"" + unbalanced + "\" isn't a brace-balanced string\n";
  const std::string commawarning = "Name 1 in \"" + comma + "\" has a comma at the end\n";
  fresh_run();
  for (int visit = 0; visit < 2; visit++) {
    SCOPED_TRACE("visit " + std::to_string(visit + 1));
    EXPECT_EQ(call_in_run(xnumnames, {str(beethoven)}), "2|");
    EXPECT_EQ(call_in_run(xformatname, {str(beethoven), num(1), str("")}), "|");
    EXPECT_EQ(call_in_run(xformatname, {str(beethoven), num(1), str("{vv }{ll }{ff }{jj }")}), "Smith John |");
    EXPECT_EQ(call_in_run(xformatname, {str(beethoven), num(2), str("{f.~}{vv~}{ll}{, jj}")}), "L.~van Beethoven|");
    EXPECT_EQ(call_in_run(xformatname, {str(beethoven), num(3), str("{ll}")}).substr(0, 11), "Beethoven|T");
    for (int again = 0; again < 2; again++) {
      std::string r = call_in_run(xnumnames, {str(unbalanced)});
      EXPECT_EQ(r.substr(0, 2), "2|");
      EXPECT_NE(r.find(unbalancedwarning), std::string::npos) << r;
    }
    EXPECT_EQ(call_in_run(xnumnames, {str(comma)}), "2|");
    for (const char* format : {"", "{ll}"}) {
      std::string r = call_in_run(xformatname, {str(comma), num(1), str(format)});
      EXPECT_EQ(r.substr(0, r.find('|') + 1), std::string(format).empty() ? "|" : "Smith|");
      EXPECT_NE(r.find(commawarning), std::string::npos) << r;
    }
    EXPECT_EQ(call_in_run(xformatname, {str(comma), num(2), str("{ll}")}), "B|");
  }
}

// Name 0 is an empty name with no report, also when the list was just
// counted (the count keeps the list, with no name's split yet).
TEST(FormatName, NameZeroOfAKeptList) {
  const std::string list = "Smith, John and Ludwig van Beethoven";
  fresh_run();
  EXPECT_EQ(call_in_run(xnumnames, {str(list)}), "2|");
  EXPECT_EQ(call_in_run(xformatname, {str(list), num(0), str("{ll}")}), "|");
  EXPECT_EQ(call_in_run(xformatname, {str(list), num(1), str("{ll}")}), "Smith|");
  EXPECT_EQ(call_in_run(xformatname, {str(list), num(0), str("{ll}")}), "|");
}

// Each name of a list, after a count or with none (then from the last name
// back), as the scans left it: lists scanned in one go (brace groups, tabs
// and returns, separators in a row, "and" at either end or against a
// brace) and lists given up on at a two-byte character, after keeping a
// name, or scanned for Japanese separators.
TEST(FormatName, NamesOfCountedLists) {
  const struct {
    std::string list;
    std::vector<std::string> names;  // each as "{vv}/{ff}/{ll}"
  } cases[] = {
      {"A and  and B", {"//A", "//", "//B"}},
      {"A and and B", {"//A", "//", "//B"}},
      {"{A and B} and C", {"//{A and B}", "//C"}},
      {"A\tand\rB and\tC", {"//A", "//B", "//C"}},
      {"A and{B} x", {"and{B}/A/x"}},
      {"A and B and", {"//A", "/B/and"}},
      {"and B", {"and//B"}},
      {"A and " + euc("漱石"), {"//A", "//" + euc("漱石")}},
      {natsume + euc("、") + akutagawa, {"/" + euc("夏目") + "/" + euc("漱石"), "/" + euc("芥川") + "/" + euc("龍之介")}},
  };
  for (bool counted : {true, false}) {
    fresh_run();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.list + (counted ? ", counted" : ", not counted"));
      if (counted) {
        EXPECT_EQ(call_in_run(xnumnames, {str(c.list)}), std::to_string(c.names.size()) + "|");
      }
      for (size_t n = 0; n < c.names.size(); n++) {
        const size_t k = counted ? n : c.names.size() - 1 - n;
        const int32_t index = static_cast<int32_t>(k + 1);
        EXPECT_EQ(call_in_run(xformatname, {str(c.list), num(index), str("")}), "|");
        EXPECT_EQ(call_in_run(xformatname, {str(c.list), num(index), str("{vv}/{ff}/{ll}")}), c.names[k] + "|");
      }
    }
  }
}

// Temporaries made one after another get the same number: a list counted as
// one is not taken for the next.
TEST(FormatName, TemporaryListsOfOneNumber) {
  fresh_run();
  EXPECT_EQ(call_in_run(xnumnames, {tmp("A and B")}), "2|");
  EXPECT_EQ(call_in_run(xformatname, {tmp("C"), num(1), str("{ll}")}), "C|");
  EXPECT_EQ(call_in_run(xformatname, {tmp("C"), num(1), str("{ll}")}), "C|");
  EXPECT_EQ(call_in_run(xnumnames, {tmp("C and D and E")}), "3|");
  EXPECT_EQ(call_in_run(xformatname, {tmp("C and D and F"), num(3), str("{ll}")}), "F|");
}

// Four copies of a 1000-byte name: beyond a scratch buffer fixed at 3000
// bytes the run stops; otherwise the buffer grows.
TEST(FormatName, ResultBeyondTheScratchBuffer) {
  for (bool fixed : {true, false}) {
    if (fixed)
      fresh_run_setting("KESSARI_BUF_SIZE", "3000");
    else
      fresh_run();
    int32_t list = string_of(std::string(1000, 'x'), hclass_text);
    int32_t format = string_of("{ll}{ll}{ll}{ll}", hclass_text);
    initcommandexecution();
    zpushlitstk(list, litkind_str);
    zpushlitstk(1, litkind_int);
    zpushlitstk(format, litkind_str);
    if (fixed) {
      EXPECT_THROW(xformatname(), fatal_stop);
      EXPECT_NE(term_text().find("buffer size 3000\n(raise it with KESSARI_BUF_SIZE)\n"), std::string::npos)
          << term_text();
      continue;
    }
    xformatname();
    int32_t value;
    uint8_t kind;
    zzpoplitstk(&value, &kind);
    EXPECT_EQ(length(value), 4000);
    EXPECT_EQ(term_text(), "");
  }
}

}  // namespace
