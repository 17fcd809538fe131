// The interpreter's tables (see interpstate.h), allocated at the start of a
// run from the capacities in force.
#include "kessari/interp/interpstate.h"

#include <cstdlib>
#include <cstring>

#include "kessari/core/run.h"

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

interpstate::~interpstate() {
  std::free(litstack);
  std::free(litstktype);
  std::free(glbstrptr);
  std::free(glbstrend);
  std::free(globalstrs);
}

}  // namespace kessari
