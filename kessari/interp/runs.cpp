// The EXECUTE, ITERATE and REVERSE runs of the function in `fnloc`: once, or
// once per citation in sorted order (ITERATE) or in reverse (REVERSE), each
// followed by the end-of-run check.
#include "kessari/aux/auxfile.h"
#include "kessari/core/run.h"
#include "kessari/database/dbstate.h"
#include "kessari/interp/execute.h"
#include "kessari/style/stylestate.h"

namespace kessari {

void executecommandrun() {
  initcommandexecution();
  interp().messwithentries = false;
  zexecutefn(style().fnloc);
  checkcommandexecution();
}

static void runforcitation() {
  aux().citeptr = db().citeinfo[interp().sortciteptr];
  zexecutefn(style().fnloc);
  checkcommandexecution();
}

// The citation tables are set up only by a READ that ran to its end; a READ
// refused for its order leaves them unset, and there is then nothing to visit.
static int32_t citationstovisit() { return db().readcompleted ? aux().numcites : 0; }

void iteratecommandrun() {
  initcommandexecution();
  interp().messwithentries = true;
  int32_t n = citationstovisit();
  for (interp().sortciteptr = 0; interp().sortciteptr < n; interp().sortciteptr++) runforcitation();
}

void reversecommandrun() {
  initcommandexecution();
  interp().messwithentries = true;
  for (interp().sortciteptr = citationstovisit() - 1; interp().sortciteptr >= 0; interp().sortciteptr--) runforcitation();
}

}  // namespace kessari
