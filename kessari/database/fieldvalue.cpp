// Scanning one field value: its tokens, the compression of white space to
// single spaces, macro expansion, the length limit of exbuf, and storing the
// finished text in a field slot, the preamble list or a macro's text.
#include "kessari/database/fieldvalue.h"

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/database/bibentries.h"
#include "kessari/database/bibmessages.h"
#include "kessari/database/dbstate.h"
#include "kessari/style/stylestate.h"

namespace kessari {

bool readbibline() {
  db().biblinenum += 1;
  if (zinputln(aux().bibfile[aux().bibptr].get())) return true;
  db().biblinenum -= 1;
  return false;
}

bool eatbibwhitespace() {
  for (;;) {
    if (scanwhitespace()) return true;
    if (!readbibline()) return false;
    buf().bufptr2 = 0;
  }
}

bool eatbibwhiteacrosslines() {
  if (eatbibwhitespace()) return true;
  eatbibprint();
  return false;
}

// Appends C to the value; a value longer than the buffer is an error when
// the buffer can't grow.
static bool appendchar(uint8_t c) {
  if (db().exbufptr == buf().bufsize && !growbuffers()) {
    bibfieldtoolongprint();
    return false;
  }
  buf().exbuf[db().exbufptr++] = c;
  return true;
}

bool compressbibwhite() {
  if (!appendchar(' ')) return false;
  return eatbibwhiteorreport();
}

static bool atwhiteorend() {
  return buf().bufptr2 >= buf().last || iswhite(buf().buffer[buf().bufptr2]);
}

// Steps one position inside a string token; white space and line ends
// become one space.
static bool advance() {
  buf().bufptr2 += 1;
  if (atwhiteorend()) return compressbibwhite();
  return true;
}

static bool appendandadvance() {
  return appendchar(buf().buffer[buf().bufptr2]) && advance();
}

#ifdef __SSE2__
// The marks of the sixteen bytes from P: braces, DELIM, tabs, carriage
// returns, and the spaces followed by white space (the bytes one further on,
// loaded unaligned) or by the line's end at END. Both loads may reach into
// the buffer's slack; no byte from END on is marked.
[[gnu::always_inline]] static inline unsigned blockmarks(const uint8_t* b, int32_t p, int32_t end, uint8_t delim) {
  const __m128i open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}'), closing = _mm_set1_epi8(static_cast<char>(delim)),
                space = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t'), cr = _mm_set1_epi8('\r');
  auto mask = [](__m128i hits) { return static_cast<unsigned>(_mm_movemask_epi8(hits)); };
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + p));
  const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + p + 1));
  const __m128i tabcr = _mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, cr));
  const __m128i braces = _mm_or_si128(_mm_cmpeq_epi8(v, open), _mm_cmpeq_epi8(v, close));
  unsigned found = mask(_mm_or_si128(tabcr, _mm_or_si128(braces, _mm_cmpeq_epi8(v, closing))));
  unsigned nextwhite =
      mask(_mm_or_si128(_mm_cmpeq_epi8(next, space), _mm_or_si128(_mm_cmpeq_epi8(next, tab), _mm_cmpeq_epi8(next, cr))));
  if (end - p <= 16) nextwhite |= 1u << (end - p - 1);  // the line's end follows its last byte
  found |= mask(_mm_cmpeq_epi8(v, space)) & nextwhite;
  return end - p < 16 ? found & ~(~0u << (end - p)) : found;
}
#endif

// The end of the run of plain value bytes of the line from FROM: all but
// braces, white space (the bytes iswhite takes) and the string's closing
// DELIM (a "}" closes a braced string anyway), with single spaces before
// another such byte (compressed white space that stays what it was). Sixteen
// bytes at a time where the machine can: a loop over the bytes took five
// instructions a byte, most of the reading of a stored value. A block's
// marks (blockmarks) stop the run, and so does the line's end.
static int32_t plainrunend(const uint8_t* b, int32_t from, int32_t end, uint8_t delim) {
#ifdef __SSE2__
  for (int32_t p = from; p < end; p += 16) {
    unsigned found = blockmarks(b, p, end, delim);
    if (end - p <= 16) found |= ~0u << (end - p);  // the line's end stops the run
    if (found) return p + __builtin_ctz(found);
  }
  return end;
#else
  int32_t to = from;
  for (; to < end; to++) {
    const uint8_t c = b[to];
    if (c == '{' || c == '}' || c == delim) break;
    if (iswhite(c) && (c != ' ' || to + 1 == end || iswhite(b[to + 1]))) break;
  }
  return to;
#endif
}

// Appends the run of plain bytes at the scan position, then steps as
// appendandadvance would after the last of them. Copied as one block:
// appending byte by byte with a white-space test after each was most of the
// reading of cited entries. Where the run would not fit the buffer as it
// is, it goes byte by byte, so that the buffer grows, or the value is
// refused, at the very byte it always was; the run ends there when the step
// after its last byte reads the next line.
static bool appendrun(uint8_t delim) {
  const uint8_t* const b = buf().buffer;
  const int32_t from = buf().bufptr2;
  const int32_t to = plainrunend(b, from, buf().last, delim);
  const int32_t n = to - from;
  if (n == 0 || db().exbufptr + n > buf().bufsize) {
    const int32_t line = db().biblinenum;
    do {
      if (!appendandadvance()) return false;
    } while (db().biblinenum == line && buf().bufptr2 < to);
    return true;
  }
  std::memcpy(buf().exbuf + db().exbufptr, b + from, static_cast<size_t>(n));
  db().exbufptr += n;
  buf().bufptr2 = to - 1;
  return advance();
}

// A braced group inside a string token, the scan position on its "{".
static bool storegroup() {
  db().bibbracelevel = 1;
  if (!appendandadvance()) return false;
  while (db().bibbracelevel > 0) {
    const uint8_t c = buf().buffer[buf().bufptr2];
    if (c != '{' && c != '}') {
      if (!appendrun('}')) return false;
      continue;
    }
    db().bibbracelevel += c == '{' ? 1 : -1;
    if (!appendandadvance()) return false;
  }
  return true;
}

// Where the string from FROM closes on the line (its closing DELIM at brace
// level 0), when its text is its bytes as they are: braces balanced, and no
// white space to compress (no tab or carriage return, no space before white
// space or at the line's end). -1 otherwise. One pass in blocks of sixteen,
// each mark of blockmarks then taken in turn.
static int32_t plainstringend(const uint8_t* b, int32_t from, int32_t end, uint8_t delim) {
  constexpr int32_t readon = -2;
  int32_t level = 0;
  // What the mark at P means: the string's end (P), a brace counted or a
  // quote inside braces (readon), or white space to compress or a "}" that
  // closes nothing (-1).
  auto take = [&](int32_t p) {
    const uint8_t c = b[p];
    if (c == delim && level == 0) return p;
    if (c == '{') {
      level += 1;
    } else if (c == '}' && level > 0) {
      level -= 1;
    } else if (c != delim) {
      return -1;
    }
    return readon;
  };
#ifdef __SSE2__
  for (int32_t p = from; p < end; p += 16) {
    unsigned found = blockmarks(b, p, end, delim);
    for (; found; found &= found - 1) {
      const int32_t at = take(p + __builtin_ctz(found));
      if (at != readon) return at;
    }
  }
#else
  for (int32_t p = from; p < end; p++) {
    const uint8_t c = b[p];
    const bool mark = c == '{' || c == '}' || c == delim || c == '\t' || c == '\r' ||
                      (c == ' ' && (p + 1 == end || iswhite(b[p + 1])));
    if (!mark) continue;
    const int32_t at = take(p);
    if (at != readon) return at;
  }
#endif
  return -1;
}

// The usual string, taken whole: when the rest of it lies on the current
// line and its text is its bytes as they are (plainstringend), they are
// copied in one block and the scan position is left on the closing
// delimiter. Anything else is left to the walk below, from the start, which
// reads such a value run by run and brace by brace; taking the rest whole
// saves about 40 % of the instructions of reading a stored value. A value
// that would not fit the buffer as it is goes the walk's way too, so that
// the buffer grows where it always did.
static bool takeplainstring() {
  const int32_t from = buf().bufptr2;
  const int32_t to = plainstringend(buf().buffer, from, buf().last, db().rightstrdelim);
  if (to < 0 || db().exbufptr + (to - from) > buf().bufsize) return false;
  std::memcpy(buf().exbuf + db().exbufptr, buf().buffer + from, static_cast<size_t>(to - from));
  db().exbufptr += to - from;
  buf().bufptr2 = to;
  return true;
}

static bool storestring() {
  if (takeplainstring()) return true;
  while (buf().buffer[buf().bufptr2] != db().rightstrdelim) {
    if (buf().buffer[buf().bufptr2] == '{') {
      if (!storegroup()) return false;
    } else if (buf().buffer[buf().bufptr2] == '}') {
      bibunbalancedbracesprint();
      return false;
    } else if (!appendrun(db().rightstrdelim)) {
      return false;
    }
  }
  return true;
}

int32_t findstringend(int32_t p, int32_t end, uint8_t delim, int32_t& level) {
  const uint8_t* const b = buf().buffer;
  while (p < end) {
    p = level == 0 ? firstofany(delim, '{', '}', p, end) : firstofany('{', '}', '}', p, end);
    if (p == end) break;
    if (level == 0 && b[p] == delim) return p;
    if (b[p] == '{') {
      level += 1;
    } else if (level == 0) {
      level = -1;
      return p;
    } else {
      level -= 1;
    }
    p += 1;
  }
  return end;
}

// A value that is only checked: the bytes up to the closing delimiter at
// brace level 0, across lines, with a "}" at level 0 refused. The white space
// storestring compresses cannot end or break a group, so it is passed over
// with the rest.
static bool skipstring() {
  int32_t level = 0;
  for (;;) {
    const int32_t end = buf().last;
    buf().bufptr2 = findstringend(buf().bufptr2, end, db().rightstrdelim, level);
    if (level < 0) {
      bibunbalancedbracesprint();
      return false;
    }
    if (buf().bufptr2 < end) return true;
    if (!eatbibwhiteorreport()) return false;
  }
}

bool scanbalancedbraces() {
  buf().bufptr2 += 1;
  if (atwhiteorend() && !compressbibwhite()) return false;
  if (db().exbufptr > 1 && buf().exbuf[db().exbufptr - 1] == ' ' && buf().exbuf[db().exbufptr - 2] == ' ') db().exbufptr -= 1;
  db().bibbracelevel = 0;
  if (!(db().storefield ? storestring() : skipstring())) return false;
  buf().bufptr2 += 1;
  return true;
}

static bool scannumber() {
  if (!scannonneginteger()) confusionstop("A digit disappeared");
  if (!db().storefield) return true;
  for (int32_t i = buf().bufptr1; i < buf().bufptr2; ++i) {
    if (!appendchar(buf().buffer[i])) return false;
  }
  return true;
}

// Appends the macro's text, its white space compressed.
static bool appendmacrotext(int32_t s) {
  int32_t p = pool().strstart[s];
  const int32_t end = pool().strstart[s + 1];
  if (db().exbufptr == 0 && p < end && iswhite(pool().strpool[p])) {
    if (!appendchar(' ')) return false;
    while (p < end && iswhite(pool().strpool[p])) p += 1;
  }
  for (; p < end; ++p) {
    if (!iswhite(pool().strpool[p])) {
      if (!appendchar(pool().strpool[p])) return false;
    } else if (buf().exbuf[db().exbufptr - 1] != ' ') {
      if (!appendchar(' ')) return false;
    }
  }
  return true;
}

static bool scanmacroname() {
  zscanidentifier(',', db().rightouterdelim, '#');
  if (buf().scanresult != idbeforewhite && buf().scanresult != idbeforedelimiter) {
    bibidprint();
    printtext("a field part");
    biberrprint();
    return false;
  }
  if (!db().storefield) return true;
  zlowercase(buf().buffer, buf().bufptr1, buf().bufptr2 - buf().bufptr1);
  style().macronameloc = zstrlookup(buf().buffer, buf().bufptr1, buf().bufptr2 - buf().bufptr1, hclass_macro, false);
  db().storetoken = true;
  if (db().atbibcommand && db().commandnum == dbstring && db().curmacroloc == style().macronameloc) {
    db().storetoken = false;
    macrowarnprint();
    printtext("used in its own definition");
    printanewline();
    bibwarnprint();
  }
  if (!pool().hashfound) {
    db().storetoken = false;
    macrowarnprint();
    printtext("undefined");
    printanewline();
    bibwarnprint();
  }
  if (!db().storetoken) return true;
  return appendmacrotext(pool().hashvalue[style().macronameloc]);
}

bool scanafieldtokenandeatwhite() {
  const uint8_t c = buf().buffer[buf().bufptr2];
  bool ok;
  if (c == '{' || c == '"') {
    db().rightstrdelim = c == '{' ? '}' : '"';
    ok = scanbalancedbraces();
  } else if (c >= '0' && c <= '9') {
    ok = scannumber();
  } else {
    ok = scanmacroname();
  }
  return ok && eatbibwhiteorreport();
}

// Lower-cased key of a crossref value: the referenced key becomes a
// citation the first time, and references to it are counted after that.
static void registercrossref(int32_t s) {
  const int32_t len = length(s);
  std::memcpy(buf().exbuf, pool().strpool + pool().strstart[s], len);
  zlowercase(buf().exbuf, 0, len);
  aux().lcciteloc = zstrlookup(buf().exbuf, 0, len, hclass_lccite, true);
  if (!pool().hashfound) {
    std::memcpy(buf().exbuf, pool().strpool + pool().strstart[s], len);
    aux().citeloc = zstrlookup(buf().exbuf, 0, len, hclass_cite, true);
    if (pool().hashfound) hashciteconfusion();
    const int32_t c = aux().citeptr;
    zzadddatabasecite(&aux().citeptr);
    db().citeinfo[c] = 1;
    return;
  }
  aux().citeloc = pool().hashvalue[aux().lcciteloc];
  if (pool().hashvalue[aux().citeloc] >= db().oldnumcites) db().citeinfo[pool().hashvalue[aux().citeloc]] += 1;
}

static void storeentryfield(int32_t s) {
  db().fieldptr = db().entryciteptr * style().numfields + pool().hashvalue[db().fieldnameloc];
  zcheckfieldoverflow(db().fieldptr);
  if (db().fieldinfo[db().fieldptr] != missingfield) {
    printtext("Warning--I'm ignoring ");
    zprintapoolstr(aux().citelist[db().entryciteptr]);
    printtext("'s extra \"");
    zprintapoolstr(pool().hashstr[db().fieldnameloc]);
    printtext("\" field");
    printanewline();
    bibwarnprint();
    return;
  }
  db().fieldinfo[db().fieldptr] = s;
  if (pool().hashvalue[db().fieldnameloc] == pool().crossrefnum && !aux().allentries) registercrossref(s);
}

static void storevalue() {
  db().exbufxptr = 0;
  if (!db().atbibcommand) {
    // An entry field loses one space at either end.
    if (db().exbufptr > 0 && buf().exbuf[db().exbufptr - 1] == ' ') db().exbufptr -= 1;
    if (db().exbufptr > 0 && buf().exbuf[0] == ' ') db().exbufxptr = 1;
  }
  db().fieldvalloc = zstrlookup(buf().exbuf, db().exbufxptr, db().exbufptr - db().exbufxptr, hclass_text, true);
  pool().fnclass[db().fieldvalloc] = fclass_strliteral;
  const int32_t s = pool().hashstr[db().fieldvalloc];
  if (!db().atbibcommand) return storeentryfield(s);
  if (db().commandnum == dbpreamble) {
    db().spreamble[db().preambleptr] = s;
    db().preambleptr += 1;
  } else if (db().commandnum == dbstring) {
    pool().hashvalue[db().curmacroloc] = s;
  } else {
    bibcmdconfusion();
  }
}

bool scanandstorethefieldvalueandeatwhite() {
  db().exbufptr = 0;
  if (!scanafieldtokenandeatwhite()) return false;
  while (buf().buffer[buf().bufptr2] == '#') {
    buf().bufptr2 += 1;
    if (!eatbibwhiteorreport()) return false;
    if (!scanafieldtokenandeatwhite()) return false;
  }
  if (db().storefield) storevalue();
  return true;
}

}  // namespace kessari
