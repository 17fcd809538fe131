// The database reader's tables (see dbstate.h), allocated at the start of a
// run from the capacities in force; the preambles grow with the database files.
#include "kessari/database/dbstate.h"

#include <cstdlib>
#include <cstring>

#include "kessari/core/messages.h"
#include "kessari/core/run.h"

namespace kessari {

int32_t undefinedtype() { return INT32_MAX; }

int32_t dbstate::entstrlength(size_t s) const {
  if (!entstrset[s]) return 0;
  const void* mark = std::memchr(entstrtext(s), entstrend, static_cast<size_t>(entstrslot()));
  return mark ? static_cast<int32_t>(static_cast<const uint8_t*>(mark) - entstrtext(s)) : entstrsize;
}

void allocatedbtables() {
  dbstate& d = db();
  d.entryints = sizetable(d.entryints, d.maxentints);
  d.entrystrs = sizetable(d.entrystrs, d.maxentstrs, static_cast<size_t>(d.entstrslot()));
  d.entstrset = sizetable(d.entstrset, d.maxentstrs);
  std::memset(d.entstrset, 0, static_cast<size_t>(d.maxentstrs) + 1);
  d.fieldinfo = sizetable(d.fieldinfo, d.maxfields);
  d.spreamble = sizetable(d.spreamble, aux().maxbibfiles);
  d.citeinfo = sizetable(d.citeinfo, aux().maxcites);
  d.typelist = sizetable(d.typelist, aux().maxcites);
  d.entryexists = sizetable(d.entryexists, aux().maxcites);
}

// The growth note is written as if each slot were four bytes wide, the width
// of a string number.
void growpreambles(int32_t newcap) {
  logreallocated("s_preamble", 4, newcap, aux().maxbibfiles);
  db().spreamble = sizetable(db().spreamble, newcap);
}

void growdbcitetables(int32_t newcap) {
  dbstate& d = db();
  d.citeinfo = sizetable(d.citeinfo, newcap);
  d.typelist = sizetable(d.typelist, newcap);
  d.entryexists = sizetable(d.entryexists, newcap);
  for (int32_t c = aux().maxcites; c <= newcap; c++) {
    d.citeinfo[c] = 0;
    d.typelist[c] = emptytype;
    d.entryexists[c] = false;
  }
}

dbstate::~dbstate() {
  std::free(citeinfo);
  std::free(typelist);
  std::free(entryexists);
  std::free(fieldinfo);
  std::free(entryints);
  std::free(entrystrs);
  std::free(entstrset);
  std::free(spreamble);
}

}  // namespace kessari
