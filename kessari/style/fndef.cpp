// The FUNCTION body compiler: one pass over the tokens of a body, each turned
// into a hash location, collected per nesting level and copied into
// `wizfunctions` once the level's closing brace is reached.
#include "kessari/style/fndef.h"

#include <vector>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/scan.h"
#include "kessari/core/settings.h"
#include "kessari/core/tables.h"
#include "kessari/style/bstcommands.h"
#include "kessari/style/bststeps.h"
#include "kessari/style/stylestate.h"

namespace kessari {

// One body may hold more items than the capacity's starting value unless
// KESSARI_SINGLE_FN fixed it; the items themselves live in a vector.
static void growsinglefn() {
  int32_t newcap = 0;
  if (!growncapacity(singlefnspace, &newcap)) overflowstop("single function space ", singlefnspace);
  logreallocated("singl_function", 4, newcap, singlefnspace);
  singlefnspace = newcap;
}

namespace {

// The items of one body being compiled.
struct singlefn {
  std::vector<int32_t> items;
  singlefn() { items.reserve(static_cast<size_t>(singlefnspace) + 1); }
  void store(int32_t item) {
    if (static_cast<int32_t>(items.size()) == singlefnspace) growsinglefn();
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
  if (bufptr2 >= last) return true;
  const uint8_t c = buffer[bufptr2];
  if (lexclass[c] == lexwhite || c == '}' || c == '%') return true;
  printtext("\"");
  printscanchar();
  printtext("\" can't follow a literal");
  skiptokenprint();
  return false;
}

static void integerliteral(singlefn& fn) {
  ++bufptr2;
  if (!scaninteger()) {
    printtext("Illegal integer in integer literal");
    skiptokenprint();
    return;
  }
  literalloc = zstrlookup(buffer, bufptr1, bufptr2 - bufptr1, hclass_integer, true);
  if (!hashfound) {
    fnclass[literalloc] = fclass_intliteral;
    hashvalue[literalloc] = tokenvalue;
  }
  if (skipillegalstuffaftertokenprint()) fn.store(literalloc);
}

static void stringliteral(singlefn& fn) {
  ++bufptr2;
  if (!zscan1('"')) {
    printtext("No `");
    printtext("\"");
    printtext("' to end string literal");
    skiptokenprint();
    return;
  }
  literalloc = zstrlookup(buffer, bufptr1, bufptr2 - bufptr1, hclass_text, true);
  fnclass[literalloc] = fclass_strliteral;
  ++bufptr2;
  if (skipillegalstuffaftertokenprint()) fn.store(literalloc);
}

// A function name up to white space, "}" or "%": its location, or 0 when it
// is unknown or names the function being defined (both reported).
static int32_t functiontoken() {
  zscan2white('}', '%');
  const int32_t len = bufptr2 - bufptr1;
  zlowercase(buffer, bufptr1, len);
  const int32_t loc = zstrlookup(buffer, bufptr1, len, hclass_stylefn, false);
  if (!hashfound) {
    skptokenunknownfunctionprint();
    return 0;
  }
  if (loc == wizloc) {
    printrecursionillegal();
    return 0;
  }
  return loc;
}

static void implicitfunction(singlefn& fn) {
  exbuf[0] = '\'';
  int32_t end = 0;
  zzinttoASCII(implfnnum, exbuf, 1, &end);
  const int32_t impl = zstrlookup(exbuf, 0, end, hclass_stylefn, true);
  if (hashfound) confusionstop("Already encountered implicit function");
  ++implfnnum;
  fnclass[impl] = fclass_wizard;
  fn.store(quotemarker);
  fn.store(impl);
  ++bufptr2;
  zscanfndef(impl);
}

static void readtoken(singlefn& fn) {
  switch (buffer[bufptr2]) {
    case '#':
      integerliteral(fn);
      break;
    case '"':
      stringliteral(fn);
      break;
    case '\'': {
      ++bufptr2;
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

// Copies a finished body into the store, growing it step by step until the
// body fits (one step unless a single body may hold more than a step).
static void bindbody(int32_t fnhashloc, const singlefn& fn) {
  const int32_t n = static_cast<int32_t>(fn.items.size());
  while (wizdefptr + n > wizfnspace) {
    const int32_t newspace = wizfnspace + wizfngrowth;
    wizfunctions = sizetable(wizfunctions, newspace);
    logreallocated("wiz_functions", sizeof(int32_t), newspace, wizfnspace);
    wizfnspace = newspace;
  }
  hashvalue[fnhashloc] = wizdefptr;
  for (int32_t i = 0; i < n; ++i) wizfunctions[wizdefptr + i] = fn.items[i];
  wizdefptr += n;
  for (int32_t loc : unboundatstart)
    if (fnclass[loc] == fclass_wizard && hashvalue[loc] == 0) hashvalue[loc] = wizdefptr - 1;
  unboundatstart.clear();
}

// An empty body costs no item: the name is pointed at the end item of a body
// already stored, which never changes.
void bindemptybody(int32_t fnhashloc) {
  if (wizdefptr > 0) {
    hashvalue[fnhashloc] = wizdefptr - 1;
    return;
  }
  wizfunctions[0] = bodyend();
  hashvalue[fnhashloc] = 0;
  unboundatstart.push_back(fnhashloc);
}

static bool eatorabandon(int32_t fnhashloc) {
  if (eatorreport("function")) return true;
  bindemptybody(fnhashloc);
  return false;
}

void zscanfndef(int32_t fnhashloc) {
  singlefn fn;
  if (!eatorabandon(fnhashloc)) return;
  while (buffer[bufptr2] != '}') {
    readtoken(fn);
    if (!eatorabandon(fnhashloc)) return;
  }
  fn.store(bodyend());
  bindbody(fnhashloc, fn);
  ++bufptr2;
}

}  // namespace kessari
