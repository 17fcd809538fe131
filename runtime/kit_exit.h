// The stop that replaces ending the process in fuzz builds: `uexit` and the
// checked allocations and opens throw it, and the fuzz target that called the
// program's entry catches it and goes on with the next input.
#pragma once

struct kit_exit {
  int status;
};
