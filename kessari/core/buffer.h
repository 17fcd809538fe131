// The scanning state: the line buffer that every input line of every file
// passes through, with its two scan positions and the results of the last
// scan, and the scratch buffers of the same size.
#pragma once

#include <cstdint>

#include "kessari/core/tables.h"

namespace kessari {

inline constexpr int32_t default_bufsize = 3000;  // bytes of one input line
// Spare bytes after each buffer: the line's block tests read and store
// sixteen bytes at a time and may run that far past its end.
inline constexpr int32_t bufferslack = 20;

struct bufferstate : tableowner {
  int32_t bufsize = default_bufsize;  // capacity in force
  uint8_t* buffer = nullptr;          // the current line, bytes 0 .. last-1
  int32_t last = 0;                   // its length, trailing white space dropped
  int32_t bufptr1 = 0;                // start of the token just scanned
  int32_t bufptr2 = 0;                // the scan position
  uint8_t* exbuf = nullptr;           // scratch text of the built-in functions
  uint8_t* svbuffer = nullptr;        // a saved copy of a line
  int32_t tokenvalue = 0;             // value of the last number scanned
  uint8_t scanresult = 0;             // outcome of the last zscanidentifier (idempty)
  ~bufferstate();
};

// Allocates the three buffers from `bufsize`, each with `bufferslack` spare bytes.
void allocatebuffers();
// Bytes of a buffer of SIZE with its slack.
uint8_t* allocatebuffer(uint8_t* old, int32_t size);
// Doubles `bufsize` and grows the three buffers with it, their contents
// kept, unless KESSARI_BUF_SIZE fixed the size; false when they stay. Every
// pointer into a buffer is then stale. The tables sized from `bufsize`
// elsewhere (the output buffer, the name tokens) follow it when next used.
bool growbuffers();
// Makes the buffers hold at least N bytes, or else stops the run with the
// overflow named LIMITNAME.
void bufferroom(int32_t n, const char* limitname = "buffer size ");

}  // namespace kessari
