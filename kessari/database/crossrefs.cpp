// Resolving cross references after reading: each crossref field names its
// parent by the key under which the parent is registered, missing fields are
// inherited one level, bad and nested references are reported, and the
// citation tables are compacted.
#include "kessari/database/crossrefs.h"

#include "kessari/aux/auxfile.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/database/bibentries.h"
#include "kessari/database/bibmessages.h"
#include "kessari/database/dbstate.h"
#include "kessari/style/stylestate.h"

namespace kessari {

static int32_t crossrefslot(int32_t c) { return c * numfields + crossrefnum; }

// Missing fields of citation `citeptr` taken from citation `citeparentptr`.
static void inheritfields() {
  fieldptr = citeptr * numfields + numpredefinedfields;
  fieldendptr = citeptr * numfields + numfields;
  fieldparentptr = citeparentptr * numfields + numpredefinedfields;
  for (; fieldptr < fieldendptr; ++fieldptr, ++fieldparentptr) {
    if (fieldinfo[fieldptr] == missingfield) fieldinfo[fieldptr] = fieldinfo[fieldparentptr];
  }
}

void inheritcrossreffields() {
  zcheckfieldoverflow(crossrefslot(numcites - 1));
  for (citeptr = 0; citeptr < numcites; ++citeptr) {
    fieldptr = crossrefslot(citeptr);
    if (fieldinfo[fieldptr] == missingfield) continue;
    if (!zfindcitelocsforthiscitekey(fieldinfo[fieldptr])) continue;
    citeloc = hashvalue[lcciteloc];
    fieldinfo[fieldptr] = hashstr[citeloc];
    citeparentptr = hashvalue[citeloc];
    inheritfields();
  }
}

static void nestedcrossrefwarning() {
  printtext("Warning--you've nested cross references");
  zbadcrossreferenceprint(citelist[citeparentptr]);
  printtext("\", which also refers to something");
  printanewline();
  markwarning();
}

static void checkonecrossref() {
  if (!zfindcitelocsforthiscitekey(fieldinfo[fieldptr])) {
    if (citehashfound) hashciteconfusion();
    nonexistentcrossreferenceerror();
    fieldinfo[fieldptr] = missingfield;
    return;
  }
  if (citeloc != hashvalue[lcciteloc]) hashciteconfusion();
  citeparentptr = hashvalue[citeloc];
  if (typelist[citeparentptr] == emptytype) {
    nonexistentcrossreferenceerror();
    fieldinfo[fieldptr] = missingfield;
    return;
  }
  if (fieldinfo[crossrefslot(citeparentptr)] != missingfield) nestedcrossrefwarning();
  // A parent cited only through too few references is not output, so the
  // child no longer refers to it (it keeps the inherited fields).
  if (!allentries && citeparentptr >= oldnumcites && citeinfo[citeparentptr] < mincrossrefs) {
    fieldinfo[fieldptr] = missingfield;
  }
}

void checkcrossrefs() {
  zcheckfieldoverflow(crossrefslot(numcites - 1));
  for (citeptr = 0; citeptr < numcites; ++citeptr) {
    fieldptr = crossrefslot(citeptr);
    if (fieldinfo[fieldptr] != missingfield) checkonecrossref();
  }
}

// Moves citation `citeptr` down to position `citexptr`.
static void movecitation() {
  zcheckfieldoverflow(static_cast<int64_t>(citexptr + 1) * numfields);
  citelist[citexptr] = citelist[citeptr];
  typelist[citexptr] = typelist[citeptr];
  if (!zfindcitelocsforthiscitekey(citelist[citeptr])) citekeydisappearedconfusion();
  if (!citehashfound || citeloc != hashvalue[lcciteloc]) hashciteconfusion();
  hashvalue[citeloc] = citexptr;
  const int32_t from = citeptr * numfields;
  const int32_t to = citexptr * numfields;
  for (int32_t f = 0; f < numfields; ++f) fieldinfo[to + f] = fieldinfo[from + f];
}

static bool kept(int32_t c) {
  return allentries || c < oldnumcites || citeinfo[c] >= mincrossrefs;
}

void compactcitations() {
  citexptr = 0;
  for (citeptr = 0; citeptr < numcites; ++citeptr) {
    if (typelist[citeptr] == emptytype) {
      zprintmissingentry(citelist[citeptr]);
      continue;
    }
    if (!kept(citeptr)) continue;
    if (citeptr > citexptr) movecitation();
    citexptr += 1;
  }
  numcites = citexptr;
}

void reportmissinglistedkeys() {
  if (!allentries) return;
  for (int32_t c = allmarker; c < oldnumcites; ++c) {
    if (!entryexists[c]) zprintmissingentry(citeinfo[c]);
  }
}

}  // namespace kessari
