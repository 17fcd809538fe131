// Assignment to each class of variable and reading the value back: the size
// limits of string entry variables and string globals (cut with a warning,
// never inside a two-byte character), the end byte 127 of an entry string,
// and what can't be assigned.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kessari/database/dbstate.h"
#include "kessari/interp/builtins.h"
#include "tests/kessari/interp/interprun.h"

using namespace kessari;

namespace {

// Each test puts a value and then a variable's hash location on the literal stack, the latter as a
// function literal, and xgets takes both off and stores the value. To read back, zexecutefn on the
// same location pushes what the variable holds and zzpoplitstk removes it. Stack, string pool and
// log are global state, so each case begins with a fresh command.
const std::string kanji = "\xA4\xA2";

std::string repeated(const std::string& s, int n) {
  std::string r;
  for (int k = 0; k < n; k++) r += s;
  return r;
}

// What VALUE means depends on CLS: for an integer global it is the integer itself, for the other
// variable classes the variable's number. Moving cmdstrptr up makes the new name count as
// permanent, so call this only while no temporary string exists.
int32_t location(const std::string& name, uint8_t cls, int32_t value) {
  int32_t loc = zstrlookup(reinterpret_cast<const uint8_t*>(name.data()), 0,
                           static_cast<int32_t>(name.size()), hclass_stylefn, true);
  pool().fnclass[loc] = cls;
  pool().hashvalue[loc] = value;
  interp().cmdstrptr = pool().strptr;
  return loc;
}

// Citation 0 of one, with the empty sort key, inside an iteration.
void oneentry() {
  interp_test::fresh_command();
  aux().citelist[0] = kessari_test::string_of("Key1", hclass_cite);
  // The key was made after fresh_command set up the command, so without this it would count as a
  // leftover temporary.
  interp().cmdstrptr = pool().strptr;
  aux().numcites = 1;
  aux().citeptr = 0;
  db().entstrset[0] = 0;
  // fresh_command clears this flag, so it is set afterwards. It both permits access to entry
  // variables and makes reports name the entry.
  interp().messwithentries = true;
}

int32_t sortkeyloc() { return location("sort.key$", fclass_strentryvar, pool().sortkeynum); }

// Assigns TEXT (a temporary) to the variable at LOC, then pushes the
// variable and gives its text.
std::string assignandread(int32_t loc, const std::string& text) {
  interp_test::push_temp(text);
  zpushlitstk(loc, litkind_fn);
  xgets();
  zexecutefn(loc);
  int32_t value;
  uint8_t kind;
  zzpoplitstk(&value, &kind);
  // Both the assigned temporary and any made by reading must be gone by now. The popped text can
  // still be read because its bytes stay in the pool until another string is made.
  EXPECT_EQ(pool().strptr, interp().cmdstrptr);
  return interp_test::text_of(value);
}

TEST(Assignment, StringEntryVariablesKeepAtMost250BytesAndNoHalfCharacter) {
  // For example, 249 one-byte characters and a two-byte one make 251 bytes; a cut at 250 would
  // keep half of the last character, so 249 remain. With 248 in front, the pair ends exactly at
  // 250 and stays.
  struct {
    std::string value, stored;
  } cases[] = {
      {std::string(250, 'a'), std::string(250, 'a')},
      {std::string(251, 'a'), std::string(250, 'a')},
      {std::string(249, 'a') + kanji, std::string(249, 'a')},
      {std::string(248, 'a') + kanji + "b", std::string(248, 'a') + kanji},
      {"ab\x7F" "cd", "ab"},
      // only two-byte characters after one byte: the limit falls inside one
      {"a" + repeated(kanji, 125), "a" + repeated(kanji, 124)},
  };
  for (const auto& c : cases) {
    oneentry();
    EXPECT_EQ(assignandread(sortkeyloc(), c.value), c.stored) << c.value.size();
    // Only length brings the warning: the value with byte 127 has five bytes and loses its end
    // silently.
    bool warned = c.value.size() > 250;
    EXPECT_EQ(kessari_test::log_text(),
              warned ? "Warning--you've exceeded 250, the entry-string-size, for entry Key1\n"
                       "while executing--line 7 of file sty.bst\n"
                       "*Please notify the bibstyle designer*\n"
                     : "");
    EXPECT_EQ(msg().history, warned ? histwarning : histclean);
  }
}

// Two citations, two string entry variables: each slot holds what was
// assigned to it; a slot never assigned reads empty, whatever its bytes.
TEST(Assignment, EntryStringSlotsAreTheirOwn) {
  oneentry();
  aux().numcites = 2;
  style().numentstrs = 2;
  // Two citations with two variables take four slots of 251 bytes, 250 for text and one for the
  // end byte. The filling holds no end byte, so an unassigned slot can't read empty by chance.
  std::memset(db().entrystrs, 'x', 4 * 251);
  const int32_t label = location("label", fclass_strentryvar, 1);
  aux().citeptr = 1;
  EXPECT_EQ(assignandread(label, "second"), "second");
  aux().citeptr = 0;
  EXPECT_EQ(assignandread(sortkeyloc(), "first"), "first");
  zexecutefn(label);
  int32_t value;
  uint8_t kind;
  zzpoplitstk(&value, &kind);
  EXPECT_EQ(interp_test::text_of(value), "");
  aux().citeptr = 1;
  zexecutefn(sortkeyloc());
  zzpoplitstk(&value, &kind);
  EXPECT_EQ(interp_test::text_of(value), "");
  zexecutefn(label);
  zzpoplitstk(&value, &kind);
  EXPECT_EQ(interp_test::text_of(value), "second");
}

TEST(Assignment, StringGlobalsCopyTemporariesUpTo20000BytesAndSharePermanents) {
  struct {
    std::string value, stored;
  } cases[] = {
      {std::string(20000, 'g'), std::string(20000, 'g')},
      {std::string(20001, 'g'), std::string(20000, 'g')},
      {std::string(19999, 'g') + kanji, std::string(19999, 'g')},
  };
  for (const auto& c : cases) {
    // The longest value has 20001 bytes, so a buffer size of 30000 holds it without growing.
    interp_test::fresh_command("KESSARI_BUF_SIZE", "30000");
    int32_t var = location("glob", fclass_strglobalvar, 0);
    EXPECT_EQ(assignandread(var, c.value), c.stored) << c.value.size();
    EXPECT_EQ(kessari_test::log_text(),
              c.value.size() > 20000 ? "Warning--you've exceeded 20000, the global-string-size,\n"
                                       "while executing--line 7 of file sty.bst\n"
                                       "*Please notify the bibstyle designer*\n"
                                     : "");
  }
  interp_test::fresh_command();
  int32_t var = location("glob", fclass_strglobalvar, 0);
  int32_t p = interp_test::perm("shared");
  zexecutefn(var);  // never assigned: the empty string
  int32_t value;
  uint8_t kind;
  zzpoplitstk(&value, &kind);
  EXPECT_EQ(kind, litkind_str);
  EXPECT_EQ(interp_test::text_of(value), "");
  zpushlitstk(p, litkind_str);
  zpushlitstk(var, litkind_fn);
  xgets();
  // A permanent string outlives the command, so the variable keeps the string number itself and no
  // copy is made.
  EXPECT_EQ(interp().glbstrptr[0], p);
}

TEST(Assignment, IntegerVariablesAndWrongValues) {
  oneentry();
  style().numentints = 1;
  int32_t count = location("count", fclass_intentryvar, 0);
  int32_t total = location("total", fclass_intglobalvar, 0);
  zpushlitstk(12, litkind_int);
  zpushlitstk(count, litkind_fn);
  xgets();
  EXPECT_EQ(db().entryints[0], 12);
  zpushlitstk(-3, litkind_int);
  zpushlitstk(total, litkind_fn);
  xgets();
  EXPECT_EQ(pool().hashvalue[total], -3);
  // A value of the wrong kind is reported and the variable keeps its earlier -3.
  interp_test::push_perm("x");
  zpushlitstk(total, litkind_fn);
  xgets();
  EXPECT_EQ(pool().hashvalue[total], -3);
  EXPECT_EQ(kessari_test::log_text(),
            "\"x\" is a string literal, not an integer, for entry Key1\n"
            "while executing---line 7 of file sty.bst\n");
}

TEST(Assignment, RefusesEntryVariablesOutsideIterationsAndNonvariables) {
  interp_test::fresh_command();
  zpushlitstk(1, litkind_int);
  zpushlitstk(pool().bltinloc[bi_skip], litkind_fn);
  xgets();
  interp_test::push_perm("k");
  zpushlitstk(sortkeyloc(), litkind_fn);
  xgets();
  EXPECT_EQ(kessari_test::log_text(),
            "You can't assign to type built-in, a nonvariable function class\n"
            "while executing---line 7 of file sty.bst\n"
            "You can't mess with entries here\n"
            "while executing---line 7 of file sty.bst\n");
  // A refused assignment still takes both of its literals off the stack.
  EXPECT_EQ(interp().litstkptr, 0);
}

}  // namespace
