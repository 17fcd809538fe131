// Ending the process with a status, the same routine in all four programs.
// A fuzz build throws instead, so that its target can run the next input.
#include "runtime/runtime.h"

#include <cstdlib>

#include "runtime/kit_exit.h"

void uexit(int status) {
#ifdef KIT_FUZZ
  throw kit_exit{status};
#else
  std::exit(status);
#endif
}
