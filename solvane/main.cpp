// solvane's entry: reads its settings from the command line, then filters
// standard input to standard output one logical line at a time.
#include <cstring>

#include "quarrow/quarrow.h"
#include "runtime/runtime.h"
#include "solvane/solvane.h"

static const char* const help_text =
    "Usage: solvane [-t] [PROGRAM] < IN.c > OUT.c\n"
    "Rewrite the Pascal write, writeln and read calls left in the translator's\n"
    "C text as C standard-I/O calls, from standard input to standard output.\n"
    "PROGRAM names the program whose text is filtered: for some programs it\n"
    "decides which arrays hold characters. Status 0, or 1 after an error.\n"
    "\n"
    "  -t         the dialect mode: xchr[c] is written as the macro call Xchr(c)\n"
    "  --help     display this help and exit\n"
    "  --version  output version information and exit";

int main(int argc, char** argv) {
  quarrow::set_program_name(argv[0], nullptr);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) usage(0, help_text);
    if (std::strcmp(argv[i], "--version") == 0) printtoolversionandexit("solvane");
    // an argument whose second character is t selects the dialect mode
    if (std::strlen(argv[i]) >= 2 && argv[i][1] == 't')
      solvane::zel = true;
    else
      solvane::prog_name = argv[i];
  }
  solvane::allocate_buffers();
  while (solvane::read_line()) solvane::filter_line();
  solvane::finish_output();
  uexit(0);
}
