// What a built-in reads of the database's state must start afresh with every
// run.
#include <gtest/gtest.h>

#include <string>

#include "kessari/database/dbstate.h"
#include "kessari/interp/builtins.h"
#include "tests/kessari/interp/interprun.h"

using namespace kessari;

namespace {

// Several runs in one process (as the fuzz targets make them): preamble$
// before READ gives the empty string, not the preambles the last run read.
TEST(BuiltinPreamble, BeforeReadIsEmptyInEveryRun) {
  interp_test::fresh_command();
  db().spreamble[0] = interp_test::perm("\\newcommand{\\x}{}");
  db().spreamble[1] = interp_test::perm("%");
  db().numpreamblestrings = 2;
  xpreamble();
  int32_t s = 0;
  uint8_t kind = 0;
  zzpoplitstk(&s, &kind);
  EXPECT_EQ(interp_test::text_of(s), "\\newcommand{\\x}{}%");

  interp_test::fresh_command();
  xpreamble();
  zzpoplitstk(&s, &kind);
  EXPECT_EQ(kind, litkind_str);
  EXPECT_EQ(interp_test::text_of(s), "");
}

}  // namespace
