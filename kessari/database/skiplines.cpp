// The pass over an unstored entry's lines in the read-ahead block (see
// skiplines.h). It follows the field list's grammar byte by byte outside
// values and by blocks of sixteen bytes inside braced and quoted ones; on
// anything it does not take, it goes back to a place where the field reader
// can go on from the next line as if every line before it had been read.
//
// Removable: without the call in the field-list reader, every line goes
// through the line buffer and the same reports and results come out.
#include "kessari/database/skiplines.h"

#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "kessari/core/run.h"
#include "kessari/core/scan.h"

namespace kessari {

namespace {

constexpr uint8_t tab = 9, cr = 13;

// Bytes a passed line may not hold: control bytes other than tab and
// carriage return (ESC among them), DEL, and every byte above 127, which may
// start a two-byte character whose second byte is a brace or a quote.
bool unusual(uint8_t c) { return c >= 0x7F || (c < 0x20 && c != tab && c != cr); }

// What the walk needs to know of a byte outside values, in one lookup: white
// space, a byte of a field or macro name as the name scanner takes it (less
// ESC, DEL and the bytes above 127), and whether that byte is a digit.
enum : uint8_t { kwhite = 1, kname = 2, kdigit = 4 };
const uint8_t* bytekinds() {
  static const std::array<uint8_t, 256> kinds = [] {
    std::array<uint8_t, 256> k{};
    for (int c = 0; c < 256; c++) {
      const uint8_t b = static_cast<uint8_t>(c);
      if (lexclass[b] == lexwhite) {
        k[b] = kwhite;
      } else if (!unusual(b) && idclass[b] == idlegal) {
        k[b] = lexclass[b] == lexdigit ? kname | kdigit : kname;
      }
    }
    return k;
  }();
  return kinds.data();
}

// The first position from P inside a string value that needs a look: a
// brace, a double quote, a control byte (the line end and the block's end
// mark among them), DEL or a byte above 127. The block ends with a mark and
// has room for sixteen bytes past it, so the search stops by itself.
int32_t nextmark(const uint8_t* b, int32_t p) {
#ifdef __SSE2__
  const __m128i open = _mm_set1_epi8('{'), shut = _mm_set1_epi8('}'), quote = _mm_set1_epi8('"'),
                space = _mm_set1_epi8(' '), del = _mm_set1_epi8(0x7F);
  for (;; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + p));
    // Signed, bytes above 127 are below the space too.
    const __m128i marks = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, open), _mm_cmpeq_epi8(v, shut)),
                                       _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmplt_epi8(v, space)),
                                                    _mm_cmpeq_epi8(v, del)));
    const unsigned found = static_cast<unsigned>(_mm_movemask_epi8(marks));
    if (found) return p + __builtin_ctz(found);
  }
#else
  while (b[p] != '{' && b[p] != '}' && b[p] != '"' && b[p] >= ' ' && b[p] < 0x7F) p++;
  return p;
#endif
}

// The line buffer as reading LINE[0, n) and scanning it to its end would
// leave it: a report at the end of the file shows that line.
void holdline(const uint8_t* line, int32_t n) {
  bufferstate& b = buf();
  while (n > 0 && lexclass[line[n - 1]] == lexwhite) n--;
  std::memcpy(b.buffer, line, static_cast<size_t>(n));
  b.last = b.bufptr2 = n;
}

// Where the walk is: after the entry's key, after a value (or a part of
// one), after a comma, after a field name, after "=" or "#", inside a string.
enum class at : uint8_t { key, value, comma, name, equals, string };

}  // namespace

int32_t skipunstoredlines(kstream* s, uint8_t close, int32_t maxline, fieldlistplace& place) {
  if (s->state.mode != kmode_single || s->inbuf.empty()) return 0;
  uint8_t* const b = s->inbuf.data();
  const int32_t end = s->inlen;
  // The end mark: a byte no run takes and nothing accepts, so that no loop
  // below tests for the end. It lies past the block's bytes: in its slack,
  // or in what is left of an earlier, longer block.
  b[end] = 0;
  const uint8_t* const kind = bytekinds();
  int32_t p = s->inpos, linestart = p, lines = 0;
  // The place gone back to: a line start the field reader can go on from,
  // and where the line before it starts.
  int32_t keptpos = p, keptlines = 0, keptlast = p;
  // The last line passed: [lastfrom, lastto).
  int32_t lastfrom = p, lastto = p;
  bool keptcomma = place.aftercomma;
  at state = place.aftercomma ? at::comma : at::key;
  uint8_t delim = 0;
  int32_t level = 0;
  // True when the entry has ended; false at the first thing not taken (the
  // end mark among them).
  auto walk = [&]() -> bool {
    for (;;) {
      if (state != at::string) {
        while (kind[b[p]] & kwhite) p++;
      }
      const uint8_t c = b[p];
      if (c == '\n') {
        if (p - linestart >= maxline) return false;
        lines++;
        lastfrom = linestart;
        p++;
        linestart = p;
        // After a value the next line might begin with "#", which the field
        // reader takes before a comma: only a line start after a comma is a
        // place to go back to.
        if (state == at::comma) {
          keptpos = p;
          keptlines = lines;
          keptlast = lastfrom;
          keptcomma = true;
        }
        continue;
      }
      switch (state) {
        case at::string:
          // Up to the value's end or the line's, in one go.
          for (;; p++) {
            p = nextmark(b, p);
            const uint8_t m = b[p];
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
            } else if (m == '\n') {
              break;
            } else if (unusual(m)) {
              return false;
            }
          }
          if (b[p] != '\n') {
            state = at::value;
            p++;
          }
          break;
        case at::key:
        case at::value:
        case at::comma:
          if (c == ',' && state != at::comma) {
            state = at::comma;
            p++;
          } else if (c == '#' && state == at::value) {
            state = at::equals;  // another part of the value follows
            p++;
          } else if (c == close) {
            // The entry ends here. Its line is passed too when the rest of it
            // holds no "@" (the next unit's start), and so are the lines
            // after it up to the one that holds an "@": the text between
            // units is passed over unread.
            bool passed = false;
            for (int32_t q = p + 1;; q = p) {
              while (b[q] != '\n' && b[q] != '@' && !unusual(b[q])) q++;
              if (b[q] != '\n' || q - linestart >= maxline) return passed;
              lastfrom = linestart;
              lastto = q;
              lines++;
              p = linestart = q + 1;
              passed = true;
            }
          } else if (state == at::comma && kind[c] == kname) {
            while (kind[b[p]] & kname) p++;
            state = at::name;
          } else {
            return false;
          }
          break;
        case at::name:
          if (c != '=') return false;
          state = at::equals;
          p++;
          break;
        case at::equals:
          if (c == '{' || c == '"') {
            delim = c == '{' ? '}' : '"';
            level = 0;
            state = at::string;
            p++;
          } else if (kind[c] & kname) {
            // A number, or a macro name (which starts with no digit)
            const uint8_t run = kind[c] & kdigit ? kdigit : kname;
            while (kind[b[p]] & run) p++;
            state = at::value;
          } else {
            return false;
          }
          break;
      }
    }
  };
  if (walk()) {
    place.ended = true;
  } else {
    p = keptpos;
    lines = keptlines;
    lastfrom = keptlast;
    lastto = keptpos - 1;
    place.aftercomma = keptcomma;
  }
  s->inpos = p;
  s->lines += lines;
  if (lines > 0) holdline(b + lastfrom, lastto - lastfrom);
  return lines;
}

}  // namespace kessari
