// The style file's reports: the line frame, the error report that skips to
// the next blank line (and may end the style pass), the warning frame, the
// already-declared report, the class words and the style reader's confusions.
#include "kessari/style/bstcommands.h"

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/style/stylestate.h"

namespace kessari {

void bstlnnumprint() {
  printformat("%s%ld%s", "--line ", static_cast<long>(style().bstlinenum), " of file ");
  printbstname();
}

void bsterrprintandlookforblankline() {
  printtext("-");
  bstlnnumprint();
  printbadinputline();
  while (buf().last != 0) {
    if (!zinputln(driver().bstfile.get())) throw style_pass_end{};
    ++style().bstlinenum;
  }
  buf().bufptr2 = buf().last;
}

void bstwarnprint() {
  bstlnnumprint();
  markwarning();
}

void zalreadyseenfunctionprint(int32_t seenfnloc) {
  zprintapoolstr(pool().hashstr[seenfnloc]);
  printtext(" is already a type \"");
  zprintfnclass(seenfnloc);
  printtext("\" function name");
  printanewline();
  bsterrprintandlookforblankline();
}

// ORDER FNCLASS: indexed by the fclass_ values.
static const char* const fnclasswords[] = {
    "built-in",
    "wizard-defined",
    "integer-literal",
    "string-literal",
    "field",
    "integer-entry-variable",
    "string-entry-variable",
    "integer-global-variable",
    "string-global-variable",
};

void zprintfnclass(int32_t loc) {
  unsigned cls = pool().fnclass[loc];
  if (cls >= sizeof fnclasswords / sizeof fnclasswords[0]) unknwnfunctionclassconfusion();
  printtext(fnclasswords[cls]);
}

void unknwnfunctionclassconfusion() { confusionstop("Unknown function class"); }

void idscanningconfusion() { confusionstop("Identifier scanning error"); }

}  // namespace kessari
