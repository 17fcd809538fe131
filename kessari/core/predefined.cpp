// The names every run starts with, entered in a fixed order so that their
// string numbers are always the same: file extensions and areas, the commands
// of the three input languages, the built-in functions, control sequences
// and the predefined field and variables.
#include <cstring>

#include "kessari/core/pool.h"
#include "kessari/core/driver.h"
#include "kessari/style/stylestate.h"
#include "kessari/database/dbstate.h"

namespace kessari {

int32_t sauxextension, sbblextension, slogextension, sbstextension, sbibextension;
int32_t sbstarea, sbibarea, snull, sdefault, crossrefnum, sortkeynum;
int32_t bequals, bgreaterthan, blessthan, bplus, bminus, bconcatenate, bgets, baddperiod,
    bcalltype, bchangecase, bchrtoint, bcite, bduplicate, bempty, bformatname, bif, binttochr,
    binttostr, bmissing, bnewline, bnumnames, bpop, bpreamble, bpurify, bquote, bskip, bstack,
    bsubstring, bswap, btextlength, btextprefix, btopstack, btype, bwarning, bwhile, bwidth,
    bwrite, biskanjistr;
int32_t bdefault;
int32_t bltinloc[numbuiltins];
int32_t executioncount[numbuiltins];

namespace {

struct builtin {
  const char* name;
  int32_t* loc;
};

// ORDER BUILTIN: the index is the built-in's number.
const builtin builtins[numbuiltins] = {
    {"=", &bequals},           {">", &bgreaterthan},        {"<", &blessthan},
    {"+", &bplus},             {"-", &bminus},              {"*", &bconcatenate},
    {":=", &bgets},            {"add.period$", &baddperiod}, {"call.type$", &bcalltype},
    {"change.case$", &bchangecase}, {"chr.to.int$", &bchrtoint}, {"cite$", &bcite},
    {"duplicate$", &bduplicate}, {"empty$", &bempty},       {"format.name$", &bformatname},
    {"if$", &bif},             {"int.to.chr$", &binttochr}, {"int.to.str$", &binttostr},
    {"missing$", &bmissing},   {"newline$", &bnewline},     {"num.names$", &bnumnames},
    {"pop$", &bpop},           {"preamble$", &bpreamble},   {"purify$", &bpurify},
    {"quote$", &bquote},       {"skip$", &bskip},           {"stack$", &bstack},
    {"substring$", &bsubstring}, {"swap$", &bswap},         {"text.length$", &btextlength},
    {"text.prefix$", &btextprefix}, {"top$", &btopstack},   {"type$", &btype},
    {"warning$", &bwarning},   {"while$", &bwhile},         {"width$", &bwidth},
    {"write$", &bwrite},       {"is.kanji.str$", &biskanjistr},
};

int32_t len(const char* s) { return static_cast<int32_t>(std::strlen(s)); }

// Enters S in class ILK and returns its string.
int32_t predefstr(const char* s, uint8_t ilk) {
  zpredefine(s, len(s), ilk);
  return hashstr[predefloc];
}

// Enters S in class ILK with command (or other) number VALUE.
void predefvalue(const char* s, uint8_t ilk, int32_t value) {
  zpredefine(s, len(s), ilk);
  hashvalue[predefloc] = value;
}

void predefstylefn(const char* s, uint8_t fnc, int32_t value) {
  zpredefine(s, len(s), hclass_stylefn);
  fnclass[predefloc] = fnc;
  hashvalue[predefloc] = value;
}

}  // namespace

void zzbuildin(const char* pds, int32_t length, int32_t* fnhashloc, int32_t bltinnum) {
  zpredefine(pds, length, hclass_stylefn);
  *fnhashloc = predefloc;
  bltinloc[bltinnum] = predefloc;
  fnclass[predefloc] = fclass_builtin;
  hashvalue[predefloc] = bltinnum;
  executioncount[bltinnum] = 0;
}

void predefcertainstrings() {
  sauxextension = predefstr(".aux", hclass_fileext);
  sbblextension = predefstr(".bbl", hclass_fileext);
  slogextension = predefstr(".blg", hclass_fileext);
  sbstextension = predefstr(".bst", hclass_fileext);
  sbibextension = predefstr(".bib", hclass_fileext);
  sbstarea = predefstr("zelinputs:", hclass_filearea);
  sbibarea = predefstr("zelbib:", hclass_filearea);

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

  for (int32_t n = 0; n < numbuiltins; n++) zzbuildin(builtins[n].name, len(builtins[n].name), builtins[n].loc, n);

  zpredefine("", 0, hclass_text);
  fnclass[predefloc] = fclass_strliteral;
  snull = hashstr[predefloc];
  zpredefine("default.type", 12, hclass_text);
  fnclass[predefloc] = fclass_strliteral;
  sdefault = hashstr[predefloc];
  bdefault = bskip;
  preambleptr = 0;

  static const char* const controlseqs[] = {"i", "j", "oe", "OE", "ae", "AE", "aa",
                                            "AA", "o", "O", "l",  "L",  "ss"};
  for (int32_t n = 0; n < 13; n++) predefvalue(controlseqs[n], hclass_controlseq, n);

  predefstylefn("crossref", fclass_field, numfields);
  crossrefnum = numfields;
  numfields++;
  numpredefinedfields = numfields;
  predefstylefn("sort.key$", fclass_strentryvar, numentstrs);
  sortkeynum = numentstrs;
  numentstrs++;
  predefstylefn("entry.max$", fclass_intglobalvar, entstrsize);
  predefstylefn("global.max$", fclass_intglobalvar, globstrsize);
}

}  // namespace kessari
