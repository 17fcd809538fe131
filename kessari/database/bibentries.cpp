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
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/core/tables.h"
#include "kessari/database/bibmessages.h"
#include "kessari/database/dbstate.h"
#include "kessari/database/fieldvalue.h"
#include "kessari/database/plainfield.h"
#include "kessari/database/skiplines.h"
#include "kessari/style/stylestate.h"

namespace kessari {

// The opening "{" or "(" of a unit, with white space on both sides.
static bool openunit() {
  if (!eatbibwhiteorreport()) return false;
  if (buf().buffer[buf().bufptr2] == '{') {
    db().rightouterdelim = '}';
  } else if (buf().buffer[buf().bufptr2] == '(') {
    db().rightouterdelim = ')';
  } else {
    zbiboneoftwoprint('{', '(');
    return false;
  }
  buf().bufptr2 += 1;
  return eatbibwhiteorreport();
}

// True when the name just scanned ended where a name may end.
static bool nameended() {
  return buf().scanresult == idbeforewhite || buf().scanresult == idbeforedelimiter;
}

static void badname(const char* expected) {
  bibidprint();
  printtext(expected);
  biberrprint();
}

static void closeunit(const char* command) {
  if (buf().buffer[buf().bufptr2] == db().rightouterdelim) {
    buf().bufptr2 += 1;
    return;
  }
  const char delim[2] = {static_cast<char>(db().rightouterdelim), '\0'};
  printtext("Missing \"");
  printtext(delim);
  printtext("\" in ");
  printtext(command);
  printtext(" command");
  biberrprint();
}

static void preamblecommand() {
  if (db().preambleptr == aux().maxbibfiles) growbibtables();
  if (!openunit()) return;
  db().storefield = true;
  if (!scanandstorethefieldvalueandeatwhite()) return;
  closeunit("preamble");
}

static void stringcommand() {
  if (!openunit()) return;
  zscanidentifier('=', '=', '=');
  if (!nameended()) return badname("a string name");
  zlowercase(buf().buffer, buf().bufptr1, buf().bufptr2 - buf().bufptr1);
  db().curmacroloc = zstrlookup(buf().buffer, buf().bufptr1, buf().bufptr2 - buf().bufptr1, hclass_macro, true);
  // Until its value is read the macro stands for its own name.
  pool().hashvalue[db().curmacroloc] = pool().hashstr[db().curmacroloc];
  if (!eatbibwhiteorreport()) return;
  if (buf().buffer[buf().bufptr2] != '=') return bibequalssignprint();
  buf().bufptr2 += 1;
  if (!eatbibwhiteorreport()) return;
  db().storefield = true;
  if (!scanandstorethefieldvalueandeatwhite()) return;
  closeunit("string");
}

// The key of an entry that a citation was added for only through a cross
// reference: the entry's own spelling becomes the citation's key.
static void takeentryspelling() {
  aux().citeloc = zstrlookup(buf().buffer, buf().bufptr1, buf().bufptr2 - buf().bufptr1, hclass_cite, true);
  if (pool().hashfound) return;
  pool().hashvalue[aux().lcciteloc] = aux().citeloc;
  pool().hashvalue[aux().citeloc] = db().entryciteptr;
  aux().citelist[db().entryciteptr] = pool().hashstr[aux().citeloc];
}

// Whether the key of the text in slot C of citeinfo (all-entries mode: a key
// listed after "*") is the current entry's key.
static bool listedkeyisthisentry(int32_t c) {
  const int32_t s = db().citeinfo[c];
  const int32_t len = length(s);
  std::memcpy(buf().exbuf, pool().strpool + pool().strstart[s], len);
  zlowercase(buf().exbuf, 0, len);
  db().lcxciteloc = zstrlookup(buf().exbuf, 0, len, hclass_lccite, false);
  if (!pool().hashfound) citekeydisappearedconfusion();
  return db().lcxciteloc == aux().lcciteloc;
}

// An entry whose lower-cased key is known: false (reported) when it repeats
// an entry already read.
static bool matchcitation() {
  db().entryciteptr = pool().hashvalue[pool().hashvalue[aux().lcciteloc]];
  if (!aux().allentries || db().entryciteptr < aux().allmarker || db().entryciteptr >= db().oldnumcites) {
    if (db().typelist[db().entryciteptr] == emptytype) {
      if (!aux().allentries && db().entryciteptr >= db().oldnumcites) takeentryspelling();
      return true;
    }
  } else {
    if (!db().entryexists[db().entryciteptr] && listedkeyisthisentry(db().entryciteptr)) return true;
    if (db().typelist[db().entryciteptr] == emptytype) confusionstop("The cite list is messed up");
  }
  printtext("Repeated entry");
  biberrprint();
  return false;
}

// Decides whether the entry is stored and under which cite number.
static void decidestoring(bool keyfound) {
  db().storeentry = true;
  if (aux().allentries) {
    if (!keyfound) {
      aux().citeloc = zstrlookup(buf().buffer, buf().bufptr1, buf().bufptr2 - buf().bufptr1, hclass_cite, true);
      if (pool().hashfound) hashciteconfusion();
      db().entryciteptr = aux().citeptr;
      zzadddatabasecite(&aux().citeptr);
    } else if (db().entryciteptr >= aux().allmarker) {
      db().entryexists[db().entryciteptr] = true;
      aux().citeloc = pool().hashvalue[aux().lcciteloc];
      db().entryciteptr = aux().citeptr;
      zzadddatabasecite(&aux().citeptr);
    }
  } else if (!keyfound) {
    db().storeentry = false;
  }
  if (!db().storeentry) return;
  if (db().typeexists) {
    db().typelist[db().entryciteptr] = db().entrytypeloc;
    return;
  }
  db().typelist[db().entryciteptr] = undefinedtype();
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
  db().storefield = false;
  if (db().storeentry) {
    db().fieldnameloc =
        zlowerlookupname(buf().buffer, buf().bufptr1, buf().bufptr2 - buf().bufptr1, hclass_stylefn);
    db().storefield = pool().hashfound && pool().fnclass[db().fieldnameloc] == fclass_field;
  }
  if (!eatbibwhiteorreport()) return false;
  if (buf().buffer[buf().bufptr2] != '=') {
    bibequalssignprint();
    return false;
  }
  buf().bufptr2 += 1;
  if (!eatbibwhiteorreport()) return false;
  return scanandstorethefieldvalueandeatwhite();
}

// White space in a field list, across lines; the end of the file is
// reported. When the line is used up in an entry that is not stored, the
// plain lines that follow are first passed over in the read-ahead block.
static bool eatfieldlistwhite(fieldlistplace& place) {
  if (scanwhitespace()) return true;
  if (!db().storeentry) {
    db().biblinenum += skipunstoredlines(aux().bibfile[aux().bibptr].get(), db().rightouterdelim, buf().bufsize, place);
    if (place.ended) return true;
  }
  return eatbibwhiteorreport();
}

// The field list up to the closing delimiter; a trailing comma is allowed.
static void readfields() {
  fieldlistplace place{false, false};
  for (;;) {
    if (!eatfieldlistwhite(place)) return;
    if (place.ended) return;  // its last line was passed with the rest
    const uint8_t c = buf().buffer[buf().bufptr2];
    if (c == db().rightouterdelim) break;
    if (!place.aftercomma) {
      if (c != ',') return zbiboneoftwoprint(',', db().rightouterdelim);
      buf().bufptr2 += 1;
      place.aftercomma = true;
      continue;
    }
    place.aftercomma = false;
    if (!db().storeentry && skipplainfield()) continue;
    if (!readfield()) return;
  }
  buf().bufptr2 += 1;
}

// An entry whose type is at TYPELOC (0: no style function of that name),
// its head taken from the read-ahead block when HEAD is given.
static void readentry(int32_t typeloc, const entryhead* head) {
  db().entrytypeloc = typeloc;
  db().typeexists = typeloc != 0 && pool().fnclass[typeloc] == fclass_wizard;
  if (head) {
    db().rightouterdelim = '}';
    buf().bufptr1 = head->key;
    buf().bufptr2 = head->keyend;
  } else {
    if (!openunit()) return;
    if (db().rightouterdelim == ')') {
      zscan1white(',');
    } else {
      zscan2white(',', '}');
    }
  }
  const int32_t keylen = buf().bufptr2 - buf().bufptr1;
  const uint8_t* key = buf().buffer + buf().bufptr1;
  aux().lcciteloc = zstrlookuplower(buf().exbuf, buf().bufptr1, key, keylen, hclass_lccite, aux().allentries);
  const bool keyfound = pool().hashfound;
  if (keyfound && !matchcitation()) return;
  decidestoring(keyfound);
  readfields();
}

// The head line of an entry found plain in the read-ahead block goes into
// the line buffer as the line reader would put it there, scanned up to the
// end of the type name (which its lookup lowers): the rest reads on as if it
// had come the usual way.
// Removable: without it every head line comes through the line reader and
// the scanners, about a tenth of the instructions of a run over uncited
// entries.
static bool takeplainhead(entryhead& head) {
  if (!plainentryhead(aux().bibfile[aux().bibptr].get(), buf().bufsize, head)) return false;
  db().biblinenum += 1;
  bufferstate& b = buf();
  std::memcpy(b.buffer, head.line, static_cast<size_t>(head.length));
  b.last = head.length;
  b.bufptr1 = head.type;
  b.bufptr2 = head.typeend;
  b.scanresult = head.typebeforewhite ? idbeforewhite : idbeforedelimiter;
  return true;
}

// Up to the next "@" and past the name after it, which its lookup lowers;
// false at the end of the file or after a report. PLAIN is set when the
// head came from the block.
static bool scanunitname(entryhead& head, const entryhead*& plain) {
  while (!zscan1('@')) {
    if (takeplainhead(head)) {
      plain = &head;
      return true;
    }
    if (!readbibline()) return false;
    buf().bufptr2 = 0;
  }
  if (buf().buffer[buf().bufptr2] != '@') confusionstop("An \"@\" disappeared");
  buf().bufptr2 += 1;
  if (!eatbibwhiteorreport()) return false;
  zscanidentifier('{', '(', '(');
  if (!nameended()) {
    badname("an entry type");
    return false;
  }
  return true;
}

void getbibcommandorentryandprocess() {
  db().atbibcommand = false;
  entryhead head;
  const entryhead* plain = nullptr;
  if (!scanunitname(head, plain)) return;
  int32_t typeloc;
  const int32_t loc = zlowerlookuptwo(buf().buffer, buf().bufptr1, buf().bufptr2 - buf().bufptr1,
                                      hclass_dbcommand, hclass_stylefn, &typeloc);
  if (!pool().hashfound) return readentry(typeloc, plain);
  db().atbibcommand = true;
  db().commandnum = pool().hashvalue[loc];
  switch (db().commandnum) {
    case dbcomment: return;  // the text after the word is skipped like any other
    case dbpreamble: return preamblecommand();
    case dbstring: return stringcommand();
    default: bibcmdconfusion();
  }
}

void zcheckfieldoverflow(int64_t t) {
  if (t <= db().maxfields) return;
  if (t > maxtableslots) overflowstop("field_info slots ", maxtableslots);
  const int32_t newcap = static_cast<int32_t>(std::min<int64_t>(t + fieldgrowth, maxtableslots));
  logreallocated("field_info", 4, newcap, db().maxfields);
  db().fieldinfo = sizetable(db().fieldinfo, newcap);
  prefault(db().fieldinfo + db().maxfields, static_cast<size_t>(newcap - db().maxfields + 1) * sizeof(int32_t));
  for (int32_t i = db().maxfields; i <= newcap; ++i) db().fieldinfo[i] = missingfield;
  db().maxfields = newcap;
}

void zzadddatabasecite(int32_t* citecounter) {
  const int32_t c = *citecounter;
  zcheckciteoverflow(c);
  // Every field slot of the new citation must exist, not only its first.
  zcheckfieldoverflow(static_cast<int64_t>(style().numfields) * c + style().numfields - 1);
  aux().citelist[c] = pool().hashstr[aux().citeloc];
  pool().hashvalue[aux().citeloc] = c;
  pool().hashvalue[aux().lcciteloc] = aux().citeloc;
  *citecounter = c + 1;
}

bool zfindcitelocsforthiscitekey(int32_t s) {
  const int32_t len = length(s);
  std::memcpy(buf().exbuf, pool().strpool + pool().strstart[s], len);
  aux().citeloc = zstrlookup(buf().exbuf, 0, len, hclass_cite, false);
  db().citehashfound = pool().hashfound;
  zlowercase(buf().exbuf, 0, len);
  aux().lcciteloc = zstrlookup(buf().exbuf, 0, len, hclass_lccite, false);
  return pool().hashfound;
}

}  // namespace kessari
