// The store of compiled function bodies of the style compiler's state (see
// stylestate.h), allocated at the start of a run.
#include "kessari/style/stylestate.h"

#include <cstdlib>

#include "kessari/core/run.h"

namespace kessari {

void allocatewizfunctions() { style().wizfunctions = sizetable(style().wizfunctions, style().wizfnspace); }

stylestate::~stylestate() { std::free(wizfunctions); }

}  // namespace kessari
