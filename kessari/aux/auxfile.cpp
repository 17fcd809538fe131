// The auxiliary-file reader. Start-up opens the top-level auxiliary file, the
// log and the bibliography file; then each line is handed to one of the four
// commands, nested files being read to their end before their parent goes on.
#include "kessari/aux/auxfile.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/scan.h"
#include "kessari/core/settings.h"
#include "kessari/core/tables.h"
#include "kessari/database/dbstate.h"
#include "quarrow/quarrow.h"
#include "runtime/runtime.h"

namespace kessari {

kstream** auxfile = nullptr;
int32_t* auxlist = nullptr;
int32_t* auxlnstack = nullptr;
int32_t auxptr = 0;
int32_t toplevstr = 0;
int32_t auxnamelength = 0;
int32_t* citelist = nullptr;
int32_t citeptr = 0;
int32_t numcites = 0;
int32_t citeloc = 0;
int32_t lcciteloc = 0;
bool allentries = false;
int32_t allmarker = 0;
int32_t* biblist = nullptr;
kstream** bibfile = nullptr;
int32_t bibptr = 0;
int32_t numbibfiles = 0;
int32_t bststr = 0;
bool citationseen = false;
bool bibseen = false;
bool bstseen = false;
int32_t commandnum = 0;

void allocateauxtables() {
  auxfile = sizetable(auxfile, auxstacksize);
  auxlist = sizetable(auxlist, auxstacksize);
  auxlnstack = sizetable(auxlnstack, auxstacksize);
  citelist = sizetable(citelist, maxcites);
  bibfile = sizetable(bibfile, maxbibfiles);
  biblist = sizetable(biblist, maxbibfiles);
}

bool growcitetables() {
  int32_t newcap = 0;
  if (!growncapacity(maxcites, &newcap)) return false;
  logreallocated("cite_list", 4, newcap, maxcites);
  citelist = sizetable(citelist, newcap);
  growdbcitetables(maxcites, newcap);
  maxcites = newcap;
  return true;
}

// The growth notes are written as if each slot were four bytes wide, the
// width of a string number.
void growbibtables() {
  int32_t newcap = maxbibfiles + bibfilegrowth;
  logreallocated("bib_list", 4, newcap, maxbibfiles);
  biblist = sizetable(biblist, newcap);
  logreallocated("bib_file", 4, newcap, maxbibfiles);
  bibfile = sizetable(bibfile, newcap);
  logreallocated("s_preamble", 4, newcap, maxbibfiles);
  spreamble = sizetable(spreamble, newcap);
  maxbibfiles = newcap;
}

// ---- start-up ----

// Makes the file-name buffer hold TEXT (with room for nothing more).
static void setname(const std::string& text) {
  std::free(nameoffile);
  namelength = static_cast<int32_t>(text.size());
  nameoffile = static_cast<char*>(quarrow::xmalloc(text.size() + 2));
  nameoffile[0] = ' ';
  std::memcpy(nameoffile + 1, text.c_str(), text.size() + 1);
}

[[noreturn]] static void couldnotopen(const std::string& name) {
  kessari_Fputs(standardoutput, "I couldn't open file name `");
  kessari_Fputs(standardoutput, name.c_str());
  kessari_Fputs(standardoutput, "'\n");
  uexit(1);
}

// Enters TEXT (mapped through xord) in class ILK.
static int32_t entername(const std::string& text, uint8_t ilk) {
  std::vector<uint8_t> bytes(text.size() + 1);
  for (size_t i = 0; i < text.size(); i++) bytes[i] = xord[static_cast<uint8_t>(text[i])];
  return zstrlookup(bytes.data(), 0, static_cast<int32_t>(text.size()), ilk, true);
}

static bool endswith(const std::string& s, const char* tail) {
  size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

void getthetoplevelauxfilename() {
  quarrow::set_program_name(argv[0], nullptr);
  parsearguments();
  initkanji();
  std::string argument = cmdline(quarrow::next_argument);
  // A full name "NAME.aux" opens that file and names the log and the
  // bibliography after NAME, exactly as the argument NAME does.
  std::string base = argument;
  std::string auxname = argument;
  if (endswith(argument, ".aux"))
    base.resize(base.size() - 4);
  else
    auxname += ".aux";
  auxnamelength = static_cast<int32_t>(base.size());

  auxptr = 0;
  setname(auxname);
  if (!kessari_open_input(&auxfile[auxptr], -1, "r")) couldnotopen(auxname);
  setname(base + ".blg");
  if (!kessari_open_output(&logfile, "w")) couldnotopen(base + ".blg");
  setname(base + ".bbl");
  if (!kessari_open_output(&bblfile, "w")) couldnotopen(base + ".bbl");

  toplevstr = hashstr[entername(base, hclass_text)];
  int32_t loc = entername(auxname, hclass_auxfile);
  auxlist[auxptr] = hashstr[loc];
  if (hashfound) confusionstop("Already encountered auxiliary file");
  auxlnstack[auxptr] = 0;
}

// ---- messages ----

void printauxname() {
  zprintapoolstr(auxlist[auxptr]);
  printanewline();
}

void printbibname() {
  zprintapoolstr(biblist[bibptr]);
  zprintapoolstr(sbibextension);
  printanewline();
}

void printbstname() {
  zprintapoolstr(bststr);
  zprintapoolstr(sbstextension);
  printanewline();
}

void auxerrprint() {
  printformat("%s%ld%s", "---line ", static_cast<long>(auxlnstack[auxptr]), " of file ");
  printauxname();
  printbadinputline();
  printskippingwhateverremains();
  printtext("command\n");
}

void auxerrillegalanotherprint(int32_t cmdnum) {
  printtext("Illegal, another \\bib");
  if (cmdnum == ncbibdata)
    printtext("data");
  else if (cmdnum == ncbibstyle)
    printtext("style");
  else
    confusionstop("Illegal auxiliary-file command");
  printtext(" command");
}

void auxerrnorightbraceprint() { printformat("%s%c%c", "No \"", '}', '"'); }

void auxerrstuffafterrightbraceprint() { printformat("%s%c%c", "Stuff after \"", '}', '"'); }

void auxerrwhitespaceinargumentprint() { printtext("White space in argument"); }

// ---- the commands ----

// Scans one argument up to "}", "," (when COMMAS) or white space and
// reports the three ways it can be malformed; true when it is well formed.
static bool scanargument(bool commas) {
  bool stopped = commas ? zscan2white('}', ',') : zscan1white('}');
  if (!stopped) {
    auxerrnorightbraceprint();
  } else if (lexclass[buffer[bufptr2]] == lexwhite) {
    auxerrwhitespaceinargumentprint();
  } else if (last > bufptr2 + 1 && buffer[bufptr2] == '}') {
    auxerrstuffafterrightbraceprint();
  } else {
    return true;
  }
  auxerrprint();
  return false;
}

static int32_t tokenlength() { return bufptr2 - bufptr1; }

void auxcitationcommand() {
  citationseen = true;
  while (buffer[bufptr2] != '}') {
    bufptr2++;
    if (!scanargument(true)) return;
    if (tokenlength() == 1 && buffer[bufptr1] == '*') {
      if (allentries) {
        printtext("Multiple inclusions of entire database\n");
        auxerrprint();
        return;
      }
      allentries = true;
      allmarker = citeptr;
      continue;
    }
    std::memcpy(exbuf + bufptr1, buffer + bufptr1, static_cast<size_t>(tokenlength()));
    zlowercase(exbuf, bufptr1, tokenlength());
    lcciteloc = zstrlookup(exbuf, bufptr1, tokenlength(), hclass_lccite, true);
    if (hashfound) {
      zstrlookup(buffer, bufptr1, tokenlength(), hclass_cite, false);
      if (!hashfound) {
        printtext("Case mismatch error between cite keys ");
        printatoken();
        printtext(" and ");
        zprintapoolstr(citelist[hashvalue[hashvalue[lcciteloc]]]);
        printanewline();
        auxerrprint();
        return;
      }
      continue;
    }
    citeloc = zstrlookup(buffer, bufptr1, tokenlength(), hclass_cite, true);
    if (hashfound) confusionstop("Cite hash error");
    if (citeptr == maxcites && !growcitetables()) {
      printatoken();
      printtext(" is the key:\n");
      overflowstop("number of cite keys ", maxcites);
    }
    citelist[citeptr] = hashstr[citeloc];
    hashvalue[citeloc] = citeptr;
    hashvalue[lcciteloc] = citeloc;
    citeptr++;
  }
}

void auxbibdatacommand() {
  if (bibseen) {
    auxerrillegalanotherprint(ncbibdata);
    auxerrprint();
    return;
  }
  bibseen = true;
  while (buffer[bufptr2] != '}') {
    bufptr2++;
    if (!scanargument(true)) return;
    if (bibptr == maxbibfiles) growbibtables();
    int32_t loc = zstrlookup(buffer, bufptr1, tokenlength(), hclass_dbfile, true);
    biblist[bibptr] = hashstr[loc];
    if (hashfound) {
      printtext("This database file appears more than once: ");
      printbibname();
      auxerrprint();
      return;
    }
    zstartname(biblist[bibptr]);
    if (!kessari_open_input(&bibfile[bibptr], quarrow::kind_bib, "r")) {
      printtext("I couldn't open database file ");
      printbibname();
      auxerrprint();
      return;
    }
    bibptr++;
  }
}

void auxbibstylecommand() {
  if (bstseen) {
    auxerrillegalanotherprint(ncbibstyle);
    auxerrprint();
    return;
  }
  bstseen = true;
  bufptr2++;
  if (!scanargument(false)) return;
  int32_t loc = zstrlookup(buffer, bufptr1, tokenlength(), hclass_stylefile, true);
  bststr = hashstr[loc];
  if (hashfound) confusionstop("Already encountered style file");
  zstartname(bststr);
  if (!kessari_open_input(&bstfile, quarrow::kind_bst, "r")) {
    printtext("I couldn't open style file ");
    printbstname();
    bststr = 0;
    auxerrprint();
    return;
  }
  if (verbose) {
    printtext("The style file: ");
    printbstname();
  }
}

static bool hasauxextension() {
  int32_t n = length(sauxextension);
  return tokenlength() >= n && zstreqbuf(sauxextension, buffer, bufptr2 - n, n);
}

static std::string pooltext(int32_t s) {
  return std::string(reinterpret_cast<const char*>(strpool + strstart[s]), static_cast<size_t>(length(s)));
}

// What became of a nested auxiliary file.
enum class nested { opened, readbefore, missing };

// Opens the nested file named in auxlist at auxptr. The typesetter names
// nested files relative to the folder it writes into, so a run on
// "build/doc" looks for one not found as named in the folder of the
// top-level file; found there, its longer name stands in auxlist and is
// the one checked for having been read before.
static nested opennested() {
  zstartname(auxlist[auxptr]);
  if (kessari_open_input(&auxfile[auxptr], -1, "r")) return nested::opened;
  std::string top = pooltext(auxlist[0]);
  std::string name = pooltext(auxlist[auxptr]);
  size_t slash = top.rfind('/');
  if (slash == std::string::npos || name[0] == '/') return nested::missing;
  std::string path = top.substr(0, slash + 1) + name;
  int32_t loc = zstrlookup(reinterpret_cast<const uint8_t*>(path.data()), 0, static_cast<int32_t>(path.size()),
                           hclass_auxfile, true);
  if (hashfound) {
    auxlist[auxptr] = hashstr[loc];
    return nested::readbefore;
  }
  zstartname(hashstr[loc]);
  if (!kessari_open_input(&auxfile[auxptr], -1, "r")) return nested::missing;
  auxlist[auxptr] = hashstr[loc];
  return nested::opened;
}

void auxinputcommand() {
  bufptr2++;
  if (!scanargument(false)) return;
  auxptr++;
  if (auxptr == auxstacksize) {
    printatoken();
    printtext(": ");
    overflowstop("auxiliary file depth ", auxstacksize);
  }
  if (!hasauxextension()) {
    printatoken();
    printtext(" has a wrong extension");
    auxptr--;
    auxerrprint();
    return;
  }
  int32_t loc = zstrlookup(buffer, bufptr1, tokenlength(), hclass_auxfile, true);
  auxlist[auxptr] = hashstr[loc];
  nested found = hashfound ? nested::readbefore : opennested();
  if (found != nested::opened) {
    printtext(found == nested::readbefore ? "Already encountered file " : "I couldn't open auxiliary file ");
    printauxname();
    auxptr--;
    auxerrprint();
    return;
  }
  printformat("%s%ld%s", "A level-", static_cast<long>(auxptr), " auxiliary file: ");
  printauxname();
  auxlnstack[auxptr] = 0;
}

void getauxcommandandprocess() {
  bufptr2 = 0;
  if (!zscan1('{')) return;
  int32_t loc = zstrlookup(buffer, bufptr1, tokenlength(), hclass_auxcommand, false);
  if (!hashfound) return;
  commandnum = hashvalue[loc];
  switch (commandnum) {
    case ncbibdata: auxbibdatacommand(); break;
    case ncbibstyle: auxbibstylecommand(); break;
    case nccitation: auxcitationcommand(); break;
    case ncinput: auxinputcommand(); break;
    default: confusionstop("Unknown auxiliary-file command");
  }
}

void poptheauxstack() {
  kessari_close(auxfile[auxptr]);
  auxfile[auxptr] = nullptr;
  if (auxptr == 0)
    lab31 = true;
  else
    auxptr--;
}

// "I found no ITEM---while reading file TOP", counted as an error.
static void auxenderrprint(const char* item) {
  printtext("I found no ");
  printtext(item);
  printtext("---while reading file ");
  zprintapoolstr(auxlist[0]);
  printanewline();
  markerror();
}

void lastcheckforauxerrors() {
  numcites = citeptr;
  numbibfiles = bibptr;
  if (!citationseen)
    auxenderrprint("\\citation commands");
  else if (numcites == 0 && !allentries)
    auxenderrprint("cite keys");
  if (!bibseen)
    auxenderrprint("\\bibdata command");
  else if (numbibfiles == 0)
    auxenderrprint("database files");
  if (!bstseen)
    auxenderrprint("\\bibstyle command");
  else if (bststr == 0)
    auxenderrprint("style file");
}

}  // namespace kessari
