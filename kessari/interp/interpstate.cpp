// Definitions of the interpreter's run state (see interpstate.h) and its
// allocation at start from the capacities in force.
#include "kessari/interp/interpstate.h"

#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/settings.h"
#include "kessari/core/tables.h"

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

void allocateinterptables() {
  litstack = sizetable(litstack, litstksize);
  litstktype = sizetable(litstktype, litstksize);
  litstkptr = 0;
  fndepth = 0;
  glbstrptr = sizetable(glbstrptr, maxglobstrs);
  glbstrend = sizetable(glbstrend, maxglobstrs);
  globalstrs = sizetable(globalstrs, maxglobstrs, static_cast<size_t>(globstrsize) + 1);
}

static void clearglobalstrs(int32_t from, int32_t to) {
  for (int32_t k = from; k < to; k++) {
    glbstrptr[k] = 0;
    glbstrend[k] = 0;
  }
}

void clearglobalstrs() { clearglobalstrs(0, maxglobstrs); }

bool growglobalstrs() {
  int32_t newcap = 0;
  if (!growncapacity(maxglobstrs, &newcap)) return false;
  logreallocated("glb_str_ptr", 4, newcap, maxglobstrs);
  glbstrptr = sizetable(glbstrptr, newcap);
  glbstrend = sizetable(glbstrend, newcap);
  globalstrs = sizetable(globalstrs, newcap, static_cast<size_t>(globstrsize) + 1);
  clearglobalstrs(maxglobstrs, newcap);
  maxglobstrs = newcap;
  return true;
}

}  // namespace kessari
