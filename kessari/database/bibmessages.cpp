// The database reader's reports. Errors end with the tail that names the line
// and the file, echoes the line split at the scan position and says that the
// rest of the unit is skipped; warnings end with the line and file alone.
#include "kessari/database/bibmessages.h"

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/database/dbstate.h"

namespace kessari {

static void printchar(uint8_t c) {
  const char text[2] = {static_cast<char>(xchr[c]), '\0'};
  printtext(text);
}

void biblnnumprint() {
  printformat("%s%ld%s", "--line ", static_cast<long>(db().biblinenum), " of file ");
  printbibname();
}

void biberrprint() {
  printtext("-");
  biblnnumprint();
  printbadinputline();
  printskippingwhateverremains();
  printtext(db().atbibcommand ? "command" : "entry");
  printanewline();
}

void bibwarnprint() {
  biblnnumprint();
  markwarning();
}

void eatbibprint() {
  printtext("Illegal end of database file");
  biberrprint();
}

void zbiboneoftwoprint(uint8_t char1, uint8_t char2) {
  printtext("I was expecting a `");
  printchar(char1);
  printtext("' or a `");
  printchar(char2);
  printtext("'");
  biberrprint();
}

void bibequalssignprint() {
  printtext("I was expecting an \"=\"");
  biberrprint();
}

void bibunbalancedbracesprint() {
  printtext("Unbalanced braces");
  biberrprint();
}

void bibfieldtoolongprint() {
  printformat("%s%ld%s", "Your field is more than ", static_cast<long>(buf().bufsize), " characters");
  biberrprint();
}

void macrowarnprint() {
  printtext("Warning--string name \"");
  printatoken();
  printtext("\" is ");
}

// The first half of the report of a bad name; the caller says what it
// expected and ends with the error tail.
void bibidprint() {
  if (buf().scanresult == idempty) {
    printtext("You're missing ");
  } else if (buf().scanresult == idbeforeother) {
    printtext("\"");
    printchar(buf().buffer[buf().bufptr2]);
    printtext("\" immediately follows ");
  } else {
    confusionstop("Identifier scanning error");
  }
}

// Names the citation `citeptr` and the key it refers to; the caller ends the line.
void zbadcrossreferenceprint(int32_t s) {
  printtext("--entry \"");
  zprintapoolstr(aux().citelist[aux().citeptr]);
  printtext("\"");
  printanewline();
  printtext("refers to entry \"");
  zprintapoolstr(s);
}

void nonexistentcrossreferenceerror() {
  printtext("A bad cross reference-");
  zbadcrossreferenceprint(db().fieldinfo[db().fieldptr]);
  printtext("\", which doesn't exist");
  printanewline();
  markerror();
}

void zprintmissingentry(int32_t s) {
  printtext("Warning--I didn't find a database entry for \"");
  zprintapoolstr(s);
  printtext("\"");
  printanewline();
  markwarning();
}

void bibcmdconfusion() { confusionstop("Unknown database-file command"); }

void citekeydisappearedconfusion() { confusionstop("A cite key disappeared"); }

void hashciteconfusion() { confusionstop("Cite hash error"); }

// The key that would be one too many is the one at citeloc.
void zcheckciteoverflow(int32_t c) {
  if (c < aux().maxcites || growcitetables()) return;
  zprintapoolstr(pool().hashstr[aux().citeloc]);
  printtext(" is the key:");
  printanewline();
  overflowstop("number of cite keys ", aux().maxcites);
}

}  // namespace kessari
