// The string pool and the one hash table that hold every name and text of a
// run. Strings are numbered from 1 and never freed, except the temporaries of
// a running style function, which the interpreter releases from the top.
#include "kessari/core/pool.h"

#include <cstdlib>
#include <cstring>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/core/tables.h"
#include "runtime/runtime.h"
#include "quarrow/quarrow.h"

namespace kessari {

// The string starts are zeroed so that a number above the last string made
// reads as an empty string rather than as stray bounds.
void allocatepool() {
  poolstate& p = pool();
  p.strpool = sizetable(p.strpool, p.poolsize);
  p.strstart = sizetable(p.strstart, p.maxstrings);
  std::memset(p.strstart, 0, (static_cast<size_t>(p.maxstrings) + 1) * sizeof(int32_t));
}

template <typename T>
static T* emptytable(T* old, int32_t capacity) {
  T* t = sizetable(old, capacity);
  for (int32_t k = 0; k <= capacity; k++) t[k] = T{};
  return t;
}

// Every location starts free.
void allocatehashtable() {
  poolstate& p = pool();
  p.hashstr = emptytable(p.hashstr, p.hashsize);
  p.hashclass = emptytable(p.hashclass, p.hashsize);
  p.hashvalue = emptytable(p.hashvalue, p.hashsize);
  p.fnclass = emptytable(p.fnclass, p.hashsize);
  p.hashlinks = emptytable(p.hashlinks, p.hashsize);
  p.hashused = p.hashsize + 1;
}

poolstate::~poolstate() {
  std::free(strpool);
  std::free(strstart);
  std::free(hashstr);
  std::free(hashclass);
  std::free(hashvalue);
  std::free(fnclass);
  std::free(hashlinks);
}

void pooloverflow() {
  poolstate& ps = pool();
  ps.strpool = static_cast<uint8_t*>(quarrow::xrealloc(ps.strpool, static_cast<size_t>(ps.poolsize) + default_poolsize + 1));
  logreallocated("str_pool", 1, static_cast<long>(ps.poolsize) + default_poolsize, ps.poolsize);
  ps.poolsize += default_poolsize;
}

void strroom(int32_t n) {
  while (pool().poolptr + n > pool().poolsize) pooloverflow();
}

int32_t makestring() {
  poolstate& ps = pool();
  if (ps.strptr == ps.maxstrings) overflowstop("number of strings ", ps.maxstrings);
  ps.strptr++;
  ps.strstart[ps.strptr] = ps.poolptr;
  return ps.strptr - 1;
}

bool zstreqbuf(int32_t s, const uint8_t* buf, int32_t bfptr, int32_t len) {
  const poolstate& ps = pool();
  if (ps.strstart[s + 1] - ps.strstart[s] != len) return false;
  return std::memcmp(ps.strpool + ps.strstart[s], buf + bfptr, static_cast<size_t>(len)) == 0;
}

bool zstreqstr(int32_t s1, int32_t s2) {
  const poolstate& ps = pool();
  if (length(s1) != length(s2)) return false;
  for (int32_t pptr1 = ps.strstart[s1], pptr2 = ps.strstart[s2]; pptr1 < ps.strstart[s1 + 1]; pptr1++, pptr2++)
    if (ps.strpool[pptr1] != ps.strpool[pptr2]) return false;
  return true;
}

void zlowercase(uint8_t* buf, int32_t bfptr, int32_t len) {
  for (int32_t i = bfptr; i < bfptr + len; i++)
    if (buf[i] >= 'A' && buf[i] <= 'Z') buf[i] += 'a' - 'A';
}

void zuppercase(uint8_t* buf, int32_t bfptr, int32_t len) {
  for (int32_t i = bfptr; i < bfptr + len; i++)
    if (buf[i] >= 'a' && buf[i] <= 'z') buf[i] -= 'a' - 'A';
}

// The first-try location of a text and, in *KEY, a wider hash of it. The
// keys of a chain are compared before their texts: the first-try location
// spreads short keys of one pattern poorly, so chains grow long, and most of
// their strings would otherwise be fetched from the pool only to differ.
static int32_t firstlocation(const uint8_t* buf, int32_t j, int32_t l, int32_t prime, uint32_t* key) {
  int32_t h = 0;
  uint32_t wide = 2166136261u;
  for (int32_t k = j; k < j + l; k++) {
    h = h + h + buf[k];
    while (h >= prime) h -= prime;
    wide = (wide ^ buf[k]) * 16777619u;
  }
  *key = wide;
  return h + 1;
}

// A free location for a collision, taken downwards from the top of the table.
static int32_t freelocation(poolstate& ps) {
  do {
    if (ps.hashused == 1) overflowstop("hash size ", ps.hashsize);
    ps.hashused--;
  } while (ps.hashstr[ps.hashused] != 0);
  return ps.hashused;
}

int32_t zstrlookup(const uint8_t* buf, int32_t j, int32_t l, uint8_t ilk, bool insertit) {
  poolstate& ps = pool();
  uint32_t key;
  int32_t p = firstlocation(buf, j, l, ps.hashprime, &key);
  int32_t oldstring = 0;
  ps.hashfound = false;
  for (;;) {
    const hashlink link = ps.hashlinks[p];
    if (link.key == key && ps.hashstr[p] > 0 && zstreqbuf(ps.hashstr[p], buf, j, l)) {
      if (ps.hashclass[p] == ilk) {
        ps.hashfound = true;
        return p;
      }
      oldstring = ps.hashstr[p];
    }
    if (link.next != 0) {
      p = link.next;
      continue;
    }
    if (!insertit) return p;
    if (ps.hashstr[p] > 0) {
      int32_t q = freelocation(ps);
      ps.hashlinks[p].next = q;
      p = q;
    }
    if (oldstring > 0) {
      ps.hashstr[p] = oldstring;
    } else {
      strroom(l);
      uint8_t* to = ps.strpool + ps.poolptr;
      for (int32_t k = j; k < j + l; k++) *to++ = buf[k];
      ps.poolptr += l;
      ps.hashstr[p] = makestring();
    }
    ps.hashclass[p] = ilk;
    ps.hashlinks[p].key = key;
    return p;
  }
}

void zpredefine(const char* pds, int32_t len, uint8_t ilk) {
  for (int32_t i = 1; i <= len; i++) buf().buffer[i] = xord[static_cast<uint8_t>(pds[i - 1])];
  pool().predefloc = zstrlookup(buf().buffer, 1, len, ilk, true);
}

void zzinttoASCII(int32_t theint, uint8_t* intbuf, int32_t intbegin, int32_t* intend) {
  int32_t intptr = intbegin;
  int64_t value = theint;  // the negation of the most negative value must not overflow
  if (value < 0) {
    if (intptr == buf().bufsize) bufferoverflow();
    intbuf[intptr++] = '-';
    value = -value;
  }
  int32_t intxptr = intptr;
  do {
    if (intptr == buf().bufsize) bufferoverflow();
    intbuf[intptr++] = static_cast<uint8_t>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  *intend = intptr;
  for (int32_t a = intxptr, b = intptr - 1; a < b; a++, b--) {
    uint8_t t = intbuf[a];
    intbuf[a] = intbuf[b];
    intbuf[b] = t;
  }
}

void zoutpoolstr(kstream* f, int32_t s) {
  if (s < 0 || s >= pool().strptr + 3 || s >= pool().maxstrings) {
    printformat("%s%ld", "Illegal string number:", static_cast<long>(s));
    confusionstop("");
  }
  for (int32_t i = pool().strstart[s]; i < pool().strstart[s + 1]; i++) kessari_putc(xchr[pool().strpool[i]], f);
}

void zprintapoolstr(int32_t s) {
  zoutpoolstr(driver().logfile.get(), s);
  zoutpoolstr(driver().standardoutput, s);
}

void zstartname(int32_t filename) {
  setnameoffile(reinterpret_cast<const char*>(pool().strpool + pool().strstart[filename]),
                static_cast<size_t>(length(filename)));
}

}  // namespace kessari
