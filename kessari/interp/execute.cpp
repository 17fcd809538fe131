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
#include "kessari/core/run.h"
#include "kessari/database/bibentries.h"
#include "kessari/database/dbstate.h"
#include "kessari/interp/builtins.h"
#include "kessari/style/fndef.h"
#include "kessari/style/stylestate.h"

namespace kessari {

static void runbuiltin(int32_t n) {
  if (n < 0 || n >= numbuiltins) confusionstop("Unknown built-in function");
  interp().executioncount[n]++;
  executebuiltin(n);
}

// The store of bodies does not move while a body runs (functions are
// compiled before any runs), so it is fetched once.
static void runbody(int32_t wizptr) {
  const int32_t* items = style().wizfunctions;
  const int32_t end = bodyend();
  for (; items[wizptr] != end; wizptr++) {
    if (items[wizptr] != quotemarker) {
      zexecutefn(items[wizptr]);
    } else {
      wizptr++;
      zpushlitstk(items[wizptr], litkind_fn);
    }
  }
}

static void pushfield(int32_t exfnloc) {
  int32_t slot = aux().citeptr * style().numfields + pool().hashvalue[exfnloc];
  zcheckfieldoverflow(slot);
  if (db().fieldinfo[slot] == missingfield)
    zpushlitstk(pool().hashstr[exfnloc], litkind_missing);
  else
    zpushlitstk(db().fieldinfo[slot], litkind_str);
}

// The slot's text ends at its 127 marker, which a slot always holds within
// its width. It goes straight into the pool as a new temporary. Kept out of
// runlocation, which every item of every body passes through: inlined, its
// registers made each call of runlocation dearer (bench/NOTES.md has the
// figure).
[[gnu::noinline]] static void pushstrentryvar(int32_t exfnloc) {
  const dbstate& d = db();
  const uint8_t* slot =
      d.entrystrs + (static_cast<size_t>(aux().citeptr) * style().numentstrs + pool().hashvalue[exfnloc]) * d.entstrslot();
  const void* mark = std::memchr(slot, entstrend, static_cast<size_t>(d.entstrsize));
  const int32_t n = mark ? static_cast<int32_t>(static_cast<const uint8_t*>(mark) - slot) : d.entstrsize;
  zpushlitstk(makestringof(slot, n), litkind_str);
}

static void pushstrglobalvar(int32_t k) {
  if (interp().glbstrptr[k] > 0) {
    zpushlitstk(interp().glbstrptr[k], litkind_str);
    return;
  }
  const uint8_t* row = interp().globalstrs + static_cast<size_t>(k) * (interp().globstrsize + 1);
  zpushlitstk(makestringof(row, interp().glbstrend[k]), litkind_str);
}

static void runlocation(int32_t exfnloc) {
  const poolstate& p = pool();
  switch (p.fnclass[exfnloc]) {
    case fclass_builtin:
      runbuiltin(p.hashvalue[exfnloc]);
      break;
    case fclass_wizard:
      runbody(p.hashvalue[exfnloc]);
      break;
    case fclass_intliteral:
    case fclass_intglobalvar:
      zpushlitstk(p.hashvalue[exfnloc], litkind_int);
      break;
    case fclass_strliteral:
      zpushlitstk(p.hashstr[exfnloc], litkind_str);
      break;
    case fclass_field:
      if (!interp().messwithentries)
        bstcantmesswithentriesprint();
      else
        pushfield(exfnloc);
      break;
    case fclass_intentryvar:
      if (!interp().messwithentries)
        bstcantmesswithentriesprint();
      else
        zpushlitstk(db().entryints[aux().citeptr * style().numentints + p.hashvalue[exfnloc]], litkind_int);
      break;
    case fclass_strentryvar:
      if (!interp().messwithentries)
        bstcantmesswithentriesprint();
      else
        pushstrentryvar(exfnloc);
      break;
    case fclass_strglobalvar:
      pushstrglobalvar(p.hashvalue[exfnloc]);
      break;
    default:
      confusionstop("Unknown function class");
  }
}

void zexecutefn(int32_t exfnloc) {
  interpstate& in = interp();
  if (in.fndepth == in.maxfndepth) overflowstop("function-call depth ", in.maxfndepth);
  in.fndepth++;
  runlocation(exfnloc);
  in.fndepth--;
}

void initcommandexecution() {
  interp().litstkptr = 0;
  interp().fndepth = 0;
  interp().cmdstrptr = pool().strptr;
}

void checkcommandexecution() {
  if (interp().litstkptr != 0) {
    printformat("%s%ld%s\n", "ptr=", static_cast<long>(interp().litstkptr), ", stack=");
    popwholestack();
    printtext("---the literal stack isn't empty");
    bstexwarnprint();
  }
  if (interp().cmdstrptr != pool().strptr) confusionstop("Nonempty empty string stack");
}

}  // namespace kessari
