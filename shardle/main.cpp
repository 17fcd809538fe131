// shardle's entry: checks the program name, writes the header from the
// global part, splits the routines and removes what is left over.
#include <cstdio>
#include <cstring>

#include "quarrow/quarrow.h"
#include "runtime/runtime.h"
#include "shardle/shardle.h"

using namespace shardle;

// Turns the one NAME argument into a set of output files, with standard input as the only source.
// The file names and streams are shared globals, so the steps depend on their order: output_name
// and the buffers come before any make_name, and the global part is consumed before split_routines
// reads on from the same input. The ini and numbered files stay open across the split and are
// closed here.
static const char* const help_text =
    "Usage: shardle NAME < FILE.c\n"
    "Split the translator's C text of the program NAME (qof, zel, vorna, tessel,\n"
    "brimbo or pym) into NAMEd.h with the global declarations, NAMEini.c with the\n"
    "initialisation routines and NAME0.c, NAME1.c, ... with about 10000 lines each.\n"
    "Status 0, or 1 after an error.\n"
    "\n"
    "  --help     display this help and exit\n"
    "  --version  output version information and exit";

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
  if (std::strcmp(argv[1], "--help") == 0) usage(0, help_text);
  if (std::strcmp(argv[1], "--version") == 0) printtoolversionandexit("shardle");
  output_name = argv[1];
  allocate_buffers();
  make_name(filename, "%sd.h", 0);
  make_name(ini_name, "%sini.c", 0);
  open_header();
  const program* prog = find_program(output_name);
  if (!prog) fatal("Can only split qof, pym, zel, vorna, or brimbo, not %s", output_name);
  write_global_part(*prog);
  ini = open_part(ini_name);
  // The header's name is no longer needed, so its buffer now holds the numbered name: qof with
  // filenumber 0 gives qof0.c.
  make_name(filename, "%s%d.c", filenumber);
  out = open_part(filename);
  split_routines();
  close_file(out, filename);
  // Head lines are not counted, so 0 means that no routine went here, as when the input ends just
  // after a cut.
  if (lines_in_file == 0) remove_or_fail(filename);
  close_file(ini, ini_name);
  // Empty input after the global part creates no scratch file, and removing a missing one would
  // end with status 1.
  if (scratch_made) remove_or_fail(scratch_name);
  uexit(0);
}
