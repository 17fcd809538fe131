// The text built-ins over tables of (operands, expected result, expected
// messages). String operands are tried both as permanent strings and as
// temporaries, since the two take different paths through the pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kessari/interp/textfns.h"
#include "tests/kessari/interp/textfns_harness.h"

using namespace kessari;
using namespace kessari_test;

namespace {

// Feeds operands to the string built-ins through run_builtin, which starts a new run each time, so
// a row doesn't depend on the rows before it. The two expect_ helpers run an input once from each
// kind of string and compare the kind of the result, its value and, for strings, the messages.
// Tests whose rows need several operands or a look at the error history call run_builtin
// themselves. On each call the harness also checks that one result was left, that no temporary
// stayed in the pool and that terminal and log received the same text. A bare \xC6 in the tables
// is the first byte of a two-byte character with its second byte missing.
struct textcase {
  std::string input;
  std::string expected;
  // A row that leaves this out still makes a claim: expect_messages takes an empty list to mean
  // that nothing at all was printed.
  std::vector<std::string> messages = {};
};

// Runs EXEC on INPUT (then EXTRA operands) as a permanent and as a temporary string.
void expect_string_result(void (*exec)(), const textcase& c, const std::vector<operand>& extra = {}) {
  for (bool temporary : {false, true}) {
    std::vector<operand> ops{temporary ? tmp(c.input) : str(c.input)};
    // The extra operands come after the text and so end up above it on the stack, with the last of
    // them popped first.
    ops.insert(ops.end(), extra.begin(), extra.end());
    outcome r = run_builtin(exec, ops);
    SCOPED_TRACE("input \"" + c.input + (temporary ? "\" as a temporary" : "\" as a permanent string"));
    EXPECT_EQ(r.kind, litkind_str);
    EXPECT_EQ(r.text, c.expected);
    // The fragments must occur in this order, but other text may stand between them, so a row
    // needs to give only the telling parts of a message.
    expect_messages(r.messages, c.messages);
  }
}

void expect_integer_result(void (*exec)(), const std::string& input, int32_t expected) {
  for (bool temporary : {false, true}) {
    outcome r = run_builtin(exec, {temporary ? tmp(input) : str(input)});
    SCOPED_TRACE("input \"" + input + "\"");
    // outcome.value starts at 0 and stays 0 when the result is a string, so without this check a
    // row expecting 0 would also pass on a string result.
    EXPECT_EQ(r.kind, litkind_int);
    EXPECT_EQ(r.value, expected);
  }
}

// Begins with the quote that closes the quoted text. Joined to Warning--" and the text, it pins
// down exactly what was quoted, with no byte before or after it.
const char* unbalanced = "\" isn't a brace-balanced string";

// Closing braces at the end are looked past to find the character that decides: "{Done.}}" already
// has its full stop inside, while "{Hello}" ends in "o" and gets one after the brace. With nothing
// but braces a period is added, yet the empty string stays empty. The full-width stops count as
// endings too, and they must be matched as whole two-byte characters.
TEST(AddPeriod, EndsASentenceOnce) {
  const textcase cases[] = {
      {"", ""},
      {"Hello", "Hello."},
      {"Hello.", "Hello."},
      {"Why?", "Why?"},
      {"Wow!", "Wow!"},
      {"{Done.}}", "{Done.}}"},
      {"{Hello}", "{Hello}."},
      {"}}}", "}}}."},
      {euc("終わり。"), euc("終わり。")},
      {euc("本当？"), euc("本当？")},
      {euc("本当！"), euc("本当！")},
      {euc("終わり．"), euc("終わり．")},
      {euc("日本"), euc("日本") + "."},
      // the last byte is 0xA3, but of a kana whose first byte isn't 0xA1
      {euc("ぃ"), euc("ぃ") + "."},
  };
  for (const textcase& c : cases) expect_string_result(xaddperiod, c);
}

// The conversion letter works in either case. Text inside ordinary braces is kept, but a group
// that opens with a backslash at the outer level is converted as one character.
TEST(ChangeCase, ConvertsByRule) {
  struct row {
    std::string input, conversion, expected;
  };
  // With "t" the first character keeps its case, and so does one that follows a colon and a space:
  // "Hello World: A Study" keeps H and A, while "A:B" has no space and becomes "A:b". In upper
  // case "{\i}" and "{\ss }" lose the backslash, and the latter its space as well, giving "{I}"
  // and "{SS}", whereas "{\o}" becomes another command, "{\O}". An accent command stays as it is
  // and only its argument changes, as in "{\c C}".
  const row rows[] = {
      {"The {Art} of Computer Programming", "t", "The {Art} of computer programming"},
      {"Hello World: A Study", "T", "Hello world: A study"},
      {"A:B", "t", "A:b"},
      {"{\\AE}sop's Fables", "t", "{\\AE}sop's fables"},
      {"Intro: {\\AE}ra", "t", "Intro: {\\AE}ra"},
      {"x {\\AE}ra", "t", "x {\\ae}ra"},
      {"Der {\\\"U}bermensch", "t", "Der {\\\"u}bermensch"},
      {"Hello {World} {\\AE}", "l", "hello {World} {\\ae}"},
      {"{\\L}{\\'O}d{\\'Z}", "L", "{\\l}{\\'o}d{\\'z}"},
      {"{\\i}", "u", "{I}"},
      {"stra{\\ss }e", "U", "STRA{SS}E"},
      {"{\\o} and {\\aa}", "u", "{\\O} AND {\\AA}"},
      {"{\\c c}", "u", "{\\c C}"},
      {euc("日本") + " abc", "u", euc("日本") + " ABC"},
      {euc("日本") + " ABC", "l", euc("日本") + " abc"},
      // a first byte with nothing after it, at the very end
      {"AB\xC6", "t", "Ab\xC6"},
      {"ab\xC6", "u", "AB\xC6"},
      // plain runs longer than a word, ended by a brace or a two-byte character
      {"ABCDEFGH{IJ}KLMNOPQRSTUVWX", "l", "abcdefgh{IJ}klmnopqrstuvwx"},
      {"ABCDEFGHIJKLMNOP" + euc("日") + "QRSTUVWXYZ", "l", "abcdefghijklmnop" + euc("日") + "qrstuvwxyz"},
      {"abcdefghijklm{no}pqrstuvwxyz", "u", "ABCDEFGHIJKLM{no}PQRSTUVWXYZ"},
      {"THE QUICK BROWN FOX: JUMPS OVER THE DOG", "t", "The quick brown fox: Jumps over the dog"},
      {"Part {II}: the END", "t", "Part {II}: the end"},
      // whole texts of plain bytes, lowered at once, past a block of sixteen
      {"BAKER ANA   DVORAK SOREN L    1976    PROCESSING", "l",
       "baker ana   dvorak soren l    1976    processing"},
      {"@[`AZaz09 ~!", "l", "@[`azaz09 ~!"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "t", "Abcdefghijklmnopqrstuvwxyz"},
      {"", "l", ""},
      {"X", "t", "X"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ: THE END", "t", "Abcdefghijklmnopqrstuvwxyz: The end"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ" + euc("日"), "t", "Abcdefghijklmnopqrstuvwxyz" + euc("日")},
  };
  for (const row& c : rows) {
    // a temporary is converted in its own place, a permanent string copied
    for (const operand& text : {tmp(c.input), str(c.input)}) {
      // The conversion is pushed last, so it lies on top of the text when the built-in starts.
      outcome r = run_builtin(xchangecase, {text, str(c.conversion)});
      EXPECT_EQ(r.text, c.expected) << c.input << " with " << c.conversion;
      EXPECT_EQ(r.messages, "");
    }
  }
}

// The conversion must be exactly one known letter: "x", "tt" and the empty string are all refused,
// each with an error, and the text comes back with its case untouched.
TEST(ChangeCase, IllegalConversionLeavesTextButStillChecksBraces) {
  outcome r = run_builtin(xchangecase, {str("Hello World"), str("x")});
  EXPECT_EQ(r.text, "Hello World");
  expect_messages(r.messages, {"x is an illegal case-conversion string"});
  EXPECT_EQ(r.history, histerror);

  r = run_builtin(xchangecase, {str("Hello"), tmp("tt")});
  EXPECT_EQ(r.text, "Hello");
  expect_messages(r.messages, {"tt is an illegal case-conversion string"});

  // An empty conversion prints nothing in front of the message, so that fragment starts with a
  // space. The brace warning must come second, because the fragments are searched in order.
  r = run_builtin(xchangecase, {tmp("a}B"), str("")});
  EXPECT_EQ(r.text, "a}B");
  expect_messages(r.messages, {" is an illegal case-conversion string", "Warning--\"a}B" + std::string(unbalanced)});
}

TEST(ChangeCase, UnbalancedBracesWarnButConvert) {
  // the warnings quote the text as it was, also a temporary converted in its place
  for (const operand& text : {str("A}B{C"), tmp("A}B{C")}) {
    // In "A}B{C" the first brace closes nothing and gives the first warning; the depth stays at 0,
    // so B is still lowered. The next brace opens a group that shields C and is never closed,
    // which gives the second warning at the end.
    outcome r = run_builtin(xchangecase, {text, str("l")});
    EXPECT_EQ(r.text, "a}b{C");
    expect_messages(r.messages, {"Warning--\"A}B{C" + std::string(unbalanced),
                                 "Warning--\"A}B{C" + std::string(unbalanced)});
    // Two warnings raise the history no further than histwarning; errcount is what shows that both
    // were counted.
    EXPECT_EQ(r.history, histwarning);
    EXPECT_EQ(msg().errcount, 2);
  }
  // The stray brace is byte 20, beyond the first sixteen, so the letters before it form a run
  // longer than one block. The warning must still quote the capitals although the result is all
  // lower case.
  outcome r = run_builtin(xchangecase, {tmp("ABCDEFGHIJKLMNOPQRS}"), str("l")});
  EXPECT_EQ(r.text, "abcdefghijklmnopqrs}");
  expect_messages(r.messages, {"Warning--\"ABCDEFGHIJKLMNOPQRS}" + std::string(unbalanced)});
}

// A hyphen, a tilde and a tab turn into a space, spaces stay, and other ASCII punctuation is
// dropped. In a group that opens with a backslash, the commands for foreign letters leave their
// letters, so "{\OE}" gives "OE", while an accent leaves only what it stands on and the unknown
// "{\Zel}" leaves nothing. Braces vanish without a warning even when they don't match, as in
// "x}}y".
TEST(Purify, KeepsLettersDigitsAndSpaces) {
  // The row with a 0 byte passes its length of 3, since a std::string made from the bare literal
  // would stop after "a". In the row with \xA0, fifteen letters come first, so \xA0 is the last
  // byte of the first block of sixteen and \xFF begins the next.
  const textcase cases[] = {
      {"Jean-Paul Sartre", "Jean Paul Sartre"},
      {"a~b  c", "a b  c"},
      {"O'Neil, Mary-Ann", "ONeil Mary Ann"},
      {"3.14", "314"},
      {"{\\ss}", "ss"},
      {"{\\o}", "o"},
      {"{\\OE}uvres", "OEuvres"},
      {"{\\aa}ngstr{\\\"o}m", "angstrom"},
      {"{\\i}", "i"},
      {"Ay{\\c{s}}e {\\\"U}nal", "Ayse Unal"},
      {"{The} {\\Zel}book", "The book"},
      {"{\\AE sop}", "AEsop"},
      {"x}}y", "xy"},
      {euc("夏目　漱石"), euc("夏目　漱石")},
      {euc("日本") + "-" + euc("語"), euc("日本") + " " + euc("語")},
      {"a-\xC6", "a \xC6"},
      // long runs kept as they are, with bytes dropped or changed between them
      {"The Quick Brown Fox-Jumps, over 12 lazy dogs", "The Quick Brown Fox Jumps over 12 lazy dogs"},
      {"Abcdefghij, {\\ss}klmnopqrs", "Abcdefghij ssklmnopqrs"},
      {std::string("a\0b", 3), "ab"},  // a 0 byte is dropped, not kept by the runs
      // bytes next to the kept ranges, in a block of sixteen and after one
      {"abcdefghijklmno@pqrstuvwxyzABCDEF[GHIJ`KLMN/0123:456789 x",
       "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN0123456789 x"},
      {"abcdefghijklmnop\tq", "abcdefghijklmnop q"},
      {"ABCDEFGHIJKLMNO\xA0\xFF\x9F\x1B" + std::string(16, 'z'),
       "ABCDEFGHIJKLMNO\xA0\xFF\x1B" + std::string(16, 'z')},
      {"abcdefghijklmnopqrstuvwxyz-ABCDEFGHIJKLMNOPQRSTUVWXYZ",
       "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
  };
  for (const textcase& c : cases) expect_string_result(xpurify, c);
}

// Texts of one to three blocks of sixteen with the byte that ends a run at
// every position: a run taken past it would lower the braced letter, or
// keep the dropped full stop.
TEST(TextRuns, EndAtTheStopWhereverItFalls) {
  // Tries 650 layouts. The condition at + 3 <= n leaves room for the three middle bytes and keeps
  // n - at - 3 from wrapping around, as it is unsigned; with n = 16 the last position is 13, where
  // nothing follows them.
  for (size_t n = 16; n <= 40; n++)
    for (size_t at = 0; at + 3 <= n; at++) {
      const std::string before(at, 'A'), after(n - at - 3, 'B');
      outcome r = run_builtin(xchangecase, {tmp(before + "{Q}" + after), str("l")});
      EXPECT_EQ(r.text, std::string(at, 'a') + "{Q}" + std::string(n - at - 3, 'b')) << n << " " << at;
      // The full stop lies at offset at + 1, one past the place of the brace in the other text,
      // and the letters on both sides of it must survive.
      expect_string_result(xpurify, {before + "x.y" + after, before + "xy" + after});
    }
}

// A negative start counts from the end, and the piece then runs leftwards: "abcdef" with -2 and 3
// gives "cde". A start of 0 or beyond the string, or a count of 0 or less, gives the empty string,
// and a count that is too large is cut to what is there.
TEST(Substring, CountsBytesAndMovesBoundariesOutOfCharacters) {
  struct row {
    std::string input;
    int32_t start, count;
    std::string expected;
  };
  const std::string ri = euc("日"), hon = euc("本"), go = euc("語"), lone = "\xC6";
  const std::string begins = ri + "ab", ends = "ab" + ri, only = ri + hon + go, inside = "a" + ri + "b";
  const int32_t max = 20000;  // as global.max$ would give
  // A character cut by an edge of the piece is left out, so bytes 2 to 3 of begins give only "a".
  // The exception is a piece that starts on the near end of a character, its first byte going
  // forward or its last going backward: that one is taken whole even for a count of 1. So ends
  // with -1 and 1 gives both bytes of its last character, but with -2 and 1 nothing.
  const row rows[] = {
      {"abcdef", 1, 10, "abcdef"},
      {"abcdef", -1, 6, "abcdef"},
      {"abcdef", 0, 3, ""},
      {"abcdef", 7, 1, ""},
      {"abcdef", -7, 1, ""},
      {"abcdef", 2, 0, ""},
      {"abcdef", 2, -1, ""},
      {"abcdef", 1, 3, "abc"},
      {"abcdef", 2, 3, "bcd"},
      {"abcdef", 5, 10, "ef"},
      {"abcdef", -1, 2, "ef"},
      {"abcdef", -2, 3, "cde"},
      {"abcdef", -3, 10, "abcd"},
      // begins with a two-byte character: bytes 1-2 are its halves
      {begins, 1, 1, ri},
      {begins, 1, 2, ri},
      {begins, 1, 3, ri + "a"},
      {begins, 1, max, begins},
      {begins, 2, 1, ""},
      {begins, 2, 2, "a"},
      {begins, 2, 3, "ab"},
      {begins, 2, max, "ab"},
      {begins, -1, 1, "b"},
      {begins, -1, 3, "ab"},
      {begins, -2, 2, "a"},
      {begins, -2, max, ri + "a"},
      {begins, -3, 1, ri},
      {begins, -4, 2, ""},
      // ends with one: bytes 3-4
      {ends, 1, 1, "a"},
      {ends, 1, 3, "ab"},
      {ends, 2, max, "b" + ri},
      {ends, 3, 1, ri},
      {ends, 3, 2, ri},
      {ends, 4, 1, ""},
      {ends, -1, 1, ri},
      {ends, -1, 2, ri},
      {ends, -1, 3, "b" + ri},
      {ends, -2, 1, ""},
      {ends, -2, 2, "b"},
      {ends, -2, max, "ab"},
      {ends, -3, 2, "ab"},
      // made only of two-byte characters
      {only, 1, 1, ri},
      {only, 1, 3, ri},
      {only, 1, 5, ri + hon},
      {only, 2, 1, ""},
      {only, 2, 2, hon},
      {only, 2, 3, hon},
      {only, 2, max, hon + go},
      {only, 3, 1, hon},
      {only, 5, max, go},
      {only, 6, 1, ""},
      {only, -1, 1, go},
      {only, -1, 3, go},
      {only, -1, 5, hon + go},
      {only, -2, 1, ""},
      {only, -2, max, ri + hon},
      {only, -3, 1, hon},
      {only, -3, 3, hon},
      {ri, 2, max, ""},
      {ri, -2, max, ""},
      {ri, 1, 1, ri},
      {ri, -1, 1, ri},
      // one in the middle
      {inside, 1, 2, "a"},
      {inside, 2, 1, ri},
      {inside, 2, 2, ri},
      {inside, 3, 1, ""},
      {inside, 3, 2, "b"},
      {inside, -2, 1, ri},
      {inside, -2, 2, ri},
      {inside, -3, 1, ""},
      // a lone first byte at the very end is a character of its own
      {"a" + ri + lone, 4, 1, lone},
      {"a" + ri + lone, 3, 1, ""},
      {"a" + ri + lone, 3, 2, lone},
      {"a" + ri + lone, 1, 3, "a" + ri},
      {"a" + ri + lone, 2, max, ri + lone},
      {"a" + ri + lone, -1, 1, lone},
      {"a" + ri + lone, -2, max, "a" + ri},
      {lone, 1, 1, lone},
      {lone, 2, 1, ""},
      // a full-width comma removed from the end
      {euc("東西書店，"), -1, 1, euc("，")},
      {euc("東西書店，"), -2, max, euc("東西書店")},
  };
  for (const row& c : rows) {
    for (bool temporary : {false, true}) {
      outcome r = run_builtin(xsubstring, {temporary ? tmp(c.input) : str(c.input), num(c.start), num(c.count)});
      EXPECT_EQ(r.text, c.expected) << c.input << " " << c.start << " " << c.count << (temporary ? " temporary" : "");
      EXPECT_EQ(r.messages, "");
    }
  }
}

TEST(Substring, WrongOperandGivesEmptyString) {
  // All three operands are popped although only the text is wrong, and a single empty string takes
  // their place.
  outcome r = run_builtin(xsubstring, {num(5), num(1), num(2)});
  EXPECT_EQ(r.kind, litkind_str);
  EXPECT_EQ(r.text, "");
  expect_messages(r.messages, {"5 is an integer literal", ", not a string,"});
  EXPECT_EQ(r.history, histerror);

  // the length is popped first, so it is the one reported
  r = run_builtin(xsubstring, {num(7), num(1), tmp("x")});
  EXPECT_EQ(r.text, "");
  expect_messages(r.messages, {"x", ", not an integer,"});
  // The text operand 7 is wrong too, but only the first bad operand met is reported.
  EXPECT_EQ(r.messages.find("7 is"), std::string::npos);
}

TEST(TextLength, CountsTextCharacters) {
  // A group that opens with a backslash counts as one character, nested braces included, so
  // "{\c{s}}x" is 2. Other braces count nothing, and a two-byte character counts as two.
  const std::pair<std::string, int32_t> cases[] = {
      {"", 0},           {"abc", 3},          {"{\\\"U}nal", 4}, {"{abc}", 3},   {"a{b{c}}", 3},
      {euc("日本"), 4},  {"{\\ss}e", 2},      {"}a", 1},         {"{", 0},       {"{\\c{s}}x", 2},
  };
  for (const auto& [input, expected] : cases) expect_integer_result(xtextlength, input, expected);
}

TEST(TextLength, WrongOperandGivesEmptyString) {
  // A wrong operand leaves a string here, not the integer that the built-in gives otherwise; Width
  // below leaves the integer 0.
  outcome r = run_builtin(xtextlength, {num(3)});
  EXPECT_EQ(r.kind, litkind_str);
  EXPECT_EQ(r.text, "");
  expect_messages(r.messages, {", not a string,"});
}

TEST(TextPrefix, KeepsCharactersWholeAndClosesGroups) {
  struct row {
    std::string input;
    int32_t count;
    std::string expected;
  };
  // A character is taken whole while the count before it is still below the limit. Two-byte
  // characters count two: a limit of 1 or 2 gives one of them and 3 gives both. Groups open at the
  // cut are closed, so "{a{b}c}d" with 2 stops after "b" and ends in two braces.
  const row rows[] = {
      {"abc", 2, "ab"},
      {"abc", 0, ""},
      {"abc", -1, ""},
      {"abc", 5, "abc"},
      {"{abc}", 1, "{a}"},
      {"{\\\"U}nal", 1, "{\\\"U}"},
      {"{\\\"U}nal", 2, "{\\\"U}n"},
      {"{a{b}c}d", 2, "{a{b}}"},
      {euc("日本"), 1, euc("日")},
      {euc("日本"), 2, euc("日")},
      {euc("日本"), 3, euc("日本")},
      {"a" + euc("日本"), 2, "a" + euc("日")},
      {euc("日本語"), 5, euc("日本語")},
      {"a\xC6", 2, "a\xC6"},
      {"a\xC6", 9, "a\xC6"},
      // a cut inside a long ASCII run, and a two-byte character after one
      {"Programming {Languages} and", 15, "Programming {Lan}"},
      {"abcdefghij" + euc("日本"), 11, "abcdefghij" + euc("日")},
  };
  for (const row& c : rows) expect_string_result(xtextprefix, {c.input, c.expected}, {num(c.count)});
}

TEST(Width, AddsCharacterWidths) {
  // Ordinary braces have a width of their own, 500 each in "{ab}", but those around a command add
  // nothing: "{\ss}" is 500 in all. Control bytes and stray high bytes add 0, while a proper
  // two-byte character adds 1028.
  const std::pair<std::string, int32_t> cases[] = {
      {"", 0},
      {"W", 1028},
      {euc("日"), 1028},
      {"abc", 500 + 556 + 444},
      {"{ab}", 500 + 500 + 556 + 500},
      {"{\\oe}", 778},
      {"{\\OE}", 1014},
      {"{\\ae}{\\AE}", 722 + 903},
      {"{\\ss}", 500},
      {"{\\o}", 500},
      {"{\\L}", 625},
      {"{\\\"U}", 750},
      {"{\\c{c}}", 444},
      {"{\\unknown x}", 528},
      {"<>|~-", 278 + 472 + 1000 + 500 + 333},
      {"#%&(", 833 + 833 + 778 + 389},
      {"\t\x7F\x85\xFF", 0},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 18648},
      {"abcdefghijklmnopqrstuvwxyz", 12706},
      {"0123456789", 5000},
      {" !',.:;<[]_`", 12 * 278},
      {"\"$*/\\^~", 7 * 500},
      {"+=@)?", 778 + 778 + 778 + 389 + 472},
  };
  for (const auto& [input, expected] : cases) expect_integer_result(xwidth, input, expected);
}

TEST(Width, UnbalancedBracesWarnAndStillCount) {
  // The unmatched brace is still measured: 500 for "a" and 500 for the brace make 1000.
  outcome r = run_builtin(xwidth, {str("a}")});
  EXPECT_EQ(r.value, 1000);
  expect_messages(r.messages, {"Warning--\"a}" + std::string(unbalanced)});
  EXPECT_EQ(r.history, histwarning);

  r = run_builtin(xwidth, {tmp("{a")});
  EXPECT_EQ(r.value, 1000);
  expect_messages(r.messages, {"Warning--\"{a" + std::string(unbalanced)});

  r = run_builtin(xwidth, {num(1)});
  EXPECT_EQ(r.kind, litkind_int);
  EXPECT_EQ(r.value, 0);
  expect_messages(r.messages, {", not a string,"});
}

TEST(IsKanjiStr, AnyHighByte) {
  // A single byte of 0x80 or more is enough, whether or not it forms a pair. The lengths put it at
  // either side of the sixteen-byte boundary: after fifteen letters the two bytes of the character
  // are bytes 16 and 17.
  const std::pair<std::string, int32_t> cases[] = {{"abc", 0},
                                                   {"", 0},
                                                   {"a" + euc("日"), 1},
                                                   {"\x80", 1},
                                                   {"abcdefghijklmnopq", 0},
                                                   {"abcdefghijklmno" + euc("日"), 1},
                                                   {"abcdefgh\x80", 1},
                                                   // ASCII past a block, then tails of each size
                                                   {"abcdefghijklmnopqrstuvwxyz", 0},
                                                   {"abcdefghijklmnopqrstuvwxy\xA1", 1},
                                                   {"abcdefghijklmnopqrstu" + euc("日"), 1},
                                                   {"abcdefghijklmnopq\x80", 1},
                                                   {"abcdef" + euc("日"), 1},
                                                   {"abcdef", 0}};
  for (const auto& [input, expected] : cases) expect_integer_result(xiskanjistr, input, expected);
  outcome r = run_builtin(xiskanjistr, {num(1)});
  EXPECT_EQ(r.value, 0);
  expect_messages(r.messages, {", not a string,"});
}

}  // namespace
