// The run object: its making reads the capacities, allocates every table and
// enters the start-up names; its end closes what the run left open. The run
// entry drives one run from the command line to the closing step, which
// every fatal stop reaches as well.
#include "kessari/core/run.h"

#include <cstdlib>
#include <new>

#include "kessari/aux/auxfile.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/replacefile.h"
#include "kessari/core/settings.h"
#include "runtime/checked_output.h"
#include "runtime/runtime.h"

namespace kessari {

runslot currentrun;

static void endstate() {
  currentrun.state.~runstate();
  currentrun.inuse = false;
}

// A stop while the tables are made (an allocation refused, in a build where
// that throws) ends the state again, so that the slot is free for the next run.
run::run() {
  if (currentrun.inuse) std::abort();  // runs do not nest
  new (&currentrun.state) runstate;
  currentrun.inuse = true;
  try {
    driver().standardoutput = kessari_stdout();
    kessari_stdout()->what = stdout_name;
    kessari_stdout()->onloss = outputlost;
    readcapacities();
    allocatebuffers();
    allocateauxtables();
    allocatedbtables();
    allocatewizfunctions();
    allocatepool();
    allocatehashtable();
    allocateinterptables();
    allocatenametables();
    allocateoutbuf();
    predefcertainstrings();
  } catch (...) {
    endstate();
    throw;
  }
}

run::~run() { endstate(); }

int runprocessor() {
#ifndef KIT_FUZZ
  remove_temporaries_on_signals();  // a fuzz target keeps the fuzzer's own handlers
#endif
  run r;
  try {
    getthetoplevelauxfilename();
    if (driver().verbose) {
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
  return msg().history;
}

}  // namespace kessari
