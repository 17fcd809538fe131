// The built-ins that turn integers into text and back: chr.to.int$,
// int.to.chr$, int.to.str$, and quote$, which makes the one string a style
// can't write as a literal.
#include "kessari/core/buffer.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/interp/builtins.h"
#include "kessari/interp/execute.h"

namespace kessari {

namespace {

void pushonebyte(uint8_t byte) {
  strroom(1);
  pool().strpool[pool().poolptr++] = byte;
  zpushlitstk(makestring(), litkind_str);
}

}  // namespace

// A two-byte character counts as one character, and gives its first byte.
void xchrtoint() {
  int32_t a = 0;
  uint8_t ta;
  popoperand(a, ta);
  if (!haskind(a, ta, litkind_str)) {
    zpushlitstk(0, litkind_int);
    return;
  }
  int32_t len = length(a);
  uint8_t first = len > 0 ? pool().strpool[pool().strstart[a]] : 0;
  if (len == 1 || (len > 1 && first > 127)) {
    zpushlitstk(first, litkind_int);
    return;
  }
  printtext("\"");
  zprintapoolstr(a);
  printtext("\" isn't a single character");
  bstexwarnprint();
  zpushlitstk(0, litkind_int);
}

void xinttochr() {
  int32_t a = 0;
  uint8_t ta;
  popoperand(a, ta);
  if (!haskind(a, ta, litkind_int)) {
    zpushlitstk(pool().snull, litkind_str);
  } else if (a < 0 || a > 127) {
    printformat("%ld%s", static_cast<long>(a), " isn't valid ASCII");
    bstexwarnprint();
    zpushlitstk(pool().snull, litkind_str);
  } else {
    pushonebyte(static_cast<uint8_t>(a));
  }
}

void xinttostr() {
  int32_t a = 0;
  uint8_t ta;
  popoperand(a, ta);
  if (!haskind(a, ta, litkind_int)) {
    zpushlitstk(pool().snull, litkind_str);
    return;
  }
  zzinttoASCII(a, buf().exbuf, 0, &interp().exbuflength);
  addpoolbufandpush();
}

void xquote() { pushonebyte('"'); }

}  // namespace kessari
