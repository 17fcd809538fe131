// The string pool and the one hash table that hold every name and text of a
// run. Strings are numbered from 1 and never freed, except the temporaries of
// a running style function, which the interpreter releases from the top.
#include "kessari/core/pool.h"

#include <cstdlib>
#include <cstring>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/scan.h"
#include "kessari/core/settings.h"
#include "kessari/core/tables.h"
#include "runtime/runtime.h"
#include "quarrow/quarrow.h"

namespace kessari {

int32_t maxstrings = default_maxstrings;
int32_t poolsize = default_poolsize;
int32_t hashsize = default_hashsize;
int32_t hashprime = default_hashprime;

uint8_t* strpool = nullptr;
int32_t* strstart = nullptr;
int32_t poolptr = 0;
int32_t strptr = 1;

int32_t* hashchain = nullptr;
int32_t* hashstr = nullptr;
uint8_t* hashclass = nullptr;
int32_t* hashvalue = nullptr;
uint8_t* fnclass = nullptr;
hashlink* hashlinks = nullptr;
int32_t hashused = 0;
bool hashfound = false;
int32_t predefloc = 0;

// The string starts are zeroed so that a number above the last string made
// reads as an empty string rather than as stray bounds.
void allocatepool() {
  strpool = sizetable(strpool, poolsize);
  strstart = sizetable(strstart, maxstrings);
  std::memset(strstart, 0, (static_cast<size_t>(maxstrings) + 1) * sizeof(int32_t));
}

void allocatehashtable() {
  hashchain = sizetable(hashchain, hashsize);
  hashstr = sizetable(hashstr, hashsize);
  hashclass = sizetable(hashclass, hashsize);
  hashvalue = sizetable(hashvalue, hashsize);
  fnclass = sizetable(fnclass, hashsize);
  hashlinks = sizetable(hashlinks, hashsize);
}

void clearhashtable() {
  for (int32_t k = 0; k <= hashsize; k++) {
    hashchain[k] = 0;
    hashstr[k] = 0;
    hashclass[k] = 0;
    hashvalue[k] = 0;
    fnclass[k] = 0;
    hashlinks[k] = hashlink{};
  }
  hashused = hashsize + 1;
}

void clearpool() {
  poolptr = 0;
  strptr = 1;
  strstart[1] = 0;
}

void pooloverflow() {
  const int32_t newsize = poolsize < maxpoolsize - default_poolsize ? poolsize + default_poolsize : maxpoolsize;
  strpool = static_cast<uint8_t*>(quarrow::xrealloc(strpool, static_cast<size_t>(newsize) + 1));
  logreallocated("str_pool", 1, newsize, poolsize);
  poolsize = newsize;
}

// A need beyond what the pool may grow to stops before any growth.
void strroom(int64_t n) {
  if (poolptr + n <= poolsize) return;
  if (poolptr + n > maxpoolsize || settingvariable(poolsize)) overflowstop("pool size ", poolsize);
  while (poolptr + n > poolsize) pooloverflow();
}

int32_t makestring() {
  if (strptr == maxstrings) overflowstop("number of strings ", maxstrings);
  strptr++;
  strstart[strptr] = poolptr;
  return strptr - 1;
}

bool zstreqbuf(int32_t s, const uint8_t* buf, int32_t bfptr, int32_t len) {
  if (length(s) != len) return false;
  return std::memcmp(strpool + strstart[s], buf + bfptr, static_cast<size_t>(len)) == 0;
}

bool zstreqstr(int32_t s1, int32_t s2) {
  if (length(s1) != length(s2)) return false;
  for (int32_t pptr1 = strstart[s1], pptr2 = strstart[s2]; pptr1 < strstart[s1 + 1]; pptr1++, pptr2++)
    if (strpool[pptr1] != strpool[pptr2]) return false;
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
static int32_t firstlocation(const uint8_t* buf, int32_t j, int32_t l, uint32_t* key) {
  int32_t h = 0;
  uint32_t wide = 2166136261u;
  for (int32_t k = j; k < j + l; k++) {
    h = h + h + buf[k];
    while (h >= hashprime) h -= hashprime;
    wide = (wide ^ buf[k]) * 16777619u;
  }
  *key = wide;
  return h + 1;
}

// A free location for a collision, taken downwards from the top of the table.
static int32_t freelocation() {
  do {
    if (hashused == 1) overflowstop("hash size ", hashsize);
    hashused--;
  } while (hashstr[hashused] != 0);
  return hashused;
}

int32_t zstrlookup(const uint8_t* buf, int32_t j, int32_t l, uint8_t ilk, bool insertit) {
  uint32_t key;
  int32_t p = firstlocation(buf, j, l, &key);
  int32_t oldstring = 0;
  hashfound = false;
  for (;;) {
    const hashlink link = hashlinks[p];
    if (link.key == key && hashstr[p] > 0 && zstreqbuf(hashstr[p], buf, j, l)) {
      if (hashclass[p] == ilk) {
        hashfound = true;
        return p;
      }
      oldstring = hashstr[p];
    }
    if (link.next != 0) {
      p = link.next;
      continue;
    }
    if (!insertit) return p;
    if (hashstr[p] > 0) {
      int32_t q = freelocation();
      hashchain[p] = q;
      hashlinks[p].next = q;
      p = q;
    }
    if (oldstring > 0) {
      hashstr[p] = oldstring;
    } else {
      strroom(l);
      for (int32_t k = j; k < j + l; k++) strpool[poolptr++] = buf[k];
      hashstr[p] = makestring();
    }
    hashclass[p] = ilk;
    hashlinks[p].key = key;
    return p;
  }
}

void zpredefine(const char* pds, int32_t len, uint8_t ilk) {
  for (int32_t i = 1; i <= len; i++) buffer[i] = xord[static_cast<uint8_t>(pds[i - 1])];
  predefloc = zstrlookup(buffer, 1, len, ilk, true);
}

void zzinttoASCII(int32_t theint, uint8_t* intbuf, int32_t intbegin, int32_t* intend) {
  int32_t intptr = intbegin;
  int64_t value = theint;  // the negation of the most negative value must not overflow
  if (value < 0) {
    if (intptr == bufsize) bufferoverflow();
    intbuf[intptr++] = '-';
    value = -value;
  }
  int32_t intxptr = intptr;
  do {
    if (intptr == bufsize) bufferoverflow();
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
  if (s < 0 || s >= strptr + 3 || s >= maxstrings) {
    printformat("%s%ld", "Illegal string number:", static_cast<long>(s));
    confusionstop("");
  }
  for (int32_t i = strstart[s]; i < strstart[s + 1]; i++) kessari_putc(xchr[strpool[i]], f);
}

void zprintapoolstr(int32_t s) {
  zoutpoolstr(logfile, s);
  zoutpoolstr(standardoutput, s);
}

void zstartname(int32_t filename) {
  std::free(nameoffile);
  nameoffile = static_cast<char*>(quarrow::xmalloc(static_cast<size_t>(length(filename)) + 2));
  namelength = 0;
  for (int32_t i = strstart[filename]; i < strstart[filename + 1]; i++)
    nameoffile[++namelength] = static_cast<char>(strpool[i]);
  nameoffile[namelength + 1] = '\0';
}

void zaddextension(int32_t ext) {
  for (int32_t i = strstart[ext]; i < strstart[ext + 1]; i++)
    nameoffile[++namelength] = static_cast<char>(strpool[i]);
  nameoffile[namelength + 1] = '\0';
}

}  // namespace kessari
