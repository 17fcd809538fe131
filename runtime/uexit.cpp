// Ending the process with a status, the same routine in all four programs.
#include "runtime/runtime.h"

#include <cstdlib>

void uexit(int status) { std::exit(status); }
