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

int32_t* hashbucket = nullptr;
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

// The locations 1..hashsize, each array indexed by location.
static void sizelocations(int32_t size) {
  hashstr = sizetable(hashstr, size);
  hashclass = sizetable(hashclass, size);
  hashvalue = sizetable(hashvalue, size);
  fnclass = sizetable(fnclass, size);
  hashlinks = sizetable(hashlinks, size);
}

static void clearlocations(int32_t from, int32_t to) {
  for (int32_t k = from; k <= to; k++) {
    hashstr[k] = 0;
    hashclass[k] = 0;
    hashvalue[k] = 0;
    fnclass[k] = 0;
    hashlinks[k] = hashlink{};
  }
}

void allocatehashtable() {
  sizelocations(hashsize);
  hashbucket = sizetable(hashbucket, hashprime);
}

void clearhashtable() {
  clearlocations(0, hashsize);
  std::memset(hashbucket, 0, static_cast<size_t>(hashprime) * sizeof(int32_t));
  hashused = 0;
}

// Every location's chain is found again from its key, so the locations (which
// compiled bodies, cite lists and types hold) stay where they are; only the
// chains change.
static void rehash() {
  hashbucket = sizetable(hashbucket, hashprime);
  std::memset(hashbucket, 0, static_cast<size_t>(hashprime) * sizeof(int32_t));
  for (int32_t p = hashused; p >= 1; p--) {
    int32_t& head = hashbucket[hashlinks[p].key % static_cast<uint32_t>(hashprime)];
    hashlinks[p].next = head;
    head = p;
  }
}

// The table doubles when every location is taken, unless KESSARI_HASH_SIZE
// fixed its size; the chains then spread over the new size's prime.
static void growhashtable() {
  int32_t newsize = 0;
  if (!growncapacity(hashsize, &newsize)) overflowstop("hash size ", hashsize);
  logreallocated("hash_table", static_cast<int>(sizeof(hashlink) + 10), newsize, hashsize);
  sizelocations(newsize);
  clearlocations(hashsize + 1, newsize);
  hashsize = newsize;
  hashprime = zhashprimefor(hashsize);
  rehash();
}

void clearpool() {
  poolptr = 0;
  strptr = 1;
  strstart[1] = 0;
}

void pooloverflow() {
  strpool = static_cast<uint8_t*>(quarrow::xrealloc(strpool, static_cast<size_t>(poolsize) + default_poolsize + 1));
  logreallocated("str_pool", 1, static_cast<long>(poolsize) + default_poolsize, poolsize);
  poolsize += default_poolsize;
}

void strroom(int32_t n) {
  while (poolptr + n > poolsize) pooloverflow();
}

// The string table doubles when it is full, unless KESSARI_MAX_STRINGS fixed
// its size; the new starts are zeroed as at allocation.
static void growstrings() {
  int32_t newcap = 0;
  if (!growncapacity(maxstrings, &newcap)) overflowstop("number of strings ", maxstrings);
  logreallocated("str_start", 4, newcap, maxstrings);
  strstart = sizetable(strstart, newcap);
  std::memset(strstart + maxstrings + 1, 0, static_cast<size_t>(newcap - maxstrings) * sizeof(int32_t));
  maxstrings = newcap;
}

int32_t makestring() {
  if (strptr == maxstrings) growstrings();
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

// The wide hash of a text (FNV-1a). It picks the text's chain and, kept at
// each location, lets a lookup skip nearly every text compare on the way:
// look-alike keys (key0000123, key0000124 ...) spread over all chains, where
// a shift-and-add remainder would crowd thousands of them into a few.
static uint32_t widehash(const uint8_t* text, int32_t l) {
  uint32_t h = 2166136261u;
  for (int32_t k = 0; k < l; k++) h = (h ^ text[k]) * 16777619u;
  return h;
}

// Texts that exist in another class share that class's string: the string of
// a text is made once, by its first entry.
int32_t zstrlookup(const uint8_t* buf, int32_t j, int32_t l, uint8_t ilk, bool insertit) {
  const uint32_t key = widehash(buf + j, l);
  int32_t oldstring = 0;
  hashfound = false;
  for (int32_t p = hashbucket[key % static_cast<uint32_t>(hashprime)]; p != 0; p = hashlinks[p].next) {
    if (hashlinks[p].key != key || !zstreqbuf(hashstr[p], buf, j, l)) continue;
    if (hashclass[p] == ilk) {
      hashfound = true;
      return p;
    }
    oldstring = hashstr[p];
  }
  if (!insertit) return 0;
  if (hashused == hashsize) growhashtable();
  const int32_t p = ++hashused;
  if (oldstring > 0) {
    hashstr[p] = oldstring;
  } else {
    strroom(l);
    for (int32_t k = j; k < j + l; k++) strpool[poolptr++] = buf[k];
    hashstr[p] = makestring();
  }
  hashclass[p] = ilk;
  int32_t& head = hashbucket[key % static_cast<uint32_t>(hashprime)];
  hashlinks[p] = hashlink{key, head};
  head = p;
  return p;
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
