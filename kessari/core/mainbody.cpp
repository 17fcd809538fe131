// The body of the processor: one run, and its exit status when errors were
// reported.
#include "kessari/core/messages.h"
#include "kessari/core/run.h"
#include "runtime/runtime.h"

void mainbody() {
  int status = kessari::runprocessor();
  if (status > kessari::histwarning) uexit(status);
}
