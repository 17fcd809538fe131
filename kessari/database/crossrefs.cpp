// Resolving cross references after reading: each crossref field names its
// parent by the key under which the parent is registered, missing fields are
// inherited one level, bad and nested references are reported, and the
// citation tables are compacted.
#include "kessari/database/crossrefs.h"

#include "kessari/aux/auxfile.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/database/bibentries.h"
#include "kessari/database/bibmessages.h"
#include "kessari/database/dbstate.h"
#include "kessari/style/stylestate.h"

namespace kessari {

// Turns the crossref keys left by reading into inherited fields, then weeds out references and
// citations that cannot stand. The passes hand their place to the helpers through shared state:
// citeptr, fieldptr, citeparentptr and citexptr. inheritcrossreffields has to run before
// checkcrossrefs, which expects each resolvable field to hold the registered spelling of its key.
// compactcitations has to follow both, because it renumbers citations while oldnumcites and
// citeinfo still go by the old numbers.
static int32_t crossrefslot(int32_t c) { return c * style().numfields + pool().crossrefnum; }

// Missing fields of citation `citeptr` taken from citation `citeparentptr`.
static void inheritfields() {
  db().fieldptr = aux().citeptr * style().numfields + style().numpredefinedfields;
  db().fieldendptr = aux().citeptr * style().numfields + style().numfields;
  db().fieldparentptr = db().citeparentptr * style().numfields + style().numpredefinedfields;
  for (; db().fieldptr < db().fieldendptr; ++db().fieldptr, ++db().fieldparentptr) {
    // The parent's row is read as it stands now, so a parent with a lower citation number passes
    // on what it has itself inherited, a later one only its own fields.
    if (db().fieldinfo[db().fieldptr] == missingfield) db().fieldinfo[db().fieldptr] = db().fieldinfo[db().fieldparentptr];
  }
}

void inheritcrossreffields() {
  zcheckfieldoverflow(crossrefslot(aux().numcites - 1));
  for (aux().citeptr = 0; aux().citeptr < aux().numcites; ++aux().citeptr) {
    db().fieldptr = crossrefslot(aux().citeptr);
    if (db().fieldinfo[db().fieldptr] == missingfield) continue;
    // An unknown key stays in the field, so that checkonecrossref can report it.
    if (!zfindcitelocsforthiscitekey(db().fieldinfo[db().fieldptr])) continue;
    aux().citeloc = pool().hashvalue[aux().lcciteloc];
    // With the parent registered as "Knuth84", a field "knuth84" becomes "Knuth84", and the
    // as-written lookup in checkonecrossref then finds it.
    db().fieldinfo[db().fieldptr] = pool().hashstr[aux().citeloc];
    db().citeparentptr = pool().hashvalue[aux().citeloc];
    inheritfields();
  }
}

static void nestedcrossrefwarning() {
  printtext("Warning--you've nested cross references");
  zbadcrossreferenceprint(aux().citelist[db().citeparentptr]);
  printtext("\", which also refers to something");
  printanewline();
  markwarning();
}

static void checkonecrossref() {
  if (!zfindcitelocsforthiscitekey(db().fieldinfo[db().fieldptr])) {
    if (db().citehashfound) hashciteconfusion();
    // The report reads the key from the field, so clearing has to wait.
    nonexistentcrossreferenceerror();
    db().fieldinfo[db().fieldptr] = missingfield;
    return;
  }
  if (aux().citeloc != pool().hashvalue[aux().lcciteloc]) hashciteconfusion();
  db().citeparentptr = pool().hashvalue[aux().citeloc];
  if (db().typelist[db().citeparentptr] == emptytype) {
    nonexistentcrossreferenceerror();
    db().fieldinfo[db().fieldptr] = missingfield;
    return;
  }
  // A lower-numbered parent has been checked already; if its own reference was cleared, no warning
  // is given here.
  if (db().fieldinfo[crossrefslot(db().citeparentptr)] != missingfield) nestedcrossrefwarning();
  // A parent cited only through too few references is not output, so the
  // child no longer refers to it (it keeps the inherited fields).
  if (!aux().allentries && db().citeparentptr >= db().oldnumcites && db().citeinfo[db().citeparentptr] < driver().mincrossrefs) {
    db().fieldinfo[db().fieldptr] = missingfield;
  }
}

void checkcrossrefs() {
  zcheckfieldoverflow(crossrefslot(aux().numcites - 1));
  for (aux().citeptr = 0; aux().citeptr < aux().numcites; ++aux().citeptr) {
    db().fieldptr = crossrefslot(aux().citeptr);
    if (db().fieldinfo[db().fieldptr] != missingfield) checkonecrossref();
  }
}

// Moves citation `citeptr` down to position `citexptr`.
static void movecitation() {
  zcheckfieldoverflow(static_cast<int64_t>(db().citexptr + 1) * style().numfields);
  aux().citelist[db().citexptr] = aux().citelist[aux().citeptr];
  db().typelist[db().citexptr] = db().typelist[aux().citeptr];
  if (!zfindcitelocsforthiscitekey(aux().citelist[aux().citeptr])) citekeydisappearedconfusion();
  if (!db().citehashfound || aux().citeloc != pool().hashvalue[aux().lcciteloc]) hashciteconfusion();
  // Later lookups of the key must yield the new number.
  pool().hashvalue[aux().citeloc] = db().citexptr;
  const int32_t from = aux().citeptr * style().numfields;
  const int32_t to = db().citexptr * style().numfields;
  // The target row lies wholly below the source row, so copying upwards overwrites nothing still
  // to be read.
  for (int32_t f = 0; f < style().numfields; ++f) db().fieldinfo[to + f] = db().fieldinfo[from + f];
}

// Must agree with the test in checkonecrossref, or a child could keep a reference to a dropped
// parent. With oldnumcites 5 and mincrossrefs 2, citation 5 counted once goes, while citation 3
// stays whatever its count.
static bool kept(int32_t c) {
  return aux().allentries || c < db().oldnumcites || db().citeinfo[c] >= driver().mincrossrefs;
}

void compactcitations() {
  db().citexptr = 0;
  for (aux().citeptr = 0; aux().citeptr < aux().numcites; ++aux().citeptr) {
    if (db().typelist[aux().citeptr] == emptytype) {
      zprintmissingentry(aux().citelist[aux().citeptr]);
      continue;
    }
    if (!kept(aux().citeptr)) continue;
    // Of citations 0 to 3 with 1 dropped, 0 stays in place, 2 moves to 1 and 3 to 2, leaving
    // numcites at 3.
    if (aux().citeptr > db().citexptr) movecitation();
    db().citexptr += 1;
  }
  aux().numcites = db().citexptr;
}

void reportmissinglistedkeys() {
  if (!aux().allentries) return;
  for (int32_t c = aux().allmarker; c < db().oldnumcites; ++c) {
    // In this mode citeinfo holds the listed key's string number here, not a reference count.
    if (!db().entryexists[c]) zprintmissingentry(db().citeinfo[c]);
  }
}

}  // namespace kessari
