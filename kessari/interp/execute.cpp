// Running a hash location by its function class: built-ins are counted and
// dispatched, wizard-defined bodies are walked item by item, literals and
// variables are pushed. Also the start and the end-of-run check of a command.
#include "kessari/interp/execute.h"

#include <cstring>

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/database/bibentries.h"
#include "kessari/database/dbstate.h"
#include "kessari/interp/builtins.h"
#include "kessari/style/fndef.h"
#include "kessari/style/stylestate.h"

namespace kessari {

static void runbuiltin(int32_t n) {
  if (n < 0 || n >= numbuiltins) confusionstop("Unknown built-in function");
  executioncount[n]++;
  executebuiltin(n);
}

static void runbody(int32_t wizptr) {
  for (; wizfunctions[wizptr] != bodyend(); wizptr++) {
    if (wizfunctions[wizptr] != quotemarker) {
      zexecutefn(wizfunctions[wizptr]);
    } else {
      wizptr++;
      zpushlitstk(wizfunctions[wizptr], litkind_fn);
    }
  }
}

static void pushfield(int32_t exfnloc) {
  int32_t slot = citeptr * numfields + hashvalue[exfnloc];
  zcheckfieldoverflow(slot);
  if (fieldinfo[slot] == missingfield)
    zpushlitstk(hashstr[exfnloc], litkind_missing);
  else
    zpushlitstk(fieldinfo[slot], litkind_str);
}

// The slot's text ends at its 127 marker, which a slot always holds within
// its width.
static void pushstrentryvar(int32_t exfnloc) {
  const uint8_t* slot = entrystrs + (static_cast<size_t>(citeptr) * numentstrs + hashvalue[exfnloc]) * entstrslot();
  exbuflength = 0;
  while (exbuflength < entstrsize && slot[exbuflength] != entstrend) {
    exbuf[exbuflength] = slot[exbuflength];
    exbuflength++;
  }
  addpoolbufandpush();
}

static void pushstrglobalvar(int32_t k) {
  if (glbstrptr[k] > 0) {
    zpushlitstk(glbstrptr[k], litkind_str);
    return;
  }
  int32_t len = glbstrend[k];
  strroom(len);
  const uint8_t* row = globalstrs + static_cast<size_t>(k) * (globstrsize + 1);
  std::memcpy(strpool + poolptr, row, static_cast<size_t>(len));
  poolptr += len;
  zpushlitstk(makestring(), litkind_str);
}

static void runlocation(int32_t exfnloc) {
  switch (fnclass[exfnloc]) {
    case fclass_builtin:
      runbuiltin(hashvalue[exfnloc]);
      break;
    case fclass_wizard:
      runbody(hashvalue[exfnloc]);
      break;
    case fclass_intliteral:
    case fclass_intglobalvar:
      zpushlitstk(hashvalue[exfnloc], litkind_int);
      break;
    case fclass_strliteral:
      zpushlitstk(hashstr[exfnloc], litkind_str);
      break;
    case fclass_field:
      if (!messwithentries)
        bstcantmesswithentriesprint();
      else
        pushfield(exfnloc);
      break;
    case fclass_intentryvar:
      if (!messwithentries)
        bstcantmesswithentriesprint();
      else
        zpushlitstk(entryints[citeptr * numentints + hashvalue[exfnloc]], litkind_int);
      break;
    case fclass_strentryvar:
      if (!messwithentries)
        bstcantmesswithentriesprint();
      else
        pushstrentryvar(exfnloc);
      break;
    case fclass_strglobalvar:
      pushstrglobalvar(hashvalue[exfnloc]);
      break;
    default:
      confusionstop("Unknown function class");
  }
}

void zexecutefn(int32_t exfnloc) {
  if (fndepth == maxfndepth) overflowstop("function-call depth ", maxfndepth);
  fndepth++;
  runlocation(exfnloc);
  fndepth--;
}

void initcommandexecution() {
  litstkptr = 0;
  fndepth = 0;
  cmdstrptr = strptr;
}

void checkcommandexecution() {
  if (litstkptr != 0) {
    printformat("%s%ld%s\n", "ptr=", static_cast<long>(litstkptr), ", stack=");
    popwholestack();
    printtext("---the literal stack isn't empty");
    bstexwarnprint();
  }
  if (cmdstrptr != strptr) confusionstop("Nonempty empty string stack");
}

}  // namespace kessari
