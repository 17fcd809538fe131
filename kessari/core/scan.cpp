// The character tables, built at compile time, and the scanners over the line
// buffer. Every decision is one table lookup per byte; nothing is copied.
#include "kessari/core/scan.h"

#include <array>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "kessari/core/messages.h"
#include "kessari/core/run.h"
#include "runtime/runtime.h"

namespace kessari {

namespace {

// A table of 256 bytes built at compile time; later rules override earlier ones.
struct bytetable {
  std::array<uint8_t, 256> v = {};
  constexpr void fill(int from, int to, uint8_t value) {
    for (int c = from; c <= to; c++) v[c] = value;
  }
  constexpr void filltexts(const char* chars, uint8_t value) {
    for (const char* p = chars; *p; p++) v[static_cast<uint8_t>(*p)] = value;
  }
};

constexpr bytetable makexchr() {
  bytetable t;
  for (int c = 0; c < 256; c++) t.v[c] = static_cast<uint8_t>(c);
  t.fill(0, 31, ' ');
  t.v[127] = ' ';
  t.v[9] = 9;
  t.v[27] = 27;
  for (int c = 128; c <= 159; c++) t.v[c] = static_cast<uint8_t>(c - 128);
  return t;
}

constexpr bytetable makexord() {
  bytetable t;
  t.fill(0, 255, 127);
  for (int c = 1; c <= 126; c++) t.v[c] = static_cast<uint8_t>(c);
  for (int c = 128; c <= 159; c++) t.v[c] = static_cast<uint8_t>(c - 128);
  for (int c = 160; c <= 255; c++) t.v[c] = static_cast<uint8_t>(c);
  return t;
}

constexpr bytetable makelexclass() {
  bytetable t;
  t.fill(0, 255, lexother);
  t.fill(0, 31, lexillegal);
  t.v[127] = lexillegal;
  t.v[9] = lexwhite;
  t.v[13] = lexwhite;
  t.v[32] = lexwhite;
  t.v[126] = lexsep;  // ~
  t.v[45] = lexsep;   // -
  t.fill('0', '9', lexdigit);
  t.fill('A', 'Z', lexalpha);
  t.fill('a', 'z', lexalpha);
  t.fill(128, 159, lexillegal);
  t.fill(160, 255, lexalpha);
  t.v[27] = lexalpha;
  return t;
}

constexpr bytetable makeidclass() {
  bytetable t;
  t.fill(0, 255, idlegal);
  t.fill(0, 31, idillegal);
  t.fill(128, 159, idillegal);
  t.v[27] = idlegal;
  t.filltexts(" \t\"#%'(),={}", idillegal);
  return t;
}

}  // namespace

constexpr std::array<uint8_t, 256> xord = makexord().v;
constexpr std::array<uint8_t, 256> xchr = makexchr().v;
constexpr std::array<uint8_t, 256> lexclass = makelexclass().v;
constexpr std::array<uint8_t, 256> idclass = makeidclass().v;

bool zinputln(kstream* f) {
  bufferstate& line = buf();
  line.last = 0;
  if (kessari_eof(f)) return false;
  if (!inputline(f)) bufferoverflow();
  while (line.last > 0 && iswhite(line.buffer[line.last - 1])) line.last--;
  return true;
}

// The position of the first CHAR1 in buffer[from, to), or TO. The database
// reader passes most of the text it skips through these scans, so they use
// the library's block search rather than a loop over the bytes.
static int32_t firstof(uint8_t char1, int32_t from, int32_t to) {
  bufferstate& line = buf();
  if (from >= to) return to;
  const void* found = std::memchr(line.buffer + from, char1, static_cast<size_t>(to - from));
  return found ? static_cast<int32_t>(static_cast<const uint8_t*>(found) - line.buffer) : to;
}

// The position of the first byte of buffer[from, to) that is C1, C2 or C3,
// or TO: one pass over the bytes, in blocks of sixteen (two at a time while
// they last) where the machine can, where a block search per byte value would
// pass over them up to three times. The last block may reach into the
// buffer's slack; what lies past TO is masked off.
int32_t firstofany(uint8_t c1, uint8_t c2, uint8_t c3, int32_t from, int32_t to) {
  if (from >= to) return to;
  const uint8_t* b = buf().buffer;
  int32_t i = from;
#ifdef __SSE2__
  const __m128i v1 = _mm_set1_epi8(static_cast<char>(c1)), v2 = _mm_set1_epi8(static_cast<char>(c2)),
                v3 = _mm_set1_epi8(static_cast<char>(c3));
  auto block = [&](int32_t at) {  // the mask of the 16 bytes at AT that are searched for
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
    const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(v, v1), _mm_or_si128(_mm_cmpeq_epi8(v, v2), _mm_cmpeq_epi8(v, v3)));
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
  };
  for (; i + 32 <= to; i += 32) {
    const unsigned found = block(i) | block(i + 16) << 16;
    if (found) return i + __builtin_ctz(found);
  }
  for (; i < to; i += 16) {
    unsigned found = block(i);
    if (to - i < 16) found &= (1u << (to - i)) - 1;
    if (found) return i + __builtin_ctz(found);
  }
  return to;
#else
  while (i < to && b[i] != c1 && b[i] != c2 && b[i] != c3) i++;
  return i;
#endif
}

// The end of the run of bytes of buffer[from, to) whose TABLE entry is
// VALUE. Kept in locals: the database reader runs every field and name
// through these loops.
static int32_t runof(const uint8_t* table, uint8_t value, int32_t from, int32_t to) {
  const uint8_t* b = buf().buffer;
  while (from < to && table[b[from]] == value) from++;
  return from;
}

bool zscan1(uint8_t char1) {
  bufferstate& line = buf();
  line.bufptr1 = line.bufptr2;
  line.bufptr2 = firstof(char1, line.bufptr2, line.last);
  return line.bufptr2 < line.last;
}

bool zscan1white(uint8_t char1) {
  bufferstate& line = buf();
  line.bufptr1 = line.bufptr2;
  while (line.bufptr2 < line.last && !iswhite(line.buffer[line.bufptr2]) && line.buffer[line.bufptr2] != char1) line.bufptr2++;
  return line.bufptr2 < line.last;
}

bool zscan2white(uint8_t char1, uint8_t char2) {
  bufferstate& line = buf();
  line.bufptr1 = line.bufptr2;
  while (line.bufptr2 < line.last && line.buffer[line.bufptr2] != char1 && line.buffer[line.bufptr2] != char2 &&
         !iswhite(line.buffer[line.bufptr2]))
    line.bufptr2++;
  return line.bufptr2 < line.last;
}

bool scanalpha() {
  bufferstate& line = buf();
  line.bufptr1 = line.bufptr2;
  while (line.bufptr2 < line.last && lexclass[line.buffer[line.bufptr2]] == lexalpha) line.bufptr2++;
  return line.bufptr2 > line.bufptr1;
}

void zscanidentifier(uint8_t char1, uint8_t char2, uint8_t char3) {
  bufferstate& line = buf();
  line.bufptr1 = line.bufptr2;
  if (line.bufptr2 < line.last && lexclass[line.buffer[line.bufptr2]] != lexdigit) line.bufptr2 = runof(idclass.data(), idlegal, line.bufptr2, line.last);
  if (line.bufptr2 == line.bufptr1)
    line.scanresult = idempty;
  else if (line.bufptr2 == line.last || iswhite(line.buffer[line.bufptr2]))
    line.scanresult = idbeforewhite;
  else if (line.buffer[line.bufptr2] == char1 || line.buffer[line.bufptr2] == char2 || line.buffer[line.bufptr2] == char3)
    line.scanresult = idbeforedelimiter;
  else
    line.scanresult = idbeforeother;
}

// Digits at the scan position into tokenvalue; wraps around like 32-bit
// arithmetic, as the style language's integers do.
static void scandigits() {
  bufferstate& line = buf();
  uint32_t value = 0;
  while (line.bufptr2 < line.last && lexclass[line.buffer[line.bufptr2]] == lexdigit) {
    value = 10 * value + static_cast<uint32_t>(line.buffer[line.bufptr2] - '0');
    line.bufptr2++;
  }
  line.tokenvalue = static_cast<int32_t>(value);
}

bool scannonneginteger() {
  bufferstate& line = buf();
  line.bufptr1 = line.bufptr2;
  scandigits();
  return line.bufptr2 > line.bufptr1;
}

bool scaninteger() {
  bufferstate& line = buf();
  line.bufptr1 = line.bufptr2;
  bool negative = line.bufptr2 < line.last && line.buffer[line.bufptr2] == '-';
  if (negative) line.bufptr2++;
  int32_t digitsfrom = line.bufptr2;
  scandigits();
  if (negative) line.tokenvalue = static_cast<int32_t>(0u - static_cast<uint32_t>(line.tokenvalue));
  return line.bufptr2 > digitsfrom;
}

}  // namespace kessari
