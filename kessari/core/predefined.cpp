// The names every run starts with, entered in a fixed order so that their
// string numbers are always the same: file extensions and areas, the commands
// of the three input languages, the built-in functions, control sequences
// and the predefined field and variables.
#include <cstring>

#include "kessari/aux/auxfile.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/database/bibentries.h"
#include "kessari/interp/builtins.h"
#include "kessari/interp/textfns.h"
#include "kessari/style/bstcommands.h"

namespace kessari {

namespace {

int32_t len(const char* s) { return static_cast<int32_t>(std::strlen(s)); }

// Enters S in class ILK and returns its string.
int32_t predefstr(const char* s, uint8_t ilk) {
  // zpredefine reports the entry's location only through predefloc, so the string is read before
  // another entry overwrites it.
  zpredefine(s, len(s), ilk);
  return pool().hashstr[pool().predefloc];
}

// Enters S in class ILK with command (or other) number VALUE.
void predefvalue(const char* s, uint8_t ilk, int32_t value) {
  zpredefine(s, len(s), ilk);
  pool().hashvalue[pool().predefloc] = value;
}

// Enters S as a style-language name with function class FNC. What VALUE means follows from FNC: a
// field's number, an entry string's slot, or the integer itself for a global integer variable.
void predefstylefn(const char* s, uint8_t fnc, int32_t value) {
  zpredefine(s, len(s), hclass_stylefn);
  pool().fnclass[pool().predefloc] = fnc;
  pool().hashvalue[pool().predefloc] = value;
}

}  // namespace

// Links a built-in both ways: bltinloc leads from its number to its location, hashvalue from the
// location back to the number. Its execution count starts at zero.
void zzbuildin(const char* pds, int32_t length, int32_t bltinnum) {
  zpredefine(pds, length, hclass_stylefn);
  pool().bltinloc[bltinnum] = pool().predefloc;
  pool().fnclass[pool().predefloc] = fclass_builtin;
  pool().hashvalue[pool().predefloc] = bltinnum;
  interp().executioncount[bltinnum] = 0;
}

void predefcertainstrings() {
  pool().sauxextension = predefstr(".aux", hclass_fileext);
  pool().sbblextension = predefstr(".bbl", hclass_fileext);
  pool().slogextension = predefstr(".blg", hclass_fileext);
  pool().sbstextension = predefstr(".bst", hclass_fileext);
  pool().sbibextension = predefstr(".bib", hclass_fileext);
  pool().sbstarea = predefstr("zelinputs:", hclass_filearea);
  pool().sbibarea = predefstr("zelbib:", hclass_filearea);

  // The doubled backslash is one byte of the name, which belongs to the entered text.
  predefvalue("\\citation", hclass_auxcommand, nccitation);
  predefvalue("\\bibdata", hclass_auxcommand, ncbibdata);
  predefvalue("\\bibstyle", hclass_auxcommand, ncbibstyle);
  predefvalue("\\@input", hclass_auxcommand, ncinput);

  predefvalue("entry", hclass_stylecommand, cmd_entry);
  predefvalue("execute", hclass_stylecommand, cmd_execute);
  predefvalue("function", hclass_stylecommand, cmd_function);
  predefvalue("integers", hclass_stylecommand, cmd_integers);
  predefvalue("iterate", hclass_stylecommand, cmd_iterate);
  predefvalue("macro", hclass_stylecommand, cmd_macro);
  predefvalue("read", hclass_stylecommand, cmd_read);
  predefvalue("reverse", hclass_stylecommand, cmd_reverse);
  predefvalue("sort", hclass_stylecommand, cmd_sort);
  predefvalue("strings", hclass_stylecommand, cmd_strings);

  predefvalue("comment", hclass_dbcommand, dbcomment);
  predefvalue("preamble", hclass_dbcommand, dbpreamble);
  predefvalue("string", hclass_dbcommand, dbstring);

  // The loop index becomes the built-in's number, so builtinname must follow the numbering that
  // bi_skip and the other constants use.
  for (int32_t n = 0; n < numbuiltins; n++) zzbuildin(builtinname(n), len(builtinname(n)), n);

  // Texts get a function class too, here that of a string literal, although they are not in
  // hclass_stylefn.
  zpredefine("", 0, hclass_text);
  pool().fnclass[pool().predefloc] = fclass_strliteral;
  pool().snull = pool().hashstr[pool().predefloc];
  // 12 is the length of "default.type" and must change with the text.
  zpredefine("default.type", 12, hclass_text);
  pool().fnclass[pool().predefloc] = fclass_strliteral;
  pool().sdefault = pool().hashstr[pool().predefloc];
  // Needs the loop over the built-ins above, which fills bltinloc.
  pool().bdefault = pool().bltinloc[bi_skip];
  db().preambleptr = 0;

  // A control sequence's value is its index in controlseqnames, so reordering that table renumbers
  // them.
  for (int32_t n = 0; n < numcontrolseqs; n++) predefvalue(controlseqnames[n], hclass_controlseq, n);

  // The field takes the next free number, then the count moves past it: with numfields at 0,
  // crossref gets 0 and both counts end at 1. Fields numbered below numpredefinedfields are thus
  // the predefined ones.
  predefstylefn("crossref", fclass_field, style().numfields);
  pool().crossrefnum = style().numfields;
  style().numfields++;
  style().numpredefinedfields = style().numfields;
  predefstylefn("sort.key$", fclass_strentryvar, style().numentstrs);
  pool().sortkeynum = style().numentstrs;
  style().numentstrs++;
  // These two variables hold copies of the capacities, which must therefore be settled before this
  // point; run() reads them first.
  predefstylefn("entry.max$", fclass_intglobalvar, db().entstrsize);
  predefstylefn("global.max$", fclass_intglobalvar, interp().globstrsize);
}

}  // namespace kessari
