// STUB, to be replaced by the text and name built-ins: each function pops its
// operands and pushes a neutral result (the empty string or 0), so that styles
// using them run without doing the real work.
#include "kessari/core/pool.h"
#include "kessari/interp/execute.h"
#include "kessari/interp/names.h"
#include "kessari/interp/textfns.h"

namespace kessari {

namespace {

void popoperands(int n) {
  int32_t value;
  uint8_t kind;
  for (int i = 0; i < n; i++) zzpoplitstk(&value, &kind);
}

void stubstring(int operands) {
  popoperands(operands);
  zpushlitstk(snull, litkind_str);
}

void stubinteger(int operands) {
  popoperands(operands);
  zpushlitstk(0, litkind_int);
}

}  // namespace

void xaddperiod() { stubstring(1); }    // STUB
void xchangecase() { stubstring(2); }   // STUB
void xpurify() { stubstring(1); }       // STUB
void xsubstring() { stubstring(3); }    // STUB
void xtextlength() { stubinteger(1); }  // STUB
void xtextprefix() { stubstring(2); }   // STUB
void xwidth() { stubinteger(1); }       // STUB
void xiskanjistr() { stubinteger(1); }  // STUB
void xnumnames() { stubinteger(1); }    // STUB
void xformatname() { stubstring(3); }   // STUB

}  // namespace kessari
