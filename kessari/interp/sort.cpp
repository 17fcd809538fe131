// Sorting of the citations by their sort keys: a quicksort with the median of
// three as pivot, and insertion sort for short ranges. The comparison gives a
// total order, so the result doesn't depend on the method.
#include "kessari/interp/sort.h"

#include "kessari/aux/auxfile.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/database/dbstate.h"
#include "kessari/japanese/kessariextra.h"
#include "kessari/style/stylestate.h"

namespace kessari {

namespace {

const uint8_t* sortkey(int32_t c) {
  return db().entrystrs + (static_cast<size_t>(c) * style().numentstrs + pool().sortkeynum) * db().entstrslot();
}

bool less(int32_t pos1, int32_t pos2) { return zlessthan(db().citeinfo[pos1], db().citeinfo[pos2]); }

void insertionsort(int32_t leftend, int32_t rightend) {
  for (int32_t i = leftend + 1; i <= rightend; i++)
    for (int32_t j = i; j > leftend; j--) {
      if (less(j - 1, j)) break;
      zswap(j - 1, j);
    }
}

// The position holding the median of the entries at three positions.
int32_t medianofthree(int32_t leftend, int32_t rightend) {
  int32_t l = leftend + mediandistance;
  int32_t m = (leftend + rightend) / 2;
  int32_t r = rightend - mediandistance;
  if (less(l, m)) {
    if (less(m, r)) return m;
    return less(l, r) ? r : l;
  }
  if (less(r, m)) return m;
  return less(r, l) ? r : l;
}

}  // namespace

// Keys holding characters of the run's extra cells compare those by code
// point (so that the order doesn't depend on which was met first); with no
// such cells the keys compare byte by byte.
bool zlessthan(int32_t arg1, int32_t arg2) {
  const uint8_t* k1 = sortkey(arg1);
  const uint8_t* k2 = sortkey(arg2);
  if (!kanji().cells.codepoint.empty()) {
    int order = compare_texts(kanji().cells, k1, k2, entstrend);
    if (order != 0) return order < 0;
    if (arg1 == arg2) confusionstop("Duplicate sort key");
    return arg1 < arg2;
  }
  for (int32_t i = 0;; i++) {
    if (k1[i] == entstrend) {
      if (k2[i] != entstrend) return true;
      if (arg1 == arg2) confusionstop("Duplicate sort key");
      return arg1 < arg2;
    }
    if (k2[i] == entstrend) return false;
    if (k1[i] != k2[i]) return k1[i] < k2[i];
  }
}

void zswap(int32_t swap1, int32_t swap2) {
  int32_t t = db().citeinfo[swap2];
  db().citeinfo[swap2] = db().citeinfo[swap1];
  db().citeinfo[swap1] = t;
}

void zquicksort(int32_t leftend, int32_t rightend) {
  if (rightend - leftend < shortsortsize) {
    insertionsort(leftend, rightend);
    return;
  }
  zswap(leftend, medianofthree(leftend, rightend));
  int32_t partition = db().citeinfo[leftend];
  int32_t i = leftend + 1;
  int32_t j = rightend;
  do {
    while (zlessthan(db().citeinfo[i], partition)) i++;
    while (zlessthan(partition, db().citeinfo[j])) j--;
    if (i < j) {
      zswap(i, j);
      i++;
      j--;
    }
  } while (i != j + 1);
  zswap(leftend, j);
  zquicksort(leftend, j - 1);
  zquicksort(i, rightend);
}

// As with ITERATE, citations are there to sort only after a completed READ.
void sortcommandrun() {
  if (db().readcompleted && aux().numcites > 1) zquicksort(0, aux().numcites - 1);
}

}  // namespace kessari
