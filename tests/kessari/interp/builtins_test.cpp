// The executor table of the built-ins must stand in the order of the numbers
// the names were entered under at start.
#include <gtest/gtest.h>

#include <string>

#include "kessari/interp/builtins.h"
#include "tests/kessari/interp/interprun.h"

using namespace kessari;

namespace {

TEST(BuiltinTable, FollowsTheNumbersOfTheStartUpNames) {
  kessari_test::fresh_run();
  for (int32_t n = 0; n < numbuiltins; n++)
    EXPECT_EQ(interp_test::text_of(hashstr[bltinloc[n]]), builtinname(n)) << n;
}

}  // namespace
