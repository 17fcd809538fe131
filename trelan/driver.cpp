// The translator's entry: options, one parse of standard input that writes
// the C text and the coercion header, then the closing steps.
#include <cstdio>

#include "quarrow/quarrow.h"
#include "trelan/options.h"
#include "trelan/symtab.h"
#include "trelan/writer.h"

int yyparse();

int main(int argc, char** argv) {
  parse_options(argc, argv);
  initialize();
  // A syntax error never returns from the parser, so getting here is success.
  yyparse();
  new_line();
  FILE* header = coerce;
  coerce = nullptr;  // closed now, even when the close fails
  quarrow::xfclose(header, coerce_name);
  if (debug) std::fprintf(stderr, "%d symbols.\n", next_sym_free);
  return 0;
}
