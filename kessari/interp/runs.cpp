// The EXECUTE, ITERATE and REVERSE runs of the function in `fnloc`: once, or
// once per citation in sorted order (ITERATE, which asks for the data of the
// entries to come ahead) or in reverse (REVERSE), each followed by the
// end-of-run check.
#include "kessari/aux/auxfile.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/database/dbstate.h"
#include "kessari/interp/execute.h"
#include "kessari/style/stylestate.h"

namespace kessari {

void executecommandrun() {
  initcommandexecution();
  interp().messwithentries = false;
  zexecutefn(style().fnloc);
  checkcommandexecution();
}

static void runforcitation() {
  aux().citeptr = db().citeinfo[interp().sortciteptr];
  zexecutefn(style().fnloc);
  checkcommandexecution();
}

// The citation tables are set up only by a READ that ran to its end; a READ
// refused for its order leaves them unset, and there is then nothing to visit.
static int32_t citationstovisit() { return db().readcompleted ? aux().numcites : 0; }

// ITERATE visits the entries in sorted order, so each entry's data (its row
// of field strings, the strings' starts and their texts, its key, its
// variables) lies far from the last entry's and is read from main memory:
// these reads were over a third of a run's misses past the second-level
// cache (all40k-numbered, by callgrind's cache model). The entries to come
// are known, so their data is asked for ahead, in three steps one entry
// apart, each reading only what the step before has brought in: the rows
// three entries ahead, the strings' starts two ahead, their texts one ahead.
// On all40k-numbered this costs 1.6 % more instructions and saves about 5 %
// of the time (bench/NOTES.md).
// A prefetch has no effect the compiler can see, so these are forced inline:
// as calls, GCC counts them as doing nothing and drops them.
[[gnu::always_inline]] static inline void askfor(const void* p) {
#if defined(__GNUC__)
  __builtin_prefetch(p);
#else
  (void)p;  // a hint only: without it the run is the same, a little slower
#endif
}

[[gnu::always_inline]] static inline const int32_t* fieldrow(int32_t cite) {
  return db().fieldinfo + static_cast<size_t>(cite) * style().numfields;
}

[[gnu::always_inline]] static inline void askforrows(int32_t cite) {
  const int32_t* row = fieldrow(cite);
  for (int32_t f = 0; f < style().numfields; f += 16) askfor(row + f);
  askfor(aux().citelist + cite);
  askfor(db().typelist + cite);
  const dbstate& d = db();
  askfor(d.entryints + static_cast<size_t>(cite) * style().numentints);
  for (int32_t v = 0; v < style().numentstrs; ++v) {
    const size_t s = entstrnum(v, cite, aux().numcites);
    if (d.entstrset[s]) askfor(d.entstrtext(s));
  }
}

[[gnu::always_inline]] static inline void askforstarts(int32_t cite) {
  const int32_t* row = fieldrow(cite);
  for (int32_t f = 0; f < style().numfields; ++f)
    if (row[f] != missingfield) askfor(pool().strstart + row[f]);
  askfor(pool().strstart + aux().citelist[cite]);
}

[[gnu::always_inline]] static inline void askfortexts(int32_t cite) {
  const int32_t* row = fieldrow(cite);
  const poolstate& p = pool();
  for (int32_t f = 0; f < style().numfields; ++f)
    if (row[f] != missingfield) askfor(p.strpool + p.strstart[row[f]]);
  askfor(p.strpool + p.strstart[aux().citelist[cite]]);
}

// Entries visited in the order they were read (every run before SORT) lie
// one after the other, which the processor itself fetches ahead; each step
// is taken only for an entry that does not follow the one before it.
// Rows are read ahead only within the field table, which the style's own
// reads check too (fieldstring in execute.cpp).
[[gnu::always_inline]] static inline bool farfrombefore(const int32_t* order, int32_t k) {
  const int64_t rowend = static_cast<int64_t>(order[k]) * style().numfields + style().numfields - 1;
  return order[k] != order[k - 1] + 1 && rowend <= db().maxfields;
}

[[gnu::always_inline]] static inline void askahead(int32_t i, int32_t n) {
  const int32_t* order = db().citeinfo;
  if (i + 3 < n && farfrombefore(order, i + 3)) askforrows(order[i + 3]);
  if (i + 2 < n && farfrombefore(order, i + 2)) askforstarts(order[i + 2]);
  if (i + 1 < n && farfrombefore(order, i + 1)) askfortexts(order[i + 1]);
}

void iteratecommandrun() {
  initcommandexecution();
  interp().messwithentries = true;
  int32_t n = citationstovisit();
  for (interp().sortciteptr = 0; interp().sortciteptr < n; interp().sortciteptr++) {
    askahead(interp().sortciteptr, n);
    runforcitation();
  }
}

void reversecommandrun() {
  initcommandexecution();
  interp().messwithentries = true;
  for (interp().sortciteptr = citationstovisit() - 1; interp().sortciteptr >= 0; interp().sortciteptr--) runforcitation();
}

}  // namespace kessari
