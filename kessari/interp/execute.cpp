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

static void pushfield(int32_t field, int32_t name) {
  int32_t slot = aux().citeptr * style().numfields + field;
  zcheckfieldoverflow(slot);
  if (db().fieldinfo[slot] == missingfield)
    zpushlitstk(name, litkind_missing);
  else
    zpushlitstk(db().fieldinfo[slot], litkind_str);
}

// The slot's text ends at its 127 marker, which a slot always holds within
// its width. It goes straight into the pool as a new temporary. Kept out of
// the item loop, which every item of every body passes through: inlined, its
// registers made each item dearer (bench/NOTES.md has the figure).
[[gnu::noinline]] static void pushstrentryvar(int32_t var) {
  const dbstate& d = db();
  const uint8_t* slot =
      d.entrystrs + (static_cast<size_t>(aux().citeptr) * style().numentstrs + var) * d.entstrslot();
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

static void runbody(int32_t start);

// Runs one item other than runop::end and runop::pushfn, with the function-call
// depth already counted for it.
[[gnu::always_inline]] static inline void runitemop(const runitem& it) {
  switch (it.op) {
    case runop::builtin:
      interp().executioncount[it.a]++;
      executebuiltin(it.a);
      break;
    case runop::wizard:
      runbody(pool().hashvalue[it.a]);
      break;
    case runop::pushint:
      zpushlitstk(it.a, litkind_int);
      break;
    case runop::pushstr:
      zpushlitstk(it.a, litkind_str);
      break;
    case runop::intglobal:
      zpushlitstk(pool().hashvalue[it.a], litkind_int);
      break;
    case runop::strglobal:
      pushstrglobalvar(it.a);
      break;
    case runop::field:
      if (!interp().messwithentries)
        bstcantmesswithentriesprint();
      else
        pushfield(it.a, it.b);
      break;
    case runop::intentry:
      if (!interp().messwithentries)
        bstcantmesswithentriesprint();
      else
        zpushlitstk(db().entryints[aux().citeptr * style().numentints + it.a], litkind_int);
      break;
    case runop::strentry:
      if (!interp().messwithentries)
        bstcantmesswithentriesprint();
      else
        pushstrentryvar(it.a);
      break;
    case runop::badbuiltin:
      confusionstop("Unknown built-in function");
    default:
      confusionstop("Unknown function class");
  }
}

// A body entered at the greatest depth: its quoted functions are pushed, and
// the first other item stops the run, as running it would pass the depth.
static void runbodyatlimit(const runitem* it) {
  for (; it->op == runop::pushfn || it->op == runop::quotedif; it += 2) zpushlitstk(it->a, litkind_fn);
  if (it->op != runop::end) overflowstop("function-call depth ", interp().maxfndepth);
}

// "'then 'else if$" run as one item: the two pushes and if$'s pops of them
// cancel out, so only the condition is popped and the branch's running form
// (the pushes' pair items) runs straight away, as if$ would run it. The if$
// is counted as run. Near the literal stack's end the pushes would grow it
// (which the log reports), so there the items run one by one.
static void runquotedif(const runitem* it) {
  interpstate& in = interp();
  in.executioncount[bi_if]++;
  int32_t cond = 0;
  uint8_t kind;
  popoperand(cond, kind);
  if (!haskind(cond, kind, litkind_int)) return;
  if (in.fndepth == in.maxfndepth) overflowstop("function-call depth ", in.maxfndepth);
  in.fndepth++;
  runitemop(cond > 0 ? it[1] : it[3]);
  in.fndepth--;
}

// Every item of a body is one nested run (a literal's push too, a quoted
// function's not), so all of them run one deeper than the body; the depth is
// checked once for the body instead of once per item, and each item is taken
// from its running form (fndef.h) with one load and one dispatch. The store of
// bodies does not move while a body runs (functions are compiled before any
// runs), so a pointer into it stays good.
static void runbody(int32_t start) {
  interpstate& in = interp();
  const runitem* it = style().runitems.data() + start;
  const int32_t depth = in.fndepth;
  if (depth == in.maxfndepth) {
    runbodyatlimit(it);
    return;
  }
  in.fndepth = depth + 1;
  for (;; ++it) {
    switch (it->op) {
      case runop::end:
        in.fndepth = depth;
        return;
      case runop::quotedif:
        if (in.litstkptr + 1 < in.litstksize) {
          runquotedif(it);
          it += 4;
          break;
        }
        [[fallthrough]];
      case runop::pushfn:
        zpushlitstk(it->a, litkind_fn);
        ++it;
        break;
      default:
        runitemop(*it);
        break;
    }
  }
}

void zexecutefn(int32_t exfnloc) {
  interpstate& in = interp();
  if (in.fndepth == in.maxfndepth) overflowstop("function-call depth ", in.maxfndepth);
  in.fndepth++;
  const poolstate& p = pool();
  const uint8_t c = p.fnclass[exfnloc];
  if (c == fclass_wizard) {
    runbody(p.hashvalue[exfnloc]);
  } else if (c == fclass_builtin && p.hashvalue[exfnloc] >= 0 && p.hashvalue[exfnloc] < numbuiltins) {
    in.executioncount[p.hashvalue[exfnloc]]++;
    executebuiltin(p.hashvalue[exfnloc]);
  } else {
    runitemop(runitemof(exfnloc));
  }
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
