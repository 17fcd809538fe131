// The built-ins that read the citation being processed or the database:
// cite$, type$, missing$, empty$ and preamble$.
#include "kessari/aux/auxfile.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/database/dbstate.h"
#include "kessari/interp/builtins.h"
#include "kessari/interp/execute.h"

namespace kessari {

namespace {

void notstringormissing(int32_t value, uint8_t kind) {
  zprintstklit(value, kind);
  printtext(", not a string or missing field,");
  bstexwarnprint();
}

}  // namespace

// Outside an entry's run this pushes nothing at all, so the stack ends up one literal shorter than
// after a normal call.
void xcite() {
  if (!interp().messwithentries)
    bstcantmesswithentriesprint();
  else
    zpushlitstk(aux().citelist[aux().citeptr], litkind_str);
}

void xtype() {
  if (!interp().messwithentries) {
    bstcantmesswithentriesprint();
    return;
  }
  int32_t t = db().typelist[aux().citeptr];
  // An entry with no usable type still pushes a string, so the stack depth is the same either way.
  if (t == undefinedtype() || t == emptytype)
    zpushlitstk(pool().snull, litkind_str);
  else
    zpushlitstk(pool().hashstr[t], litkind_str);
}

void xmissing() {
  int32_t a = 0;
  uint8_t ta;
  // The operand is popped before the entry check, so outside an entry's run it is consumed and no
  // result replaces it.
  popoperand(a, ta);
  if (!interp().messwithentries) {
    bstcantmesswithentriesprint();
    return;
  }
  if (ta == litkind_missing) {
    zpushlitstk(1, litkind_int);
    return;
  }
  // An integer or a function is reported and still answers 0; litkind_empty, from a pop that found
  // no operand, answers 0 without this message.
  if (ta != litkind_str && ta != litkind_empty) notstringormissing(a, ta);
  zpushlitstk(0, litkind_int);
}

void xempty() {
  int32_t a = 0;
  uint8_t ta;
  popoperand(a, ta);
  switch (ta) {
    case litkind_str:
      // The popped string's bytes are read in place, so this test must come before anything new is
      // written to the pool.
      zpushlitstk(allwhite(pool().strpool + pool().strstart[a], length(a)) ? 1 : 0, litkind_int);
      break;
    case litkind_missing:
      zpushlitstk(1, litkind_int);
      break;
    case litkind_empty:
      zpushlitstk(0, litkind_int);
      break;
    default:
      notstringormissing(a, ta);
      zpushlitstk(0, litkind_int);
  }
}

void xpreamble() {
  // The strings are gathered in exbuf from its start; without this reset, text left by an earlier
  // built-in would come first.
  interp().exbuflength = 0;
  for (int32_t i = 0; i < db().numpreamblestrings; i++) zaddbufpool(db().spreamble[i]);
  addpoolbufandpush();
}

}  // namespace kessari
