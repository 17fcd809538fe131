// Reading one unit of a database file: finding its "@", telling commands from
// entries, the preamble and string commands, and an entry's head, cite
// matching and field list. Field values go to the value scanner.
#include "kessari/database/bibentries.h"

#include <algorithm>
#include <cstring>

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/scan.h"
#include "kessari/core/tables.h"
#include "kessari/database/bibmessages.h"
#include "kessari/database/dbstate.h"
#include "kessari/database/fieldvalue.h"
#include "kessari/database/plainfield.h"
#include "kessari/style/stylestate.h"

namespace kessari {

// Command numbers of the predefined database commands (class hclass_dbcommand).
enum : int32_t { dbcomment = 0, dbpreamble = 1, dbstring = 2 };

// Skips white space across lines; the end of the file is reported.
static bool eatbibwhiteorreport() {
  if (eatbibwhitespace()) return true;
  eatbibprint();
  return false;
}

// The opening "{" or "(" of a unit, with white space on both sides.
static bool openunit() {
  if (!eatbibwhiteorreport()) return false;
  if (buffer[bufptr2] == '{') {
    rightouterdelim = '}';
  } else if (buffer[bufptr2] == '(') {
    rightouterdelim = ')';
  } else {
    zbiboneoftwoprint('{', '(');
    return false;
  }
  bufptr2 += 1;
  return eatbibwhiteorreport();
}

// True when the name just scanned ended where a name may end.
static bool nameended() {
  return scanresult == idbeforewhite || scanresult == idbeforedelimiter;
}

static void badname(const char* expected) {
  bibidprint();
  printtext(expected);
  biberrprint();
}

static void closeunit(const char* command) {
  if (buffer[bufptr2] == rightouterdelim) {
    bufptr2 += 1;
    return;
  }
  const char delim[2] = {static_cast<char>(rightouterdelim), '\0'};
  printtext("Missing \"");
  printtext(delim);
  printtext("\" in ");
  printtext(command);
  printtext(" command");
  biberrprint();
}

static void preamblecommand() {
  if (preambleptr == maxbibfiles) growbibtables();
  if (!openunit()) return;
  storefield = true;
  if (!scanandstorethefieldvalueandeatwhite()) return;
  closeunit("preamble");
}

static void stringcommand() {
  if (!openunit()) return;
  zscanidentifier('=', '=', '=');
  if (!nameended()) return badname("a string name");
  zlowercase(buffer, bufptr1, bufptr2 - bufptr1);
  curmacroloc = zstrlookup(buffer, bufptr1, bufptr2 - bufptr1, hclass_macro, true);
  // Until its value is read the macro stands for its own name.
  hashvalue[curmacroloc] = hashstr[curmacroloc];
  if (!eatbibwhiteorreport()) return;
  if (buffer[bufptr2] != '=') return bibequalssignprint();
  bufptr2 += 1;
  if (!eatbibwhiteorreport()) return;
  storefield = true;
  if (!scanandstorethefieldvalueandeatwhite()) return;
  closeunit("string");
}

// The key of an entry that a citation was added for only through a cross
// reference: the entry's own spelling becomes the citation's key.
static void takeentryspelling() {
  citeloc = zstrlookup(buffer, bufptr1, bufptr2 - bufptr1, hclass_cite, true);
  if (hashfound) return;
  hashvalue[lcciteloc] = citeloc;
  hashvalue[citeloc] = entryciteptr;
  citelist[entryciteptr] = hashstr[citeloc];
}

// Whether the key of the text in slot C of citeinfo (all-entries mode: a key
// listed after "*") is the current entry's key.
static bool listedkeyisthisentry(int32_t c) {
  const int32_t s = citeinfo[c];
  const int32_t len = length(s);
  std::memcpy(exbuf, strpool + strstart[s], len);
  zlowercase(exbuf, 0, len);
  lcxciteloc = zstrlookup(exbuf, 0, len, hclass_lccite, false);
  if (!hashfound) citekeydisappearedconfusion();
  return lcxciteloc == lcciteloc;
}

// An entry whose lower-cased key is known: false (reported) when it repeats
// an entry already read.
static bool matchcitation() {
  entryciteptr = hashvalue[hashvalue[lcciteloc]];
  if (!allentries || entryciteptr < allmarker || entryciteptr >= oldnumcites) {
    if (typelist[entryciteptr] == emptytype) {
      if (!allentries && entryciteptr >= oldnumcites) takeentryspelling();
      return true;
    }
  } else {
    if (!entryexists[entryciteptr] && listedkeyisthisentry(entryciteptr)) return true;
    if (typelist[entryciteptr] == emptytype) confusionstop("The cite list is messed up");
  }
  printtext("Repeated entry");
  biberrprint();
  return false;
}

// Decides whether the entry is stored and under which cite number.
static void decidestoring(bool keyfound) {
  storeentry = true;
  if (allentries) {
    if (!keyfound) {
      citeloc = zstrlookup(buffer, bufptr1, bufptr2 - bufptr1, hclass_cite, true);
      if (hashfound) hashciteconfusion();
      entryciteptr = citeptr;
      zzadddatabasecite(&citeptr);
    } else if (entryciteptr >= allmarker) {
      entryexists[entryciteptr] = true;
      citeloc = hashvalue[lcciteloc];
      entryciteptr = citeptr;
      zzadddatabasecite(&citeptr);
    }
  } else if (!keyfound) {
    storeentry = false;
  }
  if (!storeentry) return;
  if (typeexists) {
    typelist[entryciteptr] = entrytypeloc;
    return;
  }
  typelist[entryciteptr] = undefinedtype();
  printtext("Warning--entry type for \"");
  printatoken();
  printtext("\" isn't style-file defined");
  printanewline();
  bibwarnprint();
}

// One "name = value" of the field list, the scan position on the name.
static bool readfield() {
  zscanidentifier('=', '=', '=');
  if (!nameended()) {
    badname("a field name");
    return false;
  }
  storefield = false;
  if (storeentry) {
    zlowercase(buffer, bufptr1, bufptr2 - bufptr1);
    fieldnameloc = zstrlookup(buffer, bufptr1, bufptr2 - bufptr1, hclass_stylefn, false);
    storefield = hashfound && fnclass[fieldnameloc] == fclass_field;
  }
  if (!eatbibwhiteorreport()) return false;
  if (buffer[bufptr2] != '=') {
    bibequalssignprint();
    return false;
  }
  bufptr2 += 1;
  if (!eatbibwhiteorreport()) return false;
  return scanandstorethefieldvalueandeatwhite();
}

// The field list up to the closing delimiter; a trailing comma is allowed.
static void readfields() {
  if (!eatbibwhiteorreport()) return;
  while (buffer[bufptr2] != rightouterdelim) {
    if (buffer[bufptr2] != ',') return zbiboneoftwoprint(',', rightouterdelim);
    bufptr2 += 1;
    if (!eatbibwhiteorreport()) return;
    if (buffer[bufptr2] == rightouterdelim) break;
    if (!storeentry && skipplainfield()) continue;
    if (!readfield()) return;
  }
  bufptr2 += 1;
}

static void readentry() {
  entrytypeloc = zstrlookup(buffer, bufptr1, bufptr2 - bufptr1, hclass_stylefn, false);
  typeexists = hashfound && fnclass[entrytypeloc] == fclass_wizard;
  if (!openunit()) return;
  if (rightouterdelim == ')') {
    zscan1white(',');
  } else {
    zscan2white(',', '}');
  }
  const int32_t keylen = bufptr2 - bufptr1;
  std::memcpy(exbuf + bufptr1, buffer + bufptr1, keylen);
  zlowercase(exbuf, bufptr1, keylen);
  lcciteloc = zstrlookup(exbuf, bufptr1, keylen, hclass_lccite, allentries);
  const bool keyfound = hashfound;
  if (keyfound && !matchcitation()) return;
  decidestoring(keyfound);
  readfields();
}

void getbibcommandorentryandprocess() {
  atbibcommand = false;
  while (!zscan1('@')) {
    if (!zinputln(bibfile[bibptr])) return;
    biblinenum += 1;
    bufptr2 = 0;
  }
  if (buffer[bufptr2] != '@') confusionstop("An \"@\" disappeared");
  bufptr2 += 1;
  if (!eatbibwhiteorreport()) return;
  zscanidentifier('{', '(', '(');
  if (!nameended()) return badname("an entry type");
  zlowercase(buffer, bufptr1, bufptr2 - bufptr1);
  const int32_t loc = zstrlookup(buffer, bufptr1, bufptr2 - bufptr1, hclass_dbcommand, false);
  if (!hashfound) return readentry();
  atbibcommand = true;
  commandnum = hashvalue[loc];
  switch (commandnum) {
    case dbcomment: return;  // the text after the word is skipped like any other
    case dbpreamble: return preamblecommand();
    case dbstring: return stringcommand();
    default: bibcmdconfusion();
  }
}

void zcheckfieldoverflow(int64_t t) {
  if (t <= maxfields) return;
  if (t > maxtableslots) overflowstop("field_info slots ", maxtableslots);
  const int32_t newcap = static_cast<int32_t>(std::min<int64_t>(t + fieldgrowth, maxtableslots));
  logreallocated("field_info", 4, newcap, maxfields);
  fieldinfo = sizetable(fieldinfo, newcap);
  for (int32_t i = maxfields; i <= newcap; ++i) fieldinfo[i] = missingfield;
  maxfields = newcap;
}

void zzadddatabasecite(int32_t* citecounter) {
  const int32_t c = *citecounter;
  zcheckciteoverflow(c);
  // Every field slot of the new citation must exist, not only its first.
  zcheckfieldoverflow(static_cast<int64_t>(numfields) * c + numfields - 1);
  citelist[c] = hashstr[citeloc];
  hashvalue[citeloc] = c;
  hashvalue[lcciteloc] = citeloc;
  *citecounter = c + 1;
}

bool zfindcitelocsforthiscitekey(int32_t s) {
  const int32_t len = length(s);
  std::memcpy(exbuf, strpool + strstart[s], len);
  citeloc = zstrlookup(exbuf, 0, len, hclass_cite, false);
  citehashfound = hashfound;
  zlowercase(exbuf, 0, len);
  lcciteloc = zstrlookup(exbuf, 0, len, hclass_lccite, false);
  return hashfound;
}

}  // namespace kessari
