// The built-ins over two operands that compare or add up: =, >, <, + and -.
// Integers are signed 32-bit values; sums and differences wrap around.
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/interp/builtins.h"
#include "kessari/interp/execute.h"

namespace kessari {

namespace {

struct operands {
  int32_t a = 0, b = 0;   // a was on top
  uint8_t ta = litkind_empty, tb = litkind_empty;
};

bool istemporarystring(int32_t value, uint8_t kind) { return kind == litkind_str && istemporary(value); }

// The two pops one after the other: an operand missing, or a temporary
// string, which each pop releases.
[[gnu::noinline]] operands popeach() {
  operands o;
  popoperand(o.a, o.ta);
  popoperand(o.b, o.tb);
  return o;
}

// The usual pair (integers, strings of the style or the entries) is taken
// off the stack at once, with one test of its depth and none of the pool.
// Inlined in each built-in: called, the pair came back through memory.
[[gnu::always_inline]] inline operands poptwo() {
  interpstate& in = interp();
  const int32_t top = in.litstkptr;
  if (top < 2) return popeach();
  operands o{in.litstack[top - 1], in.litstack[top - 2], in.litstktype[top - 1], in.litstktype[top - 2]};
  if (istemporarystring(o.a, o.ta) || istemporarystring(o.b, o.tb)) return popeach();
  in.litstkptr = top - 2;
  return o;
}

// True when both are integers; otherwise the first bad one is reported.
bool integers(const operands& o) { return haskind(o.a, o.ta, litkind_int) && haskind(o.b, o.tb, litkind_int); }

void pushint(int32_t value) { zpushlitstk(value, litkind_int); }

int32_t wrap(uint32_t value) { return static_cast<int32_t>(value); }

}  // namespace

void xequals() {
  operands o = poptwo();
  if (o.ta != o.tb) {
    if (o.ta != litkind_empty && o.tb != litkind_empty) {
      zprintstklit(o.a, o.ta);
      printtext(", ");
      zprintstklit(o.b, o.tb);
      printanewline();
      printtext("---they aren't the same literal types");
      bstexwarnprint();
    }
    pushint(0);
  } else if (o.ta != litkind_int && o.ta != litkind_str) {
    if (o.ta != litkind_empty) {
      zprintstklit(o.a, o.ta);
      printtext(", not an integer or a string,");
      bstexwarnprint();
    }
    pushint(0);
  } else if (o.ta == litkind_int) {
    pushint(o.b == o.a ? 1 : 0);
  } else {
    pushint(zstreqstr(o.b, o.a) ? 1 : 0);
  }
}

void xgreaterthan() {
  operands o = poptwo();
  pushint(integers(o) && o.b > o.a ? 1 : 0);
}

void xlessthan() {
  operands o = poptwo();
  pushint(integers(o) && o.b < o.a ? 1 : 0);
}

void xplus() {
  operands o = poptwo();
  pushint(integers(o) ? wrap(static_cast<uint32_t>(o.b) + static_cast<uint32_t>(o.a)) : 0);
}

void xminus() {
  operands o = poptwo();
  pushint(integers(o) ? wrap(static_cast<uint32_t>(o.b) - static_cast<uint32_t>(o.a)) : 0);
}

}  // namespace kessari
