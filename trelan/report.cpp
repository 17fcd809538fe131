// The parser's error report. It names the last token and the last identifier
// with its kind, which is usually enough to find the place.
#include "trelan/report.h"

#include <cstdio>

#include "runtime/runtime.h"
#include "trelan/scanner.h"
#include "trelan/symtab.h"
#include "trelan/tokens.h"
#include "trelan/writer.h"

using namespace trelan;

static const char* kind_in_words(int kind) {
  switch (kind) {
    case undef_id_tok: return "undefined";
    case var_id_tok: return "variable";
    case proc_id_tok: return "parameterless procedure";
    case proc_param_tok: return "procedure with parameters";
    case fun_id_tok: return "parameterless function";
    case fun_param_tok: return "function with parameters";
    case const_id_tok: return "constant";
    case type_id_tok: return "type";
    default: return "unknown!";
  }
}

void yyerror(const char* message) {
  mark_output_failed();
  std::fprintf(stderr, "%s: Last token = %d (%c), ", message, last_tok, last_tok);
  std::fprintf(stderr, "error buffer = `%s',\n\t", yytext ? yytext : "");
  std::fprintf(stderr, "last id = `%s' (", last_id);
  ii = sym_table ? search_table(last_id) : -1;
  std::fputs(ii < 0 ? "not in symbol table" : kind_in_words(sym_table[ii].kind), stderr);
  std::fputs(").\n", stderr);
  uexit(1);
}
