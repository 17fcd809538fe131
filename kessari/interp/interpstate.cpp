// The interpreter's tables (see interpstate.h), allocated at the start of a
// run from the capacities in force; the literal stack and the string globals
// grow when a style needs more and their variables were not set.
#include "kessari/interp/interpstate.h"

#include <cstdlib>
#include <cstring>

#include "kessari/core/messages.h"
#include "kessari/core/run.h"
#include "kessari/core/settings.h"

namespace kessari {

// The string globals start empty.
void allocateinterptables() {
  interpstate& in = interp();
  in.litstack = sizetable(in.litstack, in.litstksize);
  in.litstktype = sizetable(in.litstktype, in.litstksize);
  in.glbstrptr = sizetable(in.glbstrptr, in.maxglobstrs);
  in.glbstrend = sizetable(in.glbstrend, in.maxglobstrs);
  std::memset(in.glbstrptr, 0, (static_cast<size_t>(in.maxglobstrs) + 1) * sizeof(int32_t));
  std::memset(in.glbstrend, 0, (static_cast<size_t>(in.maxglobstrs) + 1) * sizeof(int32_t));
  in.globalstrs = sizetable(in.globalstrs, in.maxglobstrs, static_cast<size_t>(in.globstrsize) + 1);
}

void growlitstack() {
  interpstate& in = interp();
  int32_t newcap = 0;
  if (!growncapacity(in.litstksize, &newcap)) overflowstop("literal-stack size ", in.litstksize);
  logreallocated("lit_stack", 4, newcap, in.litstksize);
  in.litstack = sizetable(in.litstack, newcap);
  in.litstktype = sizetable(in.litstktype, newcap);
  in.litstksize = newcap;
}

bool growglobalstrs() {
  interpstate& in = interp();
  int32_t newcap = 0;
  if (!growncapacity(in.maxglobstrs, &newcap)) return false;
  logreallocated("glb_str_ptr", 4, newcap, in.maxglobstrs);
  const size_t added = static_cast<size_t>(newcap - in.maxglobstrs) * sizeof(int32_t);
  in.glbstrptr = sizetable(in.glbstrptr, newcap);
  in.glbstrend = sizetable(in.glbstrend, newcap);
  std::memset(in.glbstrptr + in.maxglobstrs + 1, 0, added);
  std::memset(in.glbstrend + in.maxglobstrs + 1, 0, added);
  in.globalstrs = sizetable(in.globalstrs, newcap, static_cast<size_t>(in.globstrsize) + 1);
  in.maxglobstrs = newcap;
  return true;
}

interpstate::~interpstate() {
  std::free(litstack);
  std::free(litstktype);
  std::free(glbstrptr);
  std::free(glbstrend);
  std::free(globalstrs);
}

}  // namespace kessari
