// Definitions of the style compiler's run state (see stylestate.h).
#include "kessari/style/stylestate.h"

#include "kessari/core/driver.h"
#include "kessari/core/tables.h"

namespace kessari {

int32_t bstlinenum = 0;
bool entryseen = false;
bool readseen = false;
int32_t numfields = 0;
int32_t numpredefinedfields = 0;
int32_t numentints = 0;
int32_t numentstrs = 0;
int32_t numglbstrs = 0;
int32_t* wizfunctions = nullptr;
int32_t wizdefptr = 0;
int32_t implfnnum = 0;
int32_t fnloc = 0;
int32_t wizloc = 0;
int32_t macronameloc = 0;
int32_t macrodefloc = 0;
int32_t literalloc = 0;
std::vector<int32_t> unboundatstart;

void allocatewizfunctions() {
  wizfunctions = sizetable(wizfunctions, wizfnspace);
}

}  // namespace kessari
