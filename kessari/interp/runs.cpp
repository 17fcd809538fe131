// The EXECUTE, ITERATE and REVERSE runs of the function in `fnloc`: once, or
// once per citation in sorted order (ITERATE) or in reverse (REVERSE), each
// followed by the end-of-run check.
#include "kessari/aux/auxfile.h"
#include "kessari/database/dbstate.h"
#include "kessari/interp/execute.h"
#include "kessari/style/stylestate.h"

namespace kessari {

void executecommandrun() {
  initcommandexecution();
  messwithentries = false;
  zexecutefn(fnloc);
  checkcommandexecution();
}

static void runforcitation() {
  citeptr = citeinfo[sortciteptr];
  zexecutefn(fnloc);
  checkcommandexecution();
}

// The citation tables are set up only by a READ that ran to its end; a READ
// refused for its order leaves them unset, and there is then nothing to visit.
static int32_t citationstovisit() { return readcompleted ? numcites : 0; }

void iteratecommandrun() {
  initcommandexecution();
  messwithentries = true;
  int32_t n = citationstovisit();
  for (sortciteptr = 0; sortciteptr < n; sortciteptr++) runforcitation();
}

void reversecommandrun() {
  initcommandexecution();
  messwithentries = true;
  for (sortciteptr = citationstovisit() - 1; sortciteptr >= 0; sortciteptr--) runforcitation();
}

}  // namespace kessari
