// The literal stack and the temporary strings that live on it: a temporary is
// released from the top of the pool as it is popped, and re-claimed when an
// operation gives it back unchanged. Also the printing of literals.
#include <cstring>

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/interp/execute.h"

namespace kessari {


void popemptystack(int32_t* /*poplit*/, uint8_t* poptype) {
  printtext("You can't pop an empty literal stack");
  // Counting the error here lets zprintwrongstklit stay silent about an empty operand.
  bstexwarnprint();
  *poptype = litkind_empty;
}

void nontoptopstring() { confusionstop("Nontop top of string stack"); }

// The released string's bounds were never changed, so moving the two
// pointers up again restores it.
void reclaimtopstring() {
  // This must come before the next line, which looks up the end of the restored string. If popping
  // string 57 took strptr from 58 to 57, it returns to 58 and poolptr to strstart[58]. Nothing may
  // be written to the pool between the pop and this call.
  pool().strptr++;
  pool().poolptr = pool().strstart[pool().strptr];
}

void addpoolbufandpush() { zpushlitstk(makestringof(buf().exbuf, interp().exbuflength), litkind_str); }

void zaddbufpool(int32_t s) {
  int32_t p = pool().strstart[s];
  // A string ends where the next begins: starts of 200 and 212 give 12 bytes.
  int32_t end = pool().strstart[s + 1];
  // Room is made before the copy takes the address of exbuf, since growing may move the buffer. A
  // text of exactly bufsize bytes still fits.
  if (interp().exbuflength + (end - p) > buf().bufsize) bufferroom(interp().exbuflength + (end - p));
  std::memcpy(buf().exbuf + interp().exbuflength, pool().strpool + p, static_cast<size_t>(end - p));
  interp().exbuflength += end - p;
}

void zprintstklit(int32_t stklt, uint8_t stktp) {
  switch (stktp) {
    case litkind_int:
      printformat("%ld%s", static_cast<long>(stklt), " is an integer literal");
      break;
    case litkind_str:
      printtext("\"");
      zprintapoolstr(stklt);
      printtext("\" is a string literal");
      break;
    case litkind_fn:
      printtext("`");
      zprintapoolstr(pool().hashstr[stklt]);
      printtext("' is a function literal");
      break;
    case litkind_missing:
      printtext("`");
      zprintapoolstr(stklt);
      printtext("' is a missing field");
      break;
    case litkind_empty:
      // This call does not return, so no break is needed.
      illeglliteralconfusion();
    default:
      unknwnliteralconfusion();
  }
}

void zprintlit(int32_t stklt, uint8_t stktp) {
  switch (stktp) {
    case litkind_int:
      printformat("%ld\n", static_cast<long>(stklt));
      break;
    case litkind_str:
    case litkind_missing:
      zprintapoolstr(stklt);
      printanewline();
      break;
    case litkind_fn:
      zprintapoolstr(pool().hashstr[stklt]);
      printanewline();
      break;
    case litkind_empty:
      illeglliteralconfusion();
    default:
      unknwnliteralconfusion();
  }
}

void zprintwrongstklit(int32_t stklt, uint8_t stktp1, uint8_t stktp2) {
  // popemptystack has already reported this operand, and a second frame would count another error.
  if (stktp1 == litkind_empty) return;
  zprintstklit(stklt, stktp1);
  switch (stktp2) {
    case litkind_int:
      printtext(", not an integer,");
      break;
    case litkind_str:
      printtext(", not a string,");
      break;
    case litkind_fn:
      printtext(", not a function,");
      break;
    case litkind_missing:
    case litkind_empty:
      illeglliteralconfusion();
    default:
      unknwnliteralconfusion();
  }
  // The frame finishes the line begun above, as in "7 is an integer literal, not a string,"
  // followed by the entry, if any.
  bstexwarnprint();
}

void poptopandprint() {
  int32_t value = 0;
  uint8_t kind;
  popoperand(value, kind);
  if (kind == litkind_empty) {
    printtext("Empty literal\n");
  } else {
    // A temporary string is already released here, but its bytes stay readable because nothing has
    // written to the pool since the pop.
    zprintlit(value, kind);
  }
}

// Going from the top down releases the newest temporary first, the order zzpoplitstk insists on.
void popwholestack() {
  while (interp().litstkptr > 0) poptopandprint();
}

}  // namespace kessari
