// The pending line of the bibliography file and its breaking into lines of at
// most maxprintline bytes. This is the only writer of the .bbl: each byte
// goes through xchr and the code-converting output of the file (kessari_write_line).
#include "kessari/interp/output.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/interp/interpstate.h"

namespace kessari {

void allocateoutbuf() {
  out().outbuf = allocatebuffer(out().outbuf, buf().bufsize);
  out().outbufsize = buf().bufsize;
}

outputstate::~outputstate() { std::free(outbuf); }

namespace {


// Writes bytes FROM..TO-1 of the buffer as a line, without their trailing
// white space; a line of white space only is not written at all.
void writeline(int32_t from, int32_t to) {
  const uint8_t* const b = out().outbuf;
  while (to > from && iswhite(b[to - 1])) to--;
  if (to == from) return;
  kstream* const bbl = driver().bblfile.get();
  kessari_write_line(bbl, b + from, static_cast<size_t>(to - from));
}

// Where the line that starts at FROM ends, for pending text up to END: at
// the last white space of positions minprintline..maxprintline of the line,
// or else at the first white space after them, which makes the line longer
// than maxprintline but never cuts a word (a "%" there would be taken
// literally inside a URL or a cite key). -1 when there is no white space yet.
// The bytes from FROM up to SEARCHED were looked at by an earlier call and
// hold no break, so a long word that grows piece by piece is searched once.
int32_t findbreak(int32_t from, int32_t end, int32_t searched) {
  const uint8_t* const b = out().outbuf;
  const int32_t width = out().maxprintline;
  if (searched <= from + width)
    for (int32_t p = from + width; p >= from + minprintline; p--)
      if (iswhite(b[p])) return p;
  for (int32_t p = std::max(from + width + 1, searched); p < end; p++)
    if (iswhite(b[p])) return p;
  return -1;
}

// The pending text and N more bytes fit: the buffers grow with it, or the
// run stops when their size was set.
void outroom(int32_t n) {
  if (n <= out().outbufsize) return;
  bufferroom(n, "output buffer size ");
  allocateoutbuf();
}

}  // namespace

void outputbblline() {
  if (out().outbuflength == 0)
    kessari_putc('\n', driver().bblfile.get());
  else
    writeline(0, out().outbuflength);
  out().outbuflength = 0;
}

// The lines are written from the buffer where they stand; the white space
// that ends a line and the byte before it, already written, become the
// indentation of the continuation, so each break costs no move of the rest.
void zaddoutpool(int32_t s) {
  const int32_t len = length(s);
  outroom(out().outbuflength + len);
  uint8_t* const b = out().outbuf;
  int32_t searched = out().outbuflength;
  std::memcpy(b + out().outbuflength, pool().strpool + pool().strstart[s], static_cast<size_t>(len));
  const int32_t end = out().outbuflength + len;
  int32_t from = 0;
  while (end - from > out().maxprintline) {
    int32_t p = findbreak(from, end, searched);
    if (p < 0) break;
    writeline(from, p);
    from = p + 1 - continuationindent;
    std::memset(b + from, ' ', continuationindent);
    searched = from;
  }
  // most pieces end no line: the pending text stays where it is
  if (from > 0) std::memmove(b, b + from, static_cast<size_t>(end - from));
  out().outbuflength = end - from;
}

}  // namespace kessari
