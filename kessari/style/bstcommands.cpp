// The style-file command reader: one command at a time, in file order. The
// order rules live here; READ, SORT, EXECUTE, ITERATE and REVERSE then hand
// over to the database reader and the interpreter, FUNCTION to the compiler.
#include "kessari/style/bstcommands.h"

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/scan.h"
#include "kessari/database/readcommand.h"
#include "kessari/interp/execute.h"
#include "kessari/interp/sort.h"
#include "kessari/style/bststeps.h"
#include "kessari/style/fndef.h"
#include "kessari/style/stylestate.h"

namespace kessari {

// ORDER STYLECOMMAND: the command numbers of the predefined command names.
enum : int32_t {
  cmd_entry, cmd_execute, cmd_function, cmd_integers, cmd_iterate,
  cmd_macro, cmd_read, cmd_reverse, cmd_sort, cmd_strings,
};

void getbstcommandandprocess() {
  if (!scanalpha()) {
    printtext("\"");
    printscanchar();
    printtext("\" can't start a style-file command");
    bsterrprintandlookforblankline();
    return;
  }
  const int32_t len = bufptr2 - bufptr1;
  zlowercase(buffer, bufptr1, len);
  const int32_t loc = zstrlookup(buffer, bufptr1, len, hclass_stylecommand, false);
  if (!hashfound) {
    printatoken();
    printtext(" is an illegal style-file command");
    bsterrprintandlookforblankline();
    return;
  }
  switch (hashvalue[loc]) {
    case cmd_entry: bstentrycommand(); break;
    case cmd_execute: bstexecutecommand(); break;
    case cmd_function: bstfunctioncommand(); break;
    case cmd_integers: bstintegerscommand(); break;
    case cmd_iterate: bstiteratecommand(); break;
    case cmd_macro: bstmacrocommand(); break;
    case cmd_read: bstreadchecks(); break;
    case cmd_reverse: bstreversecommand(); break;
    case cmd_sort: bstsortcommand(); break;
    case cmd_strings: bststringscommand(); break;
    default: confusionstop("Unknown style-file command");
  }
}

// One list of ENTRY: names up to "}", each declared with class CLS and the
// next value of *COUNTER. The opening brace is already passed.
static bool entrylist(uint8_t cls, int32_t* counter) {
  for (;;) {
    if (!eatorreport("entry")) return false;
    if (buffer[bufptr2] == '}') {
      ++bufptr2;
      return true;
    }
    if (!scanname("entry")) return false;
    int32_t loc;
    if (!declarename(&loc)) return false;
    fnloc = loc;
    fnclass[loc] = cls;
    hashvalue[loc] = *counter;
    ++*counter;
  }
}

void bstentrycommand() {
  if (entryseen) {
    printtext("Illegal, another entry command");
    bsterrprintandlookforblankline();
    return;
  }
  entryseen = true;
  if (!eatorreport("entry") || !expectbrace('{', "entry")) return;
  if (!entrylist(fclass_field, &numfields)) return;
  if (!eatorreport("entry")) return;
  if (numfields == numpredefinedfields) {
    printtext("Warning--I didn't find any fields");
    bstwarnprint();
  }
  if (!expectbrace('{', "entry") || !entrylist(fclass_intentryvar, &numentints)) return;
  if (!eatorreport("entry") || !expectbrace('{', "entry")) return;
  entrylist(fclass_strentryvar, &numentstrs);
}

// The argument of EXECUTE, ITERATE and REVERSE: "{ function }", checked and
// left in `fnloc`. False when the command must end.
static bool runargument(const char* word) {
  if (!eatorreport(word) || !expectbrace('{', word)) return false;
  if (!eatorreport(word) || !scanname(word)) return false;
  if (badargumenttoken()) return false;
  return eatorreport(word) && expectbrace('}', word);
}

// The order check of the commands that need READ first.
static bool readbefore(const char* message) {
  if (readseen) return true;
  printtext(message);
  bsterrprintandlookforblankline();
  return false;
}

void bstexecutecommand() {
  if (readbefore("Illegal, execute command before read command") && runargument("execute"))
    executecommandrun();
}

void bstiteratecommand() {
  if (readbefore("Illegal, iterate command before read command") && runargument("iterate"))
    iteratecommandrun();
}

void bstreversecommand() {
  if (readbefore("Illegal, reverse command before read command") && runargument("reverse"))
    reversecommandrun();
}

void bstsortcommand() {
  if (readbefore("Illegal, sort command before read command")) sortcommandrun();
}

bool badargumenttoken() {
  const int32_t len = bufptr2 - bufptr1;
  zlowercase(buffer, bufptr1, len);
  fnloc = zstrlookup(buffer, bufptr1, len, hclass_stylefn, false);
  if (!hashfound) {
    printatoken();
    printtext(" is an unknown function");
  } else if (fnclass[fnloc] != fclass_builtin && fnclass[fnloc] != fclass_wizard) {
    printatoken();
    printtext(" has bad function type ");
    zprintfnclass(fnloc);
  } else {
    return false;
  }
  bsterrprintandlookforblankline();
  return true;
}

void bstfunctioncommand() {
  if (!eatorreport("function") || !expectbrace('{', "function")) return;
  if (!eatorreport("function") || !scanname("function")) return;
  if (!declarename(&wizloc)) return;
  fnclass[wizloc] = fclass_wizard;
  if (hashstr[wizloc] == sdefault) bdefault = wizloc;
  if (!eatorreport("function") || !expectbrace('}', "function") ||
      !eatorreport("function") || !expectbrace('{', "function")) {
    bindemptybody(wizloc);
    return;
  }
  zscanfndef(wizloc);
}

// INTEGERS and STRINGS: "{ names }", each name declared by DECLARE.
static void globallist(const char* word, void (*declare)(int32_t loc)) {
  if (!eatorreport(word) || !expectbrace('{', word)) return;
  for (;;) {
    if (!eatorreport(word)) return;
    if (buffer[bufptr2] == '}') {
      ++bufptr2;
      return;
    }
    if (!scanname(word) || !declarename(&fnloc)) return;
    declare(fnloc);
  }
}

static void declareinteger(int32_t loc) {
  fnclass[loc] = fclass_intglobalvar;
  hashvalue[loc] = 0;
}

static void declarestring(int32_t loc) {
  fnclass[loc] = fclass_strglobalvar;
  hashvalue[loc] = numglbstrs;
  if (numglbstrs == maxglobstrs && !growglobalstrs()) overflowstop("number of string global-variables ", maxglobstrs);
  ++numglbstrs;
}

void bstintegerscommand() { globallist("integers", declareinteger); }

void bststringscommand() { globallist("strings", declarestring); }

void bstmacrocommand() {
  if (readseen) {
    printtext("Illegal, macro command after read command");
    bsterrprintandlookforblankline();
    return;
  }
  if (!eatorreport("macro") || !expectbrace('{', "macro")) return;
  if (!eatorreport("macro") || !scanname("macro")) return;
  const int32_t len = bufptr2 - bufptr1;
  zlowercase(buffer, bufptr1, len);
  macronameloc = zstrlookup(buffer, bufptr1, len, hclass_macro, true);
  if (hashfound) {
    printatoken();
    printtext(" is already defined as a macro");
    bsterrprintandlookforblankline();
    return;
  }
  // Until its text is read, a macro stands for its own name.
  hashvalue[macronameloc] = hashstr[macronameloc];
  if (!eatorreport("macro") || !expectbrace('}', "macro")) return;
  if (!eatorreport("macro") || !expectbrace('{', "macro")) return;
  if (!eatorreport("macro")) return;
  if (buffer[bufptr2] != '"') {
    printtext("A macro definition must be ");
    printtext("\"");
    printtext("-delimited");
    bsterrprintandlookforblankline();
    return;
  }
  ++bufptr2;
  if (!zscan1('"')) {
    printtext("There's no `");
    printtext("\"");
    printtext("' to end macro definition");
    bsterrprintandlookforblankline();
    return;
  }
  macrodefloc = zstrlookup(buffer, bufptr1, bufptr2 - bufptr1, hclass_text, true);
  fnclass[macrodefloc] = fclass_strliteral;
  hashvalue[macronameloc] = hashstr[macrodefloc];
  ++bufptr2;
  if (eatorreport("macro")) expectbrace('}', "macro");
}

void bstreadchecks() {
  if (readseen) {
    printtext("Illegal, another read command");
    bsterrprintandlookforblankline();
    return;
  }
  readseen = true;
  if (!entryseen) {
    printtext("Illegal, read command before entry command");
    bsterrprintandlookforblankline();
    return;
  }
  bstreadcommand();
}

}  // namespace kessari
