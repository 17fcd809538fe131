// The symbol table: hashing, shadowing and the routine scope, the generated
// names, and the stops when the table or its name space is full.
#include "trelan/symtab.h"

#include <gtest/gtest.h>

#include "trelan/tokens.h"

using namespace trelan;

namespace {

class SymtabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sym_capacity = default_sym_capacity;
    string_capacity = default_string_capacity;
    init_symtab();
  }
  static int add(const char* name, int kind) {
    int i = add_to_table(name);
    sym_table[i].kind = kind;
    return i;
  }
};

TEST_F(SymtabTest, HashFoldsBytesModulo101) {
  EXPECT_EQ(hash(""), 0);
  EXPECT_EQ(hash("a"), 97);
  EXPECT_EQ(hash("ab"), (98 + 2 * 97) % 101);
  EXPECT_EQ(hash("AD"), 97);  // shares the chain of "a"
}

TEST_F(SymtabTest, NewEntryHasItsStartingFields) {
  int i = add("x", var_id_tok);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(next_sym_free, 0);
  EXPECT_EQ(sym_table[i].val, 271828);
  EXPECT_EQ(sym_table[i].ref_param, 0);
  EXPECT_EQ(sym_table[i].indirect, 0);
  EXPECT_STREQ(sym_table[i].id, "x");
  EXPECT_EQ(next_string_free, 2);
}

TEST_F(SymtabTest, LocalsHideGlobalsUntilTheRoutineEnds) {
  int global_a = add("a", type_id_tok);
  add("b", var_id_tok);
  mark();
  add("AD", var_id_tok);  // same chain as "a"
  int local_a = add("a", var_id_tok);
  EXPECT_EQ(search_table("a"), local_a);
  EXPECT_GE(search_table("AD"), 0);

  remove_locals();
  EXPECT_EQ(search_table("a"), global_a);
  EXPECT_EQ(sym_table[search_table("a")].kind, type_id_tok);
  EXPECT_EQ(search_table("AD"), -1);
  EXPECT_EQ(search_table("b"), 1);
  EXPECT_EQ(next_sym_free, 1);

  // The locals' entries and name space are used again.
  int c = add("c", var_id_tok);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(sym_table[c].id, strings + 4);
}

TEST_F(SymtabTest, GeneratedNamesCarryIntoTheFourthLetter) {
  EXPECT_STREQ(next_temp, "zzzaa");
  find_next_temp();
  EXPECT_STREQ(next_temp, "zzzab");
  for (int i = 0; i < 24; ++i) find_next_temp();
  EXPECT_STREQ(next_temp, "zzzaz");
  find_next_temp();
  EXPECT_STREQ(next_temp, "zzzba");
}

TEST_F(SymtabTest, AFullTableStopsTheRun) {
  sym_capacity = 2;
  init_symtab();
  add("a", var_id_tok);
  add("b", var_id_tok);
  EXPECT_EXIT(add_to_table("c"), ::testing::ExitedWithCode(1), "trelan: Symbol table full");
}

TEST_F(SymtabTest, AFullNameSpaceStopsTheRun) {
  string_capacity = 5;
  init_symtab();
  add("ab", var_id_tok);
  add("c", var_id_tok);  // fills the five bytes exactly
  EXPECT_EXIT(add_to_table("d"), ::testing::ExitedWithCode(1), "trelan: Symbol name space full");
}

}  // namespace
