// The command line and the parser's error report.
#include "trelan/options.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "trelan/report.h"
#include "trelan/scanner.h"
#include "trelan/symtab.h"
#include "trelan/tokens.h"

using namespace trelan;

namespace {

// Resets the option globals by hand, because parse_options changes only what its arguments mention
// and would otherwise keep an earlier test's values. The inserted first element stands for
// argv[0], which the option loop skips.
void parse(std::vector<const char*> args) {
  debug = strict_for = zel = qof = 0;
  program_name = nullptr;
  coerce_name = "coerce.h";
  std_header = "null.h";
  args.insert(args.begin(), "trelan");
  parse_options(static_cast<int>(args.size()), const_cast<char**>(args.data()));
}

TEST(Options, ProgramNameNamesTheCoercionHeader) {
  parse({"-cabc", "-hhead.h"});
  EXPECT_STREQ(program_name, "abc");
  EXPECT_STREQ(coerce_name, "abc.h");
  EXPECT_STREQ(std_header, "head.h");
  EXPECT_EQ(debug + strict_for + zel + qof, 0);
}

// The -cp argument is there because parse_options ends the run when no program name was given.
TEST(Options, FlagsAreSetByTheirLetters) {
  parse({"-d", "-f", "-m", "-t", "-cp"});
  EXPECT_EQ(debug, 1);
  EXPECT_EQ(strict_for, 1);
  EXPECT_EQ(qof, 1);
  EXPECT_EQ(zel, 1);
}

// A lone "-" has NUL as its option letter and so reaches the default case. In "-tx" only the t is
// looked at, so zel is set and nothing is reported.
TEST(Options, UnknownOptionsAndArgumentsAreReportedAndIgnored) {
  ::testing::internal::CaptureStderr();
  parse({"-x", "-", "stray", "-cp", "-tx"});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "trelan: Unknown option -x, ignored\n"
            "trelan: Unknown option -, ignored\n"
            "trelan: Unknown argument stray, ignored\n");
  EXPECT_STREQ(program_name, "p");
  EXPECT_EQ(zel, 1);
}

// A bare -c yields an empty name, which is refused just like a missing one. EXPECT_EXIT runs each
// call in a child process, so the exit does not end the test program.
TEST(Options, WithoutAProgramNameTheRunIsRefused) {
  EXPECT_EXIT(parse({"-d"}), ::testing::ExitedWithCode(1), "trelan: Missing option -c");
  EXPECT_EXIT(parse({"-c"}), ::testing::ExitedWithCode(1), "trelan: Missing option -c");
}

// The report names the last identifier's kind in words.
TEST(ErrorReport, NamesTheKindOfTheLastIdentifier) {
  struct Case {
    int kind;
    const char* words;
  } cases[] = {
      {undef_id_tok, "undefined"},
      {var_id_tok, "variable"},
      {proc_id_tok, "parameterless procedure"},
      {proc_param_tok, "procedure with parameters"},
      {fun_id_tok, "parameterless function"},
      {fun_param_tok, "function with parameters"},
      {const_id_tok, "constant"},
      {type_id_tok, "type"},
      {field_id_tok, "unknown!"},
  };
  for (const Case& c : cases) {
    // A fresh table for each case keeps "nm" from piling up as several entries.
    init_symtab();
    sym_table[add_to_table("nm")].kind = c.kind;
    std::strcpy(last_id, "nm");
    // The report prints the token both as a number and as a character, hence "59 (;)".
    last_tok = ';';
    // The expected text is a regular expression, so literal parentheses and the full stop are
    // escaped, while .* accepts whatever token text the scanner holds.
    std::string expected = "parse error: Last token = 59 \\(;\\), error buffer = `.*',\n\t"
                           "last id = `nm' \\(" + std::string(c.words) + "\\)\\.\n";
    EXPECT_EXIT(yyerror("parse error"), ::testing::ExitedWithCode(1), expected) << c.words;
  }
  // With the table emptied, the lookup of "gone" returns -1 and the report says so instead of
  // naming a kind.
  init_symtab();
  std::strcpy(last_id, "gone");
  EXPECT_EXIT(yyerror("parse error"), ::testing::ExitedWithCode(1),
              "last id = `gone' \\(not in symbol table\\)");
}

}  // namespace
