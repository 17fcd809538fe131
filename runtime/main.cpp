// Program entry for the programs written in the processor's style: the
// arguments are saved for `cmdline` and the program's `mainbody` runs.
#include "runtime/runtime.h"

int main(int ac, char** av) {
  argc = ac;
  argv = av;
  mainbody();
  return 0;
}
