// What the style reader leaves in the tables: the classes and values of the
// declared names and macros, and the compiled bodies in `wizfunctions`.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/style/bstcommands.h"
#include "kessari/style/fndef.h"
#include "kessari/style/stylestate.h"
#include "kessari/japanese/kessariextra.h"
#include "tests/kessari/support/runstate.h"

using namespace kessari;

namespace {

// Runs the style pass over TEXT as the driver does.
void runstyle(const std::string& text) {
  // A fresh run comes first because each later line writes into the tables and buffers reached
  // through `aux()`, `driver()`, `style()` and `buf()`, which must belong to the run under test.
  kessari_test::fresh_run();
  aux().bststr = kessari_test::string_of("test", hclass_stylefile);
  FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  // Writing left the file position at the end, so without the rewind the reader would meet end of
  // file at once.
  std::rewind(f);
  driver().bstfile.reset(new kstream);
  driver().bstfile->file = f;
  set_stream_code(driver().bstfile.get(), kanji().kanji_file_code);
  style().bstlinenum = 0;
  buf().last = 0;
  // With the scan position equal to the line end no text is pending in the buffer, so the first
  // `eatbstwhitespace` has to take its line from the file.
  buf().bufptr2 = buf().last;
  // The pass can end in two ways, a false return at the end of the input or a thrown
  // `style_pass_end`. Both count as a normal end here, so a test sees a broken style only through
  // the tables.
  try {
    while (eatbstwhitespace()) getbstcommandandprocess();
  } catch (const style_pass_end&) {
  }
  driver().bstfile.reset();
}

// The location of TEXT in hash class ILK, or 0 when it is absent.
int32_t find(const char* text, uint8_t ilk) {
  const int32_t len = static_cast<int32_t>(std::strlen(text));
  // The text is copied without a closing zero, since the lookup goes by `len`. The final `false`
  // asks for a lookup that enters nothing, so probing for a name can't create it.
  std::memcpy(buf().exbuf, text, static_cast<size_t>(len));
  const int32_t loc = zstrlookup(buf().exbuf, 0, len, ilk, false);
  return pool().hashfound ? loc : 0;
}

// The name is looked up as given, without folding its case; the tests therefore ask for `g2` where
// the style says `G2`.
int32_t fn(const char* name) { return find(name, hclass_stylefn); }

// The items of the body bound to LOC, up to its end item.
std::vector<int32_t> body(int32_t loc) {
  std::vector<int32_t> items;
  // For a function with a body, `hashvalue` is the index of its first item in `wizfunctions`. The
  // end item is kept in the result, so an empty body comes back as one item, not none. LOC must
  // name such a function, for the scan stops at nothing but `bodyend()`.
  for (int32_t i = pool().hashvalue[loc];; ++i) {
    items.push_back(style().wizfunctions[i]);
    if (style().wizfunctions[i] == bodyend()) return items;
  }
}

TEST(StyleDeclarations, ClassesValuesAndCounters) {
  runstyle(
      "ENTRY {a B} {i} {s1 s2}\n"
      "INTEGERS {n}\n"
      "STRINGS {g1 G2}\n"
      "MACRO {Jan} {\"January\"}\n"
      "MACRO {feb} {February}\n");
  // Values are numbered from 0 within each class. `crossref` and `sort.key$` are not declared in
  // the text, yet they hold number 0 of their classes, which is why `a` and `s1` begin at 1 while
  // `i`, `n` and `g1` get 0.
  struct { const char* name; uint8_t cls; int32_t value; } want[] = {
      {"crossref", fclass_field, 0},    {"a", fclass_field, 1},       {"b", fclass_field, 2},
      {"i", fclass_intentryvar, 0},     {"sort.key$", fclass_strentryvar, 0},
      {"s1", fclass_strentryvar, 1},    {"s2", fclass_strentryvar, 2},
      {"n", fclass_intglobalvar, 0},    {"g1", fclass_strglobalvar, 0},
      {"g2", fclass_strglobalvar, 1},
  };
  for (const auto& w : want) {
    SCOPED_TRACE(w.name);
    const int32_t loc = fn(w.name);
    ASSERT_NE(loc, 0);
    EXPECT_EQ(pool().fnclass[loc], w.cls);
    EXPECT_EQ(pool().hashvalue[loc], w.value);
  }
  // Each counter is one above the highest number in its class: the fields `crossref`, `a`, `b`
  // give 3, and the entry strings `sort.key$`, `s1`, `s2` give 3.
  EXPECT_EQ(style().numfields, 3);
  EXPECT_EQ(style().numentints, 1);
  EXPECT_EQ(style().numentstrs, 3);
  EXPECT_EQ(style().numglbstrs, 2);

  // A macro stands for its text; one whose text failed stands for its name.
  const int32_t jan = find("jan", hclass_macro), text = find("January", hclass_text);
  ASSERT_NE(jan, 0);
  ASSERT_NE(text, 0);
  // The value of a macro is a string number, not a hash location, so it is compared with `hashstr`
  // of the text.
  EXPECT_EQ(pool().hashvalue[jan], pool().hashstr[text]);
  EXPECT_EQ(pool().fnclass[text], fclass_strliteral);
  const int32_t feb = find("feb", hclass_macro);
  ASSERT_NE(feb, 0);
  EXPECT_EQ(pool().hashvalue[feb], pool().hashstr[feb]);
}

TEST(FunctionCompiler, NestedBodyLiesBeforeTheBodyThatNamesIt) {
  // The bodies fill `wizfunctions` in this order: `g` takes slot 0, the inner braces (entered as
  // `'0`) slots 1 to 3, `f` slots 4 to 10 and `k` slots 11 to 13. The inner body is complete
  // before `f` is stored, so `f` starts at 4 though its opening brace came first.
  runstyle(
      "FUNCTION {g} {}\n"
      "FUNCTION {f} { #1 'g { \"x\" write$ } if$ }\n"
      "FUNCTION {k} {'G}\n");
  const int32_t g = fn("g"), f = fn("f"), impl = fn("'0");
  const int32_t one = find("1", hclass_integer), x = find("x", hclass_text);
  for (int32_t loc : {g, f, impl, one, x}) ASSERT_NE(loc, 0);
  EXPECT_EQ(pool().hashvalue[g], 0);
  EXPECT_EQ(pool().hashvalue[impl], 1);
  EXPECT_EQ(pool().hashvalue[f], 4);
  EXPECT_EQ(body(g), std::vector<int32_t>{bodyend()});
  EXPECT_EQ(body(impl), (std::vector<int32_t>{x, pool().bltinloc[bi_write], bodyend()}));
  EXPECT_EQ(body(f), (std::vector<int32_t>{one, quotemarker, g, quotemarker, impl, pool().bltinloc[bi_if], bodyend()}));
  // A quoted name ends at the brace that closes the body.
  EXPECT_EQ(body(fn("k")), (std::vector<int32_t>{quotemarker, g, bodyend()}));
  // The pointer stands at the next unused slot: 1 + 3 + 7 + 3 items, end items included, make 14.
  EXPECT_EQ(style().wizdefptr, 14);
  EXPECT_EQ(pool().fnclass[impl], fclass_wizard);
  EXPECT_EQ(pool().fnclass[one], fclass_intliteral);
  EXPECT_EQ(pool().hashvalue[one], 1);
  EXPECT_EQ(pool().fnclass[x], fclass_strliteral);
}

TEST(FunctionCompiler, IntegerLiteralsAreKeptAsWritten) {
  runstyle("FUNCTION {h} { #-5 #5 #05 #5 }\n");
  const int32_t m5 = find("-5", hclass_integer), p5 = find("5", hclass_integer),
                z5 = find("05", hclass_integer);
  for (int32_t loc : {m5, p5, z5}) ASSERT_NE(loc, 0);
  // Literals are entered by their spelling without the `#`, so `5` and `05` are two entries with
  // one value, while the second `#5` finds the entry of the first.
  EXPECT_NE(p5, z5);
  EXPECT_EQ(pool().hashvalue[m5], -5);
  EXPECT_EQ(pool().hashvalue[p5], 5);
  EXPECT_EQ(pool().hashvalue[z5], 5);
  EXPECT_EQ(body(fn("h")), (std::vector<int32_t>{m5, p5, z5, p5, bodyend()}));
}

TEST(FunctionCompiler, ImplicitFunctionsAreNumberedThroughTheRun) {
  runstyle(
      "FUNCTION {a} { { skip$ } }\n"
      "FUNCTION {b} { { pop$ } }\n");
  const int32_t first = fn("'0"), second = fn("'1");
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);
  // The counter is also the next number to give out. Were it restarted for each FUNCTION, the
  // inner body of `b` would be entered as `'0` again and clash with that of `a`.
  EXPECT_EQ(style().implfnnum, 2);
  EXPECT_EQ(body(first), (std::vector<int32_t>{pool().bltinloc[bi_skip], bodyend()}));
  EXPECT_EQ(body(second), (std::vector<int32_t>{pool().bltinloc[bi_pop], bodyend()}));
  EXPECT_EQ(body(fn("b")), (std::vector<int32_t>{quotemarker, second, bodyend()}));
}

// A FUNCTION that fails after declaring its name leaves an empty body, never
// a pointer into another function's body; also when it fails before any
// body exists.
TEST(FunctionCompiler, FailedFunctionRunsNothing) {
  runstyle(
      "FUNCTION {early} oops\n"
      "\n"
      "FUNCTION {a} { skip$ skip$ }\n"
      "FUNCTION {late} x\n"
      "\n"
      "FUNCTION {b} { pop$ }\n");
  for (const char* name : {"early", "late"}) {
    SCOPED_TRACE(name);
    const int32_t loc = fn(name);
    ASSERT_NE(loc, 0);
    EXPECT_EQ(pool().fnclass[loc], fclass_wizard);
    EXPECT_EQ(body(loc), std::vector<int32_t>{bodyend()});
  }
  EXPECT_EQ(body(fn("a")), (std::vector<int32_t>{pool().bltinloc[bi_skip], pool().bltinloc[bi_skip], bodyend()}));
  // Only the good functions take up slots: `a` uses 3 and `b` uses 2, which makes 5 with nothing
  // added for `early` or `late`.
  EXPECT_EQ(style().wizdefptr, 5);
}

TEST(FunctionCompiler, DefaultTypeReplacesTheDefaultFunction) {
  runstyle("FUNCTION {other} {}\n");
  EXPECT_EQ(pool().bdefault, pool().bltinloc[bi_skip]);
  // This call starts a new run, so the first result had to be checked before it. The mixed case of
  // the name shows that it is recognised after folding.
  runstyle("FUNCTION {Default.Type} {}\n");
  EXPECT_EQ(pool().bdefault, fn("default.type"));
}

}  // namespace
