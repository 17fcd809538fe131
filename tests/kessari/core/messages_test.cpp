// Error accounting, the echo of an offending line, and the closing summary.
#include <gtest/gtest.h>

#include <string>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "tests/kessari/support/runstate.h"

using namespace kessari;

namespace {

// The count belongs to the worst kind so far. Two warnings give 2, the first error restarts it at
// 1, and a later warning leaves it there. The fatal mark raises the kind with the count at 1, and
// two more errors bring it to 3 without lowering the kind.
TEST(ErrorHistory, OnlyRisesAndCountsTheWorstKind) {
  kessari_test::fresh_run();
  markwarning();
  markwarning();
  EXPECT_EQ(msg().history, histwarning);
  EXPECT_EQ(msg().errcount, 2);
  markerror();
  EXPECT_EQ(msg().history, histerror);
  EXPECT_EQ(msg().errcount, 1);
  markwarning();
  EXPECT_EQ(msg().errcount, 1);
  markfatal();
  EXPECT_EQ(msg().history, histfatal);
  markerror();
  markerror();
  EXPECT_EQ(msg().history, histfatal);
  EXPECT_EQ(msg().errcount, 3);
}

TEST(BadInputLine, IsSplitAtTheScanPosition) {
  kessari_test::fresh_run();
  kessari_test::set_line("\\cite{a\tb}");
  // The seven bytes of "\cite{a" fill places 0 to 6, so the scan stands on the tab, which opens
  // the second line. Seven spaces of padding put it under the column where the first line stopped.
  buf().bufptr2 = 7;
  printbadinputline();
  // The tab is white space, shown as a space.
  EXPECT_EQ(kessari_test::log_text(), " : \\cite{a\n : " + std::string(7, ' ') + " b}\n");
  EXPECT_EQ(kessari_test::term_text(), kessari_test::log_text());
  // Printing the line marks the error itself; callers need no markerror of their own.
  EXPECT_EQ(msg().history, histerror);
  EXPECT_EQ(msg().errcount, 1);
}

TEST(BadInputLine, OnlyWhiteSpaceBeforeTheErrorPointsAtThePreviousLine) {
  struct {
    int32_t pos;
    const char* text;
  } cases[] = {
      {0, " : \n :   x\n(Error may have been on previous line)\n"},
      {2, " :   \n :   x\n(Error may have been on previous line)\n"},
      {3, " :   x\n :    \n"},
  };
  // At 0 nothing precedes the scan and at 2 only a space and a tab, so the note appears; at 3 the
  // "x" has been passed and it does not.
  for (const auto& c : cases) {
    kessari_test::fresh_run();
    kessari_test::set_line(" \tx");
    buf().bufptr2 = c.pos;
    printbadinputline();
    EXPECT_EQ(kessari_test::log_text(), c.text) << c.pos;
  }
}

TEST(ClosingSummary, NamesTheWorstKindAndItsCount) {
  struct {
    uint8_t hist;
    int32_t count;
    const char* text;
  } cases[] = {
      {histclean, 0, ""},
      {histwarning, 1, "(There was 1 warning)\n"},
      {histwarning, 3, "(There were 3 warnings)\n"},
      {histerror, 1, "(There was 1 error message)\n"},
      {histerror, 12, "(There were 12 error messages)\n"},
      {histfatal, 4, "(That was a fatal error)\n"},
  };
  for (const auto& c : cases) {
    kessari_test::fresh_run();
    // Set after the fresh run, which would otherwise clear them. A fatal history ignores the
    // count, so 4 never shows.
    msg().history = c.hist;
    msg().errcount = c.count;
    printsummary();
    EXPECT_EQ(kessari_test::log_text(), c.text);
    EXPECT_EQ(kessari_test::term_text(), c.text);
  }
}

TEST(FatalStops, PrintTheirTextsAndThrow) {
  kessari_test::fresh_run();
  EXPECT_THROW(confusionstop("Cite hash error"), fatal_stop);
  EXPECT_EQ(kessari_test::log_text(),
            "Cite hash error---this can't happen\n*Please notify the Cortel maintainer*\n");
  EXPECT_EQ(msg().history, histfatal);
  // Starting again drops the first stop's text, so the next comparison sees one message alone.
  kessari_test::fresh_run();
  // The number follows the text directly, so the caller supplies the space between them.
  EXPECT_THROW(overflowstop("literal-stack size ", 100), fatal_stop);
  EXPECT_EQ(kessari_test::term_text(), "Sorry---you've exceeded Cortel's literal-stack size 100\n");
}

}  // namespace
