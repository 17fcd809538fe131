// The FUNCTION body compiler: one pass over the tokens of a body, each turned
// into a hash location, collected per nesting level and copied into
// `wizfunctions` once the level's closing brace is reached, where each item
// also gets its running form (`runitems`).
#include "kessari/style/fndef.h"

#include <vector>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/core/settings.h"
#include "kessari/core/tables.h"
#include "kessari/interp/builtins.h"
#include "kessari/style/bstcommands.h"
#include "kessari/style/bststeps.h"
#include "kessari/style/stylestate.h"

namespace kessari {

// One body may hold more items than the capacity's starting value unless
// KESSARI_SINGLE_FN fixed it; the items themselves live in a vector.
static void growsinglefn() {
  int32_t newcap = 0;
  if (!growncapacity(style().singlefnspace, &newcap)) overflowstop("single function space ", style().singlefnspace);
  logreallocated("singl_function", 4, newcap, style().singlefnspace);
  style().singlefnspace = newcap;
}

namespace {

// The items of one body being compiled.
struct singlefn {
  std::vector<int32_t> items;
  singlefn() { items.reserve(static_cast<size_t>(style().singlefnspace) + 1); }
  void store(int32_t item) {
    if (static_cast<int32_t>(items.size()) == style().singlefnspace) growsinglefn();
    items.push_back(item);
  }
};

}  // namespace

// The line frame, one error, and the rest of the token skipped; compiling
// goes on with the next token.
static void skiptokenprint() {
  printtext("-");
  bstlnnumprint();
  markerror();
  zscan2white('}', '%');
}

static void skptokenunknownfunctionprint() {
  printatoken();
  printtext(" is an unknown function");
  skiptokenprint();
}

static void printrecursionillegal() {
  printtext("Curse you, wizard, before you recurse me:");
  printanewline();
  printtext("function ");
  printatoken();
  printtext(" is illegal in its own definition");
  printanewline();
  skiptokenprint();
}

// A literal must be followed by white space, the end of the line, "}" or "%".
static bool skipillegalstuffaftertokenprint() {
  if (buf().bufptr2 >= buf().last) return true;
  const uint8_t c = buf().buffer[buf().bufptr2];
  if (iswhite(c) || c == '}' || c == '%') return true;
  printtext("\"");
  printscanchar();
  printtext("\" can't follow a literal");
  skiptokenprint();
  return false;
}

static void integerliteral(singlefn& fn) {
  ++buf().bufptr2;
  if (!scaninteger()) {
    printtext("Illegal integer in integer literal");
    skiptokenprint();
    return;
  }
  style().literalloc = zstrlookup(buf().buffer, buf().bufptr1, buf().bufptr2 - buf().bufptr1, hclass_integer, true);
  if (!pool().hashfound) {
    pool().fnclass[style().literalloc] = fclass_intliteral;
    pool().hashvalue[style().literalloc] = buf().tokenvalue;
  }
  if (skipillegalstuffaftertokenprint()) fn.store(style().literalloc);
}

static void stringliteral(singlefn& fn) {
  ++buf().bufptr2;
  if (!zscan1('"')) {
    printtext("No `");
    printtext("\"");
    printtext("' to end string literal");
    skiptokenprint();
    return;
  }
  style().literalloc = zstrlookup(buf().buffer, buf().bufptr1, buf().bufptr2 - buf().bufptr1, hclass_text, true);
  pool().fnclass[style().literalloc] = fclass_strliteral;
  ++buf().bufptr2;
  if (skipillegalstuffaftertokenprint()) fn.store(style().literalloc);
}

// A function name up to white space, "}" or "%": its location, or 0 when it
// is unknown or names the function being defined (both reported).
static int32_t functiontoken() {
  zscan2white('}', '%');
  const int32_t len = buf().bufptr2 - buf().bufptr1;
  zlowercase(buf().buffer, buf().bufptr1, len);
  const int32_t loc = zstrlookup(buf().buffer, buf().bufptr1, len, hclass_stylefn, false);
  if (!pool().hashfound) {
    skptokenunknownfunctionprint();
    return 0;
  }
  if (loc == style().wizloc) {
    printrecursionillegal();
    return 0;
  }
  return loc;
}

static void implicitfunction(singlefn& fn) {
  buf().exbuf[0] = '\'';
  int32_t end = 0;
  zzinttoASCII(style().implfnnum, buf().exbuf, 1, &end);
  const int32_t impl = zstrlookup(buf().exbuf, 0, end, hclass_stylefn, true);
  if (pool().hashfound) confusionstop("Already encountered implicit function");
  ++style().implfnnum;
  pool().fnclass[impl] = fclass_wizard;
  fn.store(quotemarker);
  fn.store(impl);
  ++buf().bufptr2;
  zscanfndef(impl);
}

static void readtoken(singlefn& fn) {
  switch (buf().buffer[buf().bufptr2]) {
    case '#':
      integerliteral(fn);
      break;
    case '"':
      stringliteral(fn);
      break;
    case '\'': {
      ++buf().bufptr2;
      if (const int32_t loc = functiontoken()) {
        fn.store(quotemarker);
        fn.store(loc);
      }
      break;
    }
    case '{':
      implicitfunction(fn);
      break;
    default:
      if (const int32_t loc = functiontoken()) fn.store(loc);
      break;
  }
}

runitem runitemof(int32_t loc) {
  const poolstate& p = pool();
  const int32_t v = p.hashvalue[loc];
  switch (p.fnclass[loc]) {
    case fclass_builtin:
      return {v >= 0 && v < numbuiltins ? runop::builtin : runop::badbuiltin, v, 0};
    case fclass_wizard: return {runop::wizard, loc, v};
    case fclass_intliteral: return {runop::pushint, v, 0};
    case fclass_strliteral: return {runop::pushstr, p.hashstr[loc], 0};
    case fclass_field: return {runop::field, v, p.hashstr[loc]};
    case fclass_intentryvar: return {runop::intentry, v, 0};
    case fclass_strentryvar: return {runop::strentry, v, 0};
    case fclass_intglobalvar: return {runop::intglobal, loc, 0};
    case fclass_strglobalvar: return {runop::strglobal, v, 0};
    default: return {runop::badclass, loc, 0};
  }
}

// "'then 'else if$" and "'test 'body while$" (the quoted functions' second
// items are the pushes' pairs, so the built-in is four items on).
static bool isquotedpair(const std::vector<runitem>& run, int32_t i, builtinnumber n) {
  return run[i].op == runop::pushfn && run[i + 2].op == runop::pushfn && run[i + 4].op == runop::builtin &&
         run[i + 4].a == n;
}

static bool isintpush(runop op) { return op == runop::intglobal || op == runop::pushint; }

// A string global measured or compared at once ("s empty$", "s "x" ="): its
// push would copy it into the pool only for the copy to be popped straight
// away, so the pair or triple runs as one item (see execute.cpp). So is one
// cut at once ("s #1 #1 substring$"), which copies only the cut, and one
// appended at once ("s *"). Returning runop::strglobal changes nothing but
// the speed.
static runop fusedglobal(const std::vector<runitem>& run, int32_t i) {
  const runitem& next = run[i + 1];
  if (next.op == runop::builtin && next.a == bi_empty) return runop::globempty;
  if (next.op == runop::pushstr && run[i + 2].op == runop::builtin && run[i + 2].a == bi_equals) return runop::globeqstr;
  if (isintpush(next.op) && isintpush(run[i + 2].op) && run[i + 3].op == runop::builtin && run[i + 3].a == bi_substring)
    return runop::globsubstr;
  if (next.op == runop::builtin && next.a == bi_concatenate) return runop::globappend;
  return runop::strglobal;
}

static bool isbuiltin(const runitem& item, builtinnumber n) { return item.op == runop::builtin && item.a == n; }

// A field or the stack's top copied only to be tested at once ("title
// empty$", "duplicate$ missing$"): the pair runs as one item that tests the
// value where it is (see execute.cpp). Returning the item's own kind instead
// changes nothing but the speed.
static runop fusedtest(const std::vector<runitem>& run, int32_t i) {
  const bool field = run[i].op == runop::field;
  if (!field && !isbuiltin(run[i], bi_duplicate)) return run[i].op;
  if (isbuiltin(run[i + 1], bi_empty)) return field ? runop::fieldempty : runop::dupempty;
  if (isbuiltin(run[i + 1], bi_missing)) return field ? runop::fieldmissing : runop::dupmissing;
  return run[i].op;
}

// Two integer pushes and an integer operation ("n #1 +", "n m >"): the
// operands' kinds are known, so the three run as one item that takes the
// values where they are (see execute.cpp). Returning false changes nothing
// but the speed.
static bool isintop(const runitem& item) {
  if (item.op != runop::builtin) return false;
  const int32_t n = item.a;
  return n == bi_equals || n == bi_lessthan || n == bi_greaterthan || n == bi_plus || n == bi_minus;
}

static bool isintpair(const std::vector<runitem>& run, int32_t i) {
  return isintpush(run[i].op) && isintpush(run[i + 1].op) && isintop(run[i + 2]);
}

// An integer literal taken at once with the integer below it ("#1 >"),
// unless it is the second push of a pair already made one item.
static bool isinttop(const std::vector<runitem>& run, int32_t from, int32_t i) {
  return run[i].op == runop::pushint && isintop(run[i + 1]) && (i == from || run[i - 1].op != runop::intpair);
}

static bool isquoted(runop op) {
  return op == runop::pushfn || op == runop::quotedif || op == runop::quotedgets || op == runop::quotedwhile;
}

// "'v :=" (the assignment is two items on).
static bool isquotedgets(const std::vector<runitem>& run, int32_t i) {
  return run[i].op == runop::pushfn && run[i + 2].op == runop::builtin && run[i + 2].a == bi_gets;
}

// The running forms of items FROM .. wizdefptr - 1.
static void makerunitems(int32_t from) {
  std::vector<runitem>& run = style().runitems;
  run.resize(static_cast<size_t>(style().wizdefptr));
  for (int32_t i = from; i < style().wizdefptr; ++i) {
    const int32_t item = style().wizfunctions[i];
    if (item == bodyend()) {
      run[i] = {};
    } else if (item == quotemarker) {
      run[i] = {runop::pushfn, style().wizfunctions[i + 1], 0};
      run[i + 1] = runitemof(style().wizfunctions[i + 1]);
      ++i;
    } else {
      run[i] = runitemof(item);
    }
  }
  for (int32_t i = from; i < style().wizdefptr; i += isquoted(run[i].op) ? 2 : 1)
    if (isquotedpair(run, i, bi_if))
      run[i].op = runop::quotedif;
    else if (isquotedpair(run, i, bi_while))
      run[i].op = runop::quotedwhile;
    else if (isquotedgets(run, i))
      run[i].op = runop::quotedgets;
    else if (run[i].op == runop::strglobal)
      run[i].op = fusedglobal(run, i);
    else if (run[i].op == runop::pushstr && isbuiltin(run[i + 1], bi_equals))
      run[i].op = runop::streq;
    else if (run[i].op == runop::pushstr && isbuiltin(run[i + 1], bi_concatenate))
      run[i].op = runop::strappend;
    else if (isintpair(run, i))
      run[i] = {runop::intpair, run[i].a, static_cast<int32_t>(run[i].op)};
    else if (isinttop(run, from, i))
      run[i].op = runop::inttop;
    else
      run[i].op = fusedtest(run, i);
}

// Copies a finished body into the store, growing it step by step until the
// body fits (one step unless a single body may hold more than a step).
static void bindbody(int32_t fnhashloc, const singlefn& fn) {
  const int32_t n = static_cast<int32_t>(fn.items.size());
  while (style().wizdefptr + n > style().wizfnspace) {
    const int32_t newspace = style().wizfnspace + wizfngrowth;
    style().wizfunctions = sizetable(style().wizfunctions, newspace);
    logreallocated("wiz_functions", sizeof(int32_t), newspace, style().wizfnspace);
    style().wizfnspace = newspace;
  }
  pool().hashvalue[fnhashloc] = style().wizdefptr;
  for (int32_t i = 0; i < n; ++i) style().wizfunctions[style().wizdefptr + i] = fn.items[i];
  style().wizdefptr += n;
  // The names left without a body are pointed at this body's end before its
  // running form is made, which copies the starts of the bodies it calls.
  for (int32_t loc : style().unboundatstart)
    if (pool().fnclass[loc] == fclass_wizard && pool().hashvalue[loc] == 0) pool().hashvalue[loc] = style().wizdefptr - 1;
  style().unboundatstart.clear();
  makerunitems(style().wizdefptr - n);
}

// An empty body costs no item: the name is pointed at the end item of a body
// already stored, which never changes.
void bindemptybody(int32_t fnhashloc) {
  if (style().wizdefptr > 0) {
    pool().hashvalue[fnhashloc] = style().wizdefptr - 1;
    return;
  }
  style().wizfunctions[0] = bodyend();
  style().runitems.assign(1, runitem{});
  pool().hashvalue[fnhashloc] = 0;
  style().unboundatstart.push_back(fnhashloc);
}

static bool eatorabandon(int32_t fnhashloc) {
  if (eatorreport("function")) return true;
  bindemptybody(fnhashloc);
  return false;
}

void zscanfndef(int32_t fnhashloc) {
  singlefn fn;
  if (!eatorabandon(fnhashloc)) return;
  while (buf().buffer[buf().bufptr2] != '}') {
    readtoken(fn);
    if (!eatorabandon(fnhashloc)) return;
  }
  fn.store(bodyend());
  bindbody(fnhashloc, fn);
  ++buf().bufptr2;
}

}  // namespace kessari
