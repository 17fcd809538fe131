// The word writer: spacing, wrapping at the line width, indentation with the
// switch-label step back, and the semicolon rules.
#include "trelan/writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace trelan;

namespace {

// Collects what the writer sends to `std_stream`, starting from a fresh line.
class WriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std_stream = open_memstream(&data_, &size_);
    line_pos = 0;
    indent = 0;
    last_brace = 0;
  }
  void TearDown() override {
    std::fclose(std_stream);
    std::free(data_);
    normal();
  }
  std::string text() {
    std::fflush(std_stream);
    return std::string(data_, size_);
  }
  void words(std::initializer_list<const char*> list) {
    for (const char* w : list) my_output(w);
  }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
};

TEST_F(WriterTest, WordsAreSpacedExceptSemicolonAndBrackets) {
  words({"a", "[", "i", "]", "=", "1"});
  semicolon();
  EXPECT_EQ(text(), "a [i ]= 1 ;\n");
  EXPECT_EQ(line_pos, 0);
}

TEST_F(WriterTest, WrapsBeforeAWordEndingPastColumn78) {
  // Seven words of nine letters take 70 columns; eight more letters end at
  // exactly 78 and stay; the next word does not fit.
  for (int i = 0; i < 7; ++i) my_output("abcdefghi");
  my_output("abcdefgh");
  indent = 1;
  my_output("x");
  std::string line;
  for (int i = 0; i < 7; ++i) line += "abcdefghi ";
  EXPECT_EQ(text(), line + "abcdefgh \n  x ");
}

TEST_F(WriterTest, AnOverlongWordStandsAlone) {
  std::string longword(80, 'w');
  my_output(longword.c_str());
  my_output("y");
  EXPECT_EQ(text(), longword + " \ny ");
}

TEST_F(WriterTest, IndentsAtLineStartAndStepsBackForSwitchLabels) {
  indent = 2;
  words({"case", "1", ":"});
  new_line();
  my_output("s");
  semicolon();
  words({"default:"});
  new_line();
  words({"cases"});
  new_line();
  indent = 1;
  words({"case", "2"});
  new_line();
  EXPECT_EQ(text(), "  case 1 : \n    s ;\n  default: \n    cases \n  case 2 \n");
}

TEST_F(WriterTest, SemicolonIsDroppedAfterABraceAndWhenRepeated) {
  my_output("}");
  semicolon();
  new_line();
  my_output("x");
  semicolon();
  semicolon();
  words({"}", "y"});
  semicolon();
  EXPECT_EQ(text(), "} \nx ;\n} y ;\n");
}

TEST_F(WriterTest, SuppressedOutputWritesNothingAndKeepsTheColumn) {
  my_output("ab");
  FILE* saved = std_stream;
  std_stream = nullptr;
  my_output("lost");
  new_line();
  direct_output("lost");
  EXPECT_EQ(line_pos, 3);
  std_stream = saved;
  my_output("cd");
  EXPECT_EQ(text(), "ab cd ");
}

}  // namespace
