// Definitions of the interpreter's run state (see interpstate.h) and its
// allocation at start from the capacities in force.
#include "kessari/interp/interpstate.h"

#include "kessari/core/driver.h"
#include "quarrow/quarrow.h"

namespace kessari {

int32_t* litstack = nullptr;
uint8_t* litstktype = nullptr;
int32_t litstkptr = 0;
int32_t cmdstrptr = 0;
int32_t maxfndepth = default_maxfndepth;
int32_t fndepth = 0;
bool messwithentries = false;
int32_t sortciteptr = 0;
int32_t exbuflength = 0;

int32_t* glbstrptr = nullptr;
int32_t* glbstrend = nullptr;
uint8_t* globalstrs = nullptr;
int32_t outbuflength = 0;
int32_t outbufptr = 0;

template <typename T>
static T* allocate(T* old, size_t count) {
  return static_cast<T*>(quarrow::xrealloc(old, count * sizeof(T)));
}

void allocateinterptables() {
  litstack = allocate(litstack, static_cast<size_t>(litstksize) + 1);
  litstktype = allocate(litstktype, static_cast<size_t>(litstksize) + 1);
  litstkptr = 0;
  fndepth = 0;
  glbstrptr = allocate(glbstrptr, static_cast<size_t>(maxglobstrs));
  glbstrend = allocate(glbstrend, static_cast<size_t>(maxglobstrs));
  globalstrs = allocate(globalstrs, static_cast<size_t>(maxglobstrs) * (static_cast<size_t>(globstrsize) + 1));
}

void clearglobalstrs() {
  for (int32_t k = 0; k < maxglobstrs; k++) {
    glbstrptr[k] = 0;
    glbstrend[k] = 0;
  }
}

}  // namespace kessari
