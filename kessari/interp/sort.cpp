// Sorting of the citations by their sort keys: a quicksort with the median of
// three as pivot, and insertion sort for short ranges. The comparison gives a
// total order, so the result doesn't depend on the method.
#include "kessari/interp/sort.h"

#include <cstring>
#include <utility>
#include <vector>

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

// The citations of one SORT in the order being sorted, each with the
// length of its key (up to its end byte) and the key's head, found once
// before the sort. With the lengths a comparison is one memcmp of the
// shorter key's bytes, where a walk tested each byte of both for the end: on
// keys that share their first dozen bytes (the same family names) that walk
// took over a hundred instructions a comparison.
//
// Each key's first sixteen bytes are also held as two numbers, byte 0 the
// highest, the bytes after the key's end taken as 0: keys that differ in
// them compare as those numbers do (where one key ends first there, the
// other has a byte above 0 where it ended, and the shorter key comes first
// by either rule). Most comparisons end there. The sort moves these entries
// themselves, not cite numbers, so the partition's scans read them one after
// another; looked up by cite number, in a permuted order, they were cache
// misses. The order goes back into citeinfo when the sort is done.
struct keyhead {
  uint64_t high = 0, low = 0;
};
struct sortentry {
  keyhead head;
  int32_t cite = 0;
  int32_t length = 0;
};
std::vector<sortentry> entries;  // by position

// A key never assigned is empty, and its slot's bytes are not read
// (dbstate.h): it is this marker alone instead.
const uint8_t emptykey[] = {entstrend};

size_t keyslot(int32_t c) { return entstrnum(pool().sortkeynum, c, aux().numcites); }

const uint8_t* sortkey(int32_t c) { return db().entstrset[keyslot(c)] ? db().entstrtext(keyslot(c)) : emptykey; }

// Bytes FROM..FROM+8 of the N bytes at KEY as a number, the first highest.
uint64_t headword(const uint8_t* key, int32_t n, int32_t from) {
  uint64_t w = 0;
  for (int32_t k = from; k < from + 8; k++) w = w << 8 | (k < n ? key[k] : 0u);
  return w;
}

void findsortkeys() {
  entries.resize(static_cast<size_t>(aux().numcites));
  for (int32_t p = 0; p < aux().numcites; p++) {
    const int32_t c = db().citeinfo[p];
    const int32_t n = db().entstrlength(keyslot(c));
    entries[static_cast<size_t>(p)] = {{headword(sortkey(c), n, 0), headword(sortkey(c), n, 8)}, c, n};
  }
}

// The order of the keys of two citations of N1 and N2 bytes with no extra
// cells: the first differing byte decides, else the shorter key comes first,
// else the cite number.
bool keybefore(int32_t arg1, int32_t n1, int32_t arg2, int32_t n2) {
  const int order = std::memcmp(sortkey(arg1), sortkey(arg2), static_cast<size_t>(n1 < n2 ? n1 : n2));
  if (order != 0) return order < 0;
  if (n1 != n2) return n1 < n2;
  if (arg1 == arg2) confusionstop("Duplicate sort key");
  return arg1 < arg2;
}

// True when entry A comes before entry B (zlessthan of their citations),
// by the heads where they differ.
bool before(const sortentry& a, const sortentry& b) {
  if (!kanji().cells.codepoint.empty()) return zlessthan(a.cite, b.cite);
  if (a.head.high != b.head.high) return a.head.high < b.head.high;
  if (a.head.low != b.head.low) return a.head.low < b.head.low;
  return keybefore(a.cite, a.length, b.cite, b.length);
}

bool less(int32_t pos1, int32_t pos2) {
  return before(entries[static_cast<size_t>(pos1)], entries[static_cast<size_t>(pos2)]);
}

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
  return keybefore(arg1, db().entstrlength(keyslot(arg1)), arg2, db().entstrlength(keyslot(arg2)));
}

void zswap(int32_t swap1, int32_t swap2) {
  std::swap(entries[static_cast<size_t>(swap1)], entries[static_cast<size_t>(swap2)]);
}

void zquicksort(int32_t leftend, int32_t rightend) {
  if (rightend - leftend < shortsortsize) {
    insertionsort(leftend, rightend);
    return;
  }
  zswap(leftend, medianofthree(leftend, rightend));
  const sortentry partition = entries[static_cast<size_t>(leftend)];
  int32_t i = leftend + 1;
  int32_t j = rightend;
  do {
    while (before(entries[static_cast<size_t>(i)], partition)) i++;
    while (before(partition, entries[static_cast<size_t>(j)])) j--;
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
  if (!db().readcompleted || aux().numcites <= 1) return;
  findsortkeys();
  zquicksort(0, aux().numcites - 1);
  for (int32_t p = 0; p < aux().numcites; p++) db().citeinfo[p] = entries[static_cast<size_t>(p)].cite;
  entries = {};
}

}  // namespace kessari
