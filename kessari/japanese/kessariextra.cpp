// The code-converting streams: the codes chosen at start, the per-code line
// readers that bring every input line into the line buffer in EUC, and the
// per-code byte writers that turn the internal EUC text into a stream's code.
// With the auto setting an input file's code is found at its first byte
// above 127 or ESC, and the first auxiliary or database file that holds
// such bytes gives its code to the log and the bibliography.
#include "kessari/japanese/kessariextra.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "kessari/core/buffer.h"
#include "kessari/core/bytewords.h"
#include "kessari/core/messages.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/japanese/codedetect.h"
#include "kessari/japanese/jisunicode.h"
#include "kessari/japanese/kanji.h"
#include "kessari/japanese/utf8.h"
#include "quarrow/quarrow.h"
#include "runtime/checked_output.h"
#include "runtime/runtime.h"

namespace kessari {

namespace {

constexpr int esc = 0x1B;
constexpr int32_t checked_substitute = substitute_euc;
constexpr uint32_t byte_order_mark = 0xFEFF;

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
// spare bytes for the block tests that read past the last byte read: the
// copy of plain runs, and the database reader's look at an entry 64 bytes
// at a time.
constexpr size_t inbufsize = 65536;
constexpr size_t inbufslack = 64 + bufferslack;

// Reads the next block of S into its buffer; false at the end of the file.
bool refill(kstream* s) {
  if (s->inbuf.empty()) s->inbuf.resize(inbufsize + inbufslack);
  s->inpos = 0;
  s->inlen = s->file ? static_cast<int32_t>(std::fread(s->inbuf.data(), 1, inbufsize, s->file)) : 0;
  return s->inlen > 0;
}

// Makes at least N bytes of S stand ready in its buffer from `inpos` on, as
// far as the file has them: the bytes not yet taken move to the front and
// the rest of the buffer is filled (N is at most the buffer's size).
void read_ahead(kstream* s, int32_t n) {
  if (s->inlen - s->inpos >= n || !s->file) return;
  if (s->inbuf.empty()) s->inbuf.resize(inbufsize + inbufslack);
  std::memmove(s->inbuf.data(), s->inbuf.data() + s->inpos, static_cast<size_t>(s->inlen - s->inpos));
  s->inlen -= s->inpos;
  s->inpos = 0;
  while (s->inlen < static_cast<int32_t>(inbufsize)) {
    size_t got = std::fread(s->inbuf.data() + s->inlen, 1, inbufsize - static_cast<size_t>(s->inlen), s->file);
    if (got == 0) break;
    s->inlen += static_cast<int32_t>(got);
  }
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
  void store_pair(int32_t code) {
    store((code >> 8) & 0xFF);
    store(code & 0xFF);
  }
  // Rows that JIS X 0208 leaves empty and malformed pairs become one character.
  void store_checked_euc(int32_t code) {
    bool kept = (code >= 0xA100 && code <= 0xA8FF) || (code >= 0xB000 && code <= 0xF4FF);
    store_pair(kept ? code : checked_substitute);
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

// What read_line returns for a line that filled the buffer before its end,
// and, reading for the auto setting, at the file's first byte above 127 or
// ESC (which stays unread).
constexpr int filled_up = -2;
constexpr int code_needed = -3;

// How the bytes above 127 of a file are read outside JIS escapes.
enum class high_bytes { euc, sjis, utf8, western, undecided };

// CELL as the reader of S was given it; a new one notes where it was read.
int32_t extra_cell(kstream* s, int32_t cell) {
  if (cell < 0) overflowstop("number of characters outside JIS X 0208 ", extra_cell_capacity);
  note_origin(kanji().cells, cell, s->name, s->lines);
  return cell;
}

// The cell of a byte kept as it was read.
int32_t kept_byte_cell(kstream* s, int byte) {
  return extra_cell(s, cell_for_raw_byte(kanji().cells, static_cast<uint8_t>(byte)));
}

// A UTF-8 character whose first byte LEAD has been read: its cell; a byte
// that begins no valid character is kept as it is, and the line is noted.
// A byte-order mark that opens the file (AT_START) is dropped: 0.
int32_t utf8_cell(kstream* s, int lead, bool at_start) {
  read_ahead(s, 3);
  uint8_t bytes[4] = {static_cast<uint8_t>(lead)};
  int32_t have = std::min(3, s->inlen - s->inpos);
  std::memcpy(bytes + 1, s->inbuf.data() + s->inpos, static_cast<size_t>(have));
  uint32_t cp = 0;
  int len = utf8_decode(bytes, static_cast<size_t>(have + 1), &cp);
  if (len >= 2) {
    s->inpos += len - 1;
    if (cp == byte_order_mark && at_start) return 0;
    return extra_cell(s, cell_for_codepoint(kanji().cells, cp));
  }
  if (s->invalid_from_line == 0) s->invalid_from_line = s->lines;
  return kept_byte_cell(s, lead);
}

// Two-byte characters that follow one another in the read-ahead block, the
// first one's first byte LEAD just read: converted here as the loop below
// takes them byte by byte (a first byte, then any byte but a line end as
// its second), while both bytes lie in the block and the line has room for
// them without growing. A line of Japanese went through that loop twice a
// character. Returns false, with LEAD's character left to the loop, when
// the first one can't be taken so; otherwise the stream is back in one-byte
// mode before the byte that ended the run.
bool take_pairs(kstream* s, line_sink& line, bool sjis, int lead) {
  const uint8_t* const b = s->inbuf.data();
  auto second_ready = [&](int32_t at) { return at < s->inlen && b[at] != '\n' && line.n <= line.size - 2; };
  if (!second_ready(s->inpos)) return false;
  for (;;) {
    const int32_t pair = lead * 256 + b[s->inpos++];
    line.store_checked_euc(sjis ? SJIStoEUC(pair) : pair);
    if (s->inpos == s->inlen) return true;
    lead = b[s->inpos];
    if (!(sjis ? sjis_lead(lead) : (lead & 0x80) != 0) || !second_ready(s->inpos + 1)) return true;
    s->inpos++;
  }
}

// One line of any code: JIS escapes everywhere, bytes above 127 as HIGH
// says. Returns the byte that ended the loop (a line end, the end of the
// file, or another byte when the line did not fit), or code_needed.
int read_line(kstream* s, high_bytes high) {
  const bool sjis = high == high_bytes::sjis;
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
        if (high == high_bytes::undecided && (c == esc || c >= 0x80)) {
          s->inpos--;  // the byte that decides is read again in the file's code
          return code_needed;
        }
        if (c == esc) {
          if (read_escape(in)) st.mode = kmode_jis;
        } else if (c >= 0x80 && (high == high_bytes::utf8 || high == high_bytes::western)) {
          if (line.no_room_for_pair()) return c;
          const bool file_start = s->lines == 1 && line.n == 0;
          int32_t cell = high == high_bytes::utf8 ? utf8_cell(s, c, file_start) : kept_byte_cell(s, c);
          if (cell) line.store_pair(cell);
        } else if (sjis ? sjis_lead(c) : (c & 0x80) != 0) {
          if (take_pairs(s, line, sjis, c)) break;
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

int read_euc_line(kstream* s) { return read_line(s, high_bytes::euc); }
int read_sjis_line(kstream* s) { return read_line(s, high_bytes::sjis); }
int read_utf8_line(kstream* s) { return read_line(s, high_bytes::utf8); }
int read_western_line(kstream* s) { return read_line(s, high_bytes::western); }

void decide_output(int code) {
  output_following& followers = kanji().followers;
  followers.decided = true;
  followers.code = code == code_western ? code_utf8 : code;
  for (kstream* o : followers.streams) set_stream_code(o, followers.code);
  followers.streams.clear();
}

// Auto: ASCII as it comes; at the first byte above 127 or ESC the file's
// code is found from the bytes ahead, and the line goes on in that code.
int read_auto_line(kstream* s) {
  int c = read_line(s, high_bytes::undecided);
  if (c != code_needed) return c;
  read_ahead(s, static_cast<int32_t>(detection_window));
  int code = detect_code(s->inbuf.data() + s->inpos, static_cast<size_t>(s->inlen - s->inpos));
  set_stream_code(s, code);
  if (s->decides_output && !kanji().followers.decided) decide_output(code);
  if (kanji().reporters.code_found) kanji().reporters.code_found(*s, code);
  return s->state.reader(s);
}

// Every byte written is checked: the first that does not go out marks the
// stream lost, with the C library's reason.
void put(int byte, kstream* s) {
  if (putc_unlocked_or_not(byte, s->file) == EOF) kessari_lost(s, output_error_reason());
}

void put_pair(int32_t code, kstream* s) {
  put((code >> 8) & 0xFF, s);
  put(code & 0xFF, s);
}

void put_escape(char intermediate, char final, kstream* s) {
  put(esc, s);
  put(intermediate, s);
  put(final, s);
}

// The cell a Japanese code writes for the pair EUC: the pair itself, but
// for an extra cell of the run the JIS cell of a variant, or else the
// substitute, the character then noted as one this code cannot hold.
int32_t japanese_cell(int32_t euc, kstream* s) {
  if (!extra_row(euc >> 8)) return euc;
  uint32_t meaning = cell_meaning(kanji().cells, euc);
  if (meaning == 0) return euc;
  int32_t jis = cell_in_jis(kanji().cells, euc);
  if (jis) return jis;
  if (kanji().cells.reported.insert(meaning).second) s->unwritable.push_back(meaning);
  return checked_substitute;
}

// JIS: one escape opens a run of two-byte characters, one closes it before
// the next single byte.
void write_jis(int byte, kstream* s) {
  kanji_stream_state& st = s->state;
  const jis_escapes& escapes = jis_esc_tab[st.code];
  if (st.mode == kmode_jis_pending) {
    put_pair(EUCtoJIS(japanese_cell(st.pending * 256 + byte, s)), s);
    st.mode = kmode_jis;
  } else if (byte & 0x80) {
    if (st.mode == kmode_single) put_escape('$', escapes.open, s);
    st.pending = static_cast<uint8_t>(byte);
    st.mode = kmode_jis_pending;
  } else {
    if (st.mode == kmode_jis) put_escape('(', escapes.close, s);
    put(byte, s);
    st.mode = kmode_single;
  }
}

void write_sjis(int byte, kstream* s) {
  kanji_stream_state& st = s->state;
  if (st.mode == kmode_pair_pending) {
    put_pair(EUCtoSJIS(japanese_cell(st.pending * 256 + byte, s)), s);
    st.mode = kmode_single;
  } else if (byte & 0x80) {
    st.pending = static_cast<uint8_t>(byte);
    st.mode = kmode_pair_pending;
  } else {
    put(byte, s);
  }
}

void write_euc(int byte, kstream* s) {
  kanji_stream_state& st = s->state;
  if (st.mode == kmode_pair_pending) {
    put_pair(japanese_cell(st.pending * 256 + byte, s), s);
    st.mode = kmode_single;
  } else if ((byte & 0x80) && !kanji().cells.codepoint.empty()) {
    // Only a run with extra cells has pairs to look at; otherwise every byte passes.
    st.pending = static_cast<uint8_t>(byte);
    st.mode = kmode_pair_pending;
  } else {
    put(byte, s);
  }
}

// UTF-8: each pair as the character its cell stands for (a kept byte as it
// was read, a cell that holds nothing as the substitute).
void write_utf8(int byte, kstream* s) {
  kanji_stream_state& st = s->state;
  if (st.mode != kmode_pair_pending) {
    if (byte & 0x80) {
      st.pending = static_cast<uint8_t>(byte);
      st.mode = kmode_pair_pending;
    } else {
      put(byte, s);
    }
    return;
  }
  st.mode = kmode_single;
  uint32_t meaning = cell_meaning(kanji().cells, st.pending * 256 + byte);
  if (meaning & raw_byte_mark) {
    put(static_cast<int>(meaning & 0xFF), s);
    return;
  }
  if (meaning == 0) meaning = jis_codepoint(checked_substitute);
  uint8_t bytes[4];
  int len = utf8_encode(meaning, bytes);
  for (int i = 0; i < len; i++) put(bytes[i], s);
}

using reader_fn = int (*)(kstream*);
using writer_fn = void (*)(int, kstream*);

struct code_routines {
  reader_fn reader;
  writer_fn writer;
};

// Per code; the stream codes have both routines, an auto-read input file
// the reader that finds its code.
code_routines kanji_routines(int code) {
  if (code >= 1 && code <= 6) return {read_euc_line, write_jis};
  if (code == code_sjis) return {read_sjis_line, write_sjis};
  if (code == code_euc) return {read_euc_line, write_euc};
  if (code == code_utf8) return {read_utf8_line, write_utf8};
  if (code == code_western) return {read_western_line, write_utf8};
  if (code == code_auto) return {read_auto_line, write_utf8};
  return {nullptr, nullptr};
}

// The code TEXT names, or FALLBACK with MESSAGE (about its number, or the
// text itself when it is no number) when it names none.
int code_from_setting(const char* text, const char* message, int fallback) {
  int code = code_from_text(text);
  if (code != code_unknown) return code;
  std::fprintf(stderr, message, numeric_setting(text) ? std::to_string(std::atoi(text)).c_str() : text);
  return fallback;
}

kstream* new_stream(FILE* f) {
  kstream* s = new kstream;
  s->file = f;
  s->name = nameoffile + 1;
  set_stream_code(s, kanji().kanji_file_code);
  return s;
}

void report_unwritable(kstream* s) {
  std::vector<uint32_t> met;
  met.swap(s->unwritable);
  if (kanji().reporters.unwritable)
    for (uint32_t cp : met) kanji().reporters.unwritable(cp, s->state.code);
}

}  // namespace

bool reads_euc_pairs(int code) { return kanji_routines(code).reader == read_euc_line; }

// The standard streams start in the default code, until the terminal code
// is known.
kanjistate::kanjistate() {
  standard_output.file = stdout;
  set_stream_code(&standard_output, default_kanji_code);
  standard_error.file = stderr;
  set_stream_code(&standard_error, default_kanji_code);
}

void set_stream_code(kstream* s, int code) {
  code_routines routines = kanji_routines(code);
  s->state.code = static_cast<uint8_t>(code);
  s->state.mode = kmode_single;
  s->state.pending = 0;
  s->state.reader = routines.reader;
  s->state.writer = routines.writer;
}

void initkanji(const char* kanji_option) {
  const char* file_setting = kanji_option ? kanji_option : quarrow::getvar("BIBFILECODE");
  const char* term_setting = quarrow::getvar("BIBTERMCODE");
  const int locale_code = locale_term_code(quarrow::getvar);
  kanjistate& k = kanji();
  k.kanji_file_code = code_auto;
  if (file_setting)
    k.kanji_file_code =
        code_from_setting(file_setting, "Kanji File Code:%s is illegal. I'll use system default\n", code_auto);
  k.kanji_term_code = locale_code;
  if (term_setting)
    k.kanji_term_code =
        code_from_setting(term_setting, "Kanji Term Code:%s is illegal. I'll use system default\n", locale_code);
  if (k.kanji_term_code == code_auto) k.kanji_term_code = locale_code;
  set_stream_code(kessari_stdout(), k.kanji_term_code);
  set_stream_code(kessari_stderr(), k.kanji_term_code);
  k.cells = unicode_cells{};
  k.followers = output_following{};
}

bool kessari_open_input(ownedstream& place, int kind, const char* mode) {
  FILE* f = nullptr;
  bool opened = open_input(&f, kind, mode);
  place.reset(opened ? new_stream(f) : nullptr);
  if (opened) place->decides_output = kanji().kanji_file_code == code_auto && kind != quarrow::kind_bst;
  return opened;
}

bool kessari_open_output(ownedstream& place, const char* mode) {
  replacing_file file;
  bool opened = open_replacing(file, nameoffile + 1, mode);
  if (!opened) {
    if (char* other = output_fallback_name()) {
      opened = open_replacing(file, other, mode);
      if (opened) set_nameoffile(other);
      std::free(other);
    }
  }
  if (!opened) {
    place.reset();
    return false;
  }
  place.reset(new_stream(file.file));
  place->output = std::move(file);
  place->what = std::string("file ") + (nameoffile + 1);
  output_following& followers = kanji().followers;
  if (kanji().kanji_file_code == code_auto) {
    set_stream_code(place.get(), followers.code);
    if (!followers.decided) followers.streams.push_back(place.get());
  }
  return true;
}

void kessari_lost(kstream* s, int error) {
  if (s->lost) return;
  s->lost = error;
  if (s->onloss) s->onloss(s);
}

void kessari_finish_output(kstream* s) {
  if (!s || !s->file) return;
  int error = s->output.file ? close_replacing(s->output) : checked_close(s->file);
  s->file = nullptr;
  if (error) kessari_lost(s, error);
}

void kessari_settle_output(kstream* s) {
  if (!s) return;
  kessari_finish_output(s);
  if (int error = settle_replacing(s->output, s->lost == 0)) kessari_lost(s, error);
}

void kessari_flush(kstream* s) {
  if (s->lost || !s->file) return;
  if (int error = checked_flush(s->file)) kessari_lost(s, error);
}

void kessari_close(kstream* s) {
  if (!s) return;
  // Characters of a last line without its line end are not reported: the
  // stream's owner may be the log, which is going away (the bibliography
  // drops such a line anyway, and the log's lines all end).
  auto& following = kanji().followers.streams;
  following.erase(std::remove(following.begin(), following.end(), s), following.end());
  if (s->output.file) {
    close_replacing(s->output);
    s->file = nullptr;
  }
  settle_replacing(s->output, false);
  aclose(s->file);
  s->file = nullptr;
  s->inbuf.clear();
  s->inbuf.shrink_to_fit();
  delete s;
}

namespace {

// A line of plain ASCII in one-byte mode is what every reader makes of it:
// its bytes as they are. Such a line, whole in the read-ahead block and
// shorter than the line buffer, is taken here in one block copy, without
// the reader's loop; any other line is left to the reader, from its start.
// Removable: it saves about half of the instructions of reading a line of
// a database whose entries are stored.
bool take_plain_line(kstream* s) {
  if (s->state.mode != kmode_single) return false;
  const int32_t have = s->inlen - s->inpos, size = buf().bufsize;
  const size_t n = static_cast<size_t>(have < size ? have : size);
  const size_t p = copy_plain_run(buf().buffer, s->inbuf.data() + s->inpos, n);
  if (p == n || s->inbuf[static_cast<size_t>(s->inpos) + p] != '\n') return false;
  buf().last = static_cast<int32_t>(p);
  s->inpos += static_cast<int32_t>(p) + 1;
  return true;
}

}  // namespace

bool inputline(kstream* s) {
  buf().last = 0;
  s->lines++;
  if (take_plain_line(s)) return true;
  int c = s->state.reader(s);
  if (s->invalid_from_line && !s->invalid_reported) {
    s->invalid_reported = true;
    if (kanji().reporters.invalid_bytes) kanji().reporters.invalid_bytes(*s);
  }
  return c == '\n' || (c == EOF && buf().last != 0);
}

bool kessari_eof(kstream* s) {
  if (!s || !s->file) return true;
  return s->inpos == s->inlen && !refill(s);
}

// A lost or finished output takes no more bytes.
void kessari_putc(int byte, kstream* s) {
  if (s->lost || !s->file) return;
  s->state.writer(byte & 0xFF, s);
  if (byte == '\n' && !s->unwritable.empty()) report_unwritable(s);
}

// The writers leave a byte below 128 as it is while no two-byte character
// is open (the JIS writer closes its two-byte mode at the first one), so
// once the stream is back in one-byte mode the rest goes out in one write.
void kessari_write_ascii(kstream* s, const uint8_t* text, size_t n) {
  size_t i = 0;
  for (; i < n && s->state.mode != kmode_single; i++) kessari_putc(text[i], s);
  if (i == n || s->lost || !s->file) return;
  if (int error = checked_write(s->file, text + i, n - i)) kessari_lost(s, error);
}

#ifdef __SSE2__
namespace {
// A bit for each of the 16 bytes at T that is printable ASCII; compared as
// signed bytes, so the high ones are below the space.
unsigned printablemask(const uint8_t* t) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
  const __m128i below = _mm_set1_epi8(' ' - 1), del = _mm_set1_epi8(127);
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi8(v, below), _mm_cmplt_epi8(v, del))));
}
}  // namespace
#endif

size_t printable_run(const uint8_t* text, size_t n) {
  size_t i = 0;
#ifdef __SSE2__
  // A text of 16 bytes or more ends with the block that ends it, which may
  // overlap the one before (those bytes passed already): most .bbl lines
  // are one run of 20 to 80 bytes, and their last few bytes took a word
  // test and a byte loop of varying length.
  if (n >= 16) {
    for (; n - i > 16; i += 16)
      if (const unsigned printable = printablemask(text + i); printable != 0xFFFF)
        return i + static_cast<size_t>(__builtin_ctz(~printable));
    const unsigned printable = printablemask(text + n - 16);
    return printable == 0xFFFF ? n : n - 16 + static_cast<size_t>(__builtin_ctz(~printable));
  }
#endif
  using namespace bytewords;
  for (; n - i >= 8; i += 8) {
    const uint64_t w = load(text + i);
    if (hashigh(w) || hasbelow(w, ' ') || hasbyte(w, 127)) break;
  }
  while (i < n && text[i] >= ' ' && text[i] < 127) i++;
  return i;
}

namespace {

// The text, converted, goes into a block that is written whole: a write per
// run of ASCII and a call a byte for the rest were a fifth of the writing
// of a bibliography in Japanese. Runs of printable ASCII are copied, every
// other byte goes through xchr and, in Shift_JIS, each pair through the
// converter, as the per-byte writer would take them. The last byte of the
// text, when it opens a pair, is left to that writer.
class text_stage {
 public:
  explicit text_stage(kstream* stream) : s(stream), sjis(stream->state.writer == write_sjis) {}
  ~text_stage() { flush(); }
  // A line end after the text; false when the stream is lost by then.
  bool end_line() {
    if (k + 1 > size && !flush()) return false;
    block[k++] = '\n';
    return flush();
  }
  size_t write(const uint8_t* text, size_t n) {
    size_t i = 0;
    while (i < n) {
      const size_t run = printable_run(text + i, n - i);
      if (!copy(text + i, run)) return n;
      i += run;
      if (i == n) break;
      if (k + 2 > size && !flush()) return n;
      const uint8_t c = xchr[text[i]];
      if (c < 0x80) {
        block[k++] = c;
        i += 1;
      } else if (i + 1 == n) {
        break;
      } else {
        pair(c, xchr[text[i + 1]]);
        i += 2;
      }
    }
    return i;
  }

 private:
  bool copy(const uint8_t* text, size_t n) {
    if (k + n > size && !flush()) return false;
    if (n > size) return write_out(text, n);
    std::memcpy(block + k, text, n);
    k += n;
    return true;
  }
  void pair(uint8_t first, uint8_t second) {
    int32_t code = first * 256 + second;
    if (sjis) code = EUCtoSJIS(japanese_cell(code, s));
    block[k++] = static_cast<uint8_t>((code >> 8) & 0xFF);
    block[k++] = static_cast<uint8_t>(code & 0xFF);
  }
  // False once the stream is lost: what follows is dropped, as the
  // per-byte writer drops it.
  bool write_out(const uint8_t* bytes, size_t n) {
    if (int error = checked_write(s->file, bytes, n)) kessari_lost(s, error);
    return !s->lost;
  }
  bool flush() {
    const size_t n = k;
    k = 0;
    if (s->lost) return false;
    return n == 0 || write_out(block, n);
  }
  static constexpr size_t size = 1024;
  kstream* s;
  bool sjis;
  size_t k = 0;
  uint8_t block[size];
};

bool takes_blocks(const kstream* s) {
  if (s->lost || !s->file || s->state.mode != kmode_single) return false;
  return s->state.writer == write_sjis || (s->state.writer == write_euc && kanji().cells.codepoint.empty());
}

}  // namespace

size_t kessari_write_staged(kstream* s, const uint8_t* text, size_t n) {
  return takes_blocks(s) ? text_stage(s).write(text, n) : 0;
}

void kessari_write_line(kstream* s, const uint8_t* text, size_t n) {
  // Most lines are printable ASCII alone (nine in ten of a Western
  // bibliography), which every code writes as it is while no two-byte
  // character is open: they go out from where they stand, without the
  // block's copy and walk.
  if (!s->lost && s->file && s->state.mode == kmode_single && printable_run(text, n) == n) {
    if (int error = checked_write(s->file, text, n)) kessari_lost(s, error);
    else if (int error = checked_putc(s->file, '\n')) kessari_lost(s, error);
    if (!s->lost && !s->unwritable.empty()) report_unwritable(s);
    return;
  }
  if (takes_blocks(s)) {
    text_stage stage(s);
    const size_t i = stage.write(text, n);
    if (i == n) {
      // As kessari_putc reports the characters noted on the line after its end.
      if (stage.end_line() && !s->unwritable.empty()) report_unwritable(s);
      return;
    }
    text += i;
    n -= i;
  }
  zoutbytes(s, text, static_cast<int32_t>(n));
  kessari_putc('\n', s);
}

void kessari_Fputs(kstream* s, const char* text) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) kessari_putc(*p, s);
}

}  // namespace kessari
