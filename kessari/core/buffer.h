// The line buffer that every input line of every file passes through, with
// its two scan positions, and the scratch buffers of the same size.
#pragma once

#include <cstdint>

namespace kessari {

inline constexpr int32_t default_bufsize = 3000;  // bytes of one input line
extern int32_t bufsize;                           // capacity in force
// Spare bytes after each buffer: the line's block tests read and store
// sixteen bytes at a time and may run that far past its end.
inline constexpr int32_t bufferslack = 20;

extern uint8_t* buffer;   // the current line, bytes 0 .. last-1
extern int32_t last;      // its length, trailing white space dropped
extern int32_t bufptr1;   // start of the token just scanned
extern int32_t bufptr2;   // the scan position
extern uint8_t* exbuf;    // scratch text of the built-in functions
extern uint8_t* svbuffer; // a saved copy of a line
extern uint8_t* outbuf;   // the pending line of the bibliography file

// Allocates the four buffers from `bufsize`, each with `bufferslack` spare bytes.
void allocatebuffers();
// Doubles `bufsize` and grows the four buffers with it, their contents kept,
// unless KESSARI_BUF_SIZE fixed the size; false when they stay. Every
// pointer into a buffer is then stale.
bool growbuffers();
// Makes the buffers hold at least N bytes, or else stops the run with the
// overflow named LIMITNAME.
void bufferroom(int32_t n, const char* limitname = "buffer size ");

}  // namespace kessari
