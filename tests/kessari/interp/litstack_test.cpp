// The literal stack: its limit, the empty pop, the release of temporaries in
// stack order, the end-of-run check, and the reports of literals of the
// wrong kind, with and without the entry being processed.
#include <gtest/gtest.h>

#include <string>

#include "kessari/database/dbstate.h"
#include "tests/kessari/interp/interprun.h"

using namespace kessari;
using interp_test::fatal;

namespace {

// The tests fill the literal stack directly or through push_temp, then compare the exact log,
// which ends in this frame when an ordinary error is reported. Popping a temporary string also
// shortens the string pool, so stack and pool must shrink together, and checkcommandexecution
// verifies at the end that both are back where the command began. Broken rules of that sort throw
// fatal_stop, which fatal turns into true.
const std::string frame = "while executing---line 7 of file sty.bst\n";

TEST(LiteralStack, HoldsAHundredEntriesAndStopsAtTheNextWhenItsSizeIsSet) {
  interp_test::fresh_command("KESSARI_LIT_STACK", "100");
  for (int i = 0; i < 100; i++) zpushlitstk(i, litkind_int);
  EXPECT_EQ(interp().litstkptr, 100);
  // The lambda captures nothing because fatal takes a plain function pointer.
  EXPECT_TRUE(fatal([] { zpushlitstk(0, litkind_int); }));
  EXPECT_EQ(kessari_test::log_text(),
            "Sorry---you've exceeded Cortel's literal-stack size 100\n(raise it with KESSARI_LIT_STACK)\n");
}

TEST(LiteralStack, GrowsKeepingItsEntries) {
  interp_test::fresh_command();
  // The 101st push doubles the size from 100 to 200 and the 201st to 400. Alternating kinds show
  // whether each kind stays with its value, and neither kind is a string, so popping leaves the
  // pool alone.
  for (int i = 0; i < 250; i++) zpushlitstk(i, i % 2 ? litkind_int : litkind_fn);
  EXPECT_EQ(interp().litstksize, 400);
  for (int i = 249; i >= 0; i--) {
    int32_t value;
    uint8_t kind;
    zzpoplitstk(&value, &kind);
    ASSERT_EQ(value, i);
    ASSERT_EQ(kind, i % 2 ? litkind_int : litkind_fn);
  }
  EXPECT_EQ(kessari_test::log_text(),
            "Reallocated lit_stack (elt_size=4) to 200 items from 100.\n"
            "Reallocated lit_stack (elt_size=4) to 400 items from 200.\n");
}

TEST(LiteralStack, AnEmptyPopIsReportedWithTheEntryOnlyInsideIterations) {
  interp_test::fresh_command();
  int32_t value = 42;
  uint8_t kind = litkind_int;
  zzpoplitstk(&value, &kind);
  EXPECT_EQ(kind, litkind_empty);
  // An empty pop changes the kind only; a caller must test it before using the value, which is
  // still the old one.
  EXPECT_EQ(value, 42);
  EXPECT_EQ(kessari_test::log_text(), "You can't pop an empty literal stack\n" + frame);
  EXPECT_EQ(kessari_test::term_text(), kessari_test::log_text());
  EXPECT_EQ(msg().history, histerror);

  interp_test::fresh_command();
  aux().citelist[3] = kessari_test::string_of("Vale84", hclass_cite);
  aux().citeptr = 3;
  // citeptr alone doesn't add the entry's key to the report; this flag does.
  interp().messwithentries = true;
  zzpoplitstk(&value, &kind);
  EXPECT_EQ(kessari_test::log_text(), "You can't pop an empty literal stack for entry Vale84\n" + frame);
}

TEST(LiteralStack, PoppedTemporariesGiveTheirPoolSpaceBack) {
  interp_test::fresh_command();
  int32_t before = pool().strptr;
  int32_t poolbefore = pool().poolptr;
  interp_test::push_temp("one");
  interp_test::push_temp("two");
  int32_t value;
  uint8_t kind;
  zzpoplitstk(&value, &kind);
  // Popping moves the pool's end back but doesn't erase the bytes, so the text lasts until the
  // next string is made.
  EXPECT_EQ(interp_test::text_of(value), "two");  // still readable
  zzpoplitstk(&value, &kind);
  EXPECT_EQ(interp_test::text_of(value), "one");
  EXPECT_EQ(pool().strptr, before);
  EXPECT_EQ(pool().poolptr, poolbefore);
  checkcommandexecution();
  EXPECT_EQ(kessari_test::log_text(), "");
}

TEST(LiteralStack, TemporariesOutOfOrderOrLeftOverAreFatal) {
  interp_test::fresh_command();
  interp_test::push_temp("older");
  interp_test::push_temp("newer");
  // The top of the stack is now "older" while the newest string in the pool is "newer". Releasing
  // a temporary is possible only from the pool's end, so the pop stops the run.
  std::swap(interp().litstack[0], interp().litstack[1]);
  EXPECT_TRUE(fatal([] {
    int32_t value;
    uint8_t kind;
    zzpoplitstk(&value, &kind);
  }));
  EXPECT_EQ(kessari_test::log_text(),
            "Nontop top of string stack---this can't happen\n*Please notify the Cortel maintainer*\n");

  interp_test::fresh_command();
  // The literal stack is empty here, but strptr has passed cmdstrptr, and the check treats that as
  // an internal error.
  makestring();  // a temporary string that was never pushed
  EXPECT_TRUE(fatal(checkcommandexecution));
  EXPECT_EQ(kessari_test::log_text(),
            "Nonempty empty string stack---this can't happen\n*Please notify the Cortel maintainer*\n");
}

TEST(LiteralStack, TheScratchTextStopsTheRunPastItsSetSize) {
  interp_test::fresh_command("KESSARI_BUF_SIZE", "3000");
  int32_t half = kessari_test::string_of(std::string(1500, 'h'), hclass_text);
  interp().exbuflength = 0;
  zaddbufpool(half);
  // Two halves of 1500 fill the 3000 bytes exactly, which is allowed; the single byte added next
  // is the first that doesn't fit.
  zaddbufpool(half);
  EXPECT_EQ(interp().exbuflength, 3000);
  EXPECT_TRUE(fatal([] { zaddbufpool(kessari_test::string_of("h", hclass_text)); }));
  EXPECT_EQ(kessari_test::log_text(),
            "Sorry---you've exceeded Cortel's buffer size 3000\n(raise it with KESSARI_BUF_SIZE)\n");

  interp_test::fresh_command();  // the size not set: the buffers grow
  half = kessari_test::string_of(std::string(1500, 'h'), hclass_text);
  interp().exbuflength = 0;
  for (int i = 0; i < 3; i++) zaddbufpool(half);
  EXPECT_EQ(interp().exbuflength, 4500);
  // The whole text is compared because growing must carry over the bytes already collected.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf().exbuf), 4500), std::string(4500, 'h'));
}

TEST(LiteralStack, WhatARunLeavesIsPrintedTopFirstAndReported) {
  interp_test::fresh_command();
  int32_t title = kessari_test::string_of("title", hclass_stylefn);
  // Makes "title" permanent, so that the only temporary is "text", which lies on top and is
  // released as the stack is emptied.
  interp().cmdstrptr = pool().strptr;
  zpushlitstk(5, litkind_int);
  zpushlitstk(pool().bltinloc[bi_skip], litkind_fn);
  zpushlitstk(title, litkind_missing);
  interp_test::push_temp("text");
  // Unlike a leftover string, a leftover literal is an ordinary error: the entries are printed by
  // kind, a function or missing field by its name, and the run goes on with an empty stack.
  checkcommandexecution();
  EXPECT_EQ(kessari_test::log_text(),
            "ptr=4, stack=\ntext\ntitle\nskip$\n5\n---the literal stack isn't empty\n" + frame);
  EXPECT_EQ(interp().litstkptr, 0);
  EXPECT_EQ(msg().history, histerror);
}

TEST(LiteralStack, WrongKindReportsNameTheLiteralAndWhatItIsNot) {
  struct {
    const char* text;  // of the string or the missing field's name
    int32_t value;
    uint8_t kind, wanted;
    std::string report;
  } cases[] = {
      {nullptr, -5, litkind_int, litkind_str, "-5 is an integer literal, not a string,\n"},
      {"ab", 0, litkind_str, litkind_fn, "\"ab\" is a string literal, not a function,\n"},
      {nullptr, 0, litkind_fn, litkind_int, "`skip$' is a function literal, not an integer,\n"},
      {"title", 0, litkind_missing, litkind_str, "`title' is a missing field, not a string,\n"},
  };
  for (const auto& c : cases) {
    interp_test::fresh_command();
    // The value's meaning follows the kind: a string number for strings and missing fields, a hash
    // location for functions, the number itself for integers.
    int32_t value = c.text ? kessari_test::string_of(c.text, hclass_text)
                           : c.kind == litkind_fn ? pool().bltinloc[bi_skip] : c.value;
    zprintwrongstklit(value, c.kind, c.wanted);
    EXPECT_EQ(kessari_test::log_text(), c.report + frame);
  }
  interp_test::fresh_command();
  zprintwrongstklit(0, litkind_empty, litkind_int);  // the empty pop was reported already
  EXPECT_EQ(kessari_test::log_text(), "");
  EXPECT_EQ(msg().history, histclean);
}

TEST(LiteralStack, PrintingAnEmptyOrUnknownKindIsFatal) {
  interp_test::fresh_command();
  EXPECT_TRUE(fatal([] { zprintlit(0, litkind_empty); }));
  // Searching backwards from position 0 can match only at the start, so just the first line of the
  // log is compared.
  EXPECT_EQ(kessari_test::log_text().rfind("Illegal literal type---this can't happen\n", 0), 0u);
  interp_test::fresh_command();
  EXPECT_TRUE(fatal([] { zprintstklit(0, 9); }));
  EXPECT_EQ(kessari_test::log_text().rfind("Unknown literal type---this can't happen\n", 0), 0u);
}

}  // namespace
