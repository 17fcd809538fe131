// The frames of the messages printed while style code runs: the entry being
// processed (inside ITERATE and REVERSE), the style-file line of the running
// command, and the error or warning counted.
#include "kessari/aux/auxfile.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/interp/execute.h"
#include "kessari/style/bstcommands.h"

namespace kessari {

static void entryandline(const char* executing) {
  if (interp().messwithentries) {
    printtext(" for entry ");
    zprintapoolstr(aux().citelist[aux().citeptr]);
  }
  printanewline();
  printtext(executing);
  bstlnnumprint();
}

void bstexwarnprint() {
  entryandline("while executing-");
  markerror();
}

void bstmildexwarnprint() {
  entryandline("while executing");
  markwarning();
}

void bstcantmesswithentriesprint() {
  printtext("You can't mess with entries here");
  bstexwarnprint();
}

void bst1printstringsizeexceeded() { printtext("Warning--you've exceeded "); }

void bst2printstringsizeexceeded() {
  printtext("-string-size,");
  bstmildexwarnprint();
  printtext("*Please notify the bibstyle designer*\n");
}

void illeglliteralconfusion() { confusionstop("Illegal literal type"); }

void unknwnliteralconfusion() { confusionstop("Unknown literal type"); }

}  // namespace kessari
