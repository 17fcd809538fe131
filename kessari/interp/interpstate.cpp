// Definitions of the interpreter's run state (see interpstate.h) and the
// allocation of the string globals at start.
#include "kessari/interp/interpstate.h"

#include <cstring>

#include "kessari/core/driver.h"
#include "quarrow/quarrow.h"

namespace kessari {

int32_t* glbstrptr = nullptr;
int32_t* glbstrend = nullptr;
uint8_t* globalstrs = nullptr;
int32_t outbuflength = 0;

void allocateinterptables() {
  size_t n = static_cast<size_t>(maxglobstrs);
  glbstrptr = static_cast<int32_t*>(quarrow::xrealloc(glbstrptr, n * sizeof(int32_t)));
  glbstrend = static_cast<int32_t*>(quarrow::xrealloc(glbstrend, n * sizeof(int32_t)));
  globalstrs = static_cast<uint8_t*>(
      quarrow::xrealloc(globalstrs, n * (static_cast<size_t>(globstrsize) + 1)));
}

void clearglobalstrs() {
  for (int32_t k = 0; k < maxglobstrs; k++) {
    glbstrptr[k] = 0;
    glbstrend[k] = 0;
  }
}

}  // namespace kessari
