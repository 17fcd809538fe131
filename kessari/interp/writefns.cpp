// The built-ins that send a string out of the run: write$ to the
// bibliography file's output buffer, warning$ to both message channels.
#include "kessari/core/messages.h"
#include "kessari/interp/builtins.h"
#include "kessari/interp/execute.h"
#include "kessari/interp/output.h"

namespace kessari {

void xwrite() {
  int32_t a = 0;
  uint8_t ta;
  popoperand(a, ta);
  if (haskind(a, ta, litkind_str)) zaddoutpool(a);
}

void xwarning() {
  int32_t a = 0;
  uint8_t ta;
  popoperand(a, ta);
  if (!haskind(a, ta, litkind_str)) return;
  printtext("Warning--");
  zprintlit(a, ta);
  markwarning();
}

}  // namespace kessari
