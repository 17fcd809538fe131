// The translator's command line: one-letter options, each a whole argument,
// with the values of -c and -h in the same argument; and the run's set-up.
#include "trelan/options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "quarrow/quarrow.h"
#include "runtime/runtime.h"
#include "trelan/errors.h"
#include "trelan/symtab.h"
#include "trelan/writer.h"

namespace trelan {

int debug = 0;
int strict_for = 0;
int zel = 0;
int qof = 0;
// Non-null also tells reset_settings that coerce_name is a heap block rather than the literal
// below.
const char* program_name = nullptr;
const char* coerce_name = "coerce.h";
const char* std_header = "null.h";

static const char* const help_text =
    "Usage: trelan -cNAME [OPTION]... < PROGRAM.p > PROGRAM.c\n"
    "Translate a program in the Pascal dialect on standard input into C on\n"
    "standard output, and write the coercion header NAME.h with a prototype and\n"
    "a call macro for every routine. Status 0, or 1 after an error, when the\n"
    "line @error@ ends the C text. Options are whole arguments; -c and -h take\n"
    "their value in the same argument.\n"
    "\n"
    "  -cNAME     the program's name (required): its macro on the first line, NAME.h\n"
    "  -d         report each routine and the symbol count on standard error\n"
    "  -f         translate for loops with a separate start variable\n"
    "  -hHEADER   include HEADER at the top of the C text instead of null.h\n"
    "  -m         the second dialect mode, with the memory-word field names\n"
    "  -t         the first dialect mode: register macros, label 10 as routine exit\n"
    "  --help     display this help and exit\n"
    "  --version  output version information and exit";

// Keeps a pointer into the argument instead of a copy, so argv must outlive the settings. The
// header name does get its own block: "abc" needs 3 + 3 = 6 bytes, for the name, ".h" and the
// closing NUL.
static void set_program(const char* name) {
  program_name = name;
  char* header = static_cast<char*>(quarrow::xmalloc(std::strlen(name) + 3));
  std::sprintf(header, "%s.h", name);
  coerce_name = header;
}

// Decides by the second character alone. Flags ignore whatever follows their letter, while -c and
// -h take the rest of the argument, from index 2, as their value.
static void read_option(const char* arg) {
  switch (arg[1]) {
    case 'c': set_program(arg + 2); break;
    case 'd': debug = 1; break;
    case 'f': strict_for = 1; break;
    case 'h': std_header = arg + 2; break;
    case 'm': qof = 1; break;
    case 't': zel = 1; break;
    default: std::fprintf(stderr, "trelan: Unknown option %s, ignored\n", arg);
  }
}

// Goes through the arguments from left to right, so a later -h replaces an earlier one. The check
// for a program name waits until the loop is done, which lets -c stand anywhere.
void parse_options(int argc, char** argv) {
  quarrow::set_program_name(argv[0], nullptr);
  for (int i = 1; i < argc; ++i) {
    // The two long options must be compared before the general '-' test; otherwise read_option
    // would see a second '-' as the letter and report them as unknown.
    if (std::strcmp(argv[i], "--help") == 0) usage(0, help_text);
    if (std::strcmp(argv[i], "--version") == 0) printtoolversionandexit("trelan");
    if (argv[i][0] == '-')
      read_option(argv[i]);
    else
      std::fprintf(stderr, "trelan: Unknown argument %s, ignored\n", argv[i]);
  }
  // The first output line names the program, so there is nothing to translate without it.
  if (!program_name || !*program_name) {
    // Reached for a null name and for the empty one left by a bare -c; fatal_error does not
    // return, so callers can rely on a non-empty program_name.
    fatal_error("Missing option -c (the program name, as in -cNAME)");
  }
}

void reset_settings() {
  // Must run before program_name is cleared, since that pointer is the only sign that coerce_name
  // was allocated; freeing the default literal would be undefined behaviour.
  if (program_name) std::free(const_cast<char*>(coerce_name));  // made by set_program
  debug = strict_for = zel = qof = 0;
  program_name = nullptr;
  coerce_name = "coerce.h";
  std_header = "null.h";
}

// Call after parse_options, because coerce_name must already hold the final header name when the
// file is opened.
void initialize() {
  init_symtab();
  normal();
  open_coerce(coerce_name);
}

}  // namespace trelan
