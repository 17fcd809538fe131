// The pending line of the bibliography file and its breaking into lines of at
// most maxprintline bytes. This is the only writer of the .bbl: each byte
// goes through xchr and the code-converting output of the file.
#include "kessari/interp/output.h"

#include <algorithm>
#include <cstring>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/scan.h"
#include "kessari/interp/interpstate.h"

namespace kessari {

int32_t maxprintline = default_maxprintline;

namespace {

bool iswhite(uint8_t byte) { return lexclass[byte] == lexwhite; }

// Writes bytes FROM..TO-1 of the buffer as a line, without their trailing
// white space; a line of white space only is not written at all.
void writeline(int32_t from, int32_t to) {
  while (to > from && iswhite(outbuf[to - 1])) to--;
  if (to == from) return;
  for (int32_t p = from; p < to; p++) kessari_putc(xchr[outbuf[p]], bblfile);
  kessari_putc('\n', bblfile);
}

// Where the line that starts at FROM ends, for pending text up to END: at
// the last white space of positions minprintline..maxprintline of the line,
// or else at the first white space after them, which makes the line longer
// than maxprintline but never cuts a word (a "%" there would be taken
// literally inside a URL or a cite key). -1 when there is no white space yet.
// The bytes from FROM up to SEARCHED were looked at by an earlier call and
// hold no break, so a long word that grows piece by piece is searched once.
int32_t findbreak(int32_t from, int32_t end, int32_t searched) {
  if (searched <= from + maxprintline)
    for (int32_t p = from + maxprintline; p >= from + minprintline; p--)
      if (iswhite(outbuf[p])) return p;
  for (int32_t p = std::max(from + maxprintline + 1, searched); p < end; p++)
    if (iswhite(outbuf[p])) return p;
  return -1;
}

}  // namespace

void outputbblline() {
  if (outbuflength == 0)
    kessari_putc('\n', bblfile);
  else
    writeline(0, outbuflength);
  outbuflength = 0;
}

// The lines are written from the buffer where they stand; the white space
// that ends a line and the byte before it, already written, become the
// indentation of the continuation, so each break costs no move of the rest.
void zaddoutpool(int32_t s) {
  int32_t len = length(s);
  if (outbuflength + len > bufsize) bufferroom(outbuflength + len, "output buffer size ");
  int32_t searched = outbuflength;
  std::memcpy(outbuf + outbuflength, strpool + strstart[s], static_cast<size_t>(len));
  int32_t end = outbuflength + len;
  int32_t from = 0;
  while (end - from > maxprintline) {
    int32_t p = findbreak(from, end, searched);
    if (p < 0) break;
    writeline(from, p);
    from = p + 1 - continuationindent;
    std::memset(outbuf + from, ' ', continuationindent);
    searched = from;
  }
  std::memmove(outbuf, outbuf + from, static_cast<size_t>(end - from));
  outbuflength = end - from;
}

}  // namespace kessari
