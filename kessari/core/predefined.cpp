// The names every run starts with, entered in a fixed order so that their
// string numbers are always the same: file extensions and areas, the commands
// of the three input languages, the built-in functions, control sequences
// and the predefined field and variables.
#include <cstring>

#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/core/driver.h"
#include "kessari/style/stylestate.h"
#include "kessari/database/dbstate.h"

namespace kessari {

namespace {

struct builtin {
  const char* name;
  int32_t poolstate::*loc;  // where the run keeps its location
};

// ORDER BUILTIN: the index is the built-in's number.
const builtin builtins[numbuiltins] = {
    {"=", &poolstate::bequals},           {">", &poolstate::bgreaterthan},        {"<", &poolstate::blessthan},
    {"+", &poolstate::bplus},             {"-", &poolstate::bminus},              {"*", &poolstate::bconcatenate},
    {":=", &poolstate::bgets},            {"add.period$", &poolstate::baddperiod}, {"call.type$", &poolstate::bcalltype},
    {"change.case$", &poolstate::bchangecase}, {"chr.to.int$", &poolstate::bchrtoint}, {"cite$", &poolstate::bcite},
    {"duplicate$", &poolstate::bduplicate}, {"empty$", &poolstate::bempty},       {"format.name$", &poolstate::bformatname},
    {"if$", &poolstate::bif},             {"int.to.chr$", &poolstate::binttochr}, {"int.to.str$", &poolstate::binttostr},
    {"missing$", &poolstate::bmissing},   {"newline$", &poolstate::bnewline},     {"num.names$", &poolstate::bnumnames},
    {"pop$", &poolstate::bpop},           {"preamble$", &poolstate::bpreamble},   {"purify$", &poolstate::bpurify},
    {"quote$", &poolstate::bquote},       {"skip$", &poolstate::bskip},           {"stack$", &poolstate::bstack},
    {"substring$", &poolstate::bsubstring}, {"swap$", &poolstate::bswap},         {"text.length$", &poolstate::btextlength},
    {"text.prefix$", &poolstate::btextprefix}, {"top$", &poolstate::btopstack},   {"type$", &poolstate::btype},
    {"warning$", &poolstate::bwarning},   {"while$", &poolstate::bwhile},         {"width$", &poolstate::bwidth},
    {"write$", &poolstate::bwrite},       {"is.kanji.str$", &poolstate::biskanjistr},
};

int32_t len(const char* s) { return static_cast<int32_t>(std::strlen(s)); }

// Enters S in class ILK and returns its string.
int32_t predefstr(const char* s, uint8_t ilk) {
  zpredefine(s, len(s), ilk);
  return pool().hashstr[pool().predefloc];
}

// Enters S in class ILK with command (or other) number VALUE.
void predefvalue(const char* s, uint8_t ilk, int32_t value) {
  zpredefine(s, len(s), ilk);
  pool().hashvalue[pool().predefloc] = value;
}

void predefstylefn(const char* s, uint8_t fnc, int32_t value) {
  zpredefine(s, len(s), hclass_stylefn);
  pool().fnclass[pool().predefloc] = fnc;
  pool().hashvalue[pool().predefloc] = value;
}

}  // namespace

void zzbuildin(const char* pds, int32_t length, int32_t* fnhashloc, int32_t bltinnum) {
  zpredefine(pds, length, hclass_stylefn);
  *fnhashloc = pool().predefloc;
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

  predefvalue("\\citation", hclass_auxcommand, 2);
  predefvalue("\\bibdata", hclass_auxcommand, 0);
  predefvalue("\\bibstyle", hclass_auxcommand, 1);
  predefvalue("\\@input", hclass_auxcommand, 3);

  static const char* const stylecommands[] = {"entry", "execute", "function", "integers", "iterate",
                                              "macro", "read",    "reverse",  "sort",     "strings"};
  for (int32_t n = 0; n < 10; n++) predefvalue(stylecommands[n], hclass_stylecommand, n);

  predefvalue("comment", hclass_dbcommand, 0);
  predefvalue("preamble", hclass_dbcommand, 1);
  predefvalue("string", hclass_dbcommand, 2);

  for (int32_t n = 0; n < numbuiltins; n++) zzbuildin(builtins[n].name, len(builtins[n].name), &(pool().*builtins[n].loc), n);

  zpredefine("", 0, hclass_text);
  pool().fnclass[pool().predefloc] = fclass_strliteral;
  pool().snull = pool().hashstr[pool().predefloc];
  zpredefine("default.type", 12, hclass_text);
  pool().fnclass[pool().predefloc] = fclass_strliteral;
  pool().sdefault = pool().hashstr[pool().predefloc];
  pool().bdefault = pool().bskip;
  db().preambleptr = 0;

  static const char* const controlseqs[] = {"i", "j", "oe", "OE", "ae", "AE", "aa",
                                            "AA", "o", "O", "l",  "L",  "ss"};
  for (int32_t n = 0; n < 13; n++) predefvalue(controlseqs[n], hclass_controlseq, n);

  predefstylefn("crossref", fclass_field, style().numfields);
  pool().crossrefnum = style().numfields;
  style().numfields++;
  style().numpredefinedfields = style().numfields;
  predefstylefn("sort.key$", fclass_strentryvar, style().numentstrs);
  pool().sortkeynum = style().numentstrs;
  style().numentstrs++;
  predefstylefn("entry.max$", fclass_intglobalvar, db().entstrsize);
  predefstylefn("global.max$", fclass_intglobalvar, interp().globstrsize);
}

}  // namespace kessari
