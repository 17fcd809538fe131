// The translator's entry: options, one parse of standard input that writes
// the C text and the coercion header, then the closing steps, whose flush
// and close are checked like every write.
#include <cstdio>

#include "trelan/options.h"
#include "trelan/symtab.h"
#include "trelan/writer.h"

int yyparse();

int main(int argc, char** argv) {
  trelan::parse_options(argc, argv);
  trelan::initialize();
  // A syntax error never returns from the parser, so getting here is success.
  yyparse();
  trelan::new_line();
  trelan::close_coerce();
  trelan::finish_output();
  if (trelan::debug) std::fprintf(stderr, "%d symbols.\n", trelan::next_sym_free);
  return 0;
}
