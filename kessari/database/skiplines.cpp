// The pass over an unstored entry's lines in the read-ahead block, and the
// search for a plain entry head there (see skiplines.h). The pass follows
// the field list's grammar: a field's usual head by masks of sixteen bytes,
// braced and quoted values by blocks of sixteen bytes, the rest byte by
// byte; on anything it does not take, it goes back to a place where the
// field reader can go on from the next line as if every line before it had
// been read. An entry's field list is first offered whole to the glance by
// masks (entryglance.h), which leaves to this walk whatever it does not take.
//
// Removable: without the calls in the database reader, every line goes
// through the line reader and the scanners, and the same reports and
// results come out.
#include "kessari/database/skiplines.h"

#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/database/entryglance.h"

namespace kessari {

namespace {

constexpr uint8_t tab = 9, cr = 13;

// Bytes a passed line may not hold: control bytes other than tab and
// carriage return (ESC among them), DEL, and the bytes above 127, which may
// start a two-byte character whose second byte is a brace or a quote (the
// walk over a value takes those it can read as the line reader does).
bool unusual(uint8_t c) { return c >= 0x7F || (c < 0x20 && c != tab && c != cr); }

// What the walk needs to know of a byte outside values, in one lookup: white
// space, a byte of a field or macro name as the name scanner takes it (less
// ESC, DEL and the bytes above 127), and whether that byte is a digit; and
// for an entry's head, the bytes that end its key on a line.
enum : uint8_t { kwhite = 1, kname = 2, kdigit = 4, kkeystop = 8 };
std::array<uint8_t, 256> makekinds() {
  std::array<uint8_t, 256> k{};
  for (int c = 0; c < 256; c++) {
    const uint8_t b = static_cast<uint8_t>(c);
    if (lexclass[b] == lexwhite) {
      k[b] = kwhite;
    } else if (!unusual(b) && idclass[b] == idlegal) {
      k[b] = lexclass[b] == lexdigit ? kname | kdigit : kname;
    }
    if (b == ',' || b == '}' || b == '\n' || lexclass[b] == lexwhite) k[b] |= kkeystop;
  }
  return k;
}
// Made before the run from the scanner's tables, which are constants.
const std::array<uint8_t, 256> kinds = makekinds();

// The first position from P inside a string value that needs a look: a
// brace, a double quote, a control byte (the line end and the block's end
// mark among them), DEL or a byte above 127. The block ends with a mark and
// has room for sixteen bytes past it, so the search stops by itself.
const uint8_t* nextmark(const uint8_t* p) {
#ifdef __SSE2__
  const __m128i open = _mm_set1_epi8('{'), shut = _mm_set1_epi8('}'), quote = _mm_set1_epi8('"'),
                one = _mm_set1_epi8(1), spaceplusone = _mm_set1_epi8(' ' + 1);
  for (;; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // One more than each byte, compared signed: the control bytes become 1
    // to 32, DEL and the bytes above 127 negative (255 wraps to 0), so one
    // test finds them all below one more than the space.
    const __m128i odd = _mm_cmplt_epi8(_mm_add_epi8(v, one), spaceplusone);
    const __m128i marks = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, open), _mm_cmpeq_epi8(v, shut)),
                                       _mm_or_si128(_mm_cmpeq_epi8(v, quote), odd));
    const unsigned found = static_cast<unsigned>(_mm_movemask_epi8(marks));
    if (found) return p + __builtin_ctz(found);
  }
#else
  while (*p != '{' && *p != '}' && *p != '"' && *p >= ' ' && *p < 0x7F) p++;
  return p;
#endif
}

// The usual head of a field, "name = " with spaces only (and spaces before
// it), in one look at the sixteen bytes from P: the position after the "="
// and the spaces that follow it, or null when the head is not so or reaches
// further (the byte-by-byte walk then takes it). Where the name ends and
// the spaces around "=" are read off three masks, instead of one table
// lookup and one branch a byte. The name is taken here only when all its
// bytes lie in "-" to "z", where "=" is the only byte that ends a name: the
// byte-by-byte walk takes the rarer ones.
const uint8_t* fieldhead(const uint8_t* p) {
#ifdef __SSE2__
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  // The control bytes, space, DEL and the bytes above 127: one more than
  // each, compared signed, is below one more than the space (as in nextmark).
  const __m128i odd = _mm_cmplt_epi8(_mm_add_epi8(v, _mm_set1_epi8(1)), _mm_set1_epi8(' ' + 2));
  const __m128i stop = _mm_or_si128(odd, _mm_cmpeq_epi8(v, _mm_set1_epi8('=')));
  const __m128i plain =
      _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('-' - 1)), _mm_cmplt_epi8(v, _mm_set1_epi8('z' + 1)));
  const unsigned spaces = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' '))));
  const unsigned stops = static_cast<unsigned>(_mm_movemask_epi8(stop)) | 0x10000u;
  const unsigned outside = ~static_cast<unsigned>(_mm_movemask_epi8(plain));
  // The first byte from AT that is no space; at most 16.
  auto afterspaces = [&](unsigned at) { return at + static_cast<unsigned>(__builtin_ctz(~(spaces >> at))); };
  const unsigned name = afterspaces(0);
  if (name >= 15 || kinds[p[name]] != kname) return nullptr;  // a name starts with no digit
  const unsigned nameend = name + static_cast<unsigned>(__builtin_ctz(stops >> name));
  const unsigned namebytes = ((1u << nameend) - 1) & ~((1u << name) - 1);
  if (outside & namebytes) return nullptr;
  const unsigned equals = afterspaces(nameend);
  if (equals >= 15 || p[equals] != '=') return nullptr;
  return p + afterspaces(equals + 1);
#else
  (void)p;
  return nullptr;
#endif
}

// The first position from P whose byte lies outside "-" to "z", or is "="
// when EQUALSENDS: the bytes passed are surely part of an entry type (no
// "=") or of a key, and the exact loop goes on from there. The head line's
// end stops it.
const uint8_t* plainrun(const uint8_t* p, bool equalsends) {
#ifdef __SSE2__
  const __m128i below = _mm_set1_epi8('-' - 1), above = _mm_set1_epi8('z' + 1),
                equals = equalsends ? _mm_set1_epi8('=') : _mm_setzero_si128();
  for (;; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i inside = _mm_and_si128(_mm_cmpgt_epi8(v, below), _mm_cmplt_epi8(v, above));
    // Without EQUALSENDS the second test finds zero bytes, outside anyway.
    const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(inside, _mm_setzero_si128()), _mm_cmpeq_epi8(v, equals));
    const unsigned found = static_cast<unsigned>(_mm_movemask_epi8(ends));
    if (found) return p + __builtin_ctz(found);
  }
#else
  while (*p >= '-' && *p <= 'z' && !(equalsends && *p == '=')) p++;
  return p;
#endif
}

// The first position from P that ends a plain line: its line end, or an
// unusual byte (the block's end mark among them). Like nextmark, the search
// stops by itself.
const uint8_t* nextlinestop(const uint8_t* p) {
#ifdef __SSE2__
  const __m128i space = _mm_set1_epi8(' '), del = _mm_set1_epi8(0x7F), tabs = _mm_set1_epi8(tab),
                returns = _mm_set1_epi8(cr);
  for (;; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Signed, bytes above 127 are below the space too; tab and carriage
    // return are let through.
    const __m128i low = _mm_or_si128(_mm_cmplt_epi8(v, space), _mm_cmpeq_epi8(v, del));
    const __m128i marks =
        _mm_andnot_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tabs), _mm_cmpeq_epi8(v, returns)), low);
    const unsigned found = static_cast<unsigned>(_mm_movemask_epi8(marks));
    if (found) return p + __builtin_ctz(found);
  }
#else
  while (*p != '\n' && !unusual(*p)) p++;
  return p;
#endif
}

// The first byte of LINE[0, n) above 127, or N.
int32_t nexthigh(const uint8_t* line, int32_t n) {
  int32_t i = 0;
  while (i < n && line[i] < 0x80) i++;
  return i;
}

// The line buffer as reading the line [FROM, TO) of S's block and scanning
// it to its end would leave it: a report at the end of the file shows that
// line. The line ends where the walk stopped. One with a byte above 127
// holds pairs (the walk passes no other such byte) and is read again by the
// line reader, which makes their EUC characters.
void holdline(kstream* s, int32_t from, int32_t to) {
  bufferstate& b = buf();
  const uint8_t* const line = s->inbuf.data() + from;
  int32_t n = to - from;
  if (nexthigh(line, n) < n) {
    s->inpos = from;
    b.last = 0;
    s->state.reader(s);
    n = b.last;
  } else {
    std::memcpy(b.buffer, line, static_cast<size_t>(n));
  }
  while (n > 0 && lexclass[b.buffer[n - 1]] == lexwhite) n--;
  b.last = b.bufptr2 = n;
}

pairing pairingof(const kstream* s) {
  const int code = s->state.code;
  if (reads_euc_pairs(code)) return pairing::euc;
  if (code == code_sjis) return pairing::sjis;
  return pairing::none;
}

// The walk over the field list, straight along its grammar: one function for
// each thing it takes, so that no state is dispatched on between tokens, and
// the compiler keeps the positions in registers as long as each function
// has one caller. Each returns false at the first thing not taken, the end
// mark among them.
struct walker {
  const uint8_t* end;  // of the block's bytes
  int32_t maxline;
  uint8_t close;
  pairing pairs;
  const uint8_t *p, *linestart;
  int32_t lines = 0;
  // The place gone back to: a line start the field reader can go on from,
  // and where the line before it starts.
  const uint8_t* keptpos;
  int32_t keptlines = 0;
  const uint8_t* keptlast;
  bool keptcomma;
  // The last line passed: [lastfrom, lastto).
  const uint8_t *lastfrom, *lastto;

  // Passes the line end at P. After a value the next line might begin with
  // "#", which the field reader takes before a comma: only a line start
  // after a comma (KEEP) is a place to go back to.
  bool newline(bool keep) {
    if (p - linestart >= maxline) return false;
    lines++;
    lastfrom = linestart;
    p++;
    linestart = p;
    if (keep) {
      keptpos = p;
      keptlines = lines;
      keptlast = lastfrom;
      keptcomma = true;
    }
    return true;
  }

  // White space and line ends; stops on anything else.
  bool white(bool keep) {
    for (;;) {
      while (kinds[*p] & kwhite) p++;
      if (*p != '\n') return true;
      if (!newline(keep)) return false;
    }
  }

  // A braced or quoted part from its opening delimiter to past its closing
  // one, line ends and all.
  bool string(uint8_t delim) {
    int32_t level = 0;
    for (p++;;) {
      p = nextmark(p);
      const uint8_t m = *p;
      if (m == '\n') {
        if (!newline(false)) return false;
        continue;
      }
      if (m == '{') {
        level++;
      } else if (m == '}') {
        if (level > 0) {
          level--;
        } else if (delim == '}') {
          break;
        } else {
          return false;  // unbalanced: the value scanner reports it
        }
      } else if (m == '"') {
        if (level == 0 && delim == '"') break;
      } else if (m >= 0x80 && startspair(pairs, m)) {
        // The line reader takes the next byte with it, whatever it is,
        // unless the line or the block ends first.
        if (p + 1 >= end || p[1] == '\n') return false;
        p++;
      } else if (unusual(m)) {
        return false;
      }
      p++;
    }
    p++;
    return true;
  }

  // One part of a value: a string, a number, or a macro name (which starts
  // with no digit).
  bool part() {
    const uint8_t c = *p;
    // One call, so that the compiler puts the string walk in place, its
    // positions kept in registers.
    if (c == '{' || c == '"') return string(c == '{' ? '}' : '"');
    if (!(kinds[c] & kname)) return false;
    const uint8_t run = kinds[c] & kdigit ? kdigit : kname;
    while (kinds[*p] & run) p++;
    return true;
  }

  // The entry's closing delimiter at P. Its line is passed too when the rest
  // of it holds no "@" (the next unit's start), and so are the lines after
  // it up to the one that holds an "@": the text between units is passed
  // over unread.
  bool entryend() {
    bool passed = false;
    for (const uint8_t* q = p + 1;; q = p) {
      while (*q != '\n' && *q != '@' && !unusual(*q)) q++;
      if (*q != '\n' || q - linestart >= maxline) return passed;
      lastfrom = linestart;
      lastto = q;
      lines++;
      p = linestart = q + 1;
      passed = true;
    }
  }

  // The whole field list at once when the glance takes it: the walk then
  // goes on from the entry's "}" as if it had come there itself.
  bool glance() {
    glancedentry e;
    if (!glanceentry(p, end, maxline, pairs, e)) return false;
    const uint8_t* const from = p;
    p = e.shut;
    linestart = e.linestart;
    lines += e.lines;
    if (entryend()) return true;
    p = linestart = from;
    lines -= e.lines;
    return false;
  }

  // The head of a field, "name =", the position on the name: the position
  // after the "=", or null.
  const uint8_t* fieldname() {
    if (kinds[*p] != kname) return nullptr;  // a name starts with no digit
    while (kinds[*p] & kname) p++;
    if (!white(false) || *p != '=') return nullptr;
    return p + 1;
  }

  // part # part ..., the position after the "="; stops after the white space
  // that follows the value.
  bool fieldvalue() {
    for (;;) {
      if (!white(false) || !part() || !white(false)) return false;
      if (*p != '#') return true;
      p++;
    }
  }

  // True when the entry has ended, with the walk past it.
  bool walk(bool aftercomma) {
    bool item = !aftercomma;  // after the key or a value: a comma or the end follows
    if (item && !white(false)) return false;
    for (;;) {
      if (item) {
        if (*p == close) return entryend();
        if (*p != ',') return false;
        p++;
      }
      item = true;
      // The usual: the comma ends its line and the next opens a field, its
      // head taken in one look (at one place, so that it is put in place).
      if (*p == '\n' && !newline(true)) return false;
      const uint8_t* value = fieldhead(p);
      if (!value) {
        if (!white(true)) return false;
        if (*p == close) return entryend();
        value = fieldname();
        if (!value) return false;
      }
      p = value;
      if (!fieldvalue()) return false;
    }
  }
};

}  // namespace

int32_t skipunstoredlines(kstream* s, uint8_t close, int32_t maxline, fieldlistplace& place) {
  if (s->state.mode != kmode_single || s->inbuf.empty()) return 0;
  uint8_t* const b = s->inbuf.data();
  // The end mark: a byte no run takes and nothing accepts, so that no loop
  // below tests for the end. It lies past the block's bytes: in its slack,
  // or in what is left of an earlier, longer block.
  b[s->inlen] = 0;
  const uint8_t* const p = b + s->inpos;
  walker w{b + s->inlen, maxline, close, pairingof(s), p, p, 0, p, 0, p, place.aftercomma, p, p};
  // An entry opened by "{" whose key ends with a comma, the usual, is first
  // given to the glance.
  const bool whole = place.aftercomma && close == '}' && canglance() && w.glance();
  if (whole || w.walk(place.aftercomma)) {
    place.ended = true;
  } else {
    w.p = w.keptpos;
    w.lines = w.keptlines;
    w.lastfrom = w.keptlast;
    w.lastto = w.keptpos - 1;
    place.aftercomma = w.keptcomma;
  }
  s->inpos = static_cast<int32_t>(w.p - b);
  s->lines += w.lines;
  if (w.lines > 0)
    holdline(s, static_cast<int32_t>(w.lastfrom - b), static_cast<int32_t>(w.lastto - b));
  return w.lines;
}

bool plainentryhead(kstream* s, int32_t maxline, entryhead& head) {
  if (s->state.mode != kmode_single || s->inbuf.empty()) return false;
  uint8_t* const b = s->inbuf.data();
  b[s->inlen] = 0;  // the end mark, as for the walk
  const uint8_t *const line = b + s->inpos, *const end = nextlinestop(line);
  if (*end != '\n' || end - line >= maxline) return false;
  const uint8_t* last = end;
  while (last > line && lexclass[last[-1]] == lexwhite) last--;
  // The "@" opens the line as a rule.
  const void* found = *line == '@' ? line : std::memchr(line, '@', static_cast<size_t>(last - line));
  if (!found) return false;
  // The line end at END stops every run below: no test for the end inside them.
  auto white = [](const uint8_t* q) {
    while (kinds[*q] & kwhite) q++;
    return q;
  };
  const uint8_t* const type = white(static_cast<const uint8_t*>(found) + 1);
  if (type >= last || kinds[*type] != kname) return false;  // no name, or a digit first
  const uint8_t* typeend = plainrun(type, true);
  while (idclass[*typeend] == idlegal) typeend++;
  const uint8_t* const open = white(typeend);
  if (open >= last || *open != '{') return false;
  const uint8_t* const key = white(open + 1);
  if (key >= last) return false;
  const uint8_t* keyend = plainrun(key, false);
  while (!(kinds[*keyend] & kkeystop)) keyend++;
  auto at = [&](const uint8_t* q) { return static_cast<int32_t>(q - line); };
  head =
      entryhead{line,    at(last),  at(type), at(typeend), lexclass[*typeend] == lexwhite,
                at(key), at(keyend)};
  s->inpos += at(end) + 1;
  s->lines++;
  return true;
}

}  // namespace kessari
