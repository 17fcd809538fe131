// The options as the run sees them: the value of min-crossrefs after "=" or
// in the next argument, terse, and the file argument left behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kessari/core/driver.h"
#include "tests/kessari/support/runstate.h"
#include "quarrow/quarrow.h"
#include "runtime/runtime.h"

using namespace kessari;

namespace {

TEST(RunOptions, ValuesAndTheFileArgument) {
  struct {
    std::vector<std::string> words;
    int32_t crossrefs;
    bool verbose;
  } cases[] = {
      {{"kessari", "doc"}, 2, true},
      {{"kessari", "-min-crossrefs", "3", "doc"}, 3, true},
      {{"kessari", "--min-crossrefs=7", "doc"}, 7, true},
      {{"kessari", "doc", "-terse"}, 2, false},
      {{"kessari", "--terse", "-min-crossrefs=0", "doc"}, 0, false},
  };
  for (auto& c : cases) {
    kessari_test::fresh_run();
    std::vector<char*> words;
    for (auto& w : c.words) words.push_back(w.data());
    words.push_back(nullptr);
    argc = static_cast<int>(c.words.size());
    argv = words.data();
    parsearguments();
    EXPECT_EQ(driver().mincrossrefs, c.crossrefs) << c.words[1];
    EXPECT_EQ(driver().verbose, c.verbose) << c.words[1];
    ASSERT_EQ(quarrow::next_argument, argc - 1) << c.words[1];
    EXPECT_STREQ(argv[quarrow::next_argument], "doc");
  }
}

}  // namespace
