// The body of the processor: allocate, initialise, the auxiliary-file pass,
// the style pass when a style file was opened, then the closing step, which
// every fatal stop reaches as well.
#include "kessari/aux/auxfile.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/japanese/kessariextra.h"
#include "runtime/runtime.h"

void mainbody() {
  using namespace kessari;
  standardoutput = kessari_stdout;
  allocatetables();
  try {
    initialize();
    if (verbose) {
      printtext(banner);
      printtext(versionstring);
      printanewline();
      printtext("The top-level auxiliary file: ");
      printauxname();
    }
    auxpass();
    lastcheckforauxerrors();
    stylepass();
  } catch (const fatal_stop&) {
  }
  closingstep();
}
