// Code-converting streams: every stream the processor opens carries its
// code and conversion state. Lines are read into the line buffer in EUC
// (characters outside JIS X 0208 in the run's extra cells); every byte
// written is converted from EUC to the stream's code.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "kessari/core/replacefile.h"
#include "kessari/japanese/codenames.h"
#include "kessari/japanese/unicodecells.h"

namespace kessari {

// Whether C, a byte above 127, leads a two-byte character in Shift_JIS (the
// others are one-byte kana).
inline bool sjis_lead(int c) { return (c >= 0x80 && c <= 0x9F) || c >= 0xE0; }
// Whether code CODE reads every byte above 127 as the first of an EUC pair
// (EUC, and the JIS codes, whose pairs come out in EUC).
bool reads_euc_pairs(int code);

// Modes of a stream's conversion record, kept from line to line and from
// write to write. A reader uses all four; a writer uses single, pending
// JIS first byte, JIS two-byte mode, and pending pair for Shift_JIS output.
inline constexpr uint8_t kmode_single = 0;        // one-byte text
inline constexpr uint8_t kmode_jis_pending = 1;   // JIS two-byte mode, a first byte waits
inline constexpr uint8_t kmode_jis = 2;           // JIS two-byte mode
inline constexpr uint8_t kmode_pair_pending = 3;  // a Shift_JIS or EUC first byte waits

// The conversion record of one stream.
struct kanji_stream_state {
  uint8_t code = 0;
  uint8_t mode = 0;
  uint8_t pending = 0;
  int (*reader)(struct kstream*) = nullptr;         // reads one line into `buffer`
  void (*writer)(int byte, struct kstream*) = nullptr;
};

// A C stream together with its conversion record. An input stream's bytes
// are read ahead in large blocks into `inbuf` ([inpos, inlen) not yet
// taken); every reader of a processor's input stream goes through it.
struct kstream {
  FILE* file = nullptr;
  kanji_stream_state state;
  std::vector<uint8_t> inbuf;
  int32_t inpos = 0;
  int32_t inlen = 0;
  // An output: the file it replaces once complete (see replacefile.h), how
  // messages name it ("file doc.bbl", "standard output"), the C library's
  // reason for its first lost byte (0 while none was lost; later bytes are
  // dropped), and what the run does about a loss.
  replacing_file output;
  std::string what;
  int lost = 0;
  void (*onloss)(kstream* s) = nullptr;
  // What the reports say of an input stream: its name, the lines read so
  // far, the first that held bytes not valid in the file's UTF-8 (0: none).
  std::string name;
  int32_t lines = 0;
  int32_t invalid_from_line = 0;
  bool invalid_reported = false;
  // An auxiliary or database file read with the auto setting: the first of
  // them whose text is not ASCII gives its code to the log and bibliography.
  bool decides_output = false;
  // Characters this stream's code cannot hold, met since its last line end.
  std::vector<uint32_t> unwritable;
};

// Closes the C stream and frees the record. An output not yet settled is
// given up: its temporary file is removed and the old file stays.
void kessari_close(kstream* s);
struct streamcloser {
  void operator()(kstream* s) const { kessari_close(s); }
};
// A stream the run opened: closed when its owner lets it go.
using ownedstream = std::unique_ptr<kstream, streamcloser>;

// What the streams report, through the run's messages: the code the bytes
// of an auto-read file showed; the first line of a UTF-8 file whose bytes
// are not valid UTF-8; a character a stream's code cannot hold (once per
// character and run, after the line that held it). Unset, nothing is said.
struct stream_reporters {
  void (*code_found)(const kstream& s, int code) = nullptr;
  void (*invalid_bytes)(const kstream& s) = nullptr;
  void (*unwritable)(uint32_t cp, int code) = nullptr;
};

// The outputs that take the code of the first auxiliary or database file
// holding text other than ASCII, while no such file has been read.
struct output_following {
  int code = code_utf8;
  bool decided = false;
  std::vector<kstream*> streams;
};

// The codes of a run, the records of the standard streams, the run's extra
// cells and what the streams report through.
struct kanjistate {
  // The setting for files: a stream code, or code_auto (each input file in
  // the code its bytes show, the log and bibliography in the code of the
  // first auxiliary or database file holding other than ASCII, UTF-8 before).
  int kanji_file_code = default_kanji_code;
  int kanji_term_code = default_kanji_code;  // the standard output and error streams
  kstream standard_output;
  kstream standard_error;
  unicode_cells cells;  // characters outside JIS X 0208, kept bytes
  output_following followers;
  stream_reporters reporters;
  kanjistate();
};

// Chooses the codes: the file code from KANJI_OPTION (the -kanji option's
// value, or null), else BIBFILECODE, else auto; the terminal code from
// BIBTERMCODE, else the locale. Gives the standard streams the terminal
// code and starts a fresh table of extra cells. Called once, after the
// options, before any file is opened.
void initkanji(const char* kanji_option = nullptr);
void set_stream_code(kstream* s, int code);

// Around open_input: on success PLACE holds a new stream with the file code,
// named `nameoffile`; on failure it is empty and errno says why. KIND is that
// of open_input (-1: an auxiliary file).
bool kessari_open_input(ownedstream& place, int kind, const char* mode);
// Opens `nameoffile` for writing as a file that replaces the old one once
// complete (replacefile.h), in the folder ZELDOCOUTPUT names when the name
// itself cannot be opened, and there under its full name in `nameoffile`.
bool kessari_open_output(ownedstream& place, const char* mode);

// Marks S lost with the C library's reason ERROR (when it was not lost
// already) and calls its loss handler, which may stop the run.
void kessari_lost(kstream* s, int error);
// Flushes and closes the C stream of the output S, its temporary file
// kept; a failure marks it lost.
void kessari_finish_output(kstream* s);
// The finished output S takes the place of the old file, unless it was lost,
// in which case its temporary file is removed; a failing rename marks it lost.
void kessari_settle_output(kstream* s);
// Flushes the C stream of S (the terminal, say); a failure marks it lost.
void kessari_flush(kstream* s);

// Reads the next line into `buffer` (from 0, `last` bytes, in EUC): true when
// it ended with a newline, or at end of file with at least one byte stored.
bool inputline(kstream* s);
// The end-of-file test of the stream, answered without a library call while
// its buffer still holds text (the line readers ask it before every line).
bool kessari_eof(kstream* s);

void kessari_putc(int byte, kstream* s);
// Writes N bytes, each below 128 and none a line end, as that many
// kessari_putc calls would: the run of bytes in one checked write.
void kessari_write_ascii(kstream* s, const uint8_t* text, size_t n);
// The length of the leading run of printable ASCII (32 to 126) of
// TEXT[0, N), the bytes xchr leaves as they are and every code writes as
// they are; sixteen bytes at a time where the machine can, never past N.
size_t printable_run(const uint8_t* text, size_t n);
// Writes the leading bytes of TEXT[0, N) as kessari_putc(xchr[byte]) for
// each would, in blocks, where the stream's code allows it (Shift_JIS, and
// EUC with no extra cells); returns how many it took, 0 for the codes that
// take them one by one.
size_t kessari_write_staged(kstream* s, const uint8_t* text, size_t n);
// The same for the whole TEXT and a line end after it, as zoutbytes and
// kessari_putc('\n') would write them.
void kessari_write_line(kstream* s, const uint8_t* text, size_t n);
void kessari_Fputs(kstream* s, const char* text);

}  // namespace kessari
