// The pending line of the bibliography file and its breaking into lines of at
// most maxprintline bytes. This is the only writer of the .bbl: each byte
// goes through xchr and the code-converting output of the file.
#include "kessari/interp/output.h"

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/scan.h"
#include "kessari/interp/interpstate.h"

namespace kessari {

namespace {

bool iswhite(uint8_t byte) { return lexclass[byte] == lexwhite; }

// The pending text becomes PREFIX spaces followed by bytes FROM..END-1.
void keeppending(int32_t prefix, int32_t from, int32_t end) {
  int32_t to = 0;
  while (to < prefix) outbuf[to++] = ' ';
  for (int32_t p = from; p < end; p++) outbuf[to++] = outbuf[p];
  outbuflength = to;
}

// White space at P (minprintline..maxprintline): the line ends before it, the
// byte itself is dropped and the rest continues indented.
void breakatwhite(int32_t p, int32_t end) {
  outbuflength = p;
  outputbblline();
  keeppending(continuationindent, p + 1, end);
}

// No white space to break at: the line holds q - 1 bytes and "%", where q
// keeps a two-byte character lying on positions 77 and 78 whole for the next
// line. The byte that "%" stands in for starts the next line.
void breakbyforce(int32_t end) {
  int32_t pos = 0;
  while (pos < maxprintline - 1) pos += outbuf[pos] > 127 ? 2 : 1;
  int32_t q = pos == maxprintline ? maxprintline - 1 : maxprintline;
  uint8_t saved = outbuf[q - 1];
  outbuf[q - 1] = '%';
  outbuflength = q;
  outputbblline();
  outbuf[q - 1] = saved;
  keeppending(0, q - 1, end);
}

}  // namespace

void outputbblline() {
  if (outbuflength != 0) {
    while (outbuflength > 0 && iswhite(outbuf[outbuflength - 1])) outbuflength--;
    if (outbuflength == 0) return;
    for (outbufptr = 0; outbufptr < outbuflength; outbufptr++) kessari_putc(xchr[outbuf[outbufptr]], bblfile);
  }
  kessari_putc('\n', bblfile);
  outbuflength = 0;
}

void zaddoutpool(int32_t s) {
  int32_t len = length(s);
  if (outbuflength + len > bufsize) overflowstop("output buffer size ", bufsize);
  for (int32_t p = strstart[s]; p < strstart[s + 1]; p++) outbuf[outbuflength++] = strpool[p];
  while (outbuflength > maxprintline) {
    int32_t end = outbuflength;
    int32_t p = maxprintline;
    while (!iswhite(outbuf[p]) && p >= minprintline) p--;
    if (p >= minprintline)
      breakatwhite(p, end);
    else
      breakbyforce(end);
  }
}

}  // namespace kessari
