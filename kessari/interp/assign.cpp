// The assignment built-in :=, for each class of variable. String entry
// variables hold at most entstrsize bytes and string globals globstrsize;
// a longer value is cut, with a warning, never inside a two-byte character.
#include <cstring>

#include "kessari/aux/auxfile.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/database/dbstate.h"
#include "kessari/interp/builtins.h"
#include "kessari/interp/execute.h"
#include "kessari/style/bstcommands.h"
#include "kessari/style/stylestate.h"

namespace kessari {

namespace {

// String S is longer than LIMIT: the warning, and the longest prefix within
// LIMIT bytes that doesn't end inside a two-byte character (a byte above 127
// and the one after it).
[[gnu::noinline]] int32_t cutlength(int32_t s, int32_t limit, const char* which) {
  bst1printstringsizeexceeded();
  printformat("%ld%s", static_cast<long>(limit), which);
  bst2printstringsizeexceeded();
  const uint8_t* text = pool().strpool + pool().strstart[s];
  int32_t cut = 0;
  while (cut < limit) {
    int32_t step = text[cut] > 127 ? 2 : 1;
    if (cut + step > limit) break;
    cut += step;
  }
  return cut;
}

// The bytes of S that a variable of LIMIT bytes stores. The common case,
// that S fits, is decided here without a call: := of a string is about one
// built-in in twenty.
inline int32_t storedlength(int32_t s, int32_t limit, const char* which) {
  const int32_t len = length(s);
  return len <= limit ? len : cutlength(s, limit, which);
}

// The first assignment to a variable makes the pages of all its slots
// present in one call (tables.h): the style fills them all, one entry after
// another, and page by page they cost a fault each.
void firstuse(int32_t v) {
  dbstate& d = db();
  if (static_cast<size_t>(v) >= d.entstrvarused.size() || d.entstrvarused[static_cast<size_t>(v)]) return;
  d.entstrvarused[static_cast<size_t>(v)] = true;
  const size_t slot = static_cast<size_t>(d.entstrslot());
  prefault(d.entrystrs + entstrnum(v, 0, aux().numcites) * slot, static_cast<size_t>(aux().numcites) * slot);
}

void assignstrentry(int32_t var, int32_t s) {
  int32_t len = storedlength(s, db().entstrsize, ", the entry");
  firstuse(pool().hashvalue[var]);
  const size_t k = entstrnum(pool().hashvalue[var], aux().citeptr, aux().numcites);
  uint8_t* slot = db().entrystrs + k * db().entstrslot();
  const uint8_t* text = pool().strpool + pool().strstart[s];
  std::memcpy(slot, text, static_cast<size_t>(len));
  slot[len] = entstrend;
  db().entstrset[k] = 1;
}

// A permanent string is shared; a temporary's bytes are copied into the
// variable's row, since the temporary is gone once the command ends. Taken
// into := itself, which is two thirds of its calls (all40k-numbered -17 M
// instructions).
[[gnu::always_inline]] inline void assignstrglobal(int32_t var, int32_t s) {
  int32_t k = pool().hashvalue[var];
  if (!istemporary(s)) {
    interp().glbstrptr[k] = s;
    return;
  }
  interp().glbstrptr[k] = 0;
  int32_t len = storedlength(s, interp().globstrsize, ", the global");
  uint8_t* row = interp().globalstrs + static_cast<size_t>(k) * (interp().globstrsize + 1);
  const uint8_t* text = pool().strpool + pool().strstart[s];
  std::memcpy(row, text, static_cast<size_t>(len));
  interp().glbstrend[k] = len;
}

}  // namespace

// VAR (a function literal, popped) gets VALUE of kind TVALUE: every class
// and every report.
[[gnu::noinline]] static void assignchecked(int32_t var, int32_t value, uint8_t tvalue) {
  uint8_t cls = pool().fnclass[var];
  if (!interp().messwithentries && (cls == fclass_intentryvar || cls == fclass_strentryvar)) {
    bstcantmesswithentriesprint();
    return;
  }
  switch (cls) {
    case fclass_intentryvar:
      if (haskind(value, tvalue, litkind_int)) db().entryints[aux().citeptr * style().numentints + pool().hashvalue[var]] = value;
      break;
    case fclass_strentryvar:
      if (haskind(value, tvalue, litkind_str)) assignstrentry(var, value);
      break;
    case fclass_intglobalvar:
      if (haskind(value, tvalue, litkind_int)) pool().hashvalue[var] = value;
      break;
    case fclass_strglobalvar:
      if (haskind(value, tvalue, litkind_str)) assignstrglobal(var, value);
      break;
    default:
      printtext("You can't assign to type ");
      zprintfnclass(var);
      printtext(", a nonvariable function class");
      bstexwarnprint();
  }
}

// The same, with the two common cases first: a string global given a string
// and an integer global given an integer (nine of ten assignments on
// all40k-numbered) need none of the checks and reports, whose code made
// every call save and restore registers.
[[gnu::always_inline]] static inline void assign(int32_t var, int32_t value, uint8_t tvalue) {
  const uint8_t cls = pool().fnclass[var];
  if (cls == fclass_strglobalvar && tvalue == litkind_str)
    assignstrglobal(var, value);
  else if (cls == fclass_intglobalvar && tvalue == litkind_int)
    pool().hashvalue[var] = value;
  else
    assignchecked(var, value, tvalue);
}

void xgets() {
  int32_t var = 0, value = 0;
  uint8_t tvar, tvalue;
  popoperand(var, tvar);
  popoperand(value, tvalue);
  if (haskind(var, tvar, litkind_fn)) assign(var, value, tvalue);
}

void assignquoted(int32_t var) {
  int32_t value = 0;
  uint8_t tvalue;
  popoperand(value, tvalue);
  assign(var, value, tvalue);
}

}  // namespace kessari
