// The run driver: allocation of every table, the initialisation, the options,
// the two passes over the auxiliary and style files, and the closing step
// with its statistics, summary and exit status.
#include "kessari/core/driver.h"

#include <cstdlib>

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/scan.h"
#include "kessari/core/settings.h"
#include "kessari/database/dbstate.h"
#include "kessari/interp/interpstate.h"
#include "kessari/style/bstcommands.h"
#include "kessari/style/stylestate.h"
#include "quarrow/quarrow.h"
#include "runtime/runtime.h"

namespace kessari {

int32_t maxcites = default_maxcites;
int32_t auxstacksize = default_auxstacksize;
int32_t maxbibfiles = default_maxbibfiles;
int32_t maxfields = default_maxfields;
int32_t wizfnspace = default_wizfnspace;
int32_t maxentints = default_maxentints;
int32_t maxentstrs = default_maxentstrs;
int32_t litstksize = default_litstksize;
int32_t singlefnspace = default_singlefnspace;
int32_t maxglobstrs = default_maxglobstrs;
int32_t globstrsize = default_globstrsize;
int32_t entstrsize = default_entstrsize;

bool verbose = true;
int32_t mincrossrefs = 2;
bool lab31 = false;
kstream* logfile = nullptr;
kstream* bblfile = nullptr;
kstream* bstfile = nullptr;
kstream* standardoutput = nullptr;

void allocatetables() {
  readcapacities();
  allocatebuffers();
  allocateauxtables();
  allocatedbtables();
  allocatewizfunctions();
  allocatepool();
  allocatehashtable();
  allocateinterptables();
}

void inittables() {
  history = histclean;
  errcount = 0;
  initchartables();
  initcharwidth();
  clearhashtable();
  clearpool();
  bibptr = 0;
  bibseen = false;
  bststr = 0;
  bstseen = false;
  citeptr = 0;
  citationseen = false;
  allentries = false;
  allmarker = 0;
  wizdefptr = 0;
  numentints = 0;
  numentstrs = 0;
  numfields = 0;
  clearglobalstrs();
  numglbstrs = 0;
  entryseen = false;
  readseen = false;
  readperformed = false;
  readingcompleted = false;
  readcompleted = false;
  numpreamblestrings = 0;  // preamble$ before READ gives the empty string
  implfnnum = 0;
  outbuflength = 0;
  auxptr = 0;
  lab31 = false;
  bstfile = nullptr;
  predefcertainstrings();
}

void initialize() {
  inittables();
  getthetoplevelauxfilename();
}

static const char* const usagetext =
    "Usage: kessari [OPTION]... AUXFILE[.aux]\n"
    "  Write bibliography for entries in AUXFILE to AUXFILE.bbl.\n"
    "\n"
    "-min-crossrefs=NUMBER  include item after NUMBER cross-refs; default 2\n"
    "-terse                 do not print progress reports\n"
    "-help                  display this help and exit\n"
    "-version               output version information and exit\n";

void parsearguments() {
  static int terse;
  static const quarrow::longoption longopts[] = {
      {"terse", false, &terse, 1},
      {"min-crossrefs", true, nullptr, 0},
      {"help", false, nullptr, 0},
      {"version", false, nullptr, 0},
  };
  enum { optterse, optmincrossrefs, opthelp, optversion };
  terse = 0;
  verbose = true;
  mincrossrefs = 2;
  quarrow::reset_options();
  for (;;) {
    int g = quarrow::getopt_long(argc, argv, longopts, 4);
    if (g == quarrow::end_of_options) break;
    if (g == quarrow::unknown_option) usage(1, "kessari");
    if (g == optmincrossrefs) mincrossrefs = std::atoi(quarrow::optarg_value);
    if (g == opthelp) usage(0, usagetext);
    if (g == optversion) printversionandexit(banner, "the author of Cortel");
  }
  if (terse) verbose = false;
  if (quarrow::next_argument + 1 != argc) {
    std::fprintf(stderr, "%s\n", "kessari: Need exactly one file argument.");
    usage(1, "kessari");
  }
}

void auxpass() {
  while (!lab31) {
    auxlnstack[auxptr]++;
    if (!zinputln(auxfile[auxptr]))
      poptheauxstack();
    else
      getauxcommandandprocess();
  }
}

void stylepass() {
  if (bststr == 0) {
    kessari_close(bblfile);
    return;
  }
  bstlinenum = 0;
  bufptr2 = last;
  try {
    while (eatbstwhitespace()) getbstcommandandprocess();
  } catch (const style_pass_end&) {
  }
  kessari_close(bstfile);
  bstfile = nullptr;
  kessari_close(bblfile);
}

void traceandstatprinting() {
  logformat("%s%ld", "You've used ", static_cast<long>(numcites));
  logtext(numcites == 1 ? " entry,\n" : " entries,\n");
  logformat("%s%ld%s\n", "            ", static_cast<long>(wizdefptr), " wiz_defined-function locations,");
  logformat("%s%ld%s%ld%s\n", "            ", static_cast<long>(strptr), " strings with ",
            static_cast<long>(strstart[strptr]), " characters,");
  long total = 0;
  for (int32_t n = 0; n < numbuiltins; n++) total += executioncount[n];
  logformat("%s%ld%s\n", "and the built_in function-call counts, ", total, " in all, are:");
  for (int32_t n = 0; n < numbuiltins; n++) {
    zoutpoolstr(logfile, hashstr[bltinloc[n]]);
    logformat("%s%ld\n", " -- ", static_cast<long>(executioncount[n]));
  }
}

void printsummary() {
  switch (history) {
    case histclean:
      break;
    case histwarning:
      if (errcount == 1)
        printtext("(There was 1 warning)\n");
      else
        printformat("%s%ld%s\n", "(There were ", static_cast<long>(errcount), " warnings)");
      break;
    case histerror:
      if (errcount == 1)
        printtext("(There was 1 error message)\n");
      else
        printformat("%s%ld%s\n", "(There were ", static_cast<long>(errcount), " error messages)");
      break;
    case histfatal:
      printtext("(That was a fatal error)\n");
      break;
    default:
      printtext("History is bunk");
      printconfusion();
  }
}

void closingstep() {
  if (readperformed && !readingcompleted) {
    printformat("%s%ld%s", "Aborted at line ", static_cast<long>(biblinenum), " of file ");
    printbibname();
  }
  traceandstatprinting();
  printsummary();
  kessari_close(logfile);
  logfile = nullptr;
  if (history > histwarning) uexit(history);
}

}  // namespace kessari
