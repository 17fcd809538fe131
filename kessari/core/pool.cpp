// The string pool and the one hash table that hold every name and text of a
// run. Strings are numbered from 1 and never freed, except the temporaries of
// a running style function, which the interpreter releases from the top.
#include "kessari/core/pool.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/core/settings.h"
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
  prefault(t, static_cast<size_t>(capacity + 1) * sizeof(T));
  for (int32_t k = 0; k <= capacity; k++) t[k] = T{};
  return t;
}

// The locations 0..SIZE, each array indexed by location, those from FROM
// on free.
static void sizelocations(poolstate& p, int32_t from, int32_t size) {
  p.hashstr = sizetable(p.hashstr, size);
  p.hashclass = sizetable(p.hashclass, size);
  p.hashvalue = sizetable(p.hashvalue, size);
  p.fnclass = sizetable(p.fnclass, size);
  p.hashlinks = sizetable(p.hashlinks, size);
  const size_t n = static_cast<size_t>(size - from + 1);
  prefault(p.hashstr + from, n * sizeof(int32_t));
  prefault(p.hashvalue + from, n * sizeof(int32_t));
  prefault(p.hashclass + from, n);
  prefault(p.fnclass + from, n);
  prefault(p.hashlinks + from, n * sizeof(hashlink));
  for (int32_t k = from; k <= size; k++) {
    p.hashstr[k] = 0;
    p.hashclass[k] = 0;
    p.hashvalue[k] = 0;
    p.fnclass[k] = 0;
    p.hashlinks[k] = hashlink{};
  }
}

// The key filter: a bit per slot, the slot picked by the top bits of a
// wide hash, set when a location takes a text of that hash. A clear bit
// says that no class holds the text, so a new text (most stored field
// values, every database key) is entered, or refused, without its chain
// being walked. The walk's tests wait on the chain's bucket and links,
// which a table of 200,000 locations mostly holds beyond the nearer caches,
// and the processor cannot guess them; the filter's eight slots a chain
// (256 KB at 240,000 chains) mostly stay in the nearer caches, and on the
// filter's answer the bucket is read only to be linked behind.
static uint32_t filterslot(const poolstate& p, uint32_t key) { return key >> (32 - p.filterbits); }

static bool infilter(const poolstate& p, uint32_t key) {
  const uint32_t k = filterslot(p, key);
  return (p.keyfilter[k / 64] >> (k % 64) & 1u) != 0;
}

static void addtofilter(poolstate& p, uint32_t key) {
  const uint32_t k = filterslot(p, key);
  p.keyfilter[k / 64] |= uint64_t{1} << (k % 64);
}

// A filter of at least eight slots a chain, never under 64, holding no key.
static void emptyfilter(poolstate& p) {
  p.filterbits = 6;
  while ((int64_t{1} << p.filterbits) < 8 * int64_t{p.hashprime}) p.filterbits++;
  const int32_t words = 1 << (p.filterbits - 6);
  p.keyfilter = emptytable(p.keyfilter, words - 1);
}

// Every location's chain is found again from its key, so the locations
// (which compiled bodies, cite lists and types hold) stay where they are;
// only the chains change, and the filter, sized by the chains.
static void rehash(poolstate& p) {
  p.hashbucket = emptytable(p.hashbucket, p.hashprime);
  emptyfilter(p);
  for (int32_t k = p.hashused; k >= 1; k--) {
    int32_t& head = p.hashbucket[p.hashlinks[k].key % static_cast<uint32_t>(p.hashprime)];
    p.hashlinks[k].next = head;
    head = k;
    addtofilter(p, p.hashlinks[k].key);
  }
}

// Every memo slot empty: an answer may have changed.
static void forgetnames(poolstate& p) {
  for (namememo& m : p.namememos) m = namememo{};
  p.memoclasses = 0;
}

// Every location starts free.
void allocatehashtable() {
  poolstate& p = pool();
  sizelocations(p, 0, p.hashsize);
  p.hashbucket = emptytable(p.hashbucket, p.hashprime);
  emptyfilter(p);
  p.hashused = 0;
  forgetnames(p);
  for (namememo& m : p.foundmemos) m = namememo{};
}

// The table doubles when every location is taken, unless KESSARI_HASH_SIZE
// fixed its size; the chains then spread over the new size's prime.
static void growhashtable(poolstate& p) {
  int32_t newsize = 0;
  if (!growncapacity(p.hashsize, &newsize)) overflowstop("hash size ", p.hashsize);
  // The note gives the bytes of one location over all five arrays.
  constexpr int locationbytes = 2 * sizeof(int32_t) + 2 * sizeof(uint8_t) + sizeof(hashlink);
  logreallocated("hash_table", locationbytes, newsize, p.hashsize);
  sizelocations(p, p.hashsize + 1, newsize);
  p.hashsize = newsize;
  p.hashprime = zhashprimefor(newsize);
  rehash(p);
}

poolstate::~poolstate() {
  std::free(strpool);
  std::free(strstart);
  std::free(hashbucket);
  std::free(hashstr);
  std::free(hashclass);
  std::free(hashvalue);
  std::free(fnclass);
  std::free(hashlinks);
  std::free(keyfilter);
}

// The pool grows by the fixed step while it is small, so that the growth
// notes of ordinary runs stay as they always were, and by an eighth of its
// size beyond that: reaching a large pool then takes a bounded number of
// copies, also with allocators that copy on every reallocation.
void pooloverflow() {
  poolstate& ps = pool();
  const int64_t step = std::max<int64_t>(default_poolsize, ps.poolsize / 8);
  const int32_t newsize = static_cast<int32_t>(std::min<int64_t>(int64_t{ps.poolsize} + step, maxpoolsize));
  ps.strpool = static_cast<uint8_t*>(quarrow::xrealloc(ps.strpool, static_cast<size_t>(newsize) + 1));
  // Strings fill the new part from its front on; at most one step stays unused.
  prefault(ps.strpool + ps.poolsize + 1, static_cast<size_t>(newsize - ps.poolsize));
  logreallocated("str_pool", 1, newsize, ps.poolsize);
  ps.poolsize = newsize;
}

// A need beyond what the pool may grow to stops before any growth.
void strroomgrowing(int64_t n) {
  poolstate& ps = pool();
  if (ps.poolptr + n > maxpoolsize) overflowstop("pool size ", ps.poolsize);
  while (ps.poolptr + n > ps.poolsize) pooloverflow();
}

// The string table doubles when it is full, unless KESSARI_MAX_STRINGS fixed
// its size; the new starts are zeroed as at allocation.
void growstrings() {
  poolstate& ps = pool();
  int32_t newcap = 0;
  if (!growncapacity(ps.maxstrings, &newcap)) overflowstop("number of strings ", ps.maxstrings);
  logreallocated("str_start", 4, newcap, ps.maxstrings);
  ps.strstart = sizetable(ps.strstart, newcap);
  std::memset(ps.strstart + ps.maxstrings + 1, 0, static_cast<size_t>(newcap - ps.maxstrings) * sizeof(int32_t));
  ps.maxstrings = newcap;
}

std::string pooltext(int32_t s) {
  return std::string(reinterpret_cast<const char*>(pool().strpool + pool().strstart[s]), static_cast<size_t>(length(s)));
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

// Lowers the sizeof(T) bytes of word W at once when they are all below 128
// (and says whether it did). Adding 0x3f to such a byte sets its
// top bit when it is 'A' or above, adding 0x25 when it is above 'Z', with no
// carry into the next byte; the capitals' top bits, shifted down to 0x20,
// make them small letters.
template <typename T>
static bool lowerword(T& w) {
  constexpr T ones = static_cast<T>(0x0101010101010101u), tops = 0x80 * ones;
  if (w & tops) return false;
  const T capitals = (w + 0x3f * ones) & ~(w + 0x25 * ones) & tops;
  w |= capitals >> 2;
  return true;
}

// The same for the sizeof(T) bytes at FROM, lowered into TO.
template <typename T>
static bool lowerascii(uint8_t* to, const uint8_t* from) {
  T w;
  std::memcpy(&w, from, sizeof w);
  if (!lowerword(w)) return false;
  std::memcpy(to, &w, sizeof w);
  return true;
}


void zuppercase(uint8_t* buf, int32_t bfptr, int32_t len) {
  for (int32_t i = bfptr; i < bfptr + len; i++)
    if (buf[i] >= 'a' && buf[i] <= 'z') buf[i] -= 'a' - 'A';
}

// A text of up to sixteen bytes as two words that, with its length, tell it
// from every other text: its first and last eight bytes, or for a shorter
// one its first and last four, or its first, middle and last byte. False
// for a longer text. Put in place in its callers (called, it took a fifth
// of the memo's answer).
[[gnu::always_inline]] inline static bool namewords(const uint8_t* t, int32_t l, uint64_t& first,
                                                    uint64_t& last) {
  first = last = 0;
  if (l > 16) return false;
  if (l >= 8) {
    std::memcpy(&first, t, sizeof first);
    std::memcpy(&last, t + l - 8, sizeof last);
  } else if (l >= 4) {
    uint32_t a, b;
    std::memcpy(&a, t, sizeof a);
    std::memcpy(&b, t + l - 4, sizeof b);
    first = a;
    last = b;
  } else if (l > 0) {
    first = uint64_t{t[0]} << 16 | uint64_t{t[l / 2]} << 8 | t[l - 1];
  }
  return true;
}

// The wide hash of a text. It picks the text's chain and, kept at each
// location, lets a lookup skip nearly every text compare on the way:
// look-alike keys (key0000123, key0000124 ...) spread over all chains, where
// a shift-and-add remainder would crowd thousands of them into a few. The
// text is taken eight bytes at a time (a multiply and a shift mix each word
// into all bits), the last few bytes as one more word: every stored field
// value and every database key passes through here, and a multiply per byte
// was a tenth of reading the cited entries.
static uint64_t mixword(uint64_t h, uint64_t w) {
  h = (h ^ w) * 0xff51afd7ed558ccdu;
  return h ^ (h >> 32);
}

static uint32_t finishhash(uint64_t h, uint64_t tail) {
  h = (h ^ tail) * 0xff51afd7ed558ccdu;
  h ^= h >> 29;
  return static_cast<uint32_t>(h ^ (h >> 32));
}

static uint64_t starthash(int32_t l) { return 0x9e3779b97f4a7c15u ^ static_cast<uint64_t>(l); }

// A text of up to sixteen bytes from its two words (namewords): those of
// eight bytes or more mix their first word (both at sixteen), and the rest
// is the tail: the last word, which may overlap the first (the length in the
// start value keeps such texts apart), or the two words of a shorter text in
// one.
[[gnu::always_inline]] inline static uint32_t shorthash(uint64_t first, uint64_t last, int32_t l) {
  if (l < 8) return finishhash(starthash(l), first << 32 | last);
  const uint64_t h = mixword(starthash(l), first);
  if (l == 8) return finishhash(h, 0);
  if (l == 16) return finishhash(mixword(h, last), 0);
  return finishhash(h, last);
}

static uint32_t widehash(const uint8_t* text, int32_t l) {
  uint64_t first, last;
  if (namewords(text, l, first, last)) return shorthash(first, last, l);
  uint64_t h = starthash(l);
  int32_t k = 0;
  for (; k + 8 <= l; k += 8) {
    uint64_t w;
    std::memcpy(&w, text + k, sizeof w);
    h = mixword(h, w);
  }
  uint64_t tail = 0;
  if (k < l) std::memcpy(&tail, text + l - 8, sizeof tail);
  return finishhash(h, tail);
}

// Whether the L bytes at A and B are the same. A text of up to sixteen bytes
// (years, numbers, months, pages, most keys: half the stored field values
// found again) is taken as its two words, without the library call, which
// cost more than the compare.
[[gnu::always_inline]] inline static bool sametext(const uint8_t* a, const uint8_t* b, int32_t l) {
  uint64_t a1, a2, b1, b2;
  if (!namewords(a, l, a1, a2)) return std::memcmp(a, b, static_cast<size_t>(l)) == 0;
  namewords(b, l, b1, b2);
  return ((a1 ^ b1) | (a2 ^ b2)) == 0;
}

// Whether location P holds the L bytes at BUF + J.
[[gnu::always_inline]] inline static bool holds(const poolstate& ps, int32_t p, const uint8_t* buf, int32_t j,
                                                int32_t l) {
  const int32_t s = ps.hashstr[p];
  return ps.strstart[s + 1] - ps.strstart[s] == l && sametext(ps.strpool + ps.strstart[s], buf + j, l);
}

// Texts that exist in another class share that class's string: the string of
// a text is made once, by its first entry. KEY is the text's wide hash. Put
// in place in both lookups, as shorthash is in the lowering one: called,
// they took back what the lowering one saves.
[[gnu::always_inline]] inline static int32_t findorenter(poolstate& ps, const uint8_t* buf, int32_t j,
                                                         int32_t l, uint8_t ilk, bool insertit,
                                                         uint32_t key) {
  int32_t oldstring = 0;
  ps.hashfound = false;
  if (infilter(ps, key)) {
    for (int32_t p = ps.hashbucket[key % static_cast<uint32_t>(ps.hashprime)]; p != 0; p = ps.hashlinks[p].next) {
      if (ps.hashlinks[p].key != key || !holds(ps, p, buf, j, l)) continue;
      if (ps.hashclass[p] == ilk) {
        ps.hashfound = true;
        return p;
      }
      oldstring = ps.hashstr[p];
    }
  }
  if (!insertit) return 0;
  if (ps.memoclasses >> ilk & 1u) forgetnames(ps);
  if (ps.hashused == ps.hashsize) growhashtable(ps);
  const int32_t p = ++ps.hashused;
  if (oldstring > 0) {
    ps.hashstr[p] = oldstring;
  } else {
    ps.hashstr[p] = makestringof(buf + j, l);
  }
  ps.hashclass[p] = ilk;
  int32_t& head = ps.hashbucket[key % static_cast<uint32_t>(ps.hashprime)];
  ps.hashlinks[p] = hashlink{key, head};
  head = p;
  addtofilter(ps, key);
  return p;
}

// What a lookup asks, in one word: the text's length and its two classes.
static uint64_t askedof(int32_t l, uint8_t ilk, uint8_t ilk2) {
  return static_cast<uint64_t>(l) | uint64_t{ilk} << 32 | uint64_t{ilk2} << 40;
}

// The memo slot of a short text of wide hash KEY. Half the stored field
// values are found again (years, months, volumes, publishers, the keys of
// crossref parents), and each was a walk of its chain with its string's
// bounds and bytes read from where they lie in the pool and its chain's
// links from where they lie in the table: the memo holds the answer in one
// slot, found again where the text was found before.
static namememo& foundmemo(poolstate& ps, uint32_t key) { return ps.foundmemos[(key >> 7) % foundmemoslots]; }

int32_t zstrlookup(const uint8_t* buf, int32_t j, int32_t l, uint8_t ilk, bool insertit) {
  poolstate& ps = pool();
  uint64_t first, last;
  if (!namewords(buf + j, l, first, last)) return findorenter(ps, buf, j, l, ilk, insertit, widehash(buf + j, l));
  const uint32_t key = shorthash(first, last, l);
  namememo& m = foundmemo(ps, key);
  const uint64_t asked = askedof(l, ilk, ilk);
  if (m.first == first && m.last == last && m.asked == asked) {
    ps.hashfound = true;
    return m.loc;
  }
  const int32_t p = findorenter(ps, buf, j, l, ilk, insertit, key);
  if (ps.hashfound) m = namememo{first, last, asked, p, p};
  return p;
}

// The words of a text of four to sixteen bytes below 128, lowered and
// stored at TO, as namewords gives them for the stored bytes; false, with
// nothing stored, for any other text. A short text's four-byte words come
// zero-extended, which lowering leaves as they are.
[[gnu::always_inline]] inline static bool lowerwords(uint8_t* to, const uint8_t* from, int32_t l,
                                                     uint64_t& first, uint64_t& last) {
  if (l < 4 || !namewords(from, l, first, last) || !lowerword(first) || !lowerword(last)) return false;
  if (l >= 8) {
    std::memcpy(to, &first, sizeof first);
    std::memcpy(to + l - 8, &last, sizeof last);
  } else {
    const uint32_t a = static_cast<uint32_t>(first), b = static_cast<uint32_t>(last);
    std::memcpy(to, &a, sizeof a);
    std::memcpy(to + l - 4, &b, sizeof b);
  }
  return true;
}

// A word at a time, since every database key and entry type is lowered on
// its way to its lookup (a third less than byte by byte on 110 MB with 5000
// cited). Lowering is idempotent, so the last word may overlap the one
// before it; with a byte above 127 the whole text goes byte by byte.
void zlowercasecopy(uint8_t* to, const uint8_t* from, int32_t n) {
  uint64_t first, last;
  bool done = false;
  if (n > 16) {
    int32_t k = 0;
    while (k + 8 <= n && lowerascii<uint64_t>(to + k, from + k)) k += 8;
    done = k == n || (k + 8 > n && lowerascii<uint64_t>(to + n - 8, from + n - 8));
  } else {
    done = lowerwords(to, from, n, first, last);
  }
  if (done) return;
  for (int32_t k = 0; k < n; k++) to[k] = lowerbyte(from[k]);
}

// Each database entry's key is lowered and looked up: a short key's words
// are lowered in registers and hashed from there, where lowering into the
// buffer and hashing it again took two passes and two calls.
int32_t zstrlookuplower(uint8_t* to, int32_t j, const uint8_t* from, int32_t l, uint8_t ilk, bool insertit) {
  uint64_t first, last;
  if (lowerwords(to + j, from, l, first, last))
    return findorenter(pool(), to, j, l, ilk, insertit, shorthash(first, last, l));
  zlowercasecopy(to + j, from, l);
  return zstrlookup(to, j, l, ilk, insertit);
}

// The walk of the text's chain for both classes.
static int32_t walktwo(poolstate& ps, const uint8_t* buf, int32_t j, int32_t l, uint8_t ilk, uint8_t ilk2,
                       int32_t* loc2) {
  const uint32_t key = widehash(buf + j, l);
  int32_t loc = 0;
  *loc2 = 0;
  if (!infilter(ps, key)) return 0;
  for (int32_t p = ps.hashbucket[key % static_cast<uint32_t>(ps.hashprime)]; p != 0; p = ps.hashlinks[p].next) {
    if (ps.hashlinks[p].key != key || !zstreqbuf(ps.hashstr[p], buf, j, l)) continue;
    if (ps.hashclass[p] == ilk) loc = p;
    if (ps.hashclass[p] == ilk2) *loc2 = p;
  }
  return loc;
}

// The memo pair of a text, picked by the top bits of its words mixed. With
// one slot a text, some two of the thirty-odd names of a database shared it
// and took turns (article and month among 64 slots, title and pages among
// 256: 70,000 walks on 40,000 entries); in pairs, each name is walked once.
static namememo* memopair(poolstate& ps, uint64_t first, uint64_t last) {
  const uint64_t h = (first ^ (last * 0xff51afd7ed558ccdu)) * 0x9e3779b97f4a7c15u;
  return ps.namememos + 2 * (h >> (64 - namememobits));
}

// A text that is long or not in the memo: its chain is walked, and a short
// one's answer takes the first slot of its memo pair. Kept out of line, with
// the arguments of zlowerlookuptwo, so that a lookup not answered from the
// memo passes here by a jump.
[[gnu::noinline]] static int32_t walkandremember(const uint8_t* buf, int32_t j, int32_t l, uint8_t ilk,
                                                 uint8_t ilk2, int32_t* loc2) {
  poolstate& ps = pool();
  const int32_t loc = walktwo(ps, buf, j, l, ilk, ilk2, loc2);
  ps.hashfound = loc != 0;
  uint64_t first, last;
  if (!namewords(buf + j, l, first, last)) return loc;
  namememo* pair = memopair(ps, first, last);
  pair[1] = pair[0];
  pair[0] = namememo{first, last, askedof(l, ilk, ilk2), loc, *loc2};
  ps.memoclasses |= 1u << ilk | 1u << ilk2;
  return loc;
}

// The answer in the memo for the text with words FIRST and LAST, or the
// walk's, which the memo then keeps.
[[gnu::always_inline]] inline static int32_t answer(poolstate& ps, uint8_t* buf, int32_t j, int32_t l,
                                                    uint8_t ilk, uint8_t ilk2, int32_t* loc2, uint64_t first,
                                                    uint64_t last) {
  const namememo* m = memopair(ps, first, last);
  const uint64_t asked = askedof(l, ilk, ilk2);
  if (m->first != first || m->last != last || m->asked != asked) {
    m++;
    if (m->first != first || m->last != last || m->asked != asked)
      return walkandremember(buf, j, l, ilk, ilk2, loc2);
  }
  *loc2 = m->loc2;
  ps.hashfound = m->loc != 0;
  return m->loc;
}

// A text shorter than four bytes, longer than sixteen or with a byte above
// 127 is lowered byte by byte, apart from the usual texts.
[[gnu::noinline]] static int32_t lowerbytesandanswer(uint8_t* buf, int32_t j, int32_t l, uint8_t ilk,
                                                     uint8_t ilk2, int32_t* loc2) {
  zlowercase(buf, j, l);
  uint64_t first, last;
  if (!namewords(buf + j, l, first, last)) return walkandremember(buf, j, l, ilk, ilk2, loc2);
  return answer(pool(), buf, j, l, ilk, ilk2, loc2, first, last);
}

// Every database entry asks for its type and every stored field for its
// name, and both repeat (article, book ...; author, title ...): a short text
// asked for again is answered from the memo, which skips its hash, its
// chain and its text compare (4 % of the instructions of a run over
// uncited entries). Each is lowered on the way, its words in registers.
int32_t zlowerlookuptwo(uint8_t* buf, int32_t j, int32_t l, uint8_t ilk, uint8_t ilk2, int32_t* loc2) {
  uint64_t first, last;
  if (!lowerwords(buf + j, buf + j, l, first, last)) return lowerbytesandanswer(buf, j, l, ilk, ilk2, loc2);
  return answer(pool(), buf, j, l, ilk, ilk2, loc2, first, last);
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
  zoutbytes(f, pool().strpool + pool().strstart[s], pool().strstart[s + 1] - pool().strstart[s]);
}

void zprintapoolstr(int32_t s) {
  zoutpoolstr(driver().logfile.get(), s);
  zoutpoolstr(driver().standardoutput, s);
}

void zstartname(int32_t filename) { set_nameoffile(pooltext(filename).c_str()); }

}  // namespace kessari
