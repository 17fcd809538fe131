// The string pool and hash table: start-up numbering, classes sharing one
// string, a full table, and integers written as text.
#include <gtest/gtest.h>

#include <string>

#include "kessari/core/pool.h"
#include "kessari/style/stylestate.h"
#include "tests/kessari/support/runstate.h"

using namespace kessari;

namespace {

std::string text_of(int32_t s) {
  return std::string(reinterpret_cast<const char*>(strpool + strstart[s]), static_cast<size_t>(length(s)));
}


TEST(Predefined, StringsAreNumberedInTableOrder) {
  kessari_test::fresh_run();
  EXPECT_EQ(strptr, 82);
  EXPECT_EQ(text_of(1), ".aux");
  EXPECT_EQ(text_of(81), "global.max$");
  EXPECT_EQ(sauxextension, 1);
  EXPECT_EQ(sbibextension, 5);
  EXPECT_EQ(text_of(sbstarea), "zelinputs:");
  EXPECT_EQ(text_of(hashstr[bltinloc[37]]), "is.kanji.str$");
  EXPECT_EQ(text_of(hashstr[bequals]), "=");
  EXPECT_EQ(bdefault, bskip);
  EXPECT_EQ(numfields, 1);
  EXPECT_EQ(numpredefinedfields, 1);
  EXPECT_EQ(numentstrs, 1);
}
}  // namespace
