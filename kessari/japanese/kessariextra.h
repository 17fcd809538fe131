// Code-converting streams: every stream the processor opens carries its
// Japanese code and conversion state. Lines are read into the line buffer in
// EUC; every byte written is converted from EUC to the stream's code.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace kessari {

inline constexpr int default_kanji_code = 10;   // Shift_JIS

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
};

// Closes the C stream (reporting a failing close) and frees the record.
void kessari_close(kstream* s);
struct streamcloser {
  void operator()(kstream* s) const { kessari_close(s); }
};
// A stream the run opened: closed when its owner lets it go.
using ownedstream = std::unique_ptr<kstream, streamcloser>;

// The codes of a run and the records of the standard streams.
struct kanjistate {
  int kanji_file_code = default_kanji_code;  // every file the processor opens
  int kanji_term_code = default_kanji_code;  // the standard output and error streams
  kstream standard_output;
  kstream standard_error;
  kanjistate();
};

// Reads BIBFILECODE and BIBTERMCODE and gives the standard streams the
// terminal code. Called once, after the options, before any file is opened.
void initkanji();
void set_stream_code(kstream* s, int code);

// Around open_input / open_output: on success PLACE holds a new stream with
// the file code; on failure it is empty.
bool kessari_open_input(ownedstream& place, int kind, const char* mode);
bool kessari_open_output(ownedstream& place, const char* mode);

// Reads the next line into `buffer` (from 0, `last` bytes, in EUC): true when
// it ended with a newline, or at end of file with at least one byte stored.
bool inputline(kstream* s);
// The end-of-file test of the stream, answered without a library call while
// its buffer still holds text (the line readers ask it before every line).
bool kessari_eof(kstream* s);

void kessari_putc(int byte, kstream* s);
void kessari_Fputs(kstream* s, const char* text);

}  // namespace kessari
