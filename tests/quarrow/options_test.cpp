// Long options: one or two dashes, values after "=" or in the next
// argument, prefixes, unknown options, and arguments moved behind options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quarrow/quarrow.h"

namespace {

int terse = 0;
// The fields are the name, whether a value is taken, the variable to set and the number to store
// there. With a null variable the option is reported by its index only.
const quarrow::longoption table[] = {
    {"terse", false, &terse, 1},
    {"min-crossrefs", true, nullptr, 0},
    {"help", false, nullptr, 0},
    {"version", false, nullptr, 0},
};

// Parses WORDS; returns "name=value" for each option, "?" for an unknown
// one, then "|" and the remaining arguments.
std::string parse(std::vector<std::string> words) {
  std::vector<char*> argv;
  // The pointers lead into `words`, which is a by-value parameter and so lives until the result is
  // built. The parser may reorder `argv` without touching the caller's list.
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(words.size());
  // The parser keeps its position between calls, so each parse has to start from a reset.
  quarrow::reset_options();
  terse = 0;
  std::string out;
  for (;;) {
    // The 4 is the number of table entries and must change with the table.
    int i = quarrow::getopt_long(argc, argv.data(), table, 4);
    if (i == quarrow::end_of_options) break;
    if (i == quarrow::unknown_option) {
      out += "? ";
      continue;
    }
    out += table[i].name;
    if (quarrow::optarg_value) out += std::string("=") + quarrow::optarg_value;
    out += " ";
  }
  out += "|";
  // Once the options are done, `next_argument` is the index of the first plain argument, those
  // found earlier having been moved behind the options.
  for (int k = quarrow::next_argument; k < argc; ++k) out += std::string(" ") + argv[k];
  return out;
}

TEST(LongOptions, Forms) {
  EXPECT_EQ(parse({"k", "-terse", "doc"}), "terse | doc");
  EXPECT_EQ(parse({"k", "--terse", "doc"}), "terse | doc");
  EXPECT_EQ(parse({"k", "-min-crossrefs=3", "doc"}), "min-crossrefs=3 | doc");
  EXPECT_EQ(parse({"k", "--min-crossrefs", "4", "doc"}), "min-crossrefs=4 | doc");
  // `-ter` is accepted because no other name in the table begins that way.
  EXPECT_EQ(parse({"k", "doc", "-ter"}), "terse | doc");
  EXPECT_EQ(parse({"k", "a", "-terse", "b"}), "terse | a b");
  // A double dash is consumed and ends the options, whereas a lone dash is a plain argument.
  EXPECT_EQ(parse({"k", "--", "-terse"}), "| -terse");
  EXPECT_EQ(parse({"k", "-"}), "| -");
}

TEST(LongOptions, Errors) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(parse({"k", "-bogus", "doc"}), "? | doc");
  EXPECT_EQ(parse({"k", "-min-crossrefs"}), "? |");
  EXPECT_EQ(parse({"k", "-terse=1"}), "? |");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("unrecognized option '-bogus'"), std::string::npos) << err;
  EXPECT_NE(err.find("requires an argument"), std::string::npos) << err;
}

TEST(LongOptions, FlagIsSet) {
  parse({"k", "-terse"});
  EXPECT_EQ(terse, 1);
}

}  // namespace
