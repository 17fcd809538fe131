// The code-converting streams: the codes chosen at start, the per-code line
// readers that bring every input line into the line buffer in EUC, and the
// per-code byte writers that turn the internal EUC text into a stream's code.
#include "kessari/japanese/kessariextra.h"

#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "kessari/core/buffer.h"
#include "kessari/core/run.h"
#include "kessari/japanese/kanji.h"
#include "quarrow/quarrow.h"
#include "runtime/runtime.h"

namespace kessari {

namespace {

constexpr int esc = 0x1B;
constexpr int last_code = 20;          // codes are 1..last_code
constexpr int32_t checked_substitute = 0xA2A3;

// Final bytes of the escapes a JIS code writes: after ESC $ and after ESC (.
struct jis_escapes {
  char open;
  char close;
};
constexpr jis_escapes jis_esc_tab[7] = {
    {0, 0}, {'@', 'J'}, {'@', 'H'}, {'@', 'B'}, {'B', 'J'}, {'B', 'H'}, {'B', 'B'}};

// The stop for an escape that is neither ESC $ nor ESC (: the line cannot
// be decoded, and nothing sensible can be made of the rest of the file.
[[noreturn]] void invalid_escape() {
  std::fputs("\nText line contains an invalid escape sequence\n", stderr);
  uexit(1);
}

// How much of an input stream is read ahead at a time; its buffer has
// `bufferslack` spare bytes for the block test of copy_plain_run.
constexpr size_t inbufsize = 65536;

// Reads the next block of S into its buffer; false at the end of the file.
bool refill(kstream* s) {
  if (s->inbuf.empty()) s->inbuf.resize(inbufsize + bufferslack);
  s->inpos = 0;
  s->inlen = s->file ? static_cast<int32_t>(std::fread(s->inbuf.data(), 1, inbufsize, s->file)) : 0;
  return s->inlen > 0;
}

// The bytes of a stream, one at a time, from its read-ahead buffer.
struct byte_source {
  explicit byte_source(kstream* stream) : s(stream) {}
  kstream* s;
  int next() {
    if (s->inpos == s->inlen && !refill(s)) return EOF;
    return s->inbuf[s->inpos++];
  }
};

// After an ESC: reads the escape's remaining bytes. Returns true for ESC $
// (into two-byte mode), false for ESC ( (back to one-byte mode).
bool read_escape(byte_source& in) {
  int c = in.next();
  if (c != '$' && c != '(') invalid_escape();
  in.next();   // the final byte, whatever it is
  return c == '$';
}

bool sjis_lead(int c) { return (c >= 0x80 && c <= 0x9F) || c >= 0xE0; }

// The line being read: its bytes go to `buffer`, their count is kept here and
// handed to `last` when the line ends (a local count keeps the byte loop
// free of a store to the global for every byte). A line longer than the
// buffer grows the buffers, unless their size is fixed.
struct line_sink {
  uint8_t* bytes = buf().buffer;
  int32_t size = buf().bufsize;
  int32_t n = buf().last;
  ~line_sink() { buf().last = n; }
  bool room(int32_t k) {
    while (n > size - k) {
      if (!growbuffers()) return false;
      bytes = buf().buffer;
      size = buf().bufsize;
    }
    return true;
  }
  bool full() { return !room(1); }
  bool no_room_for_pair() { return !room(2); }
  void store(int byte) { bytes[n++] = static_cast<uint8_t>(byte); }
  // Rows that JIS X 0208 leaves empty and malformed pairs become one character.
  void store_checked_euc(int32_t code) {
    bool kept = (code >= 0xA100 && code <= 0xA8FF) || (code >= 0xB000 && code <= 0xF4FF);
    if (!kept) code = checked_substitute;
    store((code >> 8) & 0xFF);
    store(code & 0xFF);
  }
};

// Copies the leading run of SRC[0, N) that passes unchanged in single-byte
// mode (no line end, ESC or high-bit byte) to DST, which has room for N
// bytes, and returns its length. Blocks of sixteen bytes (two at a time while
// they last) are tested and stored together where the machine can; the last
// block may reach past N into the slack of both buffers, and what it stores
// there lies beyond the run, where the line's next bytes will go.
size_t copy_plain_run(uint8_t* dst, const uint8_t* src, size_t n) {
  size_t i = 0;
#ifdef __SSE2__
  const __m128i line_end = _mm_set1_epi8('\n'), escape = _mm_set1_epi8(esc);
  auto block = [&](size_t at) {  // copies 16 bytes, returns the mask of those that end the run
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + at));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + at), v);
    const __m128i marks = _mm_or_si128(v, _mm_or_si128(_mm_cmpeq_epi8(v, line_end), _mm_cmpeq_epi8(v, escape)));
    return static_cast<unsigned>(_mm_movemask_epi8(marks));
  };
  for (; i + 32 <= n; i += 32) {
    const unsigned found = block(i) | block(i + 16) << 16;
    if (found) return i + static_cast<size_t>(__builtin_ctz(found));
  }
  for (; i < n; i += 16) {
    unsigned found = block(i);
    if (n - i < 16) found |= ~0u << (n - i);
    if (found) return i + static_cast<size_t>(__builtin_ctz(found));
  }
  return n;
#else
  for (; i < n && src[i] < 0x80 && src[i] != '\n' && src[i] != esc; i++) dst[i] = src[i];
  return i;
#endif
}

// In single-byte mode most bytes pass unchanged: their leading run is
// stored at once, straight from the read-ahead buffer. The byte that ends the
// run (a line end, ESC, a high-bit byte) stays there for the caller.
void store_plain_run(byte_source& in, line_sink& line) {
  kstream* s = in.s;
  if (s->inpos == s->inlen && !refill(s)) return;
  const int32_t room = line.size - line.n, have = s->inlen - s->inpos;
  const size_t p = copy_plain_run(line.bytes + line.n, s->inbuf.data() + s->inpos,
                                  static_cast<size_t>(have < room ? have : room));
  line.n += static_cast<int32_t>(p);
  s->inpos += static_cast<int32_t>(p);
}

// What read_line returns for a line that filled the buffer before its end.
constexpr int filled_up = -2;

// One line of any code: JIS escapes everywhere, high-bit pairs taken as EUC,
// or as Shift_JIS when SJIS is set. Returns the byte that ended the loop (a
// line end, the end of the file, or another byte when the line did not fit).
int read_line(kstream* s, bool sjis) {
  kanji_stream_state& st = s->state;
  byte_source in(s);
  line_sink line;
  int c = EOF;
  while (!line.full()) {
    if (st.mode == kmode_single) {
      store_plain_run(in, line);
      if (line.full()) return filled_up;
    }
    c = in.next();
    if (c == '\n' || c == EOF) break;
    switch (st.mode) {
      case kmode_single:
        if (c == esc) {
          if (read_escape(in)) st.mode = kmode_jis;
        } else if (sjis ? sjis_lead(c) : (c & 0x80) != 0) {
          st.pending = static_cast<uint8_t>(c);
          st.mode = kmode_pair_pending;
        } else if (sjis && c >= 0xA0) {
          std::fputs("\n1-byte kana (shift-jis) ignored.\n", stderr);
          line.store('?');
        } else {
          line.store(c);
        }
        break;
      case kmode_jis_pending:
        if (line.no_room_for_pair()) return c;
        line.store_checked_euc(JIStoEUC(st.pending * 256 + c));
        st.mode = kmode_jis;
        break;
      case kmode_jis:
        if (c == esc) {
          if (!read_escape(in)) st.mode = kmode_single;
        } else if (c < 0x20) {
          line.store(c);
        } else {
          st.pending = static_cast<uint8_t>(c);
          st.mode = kmode_jis_pending;
        }
        break;
      default:   // kmode_pair_pending
        if (line.no_room_for_pair()) return c;
        int32_t pair = st.pending * 256 + c;
        line.store_checked_euc(sjis ? SJIStoEUC(pair) : pair);
        st.mode = kmode_single;
        break;
    }
  }
  return c;
}

int read_euc_line(kstream* s) { return read_line(s, false); }
int read_sjis_line(kstream* s) { return read_line(s, true); }

void put_pair(int32_t code, FILE* f) {
  putc((code >> 8) & 0xFF, f);
  putc(code & 0xFF, f);
}

void put_escape(char intermediate, char final, FILE* f) {
  putc(esc, f);
  putc(intermediate, f);
  putc(final, f);
}

// JIS: one escape opens a run of two-byte characters, one closes it before
// the next single byte.
void write_jis(int byte, kstream* s) {
  kanji_stream_state& st = s->state;
  const jis_escapes& escapes = jis_esc_tab[st.code];
  if (st.mode == kmode_jis_pending) {
    put_pair(EUCtoJIS(st.pending * 256 + byte), s->file);
    st.mode = kmode_jis;
  } else if (byte & 0x80) {
    if (st.mode == kmode_single) put_escape('$', escapes.open, s->file);
    st.pending = static_cast<uint8_t>(byte);
    st.mode = kmode_jis_pending;
  } else {
    if (st.mode == kmode_jis) put_escape('(', escapes.close, s->file);
    putc(byte, s->file);
    st.mode = kmode_single;
  }
}

void write_sjis(int byte, kstream* s) {
  kanji_stream_state& st = s->state;
  if (st.mode == kmode_pair_pending) {
    put_pair(EUCtoSJIS(st.pending * 256 + byte), s->file);
    st.mode = kmode_single;
  } else if (byte & 0x80) {
    st.pending = static_cast<uint8_t>(byte);
    st.mode = kmode_pair_pending;
  } else {
    putc(byte, s->file);
  }
}

void write_euc(int byte, kstream* s) { putc(byte, s->file); }

using reader_fn = int (*)(kstream*);
using writer_fn = void (*)(int, kstream*);

struct code_routines {
  reader_fn reader;
  writer_fn writer;
};

// Per code 0..last_code; a code is legal when it has both routines.
constexpr code_routines kanji_routines(int code) {
  if (code >= 1 && code <= 6) return {read_euc_line, write_jis};
  if (code == 10) return {read_sjis_line, write_sjis};
  if (code == 20) return {read_euc_line, write_euc};
  return {nullptr, nullptr};
}

bool legal_code(int code) {
  return code >= 1 && code <= last_code && kanji_routines(code).reader && kanji_routines(code).writer;
}

// The code named by VARIABLE, or the default (with MESSAGE) when illegal.
int code_from_variable(const char* variable, const char* message) {
  const char* value = quarrow::getvar(variable);
  if (!value) return default_kanji_code;
  int code = std::atoi(value);
  if (legal_code(code)) return code;
  std::fprintf(stderr, message, code);
  return default_kanji_code;
}

kstream* new_stream(FILE* f) {
  kstream* s = new kstream;
  s->file = f;
  set_stream_code(s, kanji().kanji_file_code);
  return s;
}

}  // namespace

// The standard streams start in the default code, until the terminal code
// is known.
kanjistate::kanjistate() {
  standard_output.file = stdout;
  set_stream_code(&standard_output, default_kanji_code);
  standard_error.file = stderr;
  set_stream_code(&standard_error, default_kanji_code);
}

void set_stream_code(kstream* s, int code) {
  code_routines routines = code >= 1 && code <= last_code ? kanji_routines(code) : code_routines{};
  s->state.code = static_cast<uint8_t>(code);
  s->state.mode = kmode_single;
  s->state.pending = 0;
  s->state.reader = routines.reader;
  s->state.writer = routines.writer;
}

void initkanji() {
  kanji().kanji_file_code = code_from_variable("BIBFILECODE", "Kanji File Code:%d is illegal. I'll use system default\n");
  kanji().kanji_term_code = code_from_variable("BIBTERMCODE", "Kanji Term Code:%d is illegal. I'll use system default\n");
  set_stream_code(kessari_stdout(), kanji().kanji_term_code);
  set_stream_code(kessari_stderr(), kanji().kanji_term_code);
}

bool kessari_open_input(ownedstream& place, int kind, const char* mode) {
  FILE* f = nullptr;
  bool opened = open_input(&f, kind, mode);
  place.reset(opened ? new_stream(f) : nullptr);
  return opened;
}

bool kessari_open_output(ownedstream& place, const char* mode) {
  FILE* f = nullptr;
  bool opened = open_output(&f, mode);
  place.reset(opened ? new_stream(f) : nullptr);
  return opened;
}

void kessari_close(kstream* s) {
  if (!s) return;
  aclose(s->file);
  s->file = nullptr;
  s->inbuf.clear();
  s->inbuf.shrink_to_fit();
  delete s;
}

bool inputline(kstream* s) {
  buf().last = 0;
  int c = s->state.reader(s);
  return c == '\n' || (c == EOF && buf().last != 0);
}

bool kessari_eof(kstream* s) {
  if (!s || !s->file) return true;
  return s->inpos == s->inlen && !refill(s);
}

void kessari_putc(int byte, kstream* s) { s->state.writer(byte & 0xFF, s); }

void kessari_Fputs(kstream* s, const char* text) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) s->state.writer(*p, s);
}

}  // namespace kessari
