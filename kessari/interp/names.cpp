// num.names$ and format.name$. The list is copied into exbuf and scanned
// name by name; the selected name's tokens go to nametext, its parts are
// found by the comma count and the von rules, and the format string is then
// read from the pool while the result is built in exbuf.
#include "kessari/interp/names.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "kessari/core/buffer.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/database/dbstate.h"
#include "kessari/interp/execute.h"
#include "kessari/interp/interpstate.h"
#include "kessari/interp/textfns.h"
#include "quarrow/quarrow.h"

namespace kessari {

// A name has at most one token per byte, and its end.
void allocatenametables() {
  namestate& n = names();
  n.nametoksize = buf().bufsize + 1;
  n.nametext = sizetable(n.nametext, n.nametoksize - 1);
  n.nametok = sizetable(n.nametok, n.nametoksize - 1);
  n.namesepchar = sizetable(n.namesepchar, n.nametoksize - 1);
  n.cache.splitindex = 0;
}

namestate::~namestate() {
  std::free(nametext);
  std::free(nametok);
  std::free(namesepchar);
}

namespace {

bool isletter(uint8_t c) { return lexclass[c] == lexalpha; }
bool iseuccomma(uint8_t second) { return second == 0xA2 || second == 0xA4; }

void appendbyte(uint8_t c) {
  if (interp().exbuflength >= buf().bufsize) bufferroom(interp().exbuflength + 1);
  buf().exbuf[interp().exbuflength++] = c;
}

// The tail shared by the name reports: the list in quotes, the error frame.
void quotelistanderror(int32_t list, const char* after) {
  names().namereported = true;
  printtext("\"");
  zprintapoolstr(list);
  printtext("\"");
  printtext(after);
  bstexwarnprint();
}

void namereport(const char* before, int32_t index, const char* middle, int32_t list, const char* after) {
  printformat("%s%ld%s", before, static_cast<long>(index), middle);
  quotelistanderror(list, after);
}

// Is LIST the cached list, by its number (and its bytes in the pool when
// it came as a temporary, whose number may since stand for other bytes)?
bool iscachedlist(int32_t list) {
  const namelistcache& c = names().cache;
  if (c.list != list) return false;
  if (c.permanent) return true;
  const size_t n = static_cast<size_t>(length(list));
  return c.text.size() == n && (n == 0 || std::memcmp(c.text.data(), pool().strpool + pool().strstart[list], n) == 0);
}

// Puts LIST into exbuf: the cached list as the scans left it (it fitted
// the buffer when it was cached, and the buffer never shrinks), or else the
// list itself, on which the cache then starts afresh.
void loadlist(int32_t list) {
  namelistcache& c = names().cache;
  uint8_t* const b = buf().exbuf;
  if (iscachedlist(list)) {
    const size_t n = c.scanned.size();
    if (n > 0) std::memcpy(b, c.scanned.data(), n);
    interp().exbuflength = static_cast<int32_t>(n);
    return;
  }
  interp().exbuflength = 0;
  zaddbufpool(list);
  c.list = list;
  c.permanent = !istemporary(list);
  if (c.permanent) c.text.clear();
  else c.text.assign(buf().exbuf, buf().exbuf + interp().exbuflength);
  c.scanned.assign(buf().exbuf, buf().exbuf + interp().exbuflength);
  c.kept.clear();
  c.stopped = false;
  c.splitindex = 0;
}

// The scan state right after name K (from 1) of the cached list.
void resumeafter(size_t k) {
  const keptname& last = names().cache.kept[k - 1];
  names().numnames = static_cast<int32_t>(k);
  db().exbufptr = last.end;
  names().andfound = last.separated;
  interp().bracelevel = 0;
}

// Scans name K (from 1) of LIST, from exbufptr, and keeps where it lies
// when it is the next the cache lacks and the scan reported nothing.
void scanname(int32_t list, size_t k) {
  namelistcache& c = names().cache;
  const int32_t start = db().exbufptr;
  znamescanforand(list);
  if (c.stopped || c.kept.size() != k - 1) return;
  if (names().scanreported) {
    c.stopped = true;
    return;
  }
  const int32_t end = db().exbufptr;
  c.kept.push_back({start, end, names().andfound});
  if (end > start) std::memcpy(c.scanned.data() + start, buf().exbuf + start, static_cast<size_t>(end - start));
}

bool scanwholelist(int32_t n);  // with the scans below

// Selects name INDEX of LIST in TEXT (exbuf, or the kept list when the name
// is kept): it starts at exbufxptr; returns its end.
int32_t selectname(int32_t list, int32_t index, const uint8_t* text) {
  db().exbufptr = 0;
  db().exbufxptr = 0;
  names().numnames = 0;
  names().andfound = false;
  // A list new to the cache is scanned whole where it can be, as a count
  // would: styles that format a list's names without counting them first
  // then scan it once, not name by name up to each.
  namelistcache& c = names().cache;
  if (index > 0 && c.kept.empty() && !c.stopped && interp().exbuflength > 0) scanwholelist(interp().exbuflength);
  const size_t kept = c.kept.size();
  if (index > 0 && kept > 0) {
    const size_t k = std::min(static_cast<size_t>(index), kept);
    resumeafter(k);
    db().exbufxptr = names().cache.kept[k - 1].start;
  }
  while (names().numnames < index && db().exbufptr < interp().exbuflength) {
    names().numnames++;
    db().exbufxptr = db().exbufptr;
    scanname(list, static_cast<size_t>(names().numnames));
  }
  int32_t end = db().exbufptr;
  // a list ending in a Japanese comma has no further name, and the comma
  // belongs to no name either
  if (names().andfound) end -= iseuccomma(text[db().exbufptr - 1]) ? 2 : 4;
  if (names().numnames < index) {
    if (index == 1) {
      printtext("There is no name in ");
      quotelistanderror(list, "");
    } else {
      namereport("There aren't ", index, " names in ", list, "");
    }
  }
  return end;
}

int32_t trimname(int32_t list, int32_t index, int32_t end, const uint8_t* text) {
  while (end > db().exbufxptr) {
    uint8_t c = text[end - 1];
    if (c == ',') {
      namereport("Name ", index, " in ", list, " has a comma at the end");
    } else if (!iswhite(c) && lexclass[c] != lexsep) {
      break;
    }
    end--;
  }
  return end;
}

// What splittokens makes of a byte, by one lookup and a jump rather than a
// chain of tests: the first byte of every token went through five. The
// table is made before the run starts, not on a function's first call,
// which had every call test whether it was made.
enum : uint8_t { splitother, splitopen, splitclose, splitcomma, splitwhite, splitsep };
const std::array<uint8_t, 256> splitkind = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; c++) {
    if (c == '{') t[c] = splitopen;
    else if (c == '}') t[c] = splitclose;
    else if (c == ',') t[c] = splitcomma;
    else if (lexclass[c] == lexwhite) t[c] = splitwhite;
    else if (lexclass[c] == lexsep) t[c] = splitsep;
  }
  return t;
}();

// Splits in[from .. to) into tokens in nametext, with their separators.
// The buffers, the token tables and their counts are held in locals (each
// byte stored could otherwise be any of them, which are then read again),
// and the counts are stored at the end; the reports read none of them.
void splittokens(int32_t list, int32_t index, const uint8_t* in, int32_t from, int32_t to) {
  namestate& nm = names();
  uint8_t* const sv = nm.nametext;
  int32_t* const tok = nm.nametok;
  uint8_t* const sepchar = nm.namesepchar;
  int32_t numtokens = 0, numcommas = 0, comma1 = 0, comma2 = 0;
  sepchar[0] = ' ';
  bool tokenstarting = true;
  int32_t bf = 0;
  auto starttoken = [&] {
    if (tokenstarting) tok[numtokens++] = bf;
    tokenstarting = false;
  };
  auto endtoken = [&](uint8_t sep) {
    if (!tokenstarting) sepchar[numtokens] = sep;
    tokenstarting = true;
  };
  int32_t p = from;
  while (p < to) {
    const uint8_t c = in[p];
    switch (splitkind[c]) {
      case splitopen: {
        starttoken();
        int32_t level = 0;
        do {
          uint8_t d = in[p++];
          if (d == '{') level++;
          else if (d == '}') level--;
          sv[bf++] = d;
        } while (p < to && level > 0);
        break;
      }
      case splitclose:
        p++;
        starttoken();
        namereport("Name ", index, " of ", list, " isn't brace balanced");
        break;
      case splitcomma:
        p++;
        if (numcommas == 2) {
          namereport("Too many commas in name ", index, " of ", list, "");
        } else {
          numcommas++;
          (numcommas == 1 ? comma1 : comma2) = numtokens;
          sepchar[numtokens] = ',';
          tokenstarting = true;
        }
        break;
      case splitwhite:
        p++;
        endtoken(' ');
        break;
      case splitsep:
        p++;
        endtoken(c);
        break;
      default:
        // The token's plain bytes go over as they are tested: a token is a
        // few bytes, for which a call to memcpy cost more than the stores.
        starttoken();
        do sv[bf++] = in[p++];
        while (p < to && splitkind[in[p]] == splitother);
    }
  }
  tok[numtokens] = bf;
  nm.numtokens = numtokens;
  nm.numcommas = numcommas;
  nm.comma1 = comma1;
  nm.comma2 = comma2;
}

bool istokenvon(int32_t k) { return vontokenfound(names().nametok[k], names().nametok[k + 1]); }

void findparts() {
  switch (names().numcommas) {
    case 0:
      names().firststart = 0;
      names().lastend = names().jrend = names().numtokens;
      for (int32_t k = 0; k < names().lastend - 1; k++) {
        if (istokenvon(k)) {
          names().vonstart = k;
          vonnameendsandlastnamestartsstuff();
          names().firstend = k;
          return;
        }
      }
      // no von: hyphenated words before the last word belong to the last name
      names().vonstart = names().lastend > 1 ? names().lastend - 1 : 0;
      while (names().vonstart > 0 && lexclass[names().namesepchar[names().vonstart]] == lexsep && names().namesepchar[names().vonstart] != '~')
        names().vonstart--;
      names().vonend = names().firstend = names().vonstart;
      break;
    case 1:
      names().vonstart = 0;
      names().lastend = names().jrend = names().comma1;
      names().firststart = names().comma1;
      names().firstend = names().numtokens;
      vonnameendsandlastnamestartsstuff();
      break;
    case 2:
      names().vonstart = 0;
      names().lastend = names().comma1;
      names().jrend = names().comma2;
      names().firststart = names().comma2;
      names().firstend = names().numtokens;
      vonnameendsandlastnamestartsstuff();
      break;
    default:
      confusionstop("Illegal number of comma,s");
  }
}

// Is the special character whose name starts at P in nametext a von start?
bool specialcharisvon(int32_t p, int32_t to) {
  const uint8_t* const t = names().nametext;
  int32_t name = p;
  while (p < to && isletter(t[p])) p++;
  int32_t loc = zstrlookup(t, name, p - name, hclass_controlseq, false);
  if (pool().hashfound) {
    switch (pool().hashvalue[loc]) {
      case cs_i: case cs_j: case cs_oe: case cs_ae: case cs_aa: case cs_o: case cs_l: case cs_ss:
        return true;
      case cs_OE: case cs_AE: case cs_AA: case cs_O: case cs_L:
        return false;
      default:
        confusionstop("Control-sequence hash error");
    }
  }
  int32_t level = 1;
  while (p < to && level > 0) {
    uint8_t c = t[p++];
    if (c >= 'A' && c <= 'Z') return false;
    if (c >= 'a' && c <= 'z') return true;
    if (c == '}') level--;
    else if (c == '{') level++;
  }
  return false;
}

// Format string state: position, end, and brace depth in the pool.
struct formatpos {
  int32_t ptr;
  int32_t end;
  int32_t level;
};

void skipstuffatspbracelevelgreaterthanone(formatpos& sp) {
  while (sp.level > 1 && sp.ptr < sp.end) {
    uint8_t c = pool().strpool[sp.ptr++];
    if (c == '{') sp.level++;
    else if (c == '}') sp.level--;
  }
}

// One brace group of the format: the part it names and how.
struct groupplan {
  bool tobewritten;
  bool doubleletter;
  int32_t curtoken;
  int32_t lasttoken;
};

// The part a letter names (0 first, 1 von, 2 last, 3 jr), or -1.
int partofletter(uint8_t c) {
  switch (c) {
    case 'f': case 'F': return 0;
    case 'v': case 'V': return 1;
    case 'l': case 'L': return 2;
    case 'j': case 'J': return 3;
    default: return -1;
  }
}

struct tokenrange {
  int32_t from = 0, to = 0;
};

// The tokens of part PART (as partofletter numbers them) of the name split
// last. By tables rather than by a switch, which cost 8 M instructions more
// over the 40,000 entries of the benchmark's whole-database run.
tokenrange partrange(int part) {
  static constexpr int32_t namestate::*starts[] = {&namestate::firststart, &namestate::vonstart, &namestate::vonend,
                                                    &namestate::lastend};
  static constexpr int32_t namestate::*ends[] = {&namestate::firstend, &namestate::vonend, &namestate::lastend,
                                                  &namestate::jrend};
  const namestate& n = names();
  return {n.*starts[part], n.*ends[part]};
}

bool choosepart(uint8_t letter, groupplan& g) {
  const int part = partofletter(letter);
  if (part < 0) return false;
  const tokenrange r = partrange(part);
  g.curtoken = r.from;
  g.lasttoken = r.to;
  return true;
}

void bracelvloneletterscomplaint(int32_t f) {
  printtext("The format string \"");
  zprintapoolstr(f);
  printtext("\" has an illegal brace-level-1 letter");
  bstexwarnprint();
}

// Examines the group whose contents start at sp.ptr up to its closing brace.
groupplan examinegroup(int32_t f, formatpos& sp) {
  groupplan g{true, false, 0, 0};
  bool alphafound = false;
  while (sp.ptr < sp.end) {
    uint8_t c = pool().strpool[sp.ptr++];
    if (c == '}') {
      sp.level--;
      return g;
    }
    if (c == '{') {
      sp.level++;
      skipstuffatspbracelevelgreaterthanone(sp);
      continue;
    }
    bool letter = isletter(c);
    if (c >= 0x80 && sp.ptr < sp.end && pool().strpool[sp.ptr] >= 0x80) {
      // a two-byte character is one letter, so one report
      letter = letter || isletter(pool().strpool[sp.ptr]);
      sp.ptr++;
    }
    if (!letter) continue;
    if (alphafound || !choosepart(c, g)) {
      bracelvloneletterscomplaint(f);
      g.tobewritten = false;
    } else {
      if (sp.ptr < sp.end && (pool().strpool[sp.ptr] | 0x20) == (c | 0x20)) {
        g.doubleletter = true;
        sp.ptr++;
      }
      if (g.curtoken == g.lasttoken) g.tobewritten = false;
    }
    alphafound = true;
  }
  g.tobewritten = false;  // the group never closes
  return g;
}

// A piece of up to 16 bytes (most tokens and all of a format's own text)
// goes by two moves of a fixed size, which may overlap, rather than by a
// call to memcpy, which cost more than the copy.
[[gnu::always_inline]] inline void copybytes(uint8_t* to, const uint8_t* from, int32_t n) {
  if (n > 16) {
    std::memcpy(to, from, static_cast<size_t>(n));
  } else if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else {
    to[0] = from[0];
    to[n - 1] = from[n - 1];
    to[n / 2] = from[n / 2];
  }
}

// Appends bytes FROM..TO of SOURCE (nametext or the pool, neither of which
// moves when the scratch buffers grow) as one block.
// Inlined: most pieces of a format's plan are empty, and the call cost more
// than their test.
[[gnu::always_inline]] inline void appendbytes(const uint8_t* source, int32_t from, int32_t to) {
  const int32_t n = to - from;
  if (n <= 0) return;
  if (interp().exbuflength + n > buf().bufsize) bufferroom(interp().exbuflength + n);
  copybytes(buf().exbuf + interp().exbuflength, source + from, n);
  interp().exbuflength += n;
}

void copytoken(int32_t k) { appendbytes(names().nametext, names().nametok[k], names().nametok[k + 1]); }

// The first letter (a two-byte character whole) or special character of token K.
void abbreviatetoken(int32_t k) {
  const uint8_t* const t = names().nametext;
  int32_t p = names().nametok[k], to = names().nametok[k + 1];
  while (p < to) {
    uint8_t c = t[p];
    if (isletter(c)) {
      appendbyte(c);
      if (c >= 0x80 && p + 1 < to) appendbyte(t[p + 1]);
      return;
    }
    if (c == '{' && p + 1 < to && t[p + 1] == '\\') {
      int32_t level = 0;
      do {
        uint8_t d = t[p++];
        if (d == '{') level++;
        else if (d == '}') level--;
        appendbyte(d);
      } while (p < to && level > 0);
      return;
    }
    p++;
  }
}

// Writes the tokens of the part of G, with the format's own text between
// them (pool bytes TEXTFROM..TEXTTO) unless USEDEFAULT. Inlined in both
// layouts: called once a written group, mostly for one token, the call
// cost a sixth of the work.
[[gnu::always_inline]] inline void writetokens(const groupplan& g, bool usedefault, int32_t textfrom, int32_t textto) {
  for (int32_t cur = g.curtoken; cur < g.lasttoken;) {
    if (g.doubleletter) copytoken(cur);
    else abbreviatetoken(cur);
    cur++;
    if (cur == g.lasttoken) break;
    if (!usedefault) {
      appendbytes(pool().strpool, textfrom, textto);
      continue;
    }
    if (!g.doubleletter) appendbyte('.');
    uint8_t sep = names().namesepchar[cur];
    if (lexclass[sep] == lexsep) appendbyte(sep);
    else if (cur == g.lasttoken - 1 || !zenoughtextchars(3)) appendbyte('~');
    else appendbyte(' ');
  }
}

// Writes the part of G; sp.ptr is just after its letter(s).
void writepart(const groupplan& g, formatpos& sp) {
  bool usedefault = true;
  int32_t textfrom = 0, textto = 0;
  if (sp.ptr < sp.end && pool().strpool[sp.ptr] == '{') {
    usedefault = false;
    sp.level++;
    sp.ptr++;
    textfrom = sp.ptr;
    skipstuffatspbracelevelgreaterthanone(sp);
    textto = sp.ptr - 1;
  }
  writetokens(g, usedefault, textfrom, textto);
}

// A group's output that ends in a tie keeps it only when short.
void settletrailingtie() {
  if (interp().exbuflength == 0 || buf().exbuf[interp().exbuflength - 1] != '~') return;
  interp().exbuflength--;
  if (interp().exbuflength > 0 && buf().exbuf[interp().exbuflength - 1] == '~') return;
  appendbyte(zenoughtextchars(3) ? ' ' : '~');
}

// Writes the group whose contents start at sp.ptr (level 1).
void writegroup(const groupplan& g, formatpos& sp) {
  db().exbufxptr = interp().exbuflength;
  while (sp.level > 0 && sp.ptr < sp.end) {
    uint8_t c = pool().strpool[sp.ptr];
    if (c == '}') {
      sp.ptr++;
      sp.level--;
      if (sp.level > 0) appendbyte('}');
    } else if (c == '{') {
      sp.ptr++;
      sp.level++;
      appendbyte('{');
    } else if (sp.level == 1 && isletter(c)) {
      sp.ptr += g.doubleletter ? 2 : 1;
      writepart(g, sp);
    } else {
      sp.ptr++;
      appendbyte(c);
    }
  }
  settletrailingtie();
}

// Passes a group nested in a format group, from just after its "{" to just
// after its "}"; false when it never closes or holds a byte above 127.
bool passnested(const uint8_t* t, int32_t n, int32_t& p) {
  int32_t level = 1;
  while (p < n && level > 0) {
    const uint8_t c = t[p++];
    if (c >= 0x80) return false;
    if (c == '{') level++;
    else if (c == '}') level--;
  }
  return level == 0;
}

// Reads the group whose contents start at P into G, as examinegroup and
// writegroup would walk it; P ends after its "}". False for a group they
// would report on (or one with a byte above 127).
bool readgroup(const uint8_t* t, int32_t n, int32_t& p, formatgroup& g) {
  while (p < n) {
    const uint8_t c = t[p++];
    if (c >= 0x80) return false;
    if (c == '}') {
      (g.letter == 0 ? g.to : g.afterto) = p - 1;
      return true;
    }
    if (c == '{') {
      if (!passnested(t, n, p)) return false;
      continue;
    }
    if (!isletter(c)) continue;
    if (g.letter != 0 || partofletter(c) < 0) return false;
    g.letter = c;
    g.part = static_cast<uint8_t>(partofletter(c));
    g.to = p - 1;
    if (p < n && (t[p] | 0x20) == (c | 0x20)) {
      g.doubleletter = true;
      p++;
    }
    if (p < n && t[p] == '{') {
      g.ownsep = true;
      g.sepfrom = ++p;
      if (!passnested(t, n, p)) return false;
      g.septo = p - 1;
    }
    g.afterfrom = p;
  }
  return false;  // the group never closes
}

formatplan readformat(const uint8_t* t, int32_t n) {
  formatplan plan;
  plan.text.assign(t, t + n);
  int32_t p = 0, lit = 0;
  while (p < n) {
    const uint8_t c = t[p++];
    if (c >= 0x80 || c == '}') return plan;
    if (c != '{') continue;
    formatgroup g;
    g.litfrom = lit;
    g.litto = p - 1;
    g.from = p;
    if (!readgroup(t, n, p, g)) return plan;
    plan.groups.push_back(g);
    lit = p;
  }
  plan.tailfrom = lit;
  plan.clean = true;
  return plan;
}

// The plan of format F, read when its bytes are new. A style's formats are
// its permanent literals, found by their numbers; a temporary format is
// found by its bytes.
const formatplan& planof(int32_t f) {
  std::vector<formatplan>& formats = names().formats;
  for (const formatplan& plan : formats)
    if (plan.number == f) return plan;
  const int32_t number = istemporary(f) ? -1 : f;
  const uint8_t* const t = pool().strpool + pool().strstart[f];
  const size_t n = static_cast<size_t>(length(f));
  for (formatplan& plan : formats) {
    if (plan.text.size() == n && (n == 0 || std::memcmp(plan.text.data(), t, n) == 0)) {
      if (number >= 0) plan.number = number;
      return plan;
    }
  }
  if (formats.size() == keptformats) formats.erase(formats.begin());
  formats.push_back(readformat(t, static_cast<int32_t>(n)));
  formats.back().number = number;
  return formats.back();
}

// Lays out a clean format whose first byte is at BASE in the pool, as the
// walk of figureouttheformattedname would.
void layout(const formatplan& plan, int32_t base) {
  const uint8_t* const pooltext = pool().strpool;
  for (const formatgroup& g : plan.groups) {
    appendbytes(pooltext, base + g.litfrom, base + g.litto);
    tokenrange r;
    if (g.letter != 0) {
      r = partrange(g.part);
      if (r.from == r.to) continue;  // an empty part: the group writes nothing
    }
    db().exbufxptr = interp().exbuflength;
    appendbytes(pooltext, base + g.from, base + g.to);
    if (g.letter != 0) {
      writetokens({true, g.doubleletter, r.from, r.to}, !g.ownsep, base + g.sepfrom, base + g.septo);
      appendbytes(pooltext, base + g.afterfrom, base + g.afterto);
    }
    settletrailingtie();
  }
  appendbytes(pooltext, base + plan.tailfrom, base + static_cast<int32_t>(plan.text.size()));
}

// Where name INDEX of LIST is read from: a kept name of the cached list is
// read where the cache holds it, as the scans left it, which is what the
// copy into exbuf would hold, so the copy is skipped (on the bundled styles,
// which count a list before they split its names, every split but a
// faulty list's); any other selection copies the list into exbuf and may
// scan it.
const uint8_t* listtext(int32_t list, int32_t index) {
  const namelistcache& c = names().cache;
  if (index >= 1 && static_cast<size_t>(index) <= c.kept.size() && iscachedlist(list)) return c.scanned.data();
  loadlist(list);
  return buf().exbuf;
}

// Selects name INDEX of LIST and splits it into tokens and parts, which
// are kept for the next call when the name is kept and nothing was reported.
void splitname(int32_t list, int32_t index) {
  const uint8_t* const text = listtext(list, index);
  // The token tables follow the buffers, which the copy may have grown.
  if (names().nametoksize < buf().bufsize + 1) allocatenametables();
  names().namereported = false;
  int32_t end = selectname(list, index, text);
  end = trimname(list, index, end, text);
  splittokens(list, index, text, db().exbufxptr, end);
  findparts();
  namelistcache& c = names().cache;
  const bool kept = index >= 1 && static_cast<size_t>(index) <= c.kept.size();
  c.splitindex = kept && !names().namereported ? index : 0;
}

// The end of the run of bytes of B from P (below N) that the scan for "and"
// passes one by one when no white space comes before them: ASCII but for
// braces and white space. An "a" there can't start a separator. One table
// lookup a byte, where the scan's chain of tests took a dozen instructions.
// Made before the run, like splitkind.
const std::array<bool, 256> scanplain = [] {
  std::array<bool, 256> t{};
  for (int c = 0; c < 0x80; c++) t[c] = c != '{' && c != '}' && lexclass[c] != lexwhite;
  return t;
}();
int32_t plainscanend(const uint8_t* b, int32_t p, int32_t n) {
  while (p < n && scanplain[b[p]]) p++;
  return p;
}

// What the scan for "and" makes of a byte where a plain run stops or after
// white space: one lookup and a jump, where the chain of tests took up to
// six for the usual letter after a space.
enum : uint8_t { scanother, scanwhite, scana, scanopen, scanclose, scanpairlead, scanhigh };
const std::array<uint8_t, 256> scankind = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; c++) {
    if (c == 'a' || c == 'A') t[c] = scana;
    else if (c == '{') t[c] = scanopen;
    else if (c == '}') t[c] = scanclose;
    else if (c == 0xA1) t[c] = scanpairlead;
    else if (lexclass[c] == lexwhite) t[c] = scanwhite;
    else if (c >= 0x80) t[c] = scanhigh;
  }
  return t;
}();

// Passes the brace group opening at P, to just after its "}"; false when
// it never closes.
bool passgroup(const uint8_t* b, int32_t& p, int32_t n) {
  int32_t level = 1;
  for (p++; p < n; p++) {
    if (b[p] == '{') level++;
    else if (b[p] == '}' && --level == 0) break;
  }
  if (p == n) return false;
  p++;
  return true;
}

#ifdef __SSE2__
// The bytes of the sixteen at T where the scan of a whole list must look
// (bit k for T[k]): a brace, a byte above 127, or white space (space, tab,
// return, as lexclass has it) before an "a" or "A", where a separator may
// start. T[16] is read too, for the byte after the last.
unsigned blockstops(const uint8_t* t) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
  const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + 1));
  const __m128i white = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')),
                                     _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')),
                                                  _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))));
  const __m128i nexta = _mm_cmpeq_epi8(_mm_or_si128(next, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
  const __m128i braces = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('{')), _mm_cmpeq_epi8(v, _mm_set1_epi8('}')));
  const __m128i stops = _mm_or_si128(_mm_and_si128(white, nexta), braces);
  return static_cast<unsigned>(_mm_movemask_epi8(stops) | _mm_movemask_epi8(v));
}
#endif

// The first byte of B from P on (below N) where the scan of a whole list
// must look, or N: sixteen bytes at a time where SSE2 is there (the last
// few copied into a block padded with zero bytes, which are no stops),
// else every white space, brace and byte above 127 by the byte table (on
// the bundled styles' lists, some fifty bytes each, the blocks take a
// num.names$ from 870 to 700 instructions).
int32_t nextstop(const uint8_t* b, int32_t p, int32_t n) {
#ifdef __SSE2__
  for (; p + 17 <= n; p += 16) {
    const unsigned stops = blockstops(b + p);
    if (stops != 0) return p + std::countr_zero(stops);
  }
  if (p >= n) return n;
  uint8_t last[32] = {};
  std::memcpy(last, b + p, static_cast<size_t>(n - p));
  const unsigned stops = blockstops(last);
  return stops != 0 ? p + std::countr_zero(stops) : n;
#else
  return plainscanend(b, p, n);
#endif
}

// Does white space come before b[p] and "and" then white space from there?
bool andseparatorat(const uint8_t* b, int32_t p, int32_t n) {
  return p + 3 < n && (b[p] | 0x20) == 'a' && (b[p + 1] | 0x20) == 'n' && (b[p + 2] | 0x20) == 'd' && iswhite(b[p + 3]);
}

// Scans the whole list in exbuf[0 .. n) for its names at once, keeping where
// each lies, when outside its brace groups it holds only bytes below 128 and
// no stray "}" (so no report, no Japanese separator and no ideographic space
// to change: the scanned list is the list): the count then makes no call a
// name. On anything else it keeps nothing and returns false, and the list
// is scanned name by name. The names and their ends are those the scans of
// znamescanforand give: a separator is "and" between white spaces, the first
// of which lies in the name. (A quarter of a count's instructions on the
// bundled styles, before the blocks of nextstop.)
bool scanwholelist(int32_t n) {
  const uint8_t* const b = buf().exbuf;
  std::vector<keptname>& kept = names().cache.kept;
  int32_t start = 0, p = 0;
  while (p < n) {
    p = nextstop(b, p, n);
    if (p == n) break;
    const uint8_t c = b[p];
    if (iswhite(c)) {
      p++;
      if (!andseparatorat(b, p, n)) continue;
      kept.push_back({start, p + 3, true});
      start = p + 3;  // the next name starts at the white space after "and"
      p += 3;
    } else if (c != '{' || !passgroup(b, p, n)) {
      kept.clear();
      return false;
    }
  }
  kept.push_back({start, n, false});
  return true;
}

}  // namespace

// The scan keeps its position, the length and the brace level in locals
// (the buffer's bytes could otherwise alias them); the globals are brought up
// to date where the brace check may report, and at the end.
void znamescanforand(int32_t s) {
  uint8_t* const b = buf().exbuf;
  const int32_t n = interp().exbuflength;
  int32_t p = db().exbufptr;
  int32_t level = 0;
  bool precedingwhite = false, found = false;
  names().scanreported = false;
  while (!found && p < n) {
    if (!precedingwhite) {
      p = plainscanend(b, p, n);
      if (p == n) break;
    }
    const uint8_t c = b[p];
    switch (scankind[c]) {
      case scana:
        p++;
        if (precedingwhite && p + 2 < n && (b[p] == 'n' || b[p] == 'N') && (b[p + 1] == 'd' || b[p + 1] == 'D') &&
            iswhite(b[p + 2])) {
          p += 2;  // the scan rests on the white space after "and"
          found = true;
        }
        precedingwhite = false;
        break;
      case scanopen:
        level++;
        p++;
        while (level > 0 && p < n) {
          if (b[p] == '}') level--;
          else if (b[p] == '{') level++;
          p++;
        }
        precedingwhite = false;
        break;
      case scanclose:
        interp().bracelevel = level;
        db().exbufptr = p;
        names().scanreported = true;  // at level 0 here: the brace is reported
        zdecrbracelevel(s);
        level = interp().bracelevel;
        p++;
        precedingwhite = false;
        break;
      case scanpairlead:
        if (p + 1 == n) {
          p++;
          precedingwhite = false;
          break;
        }
        if (iseuccomma(b[p + 1])) {
          found = true;
          precedingwhite = false;
        } else if (b[p + 1] == 0xA1) {
          // the ideographic space separates words like a space
          b[p] = b[p + 1] = ' ';
          precedingwhite = true;
        }
        p += 2;
        break;
      case scanwhite:
        p++;
        precedingwhite = true;
        break;
      case scanhigh:
        p += p + 1 == n ? 1 : 2;
        precedingwhite = false;
        break;
      default:
        p++;
        precedingwhite = false;
    }
  }
  db().exbufptr = p;
  names().andfound = found;
  interp().bracelevel = level;
  if (level > 0) names().scanreported = true;
  zcheckbracelevel(s);
}

bool vontokenfound(int32_t from, int32_t to) {
  const uint8_t* const t = names().nametext;
  int32_t p = from;
  while (p < to) {
    uint8_t c = t[p];
    if (c >= 'A' && c <= 'Z') return false;
    if (c >= 'a' && c <= 'z') return true;
    if (c >= 0x80 && p + 1 < to) {  // a two-byte character: Western letters have a case too
      const int lettercase = cell_letter_case(kanji().cells, c << 8 | t[p + 1]);
      if (lettercase != 0) return lettercase < 0;
      p += 2;
      continue;
    }
    if (c == '{') {
      if (p + 3 < to && t[p + 1] == '\\') return specialcharisvon(p + 2, to);
      int32_t level = 1;  // a plain group is passed whole
      p++;
      while (level > 0 && p < to) {
        if (t[p] == '{') level++;
        else if (t[p] == '}') level--;
        p++;
      }
    } else {
      p++;
    }
  }
  return false;
}

void vonnameendsandlastnamestartsstuff() {
  names().vonend = names().vonstart;
  for (int32_t k = names().lastend - 2; k >= names().vonstart; k--) {
    if (istokenvon(k)) {
      names().vonend = k + 1;
      return;
    }
  }
}

bool zenoughtextchars(int32_t n) {
  int32_t count = 0, p = db().exbufxptr;
  while (p < interp().exbuflength && count < n) {
    uint8_t c = buf().exbuf[p++];
    if (c == '{') {
      interp().bracelevel++;
      if (interp().bracelevel == 1 && p < interp().exbuflength && buf().exbuf[p] == '\\') {
        while (p < interp().exbuflength && interp().bracelevel > 0) {
          if (buf().exbuf[p] == '}') interp().bracelevel--;
          else if (buf().exbuf[p] == '{') interp().bracelevel++;
          p++;
        }
      }
    } else if (c == '}') {
      interp().bracelevel--;
    }
    count++;
  }
  return count >= n;
}

void figureouttheformattedname(int32_t f) {
  // a format longer than the scratch buffer grows it or is refused here, as
  // if copied into it
  if (length(f) > buf().bufsize) bufferroom(length(f));
  interp().exbuflength = 0;
  // The empty format lays out nothing: the bundled styles give it to split
  // a name only for the reports (half the calls on their lists).
  if (length(f) == 0) return;
  const formatplan& plan = planof(f);
  if (plan.clean) {
    layout(plan, pool().strstart[f]);
    return;
  }
  formatpos sp{pool().strstart[f], pool().strstart[f + 1], 0};
  while (sp.ptr < sp.end) {
    uint8_t c = pool().strpool[sp.ptr++];
    if (c == '{') {
      sp.level = 1;
      int32_t contents = sp.ptr;
      groupplan g = examinegroup(f, sp);
      if (g.tobewritten) {
        formatpos w{contents, sp.end, 1};
        writegroup(g, w);
      }
    } else if (c == '}') {
      zbracesunbalancedcomplaint(f);
    } else {
      appendbyte(c);
    }
  }
  if (sp.level > 0) zbracesunbalancedcomplaint(f);
}

void xnumnames() {
  int32_t s;
  uint8_t kind;
  popoperand(s, kind);
  if (!haskind(s, kind, litkind_str)) {
    zpushlitstk(0, litkind_int);
    return;
  }
  // A list scanned to its end before is counted from the cache, with the
  // scan state the count would leave; it needs no copy into exbuf.
  const namelistcache& c = names().cache;
  if (!c.kept.empty() && c.kept.back().end == static_cast<int32_t>(c.scanned.size()) && iscachedlist(s)) {
    resumeafter(c.kept.size());
    zpushlitstk(names().numnames, litkind_int);
    return;
  }
  loadlist(s);
  db().exbufptr = 0;
  names().numnames = 0;
  if (c.kept.empty() && interp().exbuflength > 0 && scanwholelist(interp().exbuflength)) {
    resumeafter(c.kept.size());
    names().scanreported = false;
    zpushlitstk(names().numnames, litkind_int);
    return;
  }
  if (!c.kept.empty()) resumeafter(c.kept.size());
  while (db().exbufptr < interp().exbuflength) {
    scanname(s, static_cast<size_t>(names().numnames) + 1);
    names().numnames++;
  }
  zpushlitstk(names().numnames, litkind_int);
}

namespace {

// format.name$'s operands as styles give them (a list and a format that are
// permanent strings, an integer between) are taken off the stack at once,
// with one test of its depth; any others are popped one by one, each
// temporary released as it goes, and checked in turn. True when all three
// are of their kinds.
bool popformatoperands(int32_t& f, int32_t& index, int32_t& list) {
  interpstate& in = interp();
  const int32_t top = in.litstkptr;
  if (top >= 3 && in.litstktype[top - 1] == litkind_str && in.litstktype[top - 2] == litkind_int &&
      in.litstktype[top - 3] == litkind_str && !istemporary(in.litstack[top - 1]) &&
      !istemporary(in.litstack[top - 3])) {
    f = in.litstack[top - 1];
    index = in.litstack[top - 2];
    list = in.litstack[top - 3];
    in.litstkptr = top - 3;
    return true;
  }
  uint8_t fkind, ikind, lkind;
  popoperand(f, fkind);
  popoperand(index, ikind);
  popoperand(list, lkind);
  return haskind(f, fkind, litkind_str) && haskind(index, ikind, litkind_int) && haskind(list, lkind, litkind_str);
}

}  // namespace

void xformatname() {
  int32_t f, index, list;
  if (!popformatoperands(f, index, list)) {
    zpushlitstk(pool().snull, litkind_str);
    return;
  }
  // A kept split is named from 1 on; 0 means none is kept (a list just
  // counted), and name 0 is selected as any other index below 1 is.
  if (index > 0 && names().cache.splitindex == index && iscachedlist(list)) {
    // the kept split of this name: the scan state its selection would leave
    resumeafter(static_cast<size_t>(index));
    db().exbufxptr = names().cache.kept[index - 1].start;
  } else {
    splitname(list, index);
  }
  figureouttheformattedname(f);
  // An empty result (half the calls) is made without a copy of no bytes.
  if (interp().exbuflength == 0) zpushlitstk(makestring(), litkind_str);
  else addpoolbufandpush();
}

}  // namespace kessari
