// The READ command: the database files are read through the line buffer, so
// the rest of the style line is saved around them; after reading, the cross
// references are resolved, the citation tables compacted and the tables of
// entry variables sized for the final number of citations.
#include "kessari/database/readcommand.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/run.h"
#include "kessari/core/tables.h"
#include "kessari/database/bibentries.h"
#include "kessari/database/crossrefs.h"
#include "kessari/database/dbstate.h"
#include "kessari/style/stylestate.h"
#include "runtime/runtime.h"

namespace kessari {

static void savestyleline() {
  db().svptr1 = buf().bufptr2;
  db().svptr2 = buf().last;
  std::memcpy(buf().svbuffer + db().svptr1, buf().buffer + db().svptr1, db().svptr2 - db().svptr1);
}

static void restorestyleline() {
  buf().bufptr2 = db().svptr1;
  buf().last = db().svptr2;
  std::memcpy(buf().buffer + db().svptr1, buf().svbuffer + db().svptr1, db().svptr2 - db().svptr1);
}

static void cleartables() {
  zcheckfieldoverflow(static_cast<int64_t>(style().numfields) * aux().numcites);
  for (int32_t i = 0; i <= db().maxfields; ++i) db().fieldinfo[i] = missingfield;
  for (int32_t c = 0; c < aux().maxcites; ++c) {
    db().typelist[c] = emptytype;
    db().citeinfo[c] = 0;
  }
}

// In all-entries mode the entries are numbered from the "*" on; the keys
// listed after it are kept in citeinfo until their entries turn up.
static void startnumbering() {
  db().oldnumcites = aux().numcites;
  if (!aux().allentries) {
    aux().citeptr = aux().numcites;
    aux().allmarker = 0;
    return;
  }
  for (int32_t c = aux().allmarker; c < db().oldnumcites; ++c) {
    db().citeinfo[c] = aux().citelist[c];
    db().entryexists[c] = false;
  }
  aux().citeptr = aux().allmarker;
}

// The file \bibdata found, opened now that it is read; one that can no
// longer be opened (removed since, say) is an error, and READ goes on.
static bool opendatabasefile() {
  set_nameoffile(aux().bibsources[aux().bibptr].path.c_str());
  if (kessari_open_input(aux().bibfile[aux().bibptr], -1, "r")) return true;
  const int error = errno;
  printtext("I couldn't open database file ");
  printbibnameandreason(error);
  markerror();
  return false;
}

// Every unit of the file is read, also units that follow the end of another
// on the file's last line.
static void readdatabasefile() {
  if (driver().verbose) {
    printformat("%s%ld%s", "Database file #", static_cast<long>(aux().bibptr) + 1, ": ");
    printbibname();
  }
  if (!opendatabasefile()) return;
  db().biblinenum = 0;
  buf().bufptr2 = buf().last;
  while (buf().bufptr2 < buf().last || !kessari_eof(aux().bibfile[aux().bibptr].get())) getbibcommandorentryandprocess();
  aux().bibfile[aux().bibptr].reset();
}

// Positions in the entry tables are 32-bit numbers: a table that would need
// more slots stops the run before anything is allocated.
static void checkentryslots(int64_t needed, const char* table) {
  if (needed > maxtableslots) overflowstop(table, maxtableslots);
}

static void sizeentryints() {
  const int64_t needed = static_cast<int64_t>(style().numentints) * aux().numcites;
  checkentryslots(needed, "entry_ints slots ");
  if (needed > db().maxentints) {
    const int64_t newcap =
        std::min<int64_t>(static_cast<int64_t>(style().numentints + 1) * (aux().numcites + 1), maxtableslots);
    logreallocated("entry_ints", 4, newcap, db().maxentints);
    db().entryints = sizetable(db().entryints, newcap);
    db().maxentints = static_cast<int32_t>(newcap);
  }
  prefault(db().entryints, static_cast<size_t>(needed) * sizeof(int32_t));
  for (int64_t i = 0; i < needed; ++i) db().entryints[i] = 0;
}

static void sizeentrystrs() {
  const int64_t needed = static_cast<int64_t>(style().numentstrs) * aux().numcites;
  checkentryslots(needed, "entry_strs slots ");
  if (needed > db().maxentstrs) {
    const int64_t newbytes = static_cast<int64_t>(style().numentstrs + 1) * (aux().numcites + 1) * db().entstrslot();
    logreallocated("entry_strs", 1, newbytes, db().maxentstrs);
    db().entrystrs = sizetable(db().entrystrs, newbytes);
    db().entstrset = sizetable(db().entstrset, needed);
    db().maxentstrs = static_cast<int32_t>(needed);
  }
  // Every slot starts empty: unset, its bytes untouched (dbstate.h).
  std::memset(db().entstrset, 0, static_cast<size_t>(needed));
  db().entstrvarused.assign(static_cast<size_t>(style().numentstrs), false);
}

void bstreadcommand() {
  savestyleline();
  cleartables();
  startnumbering();
  db().readperformed = true;
  for (aux().bibptr = 0; aux().bibptr < aux().numbibfiles; ++aux().bibptr) readdatabasefile();
  db().readingcompleted = true;
  aux().numcites = aux().citeptr;
  db().numpreamblestrings = db().preambleptr;
  inheritcrossreffields();
  checkcrossrefs();
  compactcitations();
  reportmissinglistedkeys();
  sizeentryints();
  sizeentrystrs();
  for (int32_t c = 0; c < aux().numcites; ++c) db().citeinfo[c] = c;
  db().readcompleted = true;
  restorestyleline();
}

}  // namespace kessari
