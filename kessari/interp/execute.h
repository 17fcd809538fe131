// The execution engine of the style language: the literal stack with its
// temporary-string rules, the running of a hash location by its function
// class, the EXECUTE, ITERATE and REVERSE runs, and the diagnostics printed
// while style code runs.
#pragma once

#include <cstdint>

#include "kessari/core/driver.h"
#include "kessari/core/pool.h"
#include "kessari/interp/interpstate.h"

namespace kessari {

// The literal stack. A popped temporary string is released at once (its bytes
// stay readable until the pool is written again). Push and pop are defined
// here so that every built-in gets them without a call; their rare paths
// are out of line.
// An empty pop leaves *POPLIT as it was; its kind says there is no value.
void popemptystack(int32_t* poplit, uint8_t* poptype);
[[noreturn]] void nontoptopstring();

// A string made by the running command (released when popped).
inline bool istemporary(int32_t s) { return s >= interp().cmdstrptr; }

// The stack pointer is held in a local: every byte stored into the kinds
// could otherwise be the pointer itself, which the compiler then reloads.
inline void zpushlitstk(int32_t pushlt, uint8_t pushtype) {
  interpstate& in = interp();
  const int32_t top = in.litstkptr;
  in.litstack[top] = pushlt;
  in.litstktype[top] = pushtype;
  if (top == in.litstksize) growlitstack();
  in.litstkptr = top + 1;
}

inline void zzpoplitstk(int32_t* poplit, uint8_t* poptype) {
  interpstate& in = interp();
  if (in.litstkptr == 0) {
    popemptystack(poplit, poptype);
    return;
  }
  const int32_t top = --in.litstkptr;
  const int32_t value = in.litstack[top];
  const uint8_t kind = in.litstktype[top];
  *poplit = value;
  *poptype = kind;
  if (kind == litkind_str && value >= in.cmdstrptr) {
    poolstate& p = pool();
    if (value != p.strptr - 1) nontoptopstring();
    p.strptr--;
    p.poolptr = p.strstart[p.strptr];
  }
}

// The wrong-kind report: the literal, what it is not, the error frame.
void zprintwrongstklit(int32_t stklt, uint8_t stktp1, uint8_t stktp2);

// The operands of a built-in: each is popped (an empty stack gives value 0
// of kind litkind_empty), and once all are popped each is checked; a wrong
// kind is reported and haskind is false.
inline void popoperand(int32_t& value, uint8_t& kind) {
  value = 0;
  zzpoplitstk(&value, &kind);
}
inline bool haskind(int32_t value, uint8_t kind, uint8_t want) {
  if (kind == want) return true;
  zprintwrongstklit(value, kind, want);
  return false;
}
// Takes back the string just released by a pop, unchanged.
void reclaimtopstring();

// Runs the hash location by its function class.
void zexecutefn(int32_t exfnloc);

// The three runs of the function in `fnloc`.
void executecommandrun();
void iteratecommandrun();
void reversecommandrun();

void initcommandexecution();
// The end-of-run check: reports what the run left on the stack and stops on
// temporaries left over.
void checkcommandexecution();

// Printing of literals: zprintstklit for error messages, zprintlit for
// stack$, top$ and warning$.
void zprintstklit(int32_t stklt, uint8_t stktp);
void zprintlit(int32_t stklt, uint8_t stktp);
void poptopandprint();
void popwholestack();

// exbuf[0, exbuflength) becomes a new temporary string, which is pushed.
void addpoolbufandpush();
// Appends string S to exbuf; past the buffer's size the run stops.
void zaddbufpool(int32_t s);

// The error frame (counts an error) and the warning frame (counts a warning).
void bstexwarnprint();
void bstmildexwarnprint();
void bstcantmesswithentriesprint();
void bst1printstringsizeexceeded();
void bst2printstringsizeexceeded();
[[noreturn]] void illeglliteralconfusion();
[[noreturn]] void unknwnliteralconfusion();

}  // namespace kessari
