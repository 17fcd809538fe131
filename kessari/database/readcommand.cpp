// The READ command: the database files are read through the line buffer, so
// the rest of the style line is saved around them; after reading, the cross
// references are resolved, the citation tables compacted and the tables of
// entry variables sized for the final number of citations.
#include "kessari/database/readcommand.h"

#include <algorithm>
#include <cstring>

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/tables.h"
#include "kessari/database/bibentries.h"
#include "kessari/database/crossrefs.h"
#include "kessari/database/dbstate.h"
#include "kessari/style/stylestate.h"
#include "runtime/runtime.h"

namespace kessari {

static void savestyleline() {
  svptr1 = bufptr2;
  svptr2 = last;
  std::memcpy(svbuffer + svptr1, buffer + svptr1, svptr2 - svptr1);
}

static void restorestyleline() {
  bufptr2 = svptr1;
  last = svptr2;
  std::memcpy(buffer + svptr1, svbuffer + svptr1, svptr2 - svptr1);
}

static void cleartables() {
  zcheckfieldoverflow(static_cast<int64_t>(numfields) * numcites);
  for (int32_t i = 0; i <= maxfields; ++i) fieldinfo[i] = missingfield;
  for (int32_t c = 0; c < maxcites; ++c) {
    typelist[c] = emptytype;
    citeinfo[c] = 0;
  }
}

// In all-entries mode the entries are numbered from the "*" on; the keys
// listed after it are kept in citeinfo until their entries turn up.
static void startnumbering() {
  oldnumcites = numcites;
  if (!allentries) {
    citeptr = numcites;
    allmarker = 0;
    return;
  }
  for (int32_t c = allmarker; c < oldnumcites; ++c) {
    citeinfo[c] = citelist[c];
    entryexists[c] = false;
  }
  citeptr = allmarker;
}

// Every unit of the file is read, also units that follow the end of another
// on the file's last line.
static void readdatabasefile() {
  if (verbose) {
    printformat("%s%ld%s", "Database file #", static_cast<long>(bibptr) + 1, ": ");
    printbibname();
  }
  biblinenum = 0;
  bufptr2 = last;
  while (bufptr2 < last || !kessari_eof(bibfile[bibptr])) getbibcommandorentryandprocess();
  kessari_close(bibfile[bibptr]);
  bibfile[bibptr] = nullptr;
}

// Positions in the entry tables are 32-bit numbers: a table that would need
// more slots stops the run before anything is allocated.
static void checkentryslots(int64_t needed, const char* table) {
  if (needed > maxtableslots) overflowstop(table, maxtableslots);
}

static void sizeentryints() {
  const int64_t needed = static_cast<int64_t>(numentints) * numcites;
  checkentryslots(needed, "entry_ints slots ");
  if (needed > maxentints) {
    const int64_t newcap = std::min<int64_t>(static_cast<int64_t>(numentints + 1) * (numcites + 1), maxtableslots);
    logreallocated("entry_ints", 4, newcap, maxentints);
    entryints = sizetable(entryints, newcap);
    maxentints = static_cast<int32_t>(newcap);
  }
  for (int64_t i = 0; i < needed; ++i) entryints[i] = 0;
}

static void sizeentrystrs() {
  const int64_t needed = static_cast<int64_t>(numentstrs) * numcites;
  checkentryslots(needed, "entry_strs slots ");
  if (needed > maxentstrs) {
    const int64_t newbytes = static_cast<int64_t>(numentstrs + 1) * (numcites + 1) * entstrslot();
    logreallocated("entry_strs", 1, newbytes, maxentstrs);
    entrystrs = sizetable(entrystrs, newbytes);
    maxentstrs = static_cast<int32_t>(needed);
  }
  for (int64_t s = 0; s < needed; ++s) entrystrs[s * entstrslot()] = entstrend;
}

void bstreadcommand() {
  savestyleline();
  cleartables();
  startnumbering();
  readperformed = true;
  for (bibptr = 0; bibptr < numbibfiles; ++bibptr) readdatabasefile();
  readingcompleted = true;
  numcites = citeptr;
  numpreamblestrings = preambleptr;
  inheritcrossreffields();
  checkcrossrefs();
  compactcitations();
  reportmissinglistedkeys();
  sizeentryints();
  sizeentrystrs();
  for (int32_t c = 0; c < numcites; ++c) citeinfo[c] = c;
  readcompleted = true;
  restorestyleline();
}

}  // namespace kessari
