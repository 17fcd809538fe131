// trelan-tokens: runs the translator's scanner over standard input and prints
// one line per token, "CODE<tab>TEXT" (numbers add "<tab>" and the text the
// grammar sees), ending with "0" at end of input. The arguments form a small
// script run before and between the scans, so a test can prepare the symbol
// table and the output state:
//   add NAME KIND   enter NAME with token code KIND
//   mark | remove   open or close a routine scope
//   scan N          scan N tokens now (the rest is scanned at the end)
//   suppress | normal | statements    output off, on; statement part begun
//   error MESSAGE   the parser's error report
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "trelan/report.h"
#include "trelan/scanner.h"
#include "trelan/symtab.h"
#include "trelan/tokens.h"
#include "trelan/writer.h"

using namespace trelan;

// Returns false at end of input.
static bool scan_one() {
  int code = yylex();
  if (code == 0) {
    std::printf("0\n");
    return false;
  }
  if (code == i_num_tok || code == r_num_tok)
    std::printf("%d\t%s\t%s\n", code, yytext, temp);
  else
    std::printf("%d\t%s\n", code, yytext);
  return true;
}

static const char* need(int argc, char** argv, int i) {
  if (i >= argc) {
    std::fprintf(stderr, "trelan-tokens: %s needs an argument\n", argv[i - 1]);
    std::exit(2);
  }
  return argv[i];
}

int main(int argc, char** argv) {
  init_symtab();
  normal();
  bool more = true;
  for (int i = 1; i < argc; ++i) {
    const char* word = argv[i];
    if (std::strcmp(word, "add") == 0) {
      const char* name = need(argc, argv, ++i);
      sym_table[add_to_table(name)].kind = std::atoi(need(argc, argv, ++i));
    } else if (std::strcmp(word, "mark") == 0) {
      mark();
    } else if (std::strcmp(word, "remove") == 0) {
      remove_locals();
    } else if (std::strcmp(word, "scan") == 0) {
      for (int n = std::atoi(need(argc, argv, ++i)); n > 0 && more; --n) more = scan_one();
    } else if (std::strcmp(word, "suppress") == 0) {
      std_stream = nullptr;
    } else if (std::strcmp(word, "normal") == 0) {
      normal();
    } else if (std::strcmp(word, "statements") == 0) {
      doing_statements = 1;
    } else if (std::strcmp(word, "error") == 0) {
      std::fflush(stdout);
      yyerror(need(argc, argv, ++i));
    } else {
      std::fprintf(stderr, "trelan-tokens: unknown word %s\n", word);
      return 2;
    }
  }
  while (more) more = scan_one();
  return 0;
}
