// The character tables, filled once at start, and the scanners over the line
// buffer. Every decision is one table lookup per byte; nothing is copied.
#include "kessari/core/scan.h"

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "kessari/core/messages.h"
#include "runtime/runtime.h"

namespace kessari {

uint8_t xord[256];
uint8_t xchr[256];
uint8_t lexclass[256];
uint8_t idclass[256];
int32_t tokenvalue = 0;
uint8_t scanresult = idempty;

static void fill(uint8_t* table, int from, int to, uint8_t value) {
  for (int c = from; c <= to; c++) table[c] = value;
}

static void filltexts(uint8_t* table, const char* chars, uint8_t value) {
  for (const char* p = chars; *p; p++) table[static_cast<uint8_t>(*p)] = value;
}

// Later rules override earlier ones.
void initchartables() {
  for (int c = 0; c < 256; c++) xchr[c] = static_cast<uint8_t>(c);
  fill(xchr, 0, 31, ' ');
  xchr[127] = ' ';
  xchr[9] = 9;
  xchr[27] = 27;
  for (int c = 128; c <= 159; c++) xchr[c] = static_cast<uint8_t>(c - 128);

  fill(xord, 0, 255, 127);
  for (int c = 1; c <= 126; c++) xord[c] = static_cast<uint8_t>(c);
  for (int c = 128; c <= 159; c++) xord[c] = static_cast<uint8_t>(c - 128);
  for (int c = 160; c <= 255; c++) xord[c] = static_cast<uint8_t>(c);

  fill(lexclass, 0, 255, lexother);
  fill(lexclass, 0, 31, lexillegal);
  lexclass[127] = lexillegal;
  lexclass[9] = lexwhite;
  lexclass[13] = lexwhite;
  lexclass[32] = lexwhite;
  lexclass[126] = lexsep;  // ~
  lexclass[45] = lexsep;   // -
  fill(lexclass, '0', '9', lexdigit);
  fill(lexclass, 'A', 'Z', lexalpha);
  fill(lexclass, 'a', 'z', lexalpha);
  fill(lexclass, 128, 159, lexillegal);
  fill(lexclass, 160, 255, lexalpha);
  lexclass[27] = lexalpha;

  fill(idclass, 0, 255, idlegal);
  fill(idclass, 0, 31, idillegal);
  fill(idclass, 128, 159, idillegal);
  idclass[27] = idlegal;
  filltexts(idclass, " \t\"#%'(),={}", idillegal);
}

bool zinputln(kstream* f) {
  last = 0;
  if (kessari_eof(f)) return false;
  if (!inputline(f)) bufferoverflow();
  while (last > 0 && lexclass[buffer[last - 1]] == lexwhite) last--;
  return true;
}

// The position of the first CHAR1 in buffer[from, to), or TO. The database
// reader passes most of the text it skips through these scans, so they use
// the library's block search rather than a loop over the bytes.
static int32_t firstof(uint8_t char1, int32_t from, int32_t to) {
  if (from >= to) return to;
  const void* found = std::memchr(buffer + from, char1, static_cast<size_t>(to - from));
  return found ? static_cast<int32_t>(static_cast<const uint8_t*>(found) - buffer) : to;
}

// The position of the first byte of buffer[from, to) that is C1, C2 or C3,
// or TO: one pass over the bytes, in blocks of sixteen (two at a time while
// they last) where the machine can, where a block search per byte value would
// pass over them up to three times. The last block may reach into the
// buffer's slack; what lies past TO is masked off.
int32_t firstofany(uint8_t c1, uint8_t c2, uint8_t c3, int32_t from, int32_t to) {
  if (from >= to) return to;
  const uint8_t* b = buffer;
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
  const uint8_t* b = buffer;
  while (from < to && table[b[from]] == value) from++;
  return from;
}

bool zscan1(uint8_t char1) {
  bufptr1 = bufptr2;
  bufptr2 = firstof(char1, bufptr2, last);
  return bufptr2 < last;
}

bool zscan1white(uint8_t char1) {
  bufptr1 = bufptr2;
  while (bufptr2 < last && lexclass[buffer[bufptr2]] != lexwhite && buffer[bufptr2] != char1) bufptr2++;
  return bufptr2 < last;
}

bool zscan2(uint8_t char1, uint8_t char2) {
  bufptr1 = bufptr2;
  bufptr2 = firstofany(char1, char2, char2, bufptr2, last);
  return bufptr2 < last;
}

bool zscan2white(uint8_t char1, uint8_t char2) {
  bufptr1 = bufptr2;
  while (bufptr2 < last && buffer[bufptr2] != char1 && buffer[bufptr2] != char2 &&
         lexclass[buffer[bufptr2]] != lexwhite)
    bufptr2++;
  return bufptr2 < last;
}

bool zscan3(uint8_t char1, uint8_t char2, uint8_t char3) {
  bufptr1 = bufptr2;
  bufptr2 = firstofany(char1, char2, char3, bufptr2, last);
  return bufptr2 < last;
}

bool scanalpha() {
  bufptr1 = bufptr2;
  while (bufptr2 < last && lexclass[buffer[bufptr2]] == lexalpha) bufptr2++;
  return bufptr2 > bufptr1;
}

void zscanidentifier(uint8_t char1, uint8_t char2, uint8_t char3) {
  bufptr1 = bufptr2;
  if (bufptr2 < last && lexclass[buffer[bufptr2]] != lexdigit) bufptr2 = runof(idclass, idlegal, bufptr2, last);
  if (bufptr2 == bufptr1)
    scanresult = idempty;
  else if (bufptr2 == last || lexclass[buffer[bufptr2]] == lexwhite)
    scanresult = idbeforewhite;
  else if (buffer[bufptr2] == char1 || buffer[bufptr2] == char2 || buffer[bufptr2] == char3)
    scanresult = idbeforedelimiter;
  else
    scanresult = idbeforeother;
}

// Digits at the scan position into tokenvalue; wraps around like 32-bit
// arithmetic, as the style language's integers do.
static void scandigits() {
  uint32_t value = 0;
  while (bufptr2 < last && lexclass[buffer[bufptr2]] == lexdigit) {
    value = 10 * value + static_cast<uint32_t>(buffer[bufptr2] - '0');
    bufptr2++;
  }
  tokenvalue = static_cast<int32_t>(value);
}

bool scannonneginteger() {
  bufptr1 = bufptr2;
  scandigits();
  return bufptr2 > bufptr1;
}

bool scaninteger() {
  bufptr1 = bufptr2;
  bool negative = bufptr2 < last && buffer[bufptr2] == '-';
  if (negative) bufptr2++;
  int32_t digitsfrom = bufptr2;
  scandigits();
  if (negative) tokenvalue = static_cast<int32_t>(0u - static_cast<uint32_t>(tokenvalue));
  return bufptr2 > digitsfrom;
}

}  // namespace kessari
