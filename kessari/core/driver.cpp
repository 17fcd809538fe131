// The run driver: the options, the two passes over the auxiliary and style
// files, and the closing step with its statistics and summary.
#include "kessari/core/driver.h"

#include <cstdlib>

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/core/settings.h"
#include "kessari/database/dbstate.h"
#include "kessari/interp/interpstate.h"
#include "kessari/style/bstcommands.h"
#include "kessari/style/stylestate.h"
#include "quarrow/quarrow.h"
#include "runtime/runtime.h"

namespace kessari {

static const char* const usagetext =
    "Usage: kessari [OPTION]... AUXFILE[.aux]\n"
    "  Write bibliography for entries in AUXFILE to AUXFILE.bbl.\n"
    "\n"
    "-kanji=CODE            file code: jis, sjis, euc, utf8 or auto (default)\n"
    "-min-crossrefs=NUMBER  include item after NUMBER cross-refs; default 2\n"
    "-terse                 do not print progress reports\n"
    "-help                  display this help and exit\n"
    "-version               output version information and exit\n";

void parsearguments() {
  // The -terse entry of the table holds the address of this variable and the value 1, so the loop
  // has no branch for it; verbose is switched off after the loop.
  int terse = 0;
  const quarrow::longoption longopts[] = {
      {"terse", false, &terse, 1},
      {"min-crossrefs", true, nullptr, 0},
      {"help", false, nullptr, 0},
      {"version", false, nullptr, 0},
      {"kanji", true, nullptr, 0},
  };
  // These numbers are the positions in longopts, which is how the loop recognizes an option. A new
  // option must take the same place in both lists, and the count of 5 passed to getopt_long must
  // grow with them.
  enum { optterse, optmincrossrefs, opthelp, optversion, optkanji };
  quarrow::reset_options();
  for (;;) {
    int g = quarrow::getopt_long(argc, argv, longopts, 5);
    if (g == quarrow::end_of_options) break;
    if (g == quarrow::unknown_option) usage(1, "kessari");
    // atoi reports no error: "3x" counts as 3, and text without a leading number as 0.
    if (g == optmincrossrefs) driver().mincrossrefs = std::atoi(quarrow::optarg_value);
    if (g == optkanji) driver().kanjioption = quarrow::optarg_value;
    if (g == opthelp) usage(0, usagetext);
    if (g == optversion) printversionandexit(banner, "the author of Cortel");
  }
  if (terse) driver().verbose = false;
  // For "kessari -terse doc" argc is 3 and next_argument is 2, which passes. No file name or a
  // second one breaks the equality.
  if (quarrow::next_argument + 1 != argc) {
    std::fprintf(stderr, "%s\n", "kessari: Need exactly one file argument.");
    usage(1, "kessari");
  }
}

void auxpass() {
  while (!aux().lab31) {
    // Counted before the read, so that an error in the line just read shows its own number. The
    // count added by the failed read at the end of a file does no harm, as a nested file opened
    // later at that level starts again from 0.
    aux().auxlnstack[aux().auxptr]++;
    if (!zinputln(aux().auxfile[aux().auxptr].get()))
      poptheauxstack();
    else
      getauxcommandandprocess();
  }
}

void stylepass() {
  if (aux().bststr == 0) {
    // The bibliography is finished even when no style was opened, so both ways out of this pass
    // leave it complete.
    kessari_finish_output(driver().bblfile.get());
    return;
  }
  style().bstlinenum = 0;
  // Marks the buffer as used up. Otherwise the scan for the first style command would begin in
  // what is left of the last auxiliary line.
  buf().bufptr2 = buf().last;
  // A style_pass_end thrown from inside a command ends the pass early. It is swallowed here so
  // that the style file is still closed and the bibliography still finished.
  try {
    while (eatbstwhitespace()) getbstcommandandprocess();
  } catch (const style_pass_end&) {
  }
  driver().bstfile.reset();
  kessari_finish_output(driver().bblfile.get());
}

void traceandstatprinting() {
  logformat("%s%ld", "You've used ", static_cast<long>(aux().numcites));
  logtext(aux().numcites == 1 ? " entry,\n" : " entries,\n");
  logformat("%s%ld%s\n", "            ", static_cast<long>(style().wizdefptr), " wiz_defined-function locations,");
  // strstart[strptr] is where the next string would begin, so it equals the number of characters
  // in use.
  logformat("%s%ld%s%ld%s\n", "            ", static_cast<long>(pool().strptr), " strings with ",
            static_cast<long>(pool().strstart[pool().strptr]), " characters,");
  // Summed in a loop of its own, because the total is printed ahead of the separate counts.
  long total = 0;
  for (int32_t n = 0; n < numbuiltins; n++) total += interp().executioncount[n];
  logformat("%s%ld%s\n", "and the built_in function-call counts, ", total, " in all, are:");
  for (int32_t n = 0; n < numbuiltins; n++) {
    zoutpoolstr(driver().logfile.get(), pool().hashstr[pool().bltinloc[n]]);
    logformat("%s%ld\n", " -- ", static_cast<long>(interp().executioncount[n]));
  }
}

// A clean run prints nothing. errcount is taken as a number of warnings or of error messages
// according to history, with separate wording for exactly one.
void printsummary() {
  switch (msg().history) {
    case histclean:
      break;
    case histwarning:
      if (msg().errcount == 1)
        printtext("(There was 1 warning)\n");
      else
        printformat("%s%ld%s\n", "(There were ", static_cast<long>(msg().errcount), " warnings)");
      break;
    case histerror:
      if (msg().errcount == 1)
        printtext("(There was 1 error message)\n");
      else
        printformat("%s%ld%s\n", "(There were ", static_cast<long>(msg().errcount), " error messages)");
      break;
    case histfatal:
      printtext("(That was a fatal error)\n");
      break;
    default:
      printtext("History is bunk");
      printconfusion();
  }
}

// Every output is flushed and closed, each loss reported where it can still
// be read; the summary comes after all but the last bytes of the log and the
// terminal are out, so that it names a loss. The .bbl and the .blg take the
// place of the old files only at the very end, each unless it lost a byte.
void closingstep() {
  driverstate& d = driver();
  msg().closing = true;
  // stylepass may already have finished this file; the call here serves runs that stopped before
  // reaching that point.
  kessari_finish_output(d.bblfile.get());
  // True only when the run stopped partway through the databases, so the line and file printed are
  // those being read at that moment.
  if (db().readperformed && !db().readingcompleted) {
    printformat("%s%ld%s", "Aborted at line ", static_cast<long>(db().biblinenum), " of file ");
    printbibname();
  }
  traceandstatprinting();
  kessari_flush(d.logfile.get());
  kessari_flush(d.standardoutput);
  printsummary();
  kessari_flush(d.standardoutput);
  kessari_finish_output(d.logfile.get());
  kessari_settle_output(d.bblfile.get());
  kessari_settle_output(d.logfile.get());
  kessari_flush(d.standardoutput);
  // The streams are released last, since the steps above still use both of them.
  d.bblfile.reset();
  d.logfile.reset();
}

}  // namespace kessari
