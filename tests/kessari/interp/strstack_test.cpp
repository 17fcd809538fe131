// Concatenation, duplicate$ and swap$ over every mix of temporary and
// permanent strings: the texts come out right and the temporaries stay in
// stack order, so that popping everything (a temporary lies below them all)
// leaves the pool as the command found it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kessari/interp/builtins.h"
#include "tests/kessari/interp/interprun.h"

using namespace kessari;

namespace {

struct operand {
  bool temp;
  std::string text;
};

operand T(const char* s) { return {true, s}; }
operand P(const char* s) { return {false, s}; }

// Permanent strings are made first, then the temporary "z" that lies below
// the operands, then the operands in order.
void setup(const std::vector<operand>& ops) {
  interp_test::fresh_command();
  std::vector<int32_t> perms;
  for (const auto& o : ops) perms.push_back(o.temp ? 0 : interp_test::perm(o.text));
  interp_test::push_temp("z");
  for (size_t i = 0; i < ops.size(); i++) {
    if (ops[i].temp)
      interp_test::push_temp(ops[i].text);
    else
      zpushlitstk(perms[i], litkind_str);
  }
}

// Pops the whole stack, top first, giving the texts; the pool must be back
// where the command began.
std::vector<std::string> popall() {
  std::vector<std::string> texts;
  while (interp().litstkptr > 0) {
    int32_t value;
    uint8_t kind;
    zzpoplitstk(&value, &kind);
    texts.push_back(kind == litkind_str ? interp_test::text_of(value) : "#" + std::to_string(value));
  }
  EXPECT_EQ(pool().strptr, interp().cmdstrptr);
  EXPECT_EQ(pool().poolptr, pool().strstart[interp().cmdstrptr]);
  return texts;
}

using texts = std::vector<std::string>;

TEST(Concatenation, EveryMixOfTemporariesGivesBFollowedByA) {
  struct {
    operand b, a;
  } cases[] = {
      {T("ab"), T("cd")}, {T(""), T("cd")}, {T("ab"), T("")},  {T(""), T("")},
      {T("ab"), P("cd")}, {T(""), P("cd")}, {T("ab"), P("")},
      {P("ab"), T("cdefg")}, {P(""), T("cd")}, {P("ab"), T("")},
      {P("ab"), P("cd")}, {P(""), P("cd")}, {P("ab"), P("")},  {P(""), P("")},
  };
  for (const auto& c : cases) {
    setup({c.b, c.a});
    xconcatenate();
    std::string what = (c.b.temp ? "T" : "P") + c.b.text + "*" + (c.a.temp ? "T" : "P") + c.a.text;
    EXPECT_EQ(popall(), (texts{c.b.text + c.a.text, "z"})) << what;
    EXPECT_EQ(kessari_test::log_text(), "") << what;
  }
}

TEST(Concatenation, AWrongOperandGivesTheEmptyString) {
  interp_test::fresh_command();
  interp_test::push_temp("ab");
  zpushlitstk(3, litkind_int);
  xconcatenate();
  EXPECT_EQ(popall(), (texts{""}));
  EXPECT_EQ(kessari_test::log_text(),
            "3 is an integer literal, not a string,\nwhile executing---line 7 of file sty.bst\n");
}

TEST(Duplicate, GivesTwoDistinctCopiesInStackOrder) {
  setup({T("ab")});
  xduplicate();
  EXPECT_EQ(interp().litstack[1] == interp().litstack[2], false);
  EXPECT_EQ(popall(), (texts{"ab", "ab", "z"}));

  setup({P("ab")});
  xduplicate();
  EXPECT_EQ(interp().litstack[1], interp().litstack[2]);
  EXPECT_EQ(popall(), (texts{"ab", "ab", "z"}));

  interp_test::fresh_command();
  zpushlitstk(4, litkind_int);
  xduplicate();
  EXPECT_EQ(popall(), (texts{"#4", "#4"}));
}

TEST(Swap, ExchangesEveryMixAndRebuildsTwoTemporaries) {
  struct {
    operand b, a;
  } cases[] = {
      {T("bee"), T("a")}, {T("b"), T("ay")}, {T(""), T("a")},
      {T("b"), P("a")},   {P("b"), T("a")},  {P("b"), P("a")},
  };
  for (const auto& c : cases) {
    setup({c.b, c.a});
    xswap();
    EXPECT_EQ(popall(), (texts{c.b.text, c.a.text, "z"})) << c.b.text << " " << c.a.text;
  }
  interp_test::fresh_command();
  interp_test::push_temp("s");
  zpushlitstk(9, litkind_int);
  xswap();
  EXPECT_EQ(popall(), (texts{"s", "#9"}));
  interp_test::fresh_command();
  zpushlitstk(9, litkind_int);
  interp_test::push_temp("s");
  xswap();
  EXPECT_EQ(popall(), (texts{"#9", "s"}));
}

// Two fresh strings joined, the result duplicated and the copies swapped.
TEST(Swap, AfterConcatenationAndDuplicateLeavesTwoEqualStrings) {
  setup({T("ab"), T("cd")});
  xconcatenate();
  xduplicate();
  xswap();
  EXPECT_EQ(popall(), (texts{"abcd", "abcd", "z"}));
  checkcommandexecution();
  EXPECT_EQ(kessari_test::log_text(), "");
}

}  // namespace
