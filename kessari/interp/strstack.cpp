// The built-ins that rearrange strings on the stack: *, duplicate$ and swap$.
// Each keeps the temporaries in stack order (the newest on top and last in the
// pool) while copying as few bytes as it can.
#include <cstring>

#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/interp/builtins.h"
#include "kessari/interp/execute.h"

namespace kessari {

namespace {

// Appends the bytes of string S at poolptr; the room was made beforehand.
void appendstring(int32_t s) {
  std::memcpy(pool().strpool + pool().poolptr, pool().strpool + pool().strstart[s], static_cast<size_t>(length(s)));
  pool().poolptr += length(s);
}

void pushstr(int32_t s) { zpushlitstk(s, litkind_str); }

// B, a temporary, lies directly below the temporary A in the pool, so their
// bytes already follow each other: B grows over A.
void concatboth(int32_t a) {
  pool().poolptr = pool().strstart[a + 1];
  pushstr(makestring());
}

void concattempperm(int32_t b, int32_t a) {
  if (length(b) == 0) {
    pushstr(a);
    return;
  }
  pool().poolptr = pool().strstart[b + 1];
  strroom(length(a));
  appendstring(a);
  pushstr(makestring());
}

// A's bytes move up by B's length, last byte first, and B's go in front.
void concatpermtemp(int32_t b, int32_t a) {
  int32_t lb = length(b);
  int32_t la = length(a);
  if (lb == 0) {
    reclaimtopstring();
    pushstr(a);
    return;
  }
  if (la == 0) {
    pushstr(b);
    return;
  }
  strroom(static_cast<int64_t>(la) + lb);
  int32_t start = pool().strstart[a];
  uint8_t* const sp = pool().strpool;
  std::memmove(sp + start + lb, sp + start, static_cast<size_t>(la));
  std::memmove(sp + start, sp + pool().strstart[b], static_cast<size_t>(lb));
  pool().poolptr = start + la + lb;
  pushstr(makestring());
}

void concatperms(int32_t b, int32_t a) {
  if (length(a) == 0) {
    pushstr(b);
  } else if (length(b) == 0) {
    pushstr(a);
  } else {
    strroom(static_cast<int64_t>(length(a)) + length(b));
    appendstring(b);
    appendstring(a);
    pushstr(makestring());
  }
}

}  // namespace

void xconcatenate() {
  int32_t a = 0, b = 0;
  uint8_t ta, tb;
  popoperand(a, ta);
  popoperand(b, tb);
  if (!haskind(a, ta, litkind_str)) {
    pushstr(pool().snull);
  } else if (!haskind(b, tb, litkind_str)) {
    pushstr(pool().snull);
  } else if (istemporary(b)) {
    if (istemporary(a))
      concatboth(a);
    else
      concattempperm(b, a);
  } else if (istemporary(a)) {
    concatpermtemp(b, a);
  } else {
    concatperms(b, a);
  }
}

void xduplicate() {
  int32_t a = 0;
  uint8_t ta;
  popoperand(a, ta);
  if (ta != litkind_str) {
    zpushlitstk(a, ta);
    zpushlitstk(a, ta);
    return;
  }
  if (!istemporary(a)) {
    pushstr(a);
    pushstr(a);
    return;
  }
  reclaimtopstring();
  pushstr(a);
  strroom(length(a));
  appendstring(a);
  pushstr(makestring());
}

// With both temporaries, the pair is rebuilt: A's bytes move down to where B
// began, and B's saved bytes become a new string on top.
void xswap() {
  int32_t a = 0, b = 0;
  uint8_t ta, tb;
  popoperand(a, ta);
  popoperand(b, tb);
  bool atemp = ta == litkind_str && istemporary(a);
  bool btemp = tb == litkind_str && istemporary(b);
  if (!atemp) {
    zpushlitstk(a, ta);
    if (btemp) reclaimtopstring();
    zpushlitstk(b, tb);
  } else if (!btemp) {
    reclaimtopstring();
    zpushlitstk(a, ta);
    zpushlitstk(b, tb);
  } else {
    interp().exbuflength = 0;
    zaddbufpool(b);
    int32_t la = length(a);
    int32_t from = pool().strstart[a];
    pool().poolptr = pool().strstart[b];
    // a moves down to where b began (the two places may overlap)
    std::memmove(pool().strpool + pool().poolptr, pool().strpool + from, static_cast<size_t>(la));
    pool().poolptr += la;
    pushstr(makestring());
    addpoolbufandpush();
  }
}

}  // namespace kessari
