// The one table of the built-in functions, indexed by number, and the built-ins
// that steer the run itself: call.type$, if$, while$, the stack operations
// pop$, skip$, stack$, top$, and newline$.
#include "kessari/interp/builtins.h"

#include "kessari/aux/auxfile.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/database/dbstate.h"
#include "kessari/interp/execute.h"
#include "kessari/interp/names.h"
#include "kessari/interp/output.h"
#include "kessari/interp/textfns.h"

namespace kessari {

namespace {

void xcalltype() {
  if (!interp().messwithentries) {
    bstcantmesswithentriesprint();
    return;
  }
  int32_t t = db().typelist[aux().citeptr];
  if (t == undefinedtype())
    zexecutefn(pool().bdefault);
  else if (t != emptytype)
    zexecutefn(t);
}

// The then-part is the second operand from the top, the else-part the top.
void xif() {
  int32_t a = 0, b = 0, c = 0;
  uint8_t ta, tb, tc;
  popoperand(a, ta);
  popoperand(b, tb);
  popoperand(c, tc);
  if (!haskind(a, ta, litkind_fn) || !haskind(b, tb, litkind_fn) || !haskind(c, tc, litkind_int)) return;
  zexecutefn(c > 0 ? b : a);
}

// The body is the top operand, the condition the one below it.
void xwhile() {
  int32_t body = 0, cond = 0;
  uint8_t tbody, tcond;
  popoperand(body, tbody);
  popoperand(cond, tcond);
  if (!haskind(body, tbody, litkind_fn)) return;
  if (!haskind(cond, tcond, litkind_fn)) return;
  for (;;) {
    zexecutefn(cond);
    int32_t value = 0;
    uint8_t kind;
    popoperand(value, kind);
    if (!haskind(value, kind, litkind_int)) return;
    if (value <= 0) return;
    zexecutefn(body);
  }
}

void xpop() {
  int32_t value = 0;
  uint8_t kind;
  popoperand(value, kind);
}

void xskip() {}

}  // namespace

const builtinentry builtins[] = {
    {"=", xequals},
    {">", xgreaterthan},
    {"<", xlessthan},
    {"+", xplus},
    {"-", xminus},
    {"*", xconcatenate},
    {":=", xgets},
    {"add.period$", xaddperiod},
    {"call.type$", xcalltype},
    {"change.case$", xchangecase},
    {"chr.to.int$", xchrtoint},
    {"cite$", xcite},
    {"duplicate$", xduplicate},
    {"empty$", xempty},
    {"format.name$", xformatname},
    {"if$", xif},
    {"int.to.chr$", xinttochr},
    {"int.to.str$", xinttostr},
    {"missing$", xmissing},
    {"newline$", outputbblline},
    {"num.names$", xnumnames},
    {"pop$", xpop},
    {"preamble$", xpreamble},
    {"purify$", xpurify},
    {"quote$", xquote},
    {"skip$", xskip},
    {"stack$", popwholestack},
    {"substring$", xsubstring},
    {"swap$", xswap},
    {"text.length$", xtextlength},
    {"text.prefix$", xtextprefix},
    {"top$", poptopandprint},
    {"type$", xtype},
    {"warning$", xwarning},
    {"while$", xwhile},
    {"width$", xwidth},
    {"write$", xwrite},
    {"is.kanji.str$", xiskanjistr},
};
static_assert(sizeof builtins / sizeof builtins[0] == numbuiltins);

}  // namespace kessari
