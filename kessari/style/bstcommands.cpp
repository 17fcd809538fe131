// The style-file command reader: one command at a time, in file order. The
// order rules live here; READ, SORT, EXECUTE, ITERATE and REVERSE then hand
// over to the database reader and the interpreter, FUNCTION to the compiler.
#include "kessari/style/bstcommands.h"

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/database/readcommand.h"
#include "kessari/interp/execute.h"
#include "kessari/interp/sort.h"
#include "kessari/style/bststeps.h"
#include "kessari/style/fndef.h"
#include "kessari/style/stylestate.h"

namespace kessari {

// Takes one command name from the scan position, lower-cases it in the buffer so that its case
// doesn't matter, and picks the handler by the number the hash table keeps for it. The lookup
// doesn't insert, so a mistyped command leaves no entry behind. Handlers return nothing: each
// reports its own errors and gives up on its command. What they share is the scan position, the
// hash table and the two flags `entryseen` and `readseen`, which decide whether a later command is
// still allowed.
void getbstcommandandprocess() {
  if (!scanalpha()) {
    printtext("\"");
    printscanchar();
    printtext("\" can't start a style-file command");
    bsterrprintandlookforblankline();
    return;
  }
  const int32_t len = buf().bufptr2 - buf().bufptr1;
  zlowercase(buf().buffer, buf().bufptr1, len);
  const int32_t loc = zstrlookup(buf().buffer, buf().bufptr1, len, hclass_stylecommand, false);
  if (!pool().hashfound) {
    printatoken();
    printtext(" is an illegal style-file command");
    bsterrprintandlookforblankline();
    return;
  }
  switch (pool().hashvalue[loc]) {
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
    // Reached only when the table holds a command number without a case here, which is a fault in
    // the program's own tables and not in the style file.
    default: confusionstop("Unknown style-file command");
  }
}

// One list of ENTRY: names up to "}", each declared with class CLS and the
// next value of *COUNTER. The opening brace is already passed.
static bool entrylist(uint8_t cls, int32_t* counter) {
  for (;;) {
    if (!eatorreport("entry")) return false;
    if (buf().buffer[buf().bufptr2] == '}') {
      ++buf().bufptr2;
      return true;
    }
    if (!scanname("entry")) return false;
    int32_t loc;
    if (!declarename(&loc)) return false;
    style().fnloc = loc;
    // The counter is both the next number and the count so far: starting at 5, two names get 5 and
    // 6 and leave it at 7.
    pool().fnclass[loc] = cls;
    pool().hashvalue[loc] = *counter;
    ++*counter;
  }
}

void bstentrycommand() {
  if (style().entryseen) {
    printtext("Illegal, another entry command");
    bsterrprintandlookforblankline();
    return;
  }
  // Set before the lists are read, so an ENTRY that breaks off with an error still counts: a
  // second one is refused, and READ finds its condition met.
  style().entryseen = true;
  if (!eatorreport("entry") || !expectbrace('{', "entry")) return;
  if (!entrylist(fclass_field, &style().numfields)) return;
  if (!eatorreport("entry")) return;
  // The field counter starts at the predefined fields and only grows, so equality means that the
  // list just read added none. It is a warning only; the other two lists are still read.
  if (style().numfields == style().numpredefinedfields) {
    printtext("Warning--I didn't find any fields");
    bstwarnprint();
  }
  if (!expectbrace('{', "entry") || !entrylist(fclass_intentryvar, &style().numentints)) return;
  if (!eatorreport("entry") || !expectbrace('{', "entry")) return;
  // The result can be ignored, since the command ends here either way.
  entrylist(fclass_strentryvar, &style().numentstrs);
}

// The argument of EXECUTE, ITERATE and REVERSE: "{ function }", checked and
// left in `fnloc`. False when the command must end.
static bool runargument(const char* word) {
  // Each step works from the scan position the one before it left, so the order is fixed and the
  // first failure ends the command.
  if (!eatorreport(word) || !expectbrace('{', word)) return false;
  if (!eatorreport(word) || !scanname(word)) return false;
  if (badargumenttoken()) return false;
  return eatorreport(word) && expectbrace('}', word);
}

// The order check of the commands that need READ first.
static bool readbefore(const char* message) {
  if (style().readseen) return true;
  printtext(message);
  bsterrprintandlookforblankline();
  return false;
}

void bstexecutecommand() {
  // The order check comes first, so a command that is too early is reported once and its argument
  // is never scanned.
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

// True means bad and already reported, the opposite sense of the other helpers here. `fnloc` may
// be used only after a false result, because the lookup sets it even when the name is unknown.
bool badargumenttoken() {
  const int32_t len = buf().bufptr2 - buf().bufptr1;
  zlowercase(buf().buffer, buf().bufptr1, len);
  style().fnloc = zstrlookup(buf().buffer, buf().bufptr1, len, hclass_stylefn, false);
  if (!pool().hashfound) {
    printatoken();
    printtext(" is an unknown function");
  } else if (pool().fnclass[style().fnloc] != fclass_builtin && pool().fnclass[style().fnloc] != fclass_wizard) {
    // The name exists but is a field, a variable or some other class; only built-in and
    // style-defined functions can be run by a command.
    printatoken();
    printtext(" has bad function type ");
    zprintfnclass(style().fnloc);
  } else {
    return false;
  }
  bsterrprintandlookforblankline();
  return true;
}

void bstfunctioncommand() {
  if (!eatorreport("function") || !expectbrace('{', "function")) return;
  if (!eatorreport("function") || !scanname("function")) return;
  if (!declarename(&style().wizloc)) return;
  pool().fnclass[style().wizloc] = fclass_wizard;
  // Compares string numbers, not characters, to note where the style's default function is.
  if (pool().hashstr[style().wizloc] == pool().sdefault) pool().bdefault = style().wizloc;
  if (!eatorreport("function") || !expectbrace('}', "function") ||
      !eatorreport("function") || !expectbrace('{', "function")) {
    // The name is already declared as a function by now, so it gets an empty body rather than
    // staying without one.
    bindemptybody(style().wizloc);
    return;
  }
  zscanfndef(style().wizloc);
}

// INTEGERS and STRINGS: "{ names }", each name declared by DECLARE.
static void globallist(const char* word, void (*declare)(int32_t loc)) {
  if (!eatorreport(word) || !expectbrace('{', word)) return;
  for (;;) {
    if (!eatorreport(word)) return;
    if (buf().buffer[buf().bufptr2] == '}') {
      ++buf().bufptr2;
      return;
    }
    if (!scanname(word) || !declarename(&style().fnloc)) return;
    declare(style().fnloc);
  }
}

static void declareinteger(int32_t loc) {
  pool().fnclass[loc] = fclass_intglobalvar;
  // An integer variable keeps its value right in the hash entry, starting from 0; a string
  // variable keeps a slot number there instead.
  pool().hashvalue[loc] = 0;
}

static void declarestring(int32_t loc) {
  pool().fnclass[loc] = fclass_strglobalvar;
  pool().hashvalue[loc] = style().numglbstrs;
  // Slots count from 0, so with room for 10 the numbers 0 to 9 fit, and the eleventh declaration,
  // number 10, must grow the table before it is counted.
  if (style().numglbstrs == interp().maxglobstrs && !growglobalstrs()) overflowstop("number of string global-variables ", interp().maxglobstrs);
  ++style().numglbstrs;
}

void bstintegerscommand() { globallist("integers", declareinteger); }

void bststringscommand() { globallist("strings", declarestring); }

void bstmacrocommand() {
  if (style().readseen) {
    printtext("Illegal, macro command after read command");
    bsterrprintandlookforblankline();
    return;
  }
  if (!eatorreport("macro") || !expectbrace('{', "macro")) return;
  if (!eatorreport("macro") || !scanname("macro")) return;
  const int32_t len = buf().bufptr2 - buf().bufptr1;
  zlowercase(buf().buffer, buf().bufptr1, len);
  // This lookup inserts the name, so `hashfound` here means that an earlier entry exists: a
  // duplicate is refused and the first definition stays.
  style().macronameloc = zstrlookup(buf().buffer, buf().bufptr1, len, hclass_macro, true);
  if (pool().hashfound) {
    printatoken();
    printtext(" is already defined as a macro");
    bsterrprintandlookforblankline();
    return;
  }
  // Until its text is read, a macro stands for its own name.
  pool().hashvalue[style().macronameloc] = pool().hashstr[style().macronameloc];
  // From here on, an error return leaves the macro defined as its own name.
  if (!eatorreport("macro") || !expectbrace('}', "macro")) return;
  if (!eatorreport("macro") || !expectbrace('{', "macro")) return;
  if (!eatorreport("macro")) return;
  if (buf().buffer[buf().bufptr2] != '"') {
    printtext("A macro definition must be ");
    printtext("\"");
    printtext("-delimited");
    bsterrprintandlookforblankline();
    return;
  }
  // Steps over the opening quote, so the token scanned next is the bare text between the quotes.
  ++buf().bufptr2;
  if (!zscan1('"')) {
    printtext("There's no `");
    printtext("\"");
    printtext("' to end macro definition");
    bsterrprintandlookforblankline();
    return;
  }
  // Unlike the macro's name, the text keeps its case. It is entered as a string literal, and the
  // macro then points to that entry's string.
  style().macrodefloc = zstrlookup(buf().buffer, buf().bufptr1, buf().bufptr2 - buf().bufptr1, hclass_text, true);
  pool().fnclass[style().macrodefloc] = fclass_strliteral;
  pool().hashvalue[style().macronameloc] = pool().hashstr[style().macrodefloc];
  ++buf().bufptr2;
  // The definition is already stored, so a missing closing brace is reported without undoing it.
  if (eatorreport("macro")) expectbrace('}', "macro");
}

void bstreadchecks() {
  if (style().readseen) {
    printtext("Illegal, another read command");
    bsterrprintandlookforblankline();
    return;
  }
  // Set before the ENTRY check, so even a READ refused for coming too early counts as seen: later
  // MACRO and READ commands are illegal, and EXECUTE or SORT pass their order check.
  style().readseen = true;
  if (!style().entryseen) {
    printtext("Illegal, read command before entry command");
    bsterrprintandlookforblankline();
    return;
  }
  bstreadcommand();
}

}  // namespace kessari
