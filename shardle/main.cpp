// shardle's entry: checks the program name, writes the header from the
// global part, splits the routines and removes what is left over.
#include <cstdio>

#include "quarrow/quarrow.h"
#include "runtime/runtime.h"
#include "shardle/shardle.h"

using namespace shardle;

static void remove_or_fail(const char* name) {
  if (std::remove(name) != 0) {
    std::perror(name);
    uexit(1);
  }
}

int main(int argc, char** argv) {
  quarrow::set_program_name(argv[0], nullptr);
  if (argc < 2) {
    std::fprintf(stderr, "Usage: %s NAME < FILE.c, where NAME is %s.\n",
                 quarrow::program_invocation_name(), accepted_names);
    uexit(1);
  }
  output_name = argv[1];
  allocate_buffers();
  make_name(filename, "%sd.h", 0);
  make_name(ini_name, "%sini.c", 0);
  open_header();
  const program* prog = find_program(output_name);
  if (!prog) fatal("Can only split qof, pym, zel, vorna, or brimbo, not %s", output_name);
  write_global_part(*prog);
  ini = open_part(ini_name);
  make_name(filename, "%s%d.c", filenumber);
  out = open_part(filename);
  split_routines();
  close_file(out, filename);
  if (lines_in_file == 0) remove_or_fail(filename);
  close_file(ini, ini_name);
  if (scratch_made) remove_or_fail(scratch_name);
  uexit(0);
}
