// The pending line of the bibliography file and its breaking into lines of at
// most maxprintline bytes. This is the only writer of the .bbl: each byte
// goes through xchr and the code-converting output of the file.
#include "kessari/interp/output.h"

#include <cstdlib>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/interp/interpstate.h"

namespace kessari {

void allocateoutbuf() { out().outbuf = allocatebuffer(out().outbuf, buf().bufsize); }

outputstate::~outputstate() { std::free(outbuf); }

namespace {


// The pending text becomes PREFIX spaces followed by bytes FROM..END-1.
void keeppending(int32_t prefix, int32_t from, int32_t end) {
  int32_t to = 0;
  while (to < prefix) out().outbuf[to++] = ' ';
  for (int32_t p = from; p < end; p++) out().outbuf[to++] = out().outbuf[p];
  out().outbuflength = to;
}

// White space at P (minprintline..maxprintline): the line ends before it, the
// byte itself is dropped and the rest continues indented.
void breakatwhite(int32_t p, int32_t end) {
  out().outbuflength = p;
  outputbblline();
  keeppending(continuationindent, p + 1, end);
}

// No white space to break at: the line holds q - 1 bytes and "%", where q
// keeps a two-byte character lying on positions 77 and 78 whole for the next
// line. The byte that "%" stands in for starts the next line.
void breakbyforce(int32_t end) {
  int32_t pos = 0;
  while (pos < maxprintline - 1) pos += out().outbuf[pos] > 127 ? 2 : 1;
  int32_t q = pos == maxprintline ? maxprintline - 1 : maxprintline;
  uint8_t saved = out().outbuf[q - 1];
  out().outbuf[q - 1] = '%';
  out().outbuflength = q;
  outputbblline();
  out().outbuf[q - 1] = saved;
  keeppending(0, q - 1, end);
}

}  // namespace

void outputbblline() {
  if (out().outbuflength != 0) {
    while (out().outbuflength > 0 && iswhite(out().outbuf[out().outbuflength - 1])) out().outbuflength--;
    if (out().outbuflength == 0) return;
    for (out().outbufptr = 0; out().outbufptr < out().outbuflength; out().outbufptr++) kessari_putc(xchr[out().outbuf[out().outbufptr]], driver().bblfile.get());
  }
  kessari_putc('\n', driver().bblfile.get());
  out().outbuflength = 0;
}

void zaddoutpool(int32_t s) {
  int32_t len = length(s);
  if (out().outbuflength + len > buf().bufsize) overflowstop("output buffer size ", buf().bufsize);
  for (int32_t p = pool().strstart[s]; p < pool().strstart[s + 1]; p++) out().outbuf[out().outbuflength++] = pool().strpool[p];
  while (out().outbuflength > maxprintline) {
    int32_t end = out().outbuflength;
    int32_t p = maxprintline;
    while (!iswhite(out().outbuf[p]) && p >= minprintline) p--;
    if (p >= minprintline)
      breakatwhite(p, end);
    else
      breakbyforce(end);
  }
}

}  // namespace kessari
