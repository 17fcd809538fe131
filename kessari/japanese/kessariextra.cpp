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

// The bytes of a line: first those that `fetch` has taken from the stream
// ahead (in blocks, with the library's block copy, where the stream's own
// buffer cannot be read directly), then the stream itself. A block is never
// longer than the room left in the line, so a line that fills up or cannot
// take a pair has used up its block first, and the stream is consumed
// exactly as far as a byte-by-byte reader would consume it: other readers of
// the stream (the end-of-file test) see it where the line ended.
struct byte_source {
  static constexpr int blocksize = 256;
  explicit byte_source(FILE* stream) : f(stream) {}
  FILE* f;
  int len = 0;
  int pos = 0;
  // One block serves every line (the processor has one thread). Outside
  // the part that the last fetch wrote, it holds line ends (see fetch).
  static uint8_t block[blocksize + 1];
  static int written;

  int next() { return pos < len ? block[pos++] : getc_unlocked(f); }
  bool empty() const { return pos == len; }

  // Reads up to K (1..blocksize) bytes, up to and including a line end.
  // fgets marks no length and a line may hold NUL bytes, so the block is
  // kept filled with line ends: after fgets, the first line end is either
  // the one read (followed by fgets's NUL) or one of the fillers (preceded
  // by it).
  void fetch(int k) {
    pos = len = 0;
    std::memset(block, '\n', static_cast<size_t>(written));
    written = 0;
    if (!std::fgets(reinterpret_cast<char*>(block), k + 1, f)) return;
    const void* end = std::memchr(block, '\n', static_cast<size_t>(k) + 1);
    const int q = end ? static_cast<int>(static_cast<const uint8_t*>(end) - block) : k + 1;
    len = !end ? k : q < k && block[q + 1] == 0 ? q + 1 : q - 1;
    written = len + 1;
  }
};

uint8_t byte_source::block[blocksize + 1] = {};
int byte_source::written = blocksize + 1;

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
// free of a store to the global for every byte).
struct line_sink {
  uint8_t* const bytes = buffer;
  const int32_t size = bufsize;
  int32_t n = last;
  ~line_sink() { last = n; }
  bool full() const { return n >= size; }
  bool no_room_for_pair() const { return n > size - 2; }
  void store(int byte) { bytes[n++] = static_cast<uint8_t>(byte); }
  // Rows that JIS X 0208 leaves empty and malformed pairs become one character.
  void store_checked_euc(int32_t code) {
    bool kept = (code >= 0xA100 && code <= 0xA8FF) || (code >= 0xB000 && code <= 0xF4FF);
    if (!kept) code = checked_substitute;
    store((code >> 8) & 0xFF);
    store(code & 0xFF);
  }
};

// The length of the leading run of B[0, N) that passes unchanged in
// single-byte mode: no line end, ESC or high-bit byte.
[[maybe_unused]] size_t plain_run(const uint8_t* b, size_t n) {
  size_t i = 0;
#ifdef __SSE2__
  const __m128i line_end = _mm_set1_epi8('\n'), escape = _mm_set1_epi8(esc);
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    const __m128i marks = _mm_or_si128(v, _mm_or_si128(_mm_cmpeq_epi8(v, line_end), _mm_cmpeq_epi8(v, escape)));
    const int found = _mm_movemask_epi8(marks);
    if (found) return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(found)));
  }
#endif
  while (i < n && b[i] < 0x80 && b[i] != '\n' && b[i] != esc) i++;
  return i;
}

// In single-byte mode most bytes pass unchanged: their leading run is
// stored at once. The byte that ends the run (a line end, ESC, a high-bit
// byte) stays in the stream or the block for the caller.
#ifdef __GLIBC__
// The run is taken straight from the stream's own buffer, at most as many
// bytes as the line has room for, and the stream advanced past it: no copy
// through a block and no library call for most lines.
void store_plain_run(byte_source& in, line_sink& line) {
  FILE* f = in.f;
  if (f->_IO_read_ptr >= f->_IO_read_end) {
    if (getc_unlocked(f) == EOF) return;   // refills the buffer
    f->_IO_read_ptr--;                      // the byte is still in it
  }
  const uint8_t* start = reinterpret_cast<const uint8_t*>(f->_IO_read_ptr);
  const long buffered = f->_IO_read_end - f->_IO_read_ptr;
  const long room = line.size - line.n;
  const size_t p = plain_run(start, static_cast<size_t>(buffered < room ? buffered : room));
  std::memcpy(line.bytes + line.n, start, p);
  line.n += static_cast<int32_t>(p);
  f->_IO_read_ptr += p;
}
#else
void store_plain_run(byte_source& in, line_sink& line) {
  if (in.empty()) {
    const int room = line.size - line.n;
    in.fetch(room < byte_source::blocksize ? room : byte_source::blocksize);
  }
  const uint8_t* b = byte_source::block;
  int end = in.len;
  if (end > in.pos && b[end - 1] == '\n') end--;
  const int p = in.pos + static_cast<int>(plain_run(b + in.pos, static_cast<size_t>(end - in.pos)));
  std::memcpy(line.bytes + line.n, b + in.pos, static_cast<size_t>(p - in.pos));
  line.n += p - in.pos;
  in.pos = p;
}
#endif

// What read_line returns for a line that filled the buffer before its end.
constexpr int filled_up = -2;

// One line of any code: JIS escapes everywhere, high-bit pairs taken as EUC,
// or as Shift_JIS when SJIS is set. Returns the byte that ended the loop (a
// line end, the end of the file, or another byte when the line did not fit).
int read_line(kstream* s, bool sjis) {
  kanji_stream_state& st = s->state;
  byte_source in(s->file);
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

kstream standard_output{stdout, {default_kanji_code, 0, 0, read_sjis_line, write_sjis}};
kstream standard_error{stderr, {default_kanji_code, 0, 0, read_sjis_line, write_sjis}};

kstream* new_stream(FILE* f) {
  kstream* s = new kstream;
  s->file = f;
  set_stream_code(s, kanji_file_code);
  return s;
}

}  // namespace

int kanji_file_code = default_kanji_code;
int kanji_term_code = default_kanji_code;
kstream* kessari_stdout = &standard_output;
kstream* kessari_stderr = &standard_error;

void set_stream_code(kstream* s, int code) {
  code_routines routines = code >= 1 && code <= last_code ? kanji_routines(code) : code_routines{};
  s->state.code = static_cast<uint8_t>(code);
  s->state.mode = kmode_single;
  s->state.pending = 0;
  s->state.reader = routines.reader;
  s->state.writer = routines.writer;
}

void initkanji() {
  kanji_file_code = code_from_variable("BIBFILECODE", "Kanji File Code:%d is illegal. I'll use system default\n");
  kanji_term_code = code_from_variable("BIBTERMCODE", "Kanji Term Code:%d is illegal. I'll use system default\n");
  set_stream_code(kessari_stdout, kanji_term_code);
  set_stream_code(kessari_stderr, kanji_term_code);
}

bool kessari_open_input(kstream** place, int kind, const char* mode) {
  FILE* f = nullptr;
  bool opened = open_input(&f, kind, mode);
  *place = opened ? new_stream(f) : nullptr;
  return opened;
}

bool kessari_open_output(kstream** place, const char* mode) {
  FILE* f = nullptr;
  bool opened = open_output(&f, mode);
  *place = opened ? new_stream(f) : nullptr;
  return opened;
}

void kessari_close(kstream* s) {
  if (!s) return;
  aclose(s->file);
  s->file = nullptr;
  // The standard streams' records are not ours to free.
  if (s != &standard_output && s != &standard_error) delete s;
}

bool inputline(kstream* s) {
  last = 0;
  int c = s->state.reader(s);
  return c == '\n' || (c == EOF && last != 0);
}

bool kessari_eof(kstream* s) {
#ifdef __GLIBC__
  FILE* f = s->file;
  if (f && f->_IO_read_ptr < f->_IO_read_end && !feof_unlocked(f)) return false;
#endif
  return eof(s->file);
}

void kessari_putc(int byte, kstream* s) { s->state.writer(byte & 0xFF, s); }

void kessari_Fputs(kstream* s, const char* text) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) s->state.writer(*p, s);
}

}  // namespace kessari
