// The store of compiled function bodies of the style compiler's state (see
// stylestate.h), allocated at the start of a run.
#include "kessari/style/stylestate.h"

#include <cstdlib>

#include "kessari/core/run.h"

namespace kessari {

// The running forms start as one end item, which the first body stored
// replaces (as it does slot 0 of the store).
void allocatewizfunctions() {
  style().wizfunctions = sizetable(style().wizfunctions, style().wizfnspace);
  style().runitems.assign(1, runitem{});
}

stylestate::~stylestate() { std::free(wizfunctions); }

}  // namespace kessari
