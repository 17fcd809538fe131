// Running a hash location by its function class: built-ins are counted and
// dispatched, wizard-defined bodies are walked item by item in their running
// form (fndef.h), literals and variables are pushed. Also the start and the
// end-of-run check of a command.
#include "kessari/interp/execute.h"

#include <cstring>

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/database/bibentries.h"
#include "kessari/database/dbstate.h"
#include "kessari/interp/builtins.h"
#include "kessari/interp/textfns.h"
#include "kessari/style/fndef.h"
#include "kessari/style/stylestate.h"

namespace kessari {


// The slot's text ends at its 127 marker, which a slot always holds within
// its width. It goes straight into the pool as a new temporary. Kept out of
// the item loop, which every item of every body passes through: inlined, its
// registers made each item dearer (bench/NOTES.md has the figure).
[[gnu::noinline]] static void pushstrentryvar(int32_t var) {
  const size_t s = entstrnum(var, aux().citeptr, aux().numcites);
  zpushlitstk(makestringof(db().entstrtext(s), db().entstrlength(s)), litkind_str);
}

// The field's string, or 0 when the entry has none. A field is read after
// READ, so its string is never one of the running command's temporaries.
static int32_t fieldstring(int32_t field) {
  int32_t slot = aux().citeptr * style().numfields + field;
  zcheckfieldoverflow(slot);
  return db().fieldinfo[slot];
}

static void pushstrglobalvar(int32_t k) {
  if (interp().glbstrptr[k] > 0) {
    zpushlitstk(interp().glbstrptr[k], litkind_str);
    return;
  }
  const uint8_t* row = interp().globalstrs + static_cast<size_t>(k) * (interp().globstrsize + 1);
  zpushlitstk(makestringof(row, interp().glbstrend[k]), litkind_str);
}

// "s empty$" and "s "x" =" on a string global s run as one item each (made
// in fndef.cpp): the push would copy s into the pool as a temporary that the
// built-in pops at once, so the built-in reads s where it is instead. All
// else the copy does stays: its room check (a pool that grows logs it at the
// same point) and its string-table check. On all40k-numbered the two are
// about one item in twenty (bench/NOTES.md has the figure).
struct globaltext {
  const uint8_t* bytes;
  int32_t n;
};

static globaltext pushedglobal(int32_t k) {
  const interpstate& in = interp();
  const poolstate& p = pool();
  if (in.glbstrptr[k] > 0) {
    const int32_t s = in.glbstrptr[k];
    return {p.strpool + p.strstart[s], length(s)};
  }
  roomforcopy(in.glbstrend[k]);
  return {in.globalstrs + static_cast<size_t>(k) * (in.globstrsize + 1), in.glbstrend[k]};
}

static bool sametext(globaltext t, int32_t s) {
  return t.n == length(s) && std::memcmp(t.bytes, pool().strpool + pool().strstart[s], static_cast<size_t>(t.n)) == 0;
}

static void pushfield(int32_t field, int32_t name) {
  const int32_t s = fieldstring(field);
  if (s == missingfield)
    zpushlitstk(name, litkind_missing);
  else
    zpushlitstk(s, litkind_str);
}

static bool isblank(int32_t s) { return allwhite(pool().strpool + pool().strstart[s], length(s)); }

// "duplicate$ empty$" and "duplicate$ missing$" read the top where it is
// instead of copying it for the test to pop at once. A temporary's copy
// would be made in the pool, so its room check and string-table check are
// still made (a pool that grows logs it at the same point). Only a string or
// a missing field on top, below the stack's end, is taken this way; all else
// (and missing$ outside an entry's run) runs item by item.
static bool duptestable() {
  const interpstate& in = interp();
  if (in.litstkptr == 0 || in.litstkptr >= in.litstksize) return false;
  const uint8_t kind = in.litstktype[in.litstkptr - 1];
  return kind == litkind_str || kind == litkind_missing;
}

// The top's kind; a temporary string's copy is accounted for as above.
static uint8_t dupforatest() {
  const interpstate& in = interp();
  const int32_t top = in.litstack[in.litstkptr - 1];
  const uint8_t kind = in.litstktype[in.litstkptr - 1];
  if (kind == litkind_str && istemporary(top)) roomforcopy(length(top));
  return kind;
}

// The value an integer push of kind OP (intglobal or pushint) and operand A
// would push.
static int32_t intoperand(runop op, int32_t a) { return op == runop::intglobal ? pool().hashvalue[a] : a; }

// X OP Y for the integer built-in OP: a sum or difference wraps around, a
// comparison gives 1 or 0, as the built-ins do.
static int32_t intresult(int32_t op, int32_t x, int32_t y) {
  switch (op) {
    case bi_plus: return static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(y));
    case bi_minus: return static_cast<int32_t>(static_cast<uint32_t>(x) - static_cast<uint32_t>(y));
    case bi_equals: return x == y ? 1 : 0;
    case bi_greaterthan: return x > y ? 1 : 0;
    default: return x < y ? 1 : 0;
  }
}

// "s i n substring$" on a string global held in its row: the cut is taken
// from the row and only its bytes are copied into the pool, where the copy
// of the whole global was made and then cut down. The copy's checks are
// made first (pushedglobal), and the result is the string the copy and
// substring$ would give: the whole copy, the empty string, or the cut, at
// the same place and with the same number.
static void pushglobalsubstring(int32_t k, int32_t i, int32_t n) {
  const globaltext g = pushedglobal(k);
  const byterange r = substringrange(g.bytes, g.n, i, n);
  if (r.from == 0 && r.to == g.n)
    zpushlitstk(makestringof(g.bytes, g.n), litkind_str);
  else if (r.from == r.to)
    zpushlitstk(pool().snull, litkind_str);
  else
    zpushlitstk(makestringof(g.bytes + r.from, r.to - r.from), litkind_str);
}

// "X "text" *" and "X s *" (s a string global) with X a temporary on top:
// the pushed string's bytes would go right after X's (a literal's copied
// there by *, a global's copy made there by its push), and * would then join
// the two into one string with X's number; so the bytes are appended to X
// where it lies and X stays on top. The room check and, for a global's copy,
// the string-table check are made as the copy would make them. True when X
// is such a temporary (a literal needs X not empty, as * then gives the
// literal itself) and the push would not grow the stack; else the items run
// one by one.
static bool appendabletop(bool literal) {
  const interpstate& in = interp();
  if (in.litstkptr == 0 || in.litstkptr >= in.litstksize) return false;
  const int32_t top = in.litstack[in.litstkptr - 1];
  return in.litstktype[in.litstkptr - 1] == litkind_str && istemporary(top) && top == pool().strptr - 1 &&
         (!literal || length(top) > 0);
}

static void appendtotop(const uint8_t* bytes, int32_t n) {
  poolstate& p = pool();
  std::memcpy(p.strpool + p.poolptr, bytes, static_cast<size_t>(n));
  p.poolptr += n;
  p.strstart[p.strptr] = p.poolptr;
}

static void appendliteral(int32_t s) {
  pool().poolptr = pool().strstart[pool().strptr];
  strroom(length(s));
  appendtotop(pool().strpool + pool().strstart[s], length(s));
}

static void appendglobal(int32_t k) {
  const interpstate& in = interp();
  roomforcopy(in.glbstrend[k]);
  appendtotop(in.globalstrs + static_cast<size_t>(k) * (in.globstrsize + 1), in.glbstrend[k]);
}

// Entry data is only there while ITERATE or REVERSE runs.
static bool entrydatahere() {
  if (interp().messwithentries) return true;
  bstcantmesswithentriesprint();
  return false;
}

// A body entered at the greatest depth: its quoted functions are pushed, and
// the first other item stops the run, as running it would pass the depth.
[[gnu::noinline]] static void runbodyatlimit(const runitem* it) {
  for (; it->op == runop::pushfn || it->op == runop::quotedif || it->op == runop::quotedgets || it->op == runop::quotedwhile;
       it += 2)
    zpushlitstk(it->a, litkind_fn);
  if (it->op != runop::end) overflowstop("function-call depth ", interp().maxfndepth);
}

// Every item of a body is one nested run (a literal's push too, a quoted
// function's not), so all of them run one deeper than the body: the depth is
// raised and checked once for the body instead of once per item. False when
// the body is entered at the greatest depth, and so stops at its first item
// other than a quoted function.
static inline bool enterbody(const runitem* body) {
  interpstate& in = interp();
  if (in.fndepth == in.maxfndepth) {
    runbodyatlimit(body);
    return false;
  }
  in.fndepth++;
  return true;
}

// A body run as an if$'s branch in its body's last place is one level deeper
// than the if$, and its items one level deeper again: both levels are
// checked and raised at once where neither is the last, which is nearly
// always. False as enterbody gives it.
static inline bool entercall(const runitem* body) {
  interpstate& in = interp();
  if (in.fndepth + 1 < in.maxfndepth) {
    in.fndepth += 2;
    return true;
  }
  if (in.fndepth == in.maxfndepth) overflowstop("function-call depth ", in.maxfndepth);
  in.fndepth++;
  return enterbody(body);
}

static const runitem* bodyof(int32_t loc) { return style().runitems.data() + pool().hashvalue[loc]; }

// The body a call's item names: its start is carried in the item (fndef.h),
// which spares the call a read of the hash table (on all40k-numbered a
// call's most waited-for read in the loop).
static const runitem* bodyat(const runitem& call) { return style().runitems.data() + call.b; }

// "'then 'else if$" run as one item: the two pushes and if$'s pops of them
// cancel out, so only the condition is popped, and the branch's running form
// (the pushes' pair items) runs straight away, as if$ would run it. The if$
// is counted as run. Near the literal stack's end the pushes would grow it
// (which the log reports), so there the items run one by one.
// The branch chosen, or null when the condition is of the wrong kind.
static const runitem* quotedifbranch(const runitem* item) {
  interp().executioncount[bi_if]++;
  int32_t cond = 0;
  uint8_t kind;
  popoperand(cond, kind);
  if (!haskind(cond, kind, litkind_int)) return nullptr;
  return cond > 0 ? item + 1 : item + 3;
}

static void runalone(const runitem& item);
static void runitems(const runitem* it, int32_t depth);

// A branch of a fused if$ that is not its body's tail: one level deeper than
// the if$. A built-in (skip$ and pop$ are a third of all branches) and a
// body are run here at once; any other item goes through a loop of its own,
// which costs a frame and its set-up each time.
static void runnested(const runitem& fn) {
  interpstate& in = interp();
  if (in.fndepth == in.maxfndepth) overflowstop("function-call depth ", in.maxfndepth);
  in.fndepth++;
  if (fn.op == runop::builtin) {
    in.executioncount[fn.a]++;
    executebuiltin(fn.a);
  } else if (fn.op == runop::wizard) {
    const runitem* body = bodyat(fn);
    if (enterbody(body)) runitems(body, in.fndepth - 1);
  } else {
    runalone(fn);
  }
  in.fndepth--;
}

// "'test 'body while$" run as one item: the two pushes and while$'s pops of
// them cancel out, and TEST and BODY (the pushes' pair items) are run as
// while$ runs them, each one level deeper, without the look-up of their
// class on every turn. The while$ is counted as run by the caller.
static void runwhile(const runitem& test, const runitem& body) {
  for (;;) {
    runnested(test);
    int32_t value = 0;
    uint8_t kind;
    popoperand(value, kind);
    if (!haskind(value, kind, litkind_int) || value <= 0) return;
    runnested(body);
  }
}

// Runs BRANCH, chosen by a fused if$ whose items end just before NEXT, and
// gives the item the walk goes on at: NEXT, or, when the if$ was its body's
// last item and BRANCH a body, that body (walked in the same loop, at the
// depth a nested run would give it); null when that body is entered at the
// greatest depth, which ends the walk with the depth set back to DEPTH.
[[gnu::always_inline]] static inline const runitem* runbranch(const runitem* branch, const runitem* next, int32_t depth) {
  if (next->op != runop::end || branch->op != runop::wizard) {
    runnested(*branch);
    return next;
  }
  const runitem* body = bodyat(*branch);
  if (entercall(body)) return body;
  interp().fndepth = depth;
  return nullptr;
}

// The integer VALUE made or read in the loop (a fused test's result, an
// integer variable), whose items end just before NEXT, an "'then 'else if$":
// the value's push and if$'s pop of it cancel out and the branch is run at
// once, unless one of the three pushes would be the one that grows the
// stack (then the value is pushed and the if$ runs as it is). Gives the item
// to go on at, as runbranch does. Forced inline, as testresult below: a test
// fed to if$ is one item in six, and the call, with its frame, was 2 % of the
// instructions on all40k-numbered.
[[gnu::always_inline]] static inline const runitem* testedbyif(int32_t value, const runitem* next, int32_t depth) {
  interpstate& in = interp();
  if (in.litstkptr + 2 >= in.litstksize) {
    zpushlitstk(value, litkind_int);
    return next;
  }
  in.executioncount[bi_if]++;
  return runbranch(value > 0 ? next + 1 : next + 3, next + 5, depth);
}

// VALUE as above, with any item at NEXT: most values are not tested at once,
// and those are pushed here, without a call. It is forced inline: the item
// loop, with a jump of its own for every kind, is past the size at which GCC
// inlines it by itself, and the call cost 1.5 % of the instructions.
[[gnu::always_inline]] static inline const runitem* testresult(int32_t value, const runitem* next, int32_t depth) {
  if (next->op == runop::quotedif) return testedbyif(value, next, depth);
  zpushlitstk(value, litkind_int);
  return next;
}

// Walks the items from IT to their body's end, each taken from its running
// form (fndef.h) with one load and one jump, and then sets the depth back
// to DEPTH. A function run by the last item of a body (its tail) is walked
// in the same loop instead of in a nested one, at the depth it would have
// there; when it ends, so do all the bodies it was the tail of. The store of
// bodies does not move while a body runs (functions are compiled before any
// runs), so pointers into it stay good.
//
// Each kind of item has a label of its own, and the jump to it is taken
// through a table of label addresses where the compiler has them (GNU C++
// and clang): the compiler then copies the jump to the end of every kind's
// code, so that each kind's jump to the next item is guessed from its own
// history; with one shared jump (a switch) the processor guesses worst at
// the one place every item passes. Elsewhere a switch makes the same jumps.
// On all40k-numbered this is 5.8 % fewer instructions (with testresult
// inline) and about 2 % less time (bench/NOTES.md has the figures); the
// build lets the compiler copy a jump of that size (kessari/CMakeLists.txt).
static void runitems(const runitem* it, int32_t depth) {
  interpstate& in = interp();
#if defined(__GNUC__)
#define KESSARI_RUNOP_LABEL(kind) &&kind,
  static void* const kinds[] = {KESSARI_RUNOPS(KESSARI_RUNOP_LABEL)};
#undef KESSARI_RUNOP_LABEL
#endif
  for (;;) {
    const runitem* item = it++;
#if defined(__GNUC__)
    goto* kinds[static_cast<uint8_t>(item->op)];
#else
    switch (item->op) {
#define KESSARI_RUNOP_CASE(kind) \
  case runop::kind:              \
    goto kind;
      KESSARI_RUNOPS(KESSARI_RUNOP_CASE)
#undef KESSARI_RUNOP_CASE
    }
#endif
  builtin:
    in.executioncount[item->a]++;
    executebuiltin(item->a);
    continue;
  end:
    in.fndepth = depth;
    return;
  quotedif:
    if (in.litstkptr + 1 < in.litstksize) {
      const runitem* branch = quotedifbranch(item);
      it = branch ? runbranch(branch, item + 5, depth) : item + 5;
      if (!it) return;
      continue;
    }
    goto pushfn;
  quotedwhile:
    // As for quotedif, near the stack's end the items run one by one.
    if (in.litstkptr + 1 < in.litstksize) {
      in.executioncount[bi_while]++;
      runwhile(item[1], item[3]);
      it = item + 5;
      continue;
    }
    goto pushfn;
  quotedgets:
    // "'v :=" (a third of all quoted functions): the push of v and :='s
    // pop of it cancel out, so only the value is popped. When that push
    // would grow the literal stack (which the log reports), the two run
    // one by one.
    if (in.litstkptr < in.litstksize) {
      in.executioncount[bi_gets]++;
      assignquoted(item->a);
      it = item + 3;
      continue;
    }
  pushfn:
    zpushlitstk(item->a, litkind_fn);
    ++it;
    continue;
  wizard: {
    const runitem* body = bodyat(*item);
    if (it->op != runop::end) {
      if (enterbody(body)) runitems(body, in.fndepth - 1);
      continue;
    }
    it = body;
    if (enterbody(it)) continue;
    in.fndepth = depth;
    return;
  }
  pushint:
    zpushlitstk(item->a, litkind_int);
    continue;
  pushstr:
    zpushlitstk(item->a, litkind_str);
    continue;
  intglobal:
    it = testresult(pool().hashvalue[item->a], it, depth);
    if (!it) return;
    continue;
  globempty: {
    const globaltext g = pushedglobal(item->a);
    const bool white = allwhite(g.bytes, g.n);
    in.executioncount[bi_empty]++;
    it = testresult(white, item + 2, depth);
    if (!it) return;
    continue;
  }
  globeqstr:
    // The literal's push must not be the one that grows the stack.
    if (in.litstkptr + 1 < in.litstksize) {
      const bool same = sametext(pushedglobal(item->a), item[1].a);
      in.executioncount[bi_equals]++;
      it = testresult(same, item + 3, depth);
      if (!it) return;
      continue;
    }
    pushstrglobalvar(item->a);
    continue;
  globsubstr:
    // Only a global held in its row is copied by its push; the cut's
    // operands must not be the pushes that grow the stack.
    if (in.glbstrptr[item->a] == 0 && in.litstkptr + 2 < in.litstksize) {
      in.executioncount[bi_substring]++;
      pushglobalsubstring(item->a, intoperand(item[1].op, item[1].a), intoperand(item[2].op, item[2].a));
      it = item + 4;
      continue;
    }
  strglobal:
    pushstrglobalvar(item->a);
    continue;
  streq:
    // "type$ "book" =": the literal's push and ='s pop of it cancel out;
    // the string below is popped and compared with the literal. Only a
    // string there, below the stack's end, is taken this way.
    if (in.litstkptr > 0 && in.litstktype[in.litstkptr - 1] == litkind_str && in.litstkptr < in.litstksize) {
      int32_t s = 0;
      uint8_t kind;
      popoperand(s, kind);
      in.executioncount[bi_equals]++;
      it = testresult(zstreqstr(s, item->a), item + 2, depth);
      if (!it) return;
      continue;
    }
    zpushlitstk(item->a, litkind_str);
    continue;
  strappend:
    if (appendabletop(true)) {
      in.executioncount[bi_concatenate]++;
      appendliteral(item->a);
      ++it;
      continue;
    }
    zpushlitstk(item->a, litkind_str);
    continue;
  globappend:
    // A global held as a permanent string is not copied by its push.
    if (in.glbstrptr[item->a] == 0 && appendabletop(false)) {
      in.executioncount[bi_concatenate]++;
      appendglobal(item->a);
      ++it;
      continue;
    }
    pushstrglobalvar(item->a);
    continue;
  intpair:
    // Both operands are integers, so the two pushes and the operation's
    // pops cancel out and it cannot fail; a comparison's result may feed
    // an if$ at once. Where the second push would grow the stack, the
    // items run one by one.
    if (in.litstkptr + 1 < in.litstksize) {
      const int32_t op = item[2].a;
      const int32_t r = intresult(op, intoperand(static_cast<runop>(item->b), item->a), intoperand(item[1].op, item[1].a));
      in.executioncount[op]++;
      it = testresult(r, item + 3, depth);
      if (!it) return;
      continue;
    }
    zpushlitstk(intoperand(static_cast<runop>(item->b), item->a), litkind_int);
    continue;
  inttop:
    // "#1 >" on an integer on top: the literal's push and the
    // operation's pops of it cancel out; the top is popped and taken
    // with the literal. Only an integer there, below the stack's end,
    // is taken this way.
    if (in.litstkptr > 0 && in.litstktype[in.litstkptr - 1] == litkind_int && in.litstkptr < in.litstksize) {
      const int32_t op = item[1].a;
      const int32_t x = in.litstack[--in.litstkptr];
      in.executioncount[op]++;
      it = testresult(intresult(op, x, item->a), item + 2, depth);
      if (!it) return;
      continue;
    }
    zpushlitstk(item->a, litkind_int);
    continue;
  fieldempty:
  fieldmissing:
    // A field tested at once: its push and the test's pop cancel out.
    // Outside an entry's run, or where the push would grow the stack,
    // the two run one by one.
    if (in.messwithentries && in.litstkptr < in.litstksize) {
      const int32_t s = fieldstring(item->a);
      const bool empty = item->op == runop::fieldempty;
      in.executioncount[empty ? bi_empty : bi_missing]++;
      it = testresult(s == missingfield || (empty && isblank(s)), item + 2, depth);
      if (!it) return;
      continue;
    }
  field:
    if (entrydatahere()) pushfield(item->a, item->b);
    continue;
  dupempty:
  dupmissing:
    if (duptestable() && (item->op == runop::dupempty || in.messwithentries)) {
      const uint8_t kind = dupforatest();
      const bool empty = item->op == runop::dupempty;
      in.executioncount[bi_duplicate]++;
      in.executioncount[empty ? bi_empty : bi_missing]++;
      const bool blank = kind == litkind_missing || (empty && isblank(in.litstack[in.litstkptr - 1]));
      it = testresult(blank, item + 2, depth);
      if (!it) return;
      continue;
    }
    in.executioncount[bi_duplicate]++;
    executebuiltin(bi_duplicate);
    continue;
  intentry:
    if (!entrydatahere()) continue;
    it = testresult(db().entryints[aux().citeptr * style().numentints + item->a], it, depth);
    if (!it) return;
    continue;
  strentry:
    if (entrydatahere()) pushstrentryvar(item->a);
    continue;
  badbuiltin:
    confusionstop("Unknown built-in function");
  badclass:
    confusionstop("Unknown function class");
  }
}

// One item run on its own, its depth counted already: walked as the only
// item of a body (the tail of it), so one loop holds every kind of item.
static void runalone(const runitem& item) {
  const runitem alone[] = {item, runitem{}};
  runitems(alone, interp().fndepth);
}

void zexecutefn(int32_t exfnloc) {
  interpstate& in = interp();
  if (in.fndepth == in.maxfndepth) overflowstop("function-call depth ", in.maxfndepth);
  in.fndepth++;
  const poolstate& p = pool();
  const uint8_t c = p.fnclass[exfnloc];
  if (c == fclass_wizard) {
    const runitem* body = bodyof(exfnloc);
    if (enterbody(body)) runitems(body, in.fndepth - 1);
  } else if (c == fclass_builtin && p.hashvalue[exfnloc] >= 0 && p.hashvalue[exfnloc] < numbuiltins) {
    in.executioncount[p.hashvalue[exfnloc]]++;
    executebuiltin(p.hashvalue[exfnloc]);
  } else {
    runalone(runitemof(exfnloc));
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
