// The text built-ins of the style language. Each pops its operands, reads
// them (a popped temporary stays readable until the pool is written again)
// and only then makes and pushes its result. Two-byte characters are never
// split by the functions that cut text.
#include "kessari/interp/textfns.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "kessari/core/buffer.h"
#include "kessari/core/bytewords.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/interp/execute.h"
#include "kessari/interp/interpstate.h"
#include "kessari/japanese/kessariextra.h"

namespace kessari {

namespace {

// The one walk over a special character (a group that opens with a
// backslash) in exbuf: its first backslash is at P and LEVEL is 1. Each
// control sequence is handed to NAME with the position after its backslash
// (NAME returns where the text after it starts, and may change exbuf), each
// byte of the text after it, nested braces aside, to BYTE, and that text's
// range to RUN. Ends after the closing brace (LEVEL back at 0) or at the end.
template <typename Name, typename Byte, typename Run>
int32_t walkspecialchar(int32_t p, int32_t& level, Name name, Byte byte, Run run) {
  while (p < interp().exbuflength && level > 0) {
    p = name(p + 1);
    int32_t from = p;
    while (p < interp().exbuflength && buf().exbuf[p] != '\\') {
      uint8_t c = buf().exbuf[p++];
      if (c == '}') {
        level--;
        if (level == 0) break;
      } else if (c == '{') {
        level++;
      } else {
        byte(c);
      }
    }
    run(from, p);
  }
  return p;
}


#ifdef __SSE2__
// Sixteen bytes at a time, for the runs of plain text the walks below pass:
// each mask has a bit for each of the 16 bytes at T that is of a kind.
__m128i load16(const uint8_t* t) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(t)); }
unsigned maskof(__m128i hits) { return static_cast<unsigned>(_mm_movemask_epi8(hits)); }

// The bytes of V from LO to HI: moved so that LO lands on -128, they are
// the ones below -128 + the range's size, as signed bytes.
__m128i inrange(__m128i v, uint8_t lo, uint8_t hi) {
  const __m128i moved = _mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(0x80 - lo)));
  return _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(0x80 + hi - lo + 1)));
}

// Bytes above 127, and braces: what ends a run of plain case bytes.
unsigned unplainmask(__m128i v) {
  const __m128i braces =
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('{')), _mm_cmpeq_epi8(v, _mm_set1_epi8('}')));
  return maskof(_mm_or_si128(v, braces));
}
#endif

// The position of the first byte above 127 of T[K .. END), or END. Most
// texts are all ASCII and short (names, a character or two of the pages):
// they are passed in blocks and words, the last overlapping, and only a
// text known to hold such a byte is walked to it.
[[gnu::always_inline]] inline int32_t firsthighbyte(const uint8_t* t, int32_t k, int32_t end) {
#ifdef __SSE2__
  for (; end - k >= 16; k += 16)
    if (const unsigned high = maskof(load16(t + k))) return k + std::countr_zero(high);
#endif
  if (!bytewords::anyhigh(t + k, end - k)) return end;
  while (t[k] < 0x80) k++;
  return k;
}

// Pushes the popped string S back unchanged; a temporary is claimed again.
void repushstring(int32_t s) {
  if (istemporary(s)) reclaimtopstring();
  zpushlitstk(s, litkind_str);
}

// Closes the bytes appended at poolptr into a new string and pushes it.
void pushnewstring() { zpushlitstk(makestring(), litkind_str); }

// Appends bytes FROM..TO of the pool at poolptr (room already made); the
// source may lie at or after poolptr, which memmove allows.
void copypoolbytes(int32_t from, int32_t to) {
  if (to <= from) return;
  std::memmove(pool().strpool + pool().poolptr, pool().strpool + from, static_cast<size_t>(to - from));
  pool().poolptr += to - from;
}

void changecaseof(int32_t from, int32_t to, int32_t type) {
  if (type == convert_upper) {
    zuppercase(buf().exbuf, from, to - from);
  } else if (type == convert_lower || type == convert_title) {
    zlowercase(buf().exbuf, from, to - from);
  }
}

void removeexbuf(int32_t at, int32_t count) {
  if (count <= 0) return;
  std::memmove(buf().exbuf + at, buf().exbuf + at + count, static_cast<size_t>(interp().exbuflength - at - count));
  interp().exbuflength -= count;
}

// The control sequence NAME..END of a special character under change.case$.
// Returns the end of the name, which moves when bytes are removed.
int32_t convertcontrolseq(int32_t name, int32_t end, int32_t type) {
  int32_t loc = zstrlookup(buf().exbuf, name, end - name, hclass_controlseq, false);
  if (!pool().hashfound) return end;
  int32_t v = pool().hashvalue[loc];
  if (type == convert_upper) {
    if (v == cs_i || v == cs_j || v == cs_ss) {
      // a dotless i or j, or the sharp s, becomes plain capitals
      zuppercase(buf().exbuf, name, end - name);
      removeexbuf(name - 1, 1);
      end--;
      int32_t w = end;
      while (w < interp().exbuflength && iswhite(buf().exbuf[w])) w++;
      removeexbuf(end, w - end);
    } else if (v == cs_oe || v == cs_ae || v == cs_aa || v == cs_o || v == cs_l) {
      zuppercase(buf().exbuf, name, end - name);
    }
  } else if (type == convert_lower || type == convert_title) {
    if (v == cs_OE || v == cs_AE || v == cs_AA || v == cs_O || v == cs_L)
      zlowercase(buf().exbuf, name, end - name);
  }
  return end;
}

// Converts the special character whose first backslash is at P (group
// level 1); returns the position after its closing brace.
int32_t convertspecialchar(int32_t p, int32_t type) {
  auto name = [type](int32_t q) {
    int32_t from = q;
    while (q < interp().exbuflength && lexclass[buf().exbuf[q]] == lexalpha) q++;
    return convertcontrolseq(from, q, type);
  };
  auto run = [type](int32_t from, int32_t to) { changecaseof(from, to, type); };
  return walkspecialchar(p, interp().bracelevel, name, [](uint8_t) {}, run);
}

int32_t conversiontypeof(int32_t c) {
  if (length(c) != 1) return convert_invalid;
  switch (pool().strpool[pool().strstart[c]]) {
    case 't': case 'T': return convert_title;
    case 'l': case 'L': return convert_lower;
    case 'u': case 'U': return convert_upper;
    default: return convert_invalid;
  }
}

// The two-byte character at P of exbuf in the case TYPE asks for: only
// Western letters (read from UTF-8 or Western files) have a case.
void changetwobytecase(int32_t p, int32_t type, bool keepcase) {
  if (type == convert_invalid || (type == convert_title && keepcase)) return;
  uint8_t* t = buf().exbuf + p;
  const int32_t cell = cell_in_case(kanji().cells, t[0] << 8 | t[1], type == convert_upper);
  t[0] = static_cast<uint8_t>(cell >> 8);
  t[1] = static_cast<uint8_t>(cell);
}

// A byte that change.case$ treats alike wherever it stands outside braces.
bool isplaincasebyte(uint8_t c) { return c < 0x80 && c != '{' && c != '}'; }

// The end of the run of plain bytes (isplaincasebyte) of the N bytes at T
// from P: sixteen or eight at a time while a block holds no byte above 127
// and no brace, then byte by byte.
int32_t plaincaserunend(const uint8_t* t, int32_t p, int32_t n) {
  using namespace bytewords;
#ifdef __SSE2__
  // From 16 bytes on, the last block is the one that ends at N, its bytes
  // before P left out of its mask: no word test or byte loop for the tail.
  if (n >= 16) {
    for (; n - p > 16; p += 16)
      if (const unsigned stops = unplainmask(load16(t + p))) return p + std::countr_zero(stops);
    if (p >= n) return p;
    const int32_t last = n - 16;
    const unsigned stops = unplainmask(load16(t + last)) >> (p - last);
    return stops ? p + std::countr_zero(stops) : n;
  }
#endif
  for (; n - p >= 8; p += 8) {
    const uint64_t w = load(t + p);
    if (hashigh(w) || hasbyte(w, '{') || hasbyte(w, '}')) break;
  }
  while (p < n && isplaincasebyte(t[p])) p++;
  return p;
}

// Converts the plain bytes (isplaincasebyte) of exbuf from P, at brace level
// 0, as the byte-by-byte walk below would; returns the first other position.
// Titles are mostly such runs: found and lowered a word at a time, and
// walked with the buffer and its length in locals (not reread after each
// byte stored), they took change.case$ to half what it cost.
int32_t changeplaincase(int32_t p, int32_t type, bool& prevcolon) {
  uint8_t* const t = buf().exbuf;
  const int32_t n = interp().exbuflength;
  const int32_t from = p;
  switch (type) {
    case convert_lower:
      p = plaincaserunend(t, p, n);
      zlowercase(t, from, p - from);
      return p;
    case convert_upper:
      p = plaincaserunend(t, p, n);
      zuppercase(t, from, p - from);
      return p;
    case convert_title: {
      // with no colon in the run and none before it, every byte of it but
      // the text's first is lowered: at once, as for "l"
      const int32_t end = plaincaserunend(t, p, n);
      if (!prevcolon && std::memchr(t + p, ':', static_cast<size_t>(end - p)) == nullptr) {
        const int32_t lowered = p == 0 ? 1 : p;
        if (end > lowered) zlowercase(t, lowered, end - lowered);
        return end;
      }
      for (; p < end; p++) {
        const uint8_t c = t[p];
        // the first character, and one after a colon and white space, keep their case
        if (p > 0 && !(prevcolon && iswhite(t[p - 1]))) t[p] = lowerbyte(c);
        if (c == ':') prevcolon = true;
        else if (!iswhite(c)) prevcolon = false;
      }
      return p;
    }
    case convert_invalid:
      return plaincaserunend(t, p, n);
    default:
      caseconversionconfusion();
  }
}

// The next brace of exbuf from P, or its end: inside braces nothing but the
// braces themselves matters to change.case$.
int32_t nextbrace(int32_t p) {
  const uint8_t* const t = buf().exbuf;
  const int32_t n = interp().exbuflength;
  while (p < n && t[p] != '{' && t[p] != '}') p++;
  return p;
}

// Lowers the N plain bytes (isplaincasebyte) at FROM into TO, the same
// place or one they don't overlap: sixteen at a time where the machine can,
// the capitals found by a range test and moved by adding the case's bit.
void lowerplaincopy(uint8_t* to, const uint8_t* from, int32_t n) {
  int32_t k = 0;
#ifdef __SSE2__
  for (; n - k >= 16; k += 16) {
    const __m128i v = load16(from + k);
    const __m128i capitals = _mm_and_si128(inrange(v, 'A', 'Z'), _mm_set1_epi8('a' - 'A'));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), _mm_add_epi8(v, capitals));
  }
#endif
  for (; k < n; k++) to[k] = lowerbyte(from[k]);
}

// change.case$ of a text of plain bytes alone (isplaincasebyte: no brace,
// no byte above 127) in lower case, or in title case with no colon: every
// byte but a title's first is lowered, from the operand straight into the
// result at poolptr (the operand's own place when it was a temporary). The
// copies into exbuf and back and the walk were most of what lowering the
// sort keys cost. The whole text is tested before any byte is written: a
// temporary converted in its place is still what a warning of the walk
// quotes. exbuf is grown as the copy into it would have grown it, so that
// its growth is logged where it was. Any other text takes the walk.
bool changeplaintext(int32_t s, int32_t type) {
  if (type != convert_lower && type != convert_title) return false;
  const int32_t start = pool().strstart[s], len = length(s);
  const uint8_t* const t = pool().strpool + start;
  if (plaincaserunend(t, 0, len) != len) return false;
  if (type == convert_title && std::memchr(t, ':', static_cast<size_t>(len)) != nullptr) return false;
  if (len > buf().bufsize) bufferroom(len);
  strroom(len);
  uint8_t* const to = pool().strpool + pool().poolptr;
  const uint8_t* const from = pool().strpool + start;
  const int32_t kept = type == convert_title && len > 0 ? 1 : 0;
  if (kept == 1) to[0] = from[0];
  lowerplaincopy(to + kept, from + kept, len - kept);
  pool().poolptr += len;
  pushnewstring();
  return true;
}

// The main walk of change.case$ over exbuf, for operand string S.
void changecasewalk(int32_t s, int32_t type) {
  interp().bracelevel = 0;
  bool prevcolon = false;
  int32_t p = 0;
  while (p < interp().exbuflength) {
    p = interp().bracelevel == 0 ? changeplaincase(p, type, prevcolon) : nextbrace(p);
    if (p == interp().exbuflength) break;
    uint8_t c = buf().exbuf[p];
    // in titles the first character, and one after a colon and white space, keep their case
    bool keepcase = p == 0 || (prevcolon && iswhite(buf().exbuf[p - 1]));
    if (c == '{') {
      interp().bracelevel++;
      if (interp().bracelevel == 1 && p + 4 <= interp().exbuflength && buf().exbuf[p + 1] == '\\' &&
          (type != convert_title || !keepcase)) {
        p = convertspecialchar(p + 1, type);
      } else {
        p++;
      }
      prevcolon = false;
      continue;
    }
    if (c == '}') {
      zdecrbracelevel(s);
      prevcolon = false;
    } else if (interp().bracelevel == 0 && c >= 0x80 && p + 1 < interp().exbuflength) {
      changetwobytecase(p, type, keepcase);
      prevcolon = false;
      p += 2;
      continue;
    } else if (interp().bracelevel == 0) {
      switch (type) {
        case convert_title:
          if (!keepcase) buf().exbuf[p] = lowerbyte(c);
          if (c == ':') prevcolon = true;
          else if (!iswhite(c)) prevcolon = false;
          break;
        case convert_lower: buf().exbuf[p] = lowerbyte(c); break;
        case convert_upper: buf().exbuf[p] = upperbyte(c); break;
        case convert_invalid: break;
        default: caseconversionconfusion();
      }
    }
    p++;
  }
  zcheckbracelevel(s);
}

bool isletterordigit(uint8_t c) { return lexclass[c] == lexalpha || lexclass[c] == lexdigit; }

// What purify$ keeps of each byte outside special characters: letters and
// digits as they are, white space and separators as a space, 0 for a byte
// it drops (or treats as a brace). One table lookup a byte instead of a
// chain of class tests.
const std::array<uint8_t, 256>& purifiedbytes() {
  static const std::array<uint8_t, 256> table = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 1; c < 256; c++) {
      const uint8_t cl = lexclass[c];
      if (cl == lexwhite || cl == lexsep) t[c] = ' ';
      else if (cl == lexalpha || cl == lexdigit) t[c] = static_cast<uint8_t>(c);
    }
    return t;
  }();
  return table;
}

#ifdef __SSE2__
// Of the bytes purify$ keeps as they are, those a block tests at once:
// letters, digits, spaces and bytes from 160 (two-byte text). The sort keys
// are long runs of them (half their bytes are in runs of 64 or more), which
// went a byte at a time at seven instructions a byte.
unsigned keptmask(__m128i v) {
  const __m128i letters = inrange(_mm_or_si128(v, _mm_set1_epi8(0x20)), 'a', 'z');
  const __m128i digits = inrange(v, '0', '9');
  const __m128i spaces = _mm_cmpeq_epi8(v, _mm_set1_epi8(' '));
  const __m128i high = inrange(v, 160, 255);
  return maskof(_mm_or_si128(_mm_or_si128(letters, digits), _mm_or_si128(spaces, high)));
}
#endif

// The table's end of a run from P: the byte a block stopped at may still be
// one that stays as it is.
int32_t tabledrunend(const std::array<uint8_t, 256>& kept, const uint8_t* t, int32_t p, int32_t n) {
  while (p < n && t[p] != 0 && kept[t[p]] == t[p]) p++;
  return p;
}

// The end of the run of bytes of T from P (below N) that purify$ keeps as
// they are. The table's 0 means dropped, so a 0 byte ends the run too. The
// blocks only pass what certainly stays; the table decides the rest.
int32_t keptrunend(const std::array<uint8_t, 256>& kept, const uint8_t* t, int32_t p, int32_t n) {
#ifdef __SSE2__
  // as plaincaserunend: from 16 bytes on, the last block ends at N
  if (n >= 16 && p < n) {
    for (; n - p > 16; p += 16)
      if (const unsigned others = ~keptmask(load16(t + p)) & 0xFFFFu) return tabledrunend(kept, t, p + std::countr_zero(others), n);
    const int32_t last = n - 16;
    const unsigned others = (~keptmask(load16(t + last)) & 0xFFFFu) >> (p - last);
    if (!others) return n;
    p += std::countr_zero(others);
  }
#endif
  return tabledrunend(kept, t, p, n);
}

// Purifies the special character whose first backslash is at P (LEVEL 1),
// writing what stays at Q; returns the position after it.
int32_t purifyspecialchar(int32_t p, int32_t& q, int32_t& level) {
  auto name = [&q](int32_t r) {
    int32_t from = r;
    while (r < interp().exbuflength && lexclass[buf().exbuf[r]] == lexalpha) r++;
    int32_t loc = zstrlookup(buf().exbuf, from, r - from, hclass_controlseq, false);
    if (pool().hashfound) {
      int32_t v = pool().hashvalue[loc];
      buf().exbuf[q++] = buf().exbuf[from];
      if (v == cs_oe || v == cs_OE || v == cs_ae || v == cs_AE || v == cs_ss) buf().exbuf[q++] = buf().exbuf[from + 1];
    }
    return r;
  };
  auto byte = [&q](uint8_t c) {
    if (isletterordigit(c)) buf().exbuf[q++] = c;
  };
  return walkspecialchar(p, level, name, byte, [](int32_t, int32_t) {});
}

// The first byte of the two-byte character that boundary P of the LEN bytes
// at T falls inside, or -1 when P lies between characters. A first byte with
// nothing after it, at the very end, is a character of its own.
int32_t splitcharat(const uint8_t* t, int32_t len, int32_t p) {
  // the end lies between characters: a substring to the end of a text (the
  // rest of the pages, a title after "The ") needs no walk to it
  if (p >= len) return -1;
  int32_t k = 0;
  while (k < p) {
    int32_t next = t[k] >= 0x80 && k + 1 < len ? k + 2 : k + 1;
    if (p < next) return k;
    k = next;
  }
  return -1;
}

// Measures the special character whose first backslash is at P (level 1).
int32_t specialcharwidth(int32_t& p) {
  int32_t width = 0;
  auto name = [&width](int32_t q) {
    int32_t from = q;
    if (q < interp().exbuflength && lexclass[buf().exbuf[q]] == lexalpha) {
      while (q < interp().exbuflength && lexclass[buf().exbuf[q]] == lexalpha) q++;
      int32_t loc = zstrlookup(buf().exbuf, from, q - from, hclass_controlseq, false);
      if (pool().hashfound) width += controlseqwidth(pool().hashvalue[loc], buf().exbuf[from]);
    } else if (q < interp().exbuflength) {
      q++;  // a one-character name such as \" adds nothing itself
    }
    while (q < interp().exbuflength && iswhite(buf().exbuf[q])) q++;
    return q;
  };
  p = walkspecialchar(p, interp().bracelevel, name, [&width](uint8_t c) { width += charwidth[c]; },
                      [](int32_t, int32_t) {});
  return width;
}

// Passes the rest of a special character whose opening brace (depth 1) was
// just passed: up to and including the brace that closes it, or to the end.
void skipspecialchar(const uint8_t* t, int32_t len, int32_t& p, int32_t& depth) {
  while (p < len && depth > 0) {
    if (t[p] == '}') depth--;
    else if (t[p] == '{') depth++;
    p++;
  }
}

}  // namespace

void caseconversionconfusion() { confusionstop("Unknown type of case conversion"); }

void zbracesunbalancedcomplaint(int32_t s) {
  printtext("Warning--\"");
  zprintapoolstr(s);
  printtext("\" isn't a brace-balanced string");
  bstmildexwarnprint();
}

void zdecrbracelevel(int32_t s) {
  if (interp().bracelevel == 0) {
    zbracesunbalancedcomplaint(s);
  } else {
    interp().bracelevel--;
  }
}

void zcheckbracelevel(int32_t s) {
  if (interp().bracelevel > 0) zbracesunbalancedcomplaint(s);
}

void xaddperiod() {
  int32_t s;
  uint8_t kind;
  popoperand(s, kind);
  if (!haskind(s, kind, litkind_str)) {
    zpushlitstk(pool().snull, litkind_str);
    return;
  }
  int32_t start = pool().strstart[s], len = length(s);
  if (len == 0) {
    zpushlitstk(pool().snull, litkind_str);
    return;
  }
  int32_t p = start + len - 1;
  while (p > start && pool().strpool[p] == '}') p--;
  uint8_t c = pool().strpool[p];
  bool ends = c == '.' || c == '?' || c == '!';
  // the ideographic full stop and the full-width . ? ! in EUC
  if ((c == 0xA3 || c == 0xA5 || c == 0xA9 || c == 0xAA) && p > start && pool().strpool[p - 1] == 0xA1) ends = true;
  if (ends) {
    repushstring(s);
    return;
  }
  if (istemporary(s)) {
    pool().poolptr = start + len;
    strroom(1);
  } else {
    strroom(len + 1);
    copypoolbytes(start, start + len);
  }
  pool().strpool[pool().poolptr++] = '.';
  pushnewstring();
}

void xchangecase() {
  int32_t c, s;
  uint8_t ckind, skind;
  popoperand(c, ckind);
  popoperand(s, skind);
  if (!haskind(c, ckind, litkind_str) || !haskind(s, skind, litkind_str)) {
    zpushlitstk(pool().snull, litkind_str);
    return;
  }
  int32_t type = conversiontypeof(c);
  if (type == convert_invalid) {
    zprintapoolstr(c);
    printtext(" is an illegal case-conversion string");
    bstexwarnprint();
  }
  if (changeplaintext(s, type)) return;
  interp().exbuflength = 0;
  zaddbufpool(s);
  changecasewalk(s, type);
  addpoolbufandpush();
}

void xpurify() {
  int32_t s;
  uint8_t kind;
  popoperand(s, kind);
  if (!haskind(s, kind, litkind_str)) {
    zpushlitstk(pool().snull, litkind_str);
    return;
  }
  interp().exbuflength = 0;
  zaddbufpool(s);
  // The buffer and its length are held in locals: the special characters'
  // walk changes neither, and with them reread after each byte stored the
  // loop cost twice as much.
  uint8_t* const t = buf().exbuf;
  const int32_t n = interp().exbuflength;
  const std::array<uint8_t, 256>& kept = purifiedbytes();
  int32_t level = 0, q = 0, p = 0;
  while (p < n) {
    // a run of bytes kept as they are (letters, digits, spaces) moves as a
    // block, and not at all while nothing before it was dropped
    const int32_t run = keptrunend(kept, t, p, n);
    if (run > p) {
      if (q < p) std::memmove(t + q, t + p, static_cast<size_t>(run - p));
      q += run - p;
      p = run;
      if (p == n) break;
    }
    uint8_t c = t[p++];
    if (kept[c] != 0) {
      t[q++] = kept[c];
    } else if (c == '{') {
      level++;
      if (level == 1 && p < n && t[p] == '\\') p = purifyspecialchar(p, q, level);
    } else if (c == '}') {
      if (level > 0) level--;
    }
  }
  interp().exbuflength = q;
  addpoolbufandpush();
}

byterange substringrange(const uint8_t* t, int32_t len, int32_t i, int32_t n) {
  if (n >= len && (i == 1 || i == -1)) return {0, len};
  if (n <= 0 || i == 0 || i > len || i < -len) return {0, 0};
  byterange r;
  if (i > 0) {
    if (n > len + 1 - i) n = len + 1 - i;
    r.from = i - 1;
    r.to = r.from + n;
  } else {
    int32_t j = -i;
    if (n > len + 1 - j) n = len + 1 - j;
    r.to = len + 1 - j;
    r.from = r.to - n;
  }
  // both boundaries are placed by the characters of the unmoved range
  int32_t first = splitcharat(t, len, r.from), last = splitcharat(t, len, r.to);
  if (i > 0) {
    if (first >= 0) r.from = first + 2;
    if (last >= 0) r.to = last > r.from ? last : last + 2;
  } else {
    if (last >= 0) r.to = last;
    if (first >= 0) r.from = first + 2 < r.to ? first + 2 : first;
  }
  return r;
}

void xsubstring() {
  int32_t n, i, s;
  uint8_t nkind, ikind, skind;
  popoperand(n, nkind);
  popoperand(i, ikind);
  popoperand(s, skind);
  if (!haskind(n, nkind, litkind_int) || !haskind(i, ikind, litkind_int) ||
      !haskind(s, skind, litkind_str)) {
    zpushlitstk(pool().snull, litkind_str);
    return;
  }
  int32_t start = pool().strstart[s], len = length(s);
  byterange r = substringrange(pool().strpool + start, len, i, n);
  if (r.from == 0 && r.to == len) {
    repushstring(s);
    return;
  }
  if (r.from == r.to) {
    zpushlitstk(pool().snull, litkind_str);
    return;
  }
  if (i == 1 && istemporary(s)) {
    pool().poolptr = start + r.to;
  } else {
    strroom(r.to - r.from);
    copypoolbytes(start + r.from, start + r.to);
  }
  pushnewstring();
}

void xtextlength() {
  int32_t s;
  uint8_t kind;
  popoperand(s, kind);
  if (!haskind(s, kind, litkind_str)) {
    zpushlitstk(pool().snull, litkind_str);
    return;
  }
  const uint8_t* t = pool().strpool + pool().strstart[s];
  int32_t len = length(s), p = 0, depth = 0, count = 0;
  while (p < len) {
    uint8_t c = t[p++];
    if (c == '{') {
      depth++;
      if (depth == 1 && p < len && t[p] == '\\') {
        count++;  // a special character counts one, whatever it holds
        skipspecialchar(t, len, p, depth);
      }
    } else if (c == '}') {
      if (depth > 0) depth--;
    } else {
      count++;
    }
  }
  zpushlitstk(count, litkind_int);
}

void xtextprefix() {
  int32_t n, s;
  uint8_t nkind, skind;
  popoperand(n, nkind);
  popoperand(s, skind);
  if (!haskind(n, nkind, litkind_int) || !haskind(s, skind, litkind_str)) {
    zpushlitstk(pool().snull, litkind_str);
    return;
  }
  if (n <= 0) {
    zpushlitstk(pool().snull, litkind_str);
    return;
  }
  int32_t start = pool().strstart[s], len = length(s);
  const uint8_t* t = pool().strpool + start;
  int32_t p = 0, depth = 0, count = 0;
  while (count < n && p < len) {
    // ASCII other than braces counts a character a byte: such runs are
    // passed eight bytes at a time (a sort key's prefix takes it whole), no
    // further than the prefix reaches
    const int32_t bound = n - count < len - p ? p + (n - count) : len;
    const int32_t take = plaincaserunend(t, p, bound) - p;
    p += take;
    count += take;
    if (count == n || p == len) break;
    uint8_t c = t[p++];
    if (c == '{') {
      depth++;
      if (depth == 1 && p < len && t[p] == '\\') {
        count++;
        skipspecialchar(t, len, p, depth);
      }
    } else if (c == '}') {
      if (depth > 0) depth--;
    } else if (c < 0x80) {
      count++;
    } else {
      count += 2;
      if (p < len) p++;
    }
  }
  if (istemporary(s)) {
    pool().poolptr = start + p;
    strroom(depth);
  } else {
    strroom(p + depth);
    copypoolbytes(start, start + p);
  }
  for (int32_t k = 0; k < depth; k++) pool().strpool[pool().poolptr++] = '}';
  pushnewstring();
}

void xwidth() {
  int32_t s;
  uint8_t kind;
  popoperand(s, kind);
  if (!haskind(s, kind, litkind_str)) {
    zpushlitstk(0, litkind_int);
    return;
  }
  interp().exbuflength = 0;
  zaddbufpool(s);
  int32_t width = 0, p = 0;
  interp().bracelevel = 0;
  while (p < interp().exbuflength) {
    uint8_t c = buf().exbuf[p++];
    if (c == '{') {
      interp().bracelevel++;
      if (interp().bracelevel == 1 && p < interp().exbuflength && buf().exbuf[p] == '\\') {
        width += specialcharwidth(p);
      } else {
        width += charwidth[static_cast<uint8_t>('{')];
      }
    } else if (c == '}') {
      zdecrbracelevel(s);
      width += charwidth[static_cast<uint8_t>('}')];
    } else {
      width += charwidth[c];
    }
  }
  zcheckbracelevel(s);
  zpushlitstk(width, litkind_int);
}

void xiskanjistr() {
  int32_t s;
  uint8_t kind;
  popoperand(s, kind);
  if (!haskind(s, kind, litkind_str)) {
    zpushlitstk(0, litkind_int);
    return;
  }
  // A two-byte character counts unless it stands for a letter or sign of
  // another script that the run keeps in an extra cell (é, a dash, a byte).
  // The first one that counts decides.
  const uint8_t* text = pool().strpool;
  const int32_t end = pool().strstart[s + 1];
  int32_t found = 0;
  for (int32_t k = firsthighbyte(text, pool().strstart[s], end); k < end; k = firsthighbyte(text, k, end)) {
    if (k + 1 == end || cell_is_cjk(kanji().cells, text[k] * 256 + text[k + 1])) {
      found = 1;
      break;
    }
    k += 2;
  }
  zpushlitstk(found, litkind_int);
}

}  // namespace kessari
