// solvane's entry: reads its settings from the command line, then filters
// standard input to standard output one logical line at a time.
#include <cstring>

#include "quarrow/quarrow.h"
#include "runtime/runtime.h"
#include "solvane/solvane.h"

int main(int argc, char** argv) {
  quarrow::set_program_name(argv[0], nullptr);
  for (int i = 1; i < argc; ++i) {
    // an argument whose second character is t selects the dialect mode
    if (std::strlen(argv[i]) >= 2 && argv[i][1] == 't')
      solvane::zel = true;
    else
      solvane::prog_name = argv[i];
  }
  solvane::allocate_buffers();
  while (solvane::read_line()) solvane::filter_line();
  uexit(0);
}
