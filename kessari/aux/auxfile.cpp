// The auxiliary-file reader. Start-up opens the top-level auxiliary file, the
// log and the bibliography file; then each line is handed to one of the four
// commands, nested files being read to their end before their parent goes on.
#include "kessari/aux/auxfile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/core/settings.h"
#include "kessari/core/tables.h"
#include "kessari/database/dbstate.h"
#include "kessari/japanese/codemessages.h"
#include "quarrow/quarrow.h"
#include "runtime/runtime.h"

namespace kessari {

// Must run before getthetoplevelauxfilename, which opens into auxfile[0] at once. The two stream
// tables get one slot more than their capacity, so the default of 20 gives 21 slots.
void allocateauxtables() {
  auxstate& a = aux();
  a.auxfile.resize(static_cast<size_t>(a.auxstacksize) + 1);
  a.auxlist = sizetable(a.auxlist, a.auxstacksize);
  a.auxlnstack = sizetable(a.auxlnstack, a.auxstacksize);
  a.citelist = sizetable(a.citelist, a.maxcites);
  a.bibfile.resize(static_cast<size_t>(a.maxbibfiles) + 1);
  a.biblist = sizetable(a.biblist, a.maxbibfiles);
}

// The growth notes are written as if each slot were four bytes wide, the
// width of a string number.
void growbibtables() {
  // The capacity field changes only at the end, because the growth notes report the old size
  // beside the new one. With the defaults a first growth goes from 20 to 40. The name list, the
  // streams and the preambles must all reach the new size before maxbibfiles announces it.
  auxstate& a = aux();
  int32_t newcap = a.maxbibfiles + bibfilegrowth;
  logreallocated("bib_list", 4, newcap, a.maxbibfiles);
  a.biblist = sizetable(a.biblist, newcap);
  logreallocated("bib_file", 4, newcap, a.maxbibfiles);
  a.bibfile.resize(static_cast<size_t>(newcap) + 1);
  growpreambles(newcap);
  a.maxbibfiles = newcap;
}

bool growcitetables() {
  auxstate& a = aux();
  int32_t newcap = 0;
  // A refusal comes before anything is touched, so the caller still finds the old tables and the
  // old maxcites, which it then names in its overflow message.
  if (!growncapacity(a.maxcites, &newcap)) return false;
  logreallocated("cite_list", 4, newcap, a.maxcites);
  a.citelist = sizetable(a.citelist, newcap);
  growdbcitetables(newcap);
  a.maxcites = newcap;
  return true;
}

// Only the four raw tables need freeing by hand; the vectors close their streams and release their
// storage themselves.
auxstate::~auxstate() {
  std::free(auxlist);
  std::free(auxlnstack);
  std::free(citelist);
  std::free(biblist);
}

// ---- start-up ----

static void setname(const std::string& text) { set_nameoffile(text.c_str()); }

// Writes to standard output alone, since the first two calls can come while the log is not yet
// open. It ends the run with status 1.
[[noreturn]] static void couldnotopen(const std::string& name) {
  kessari_Fputs(driver().standardoutput, "I couldn't open file name `");
  kessari_Fputs(driver().standardoutput, name.c_str());
  kessari_Fputs(driver().standardoutput, "'\n");
  uexit(1);
}

// Enters TEXT (mapped through xord) in class ILK.
static int32_t entername(const std::string& text, uint8_t ilk) {
  // The extra byte keeps the vector from being empty when the name is.
  std::vector<uint8_t> bytes(text.size() + 1);
  // The cast matters where char is signed: a byte above 127 would otherwise index xord with a
  // negative number.
  for (size_t i = 0; i < text.size(); i++) bytes[i] = xord[static_cast<uint8_t>(text[i])];
  return zstrlookup(bytes.data(), 0, static_cast<int32_t>(text.size()), ilk, true);
}

// The size test must come first, since s.size() - n is unsigned and would wrap round for a string
// shorter than the tail.
static bool endswith(const std::string& s, const char* tail) {
  size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The options are parsed first, because parsing sets both kanjioption, which initkanji needs, and
// next_argument, which tells where the file name stands.
void getthetoplevelauxfilename() {
  quarrow::set_program_name(argv[0], nullptr);
  parsearguments();
  initkanji(driver().kanjioption.empty() ? nullptr : driver().kanjioption.c_str());
  std::string argument = cmdline(quarrow::next_argument);
  // A full name "NAME.aux" opens that file and names the log and the
  // bibliography after NAME, exactly as the argument NAME does.
  std::string base = argument;
  // Both "doc" and "doc.aux" end up with base "doc" and auxname "doc.aux", so the outputs are
  // "doc.blg" and "doc.bbl" and auxnamelength is 3.
  std::string auxname = argument;
  if (endswith(argument, ".aux"))
    base.resize(base.size() - 4);
  else
    auxname += ".aux";
  aux().auxnamelength = static_cast<int32_t>(base.size());

  aux().auxptr = 0;
  setname(auxname);
  // The input is opened ahead of the two outputs, so a mistyped name stops the run before either
  // of them is opened.
  if (!kessari_open_input(aux().auxfile[aux().auxptr], -1, "r")) couldnotopen(auxname);
  setname(base + ".blg");
  if (!kessari_open_output(driver().logfile, "w")) couldnotopen(base + ".blg");
  installcodemessages();
  setname(base + ".bbl");
  if (!kessari_open_output(driver().bblfile, "w")) couldnotopen(base + ".bbl");
  // The loss handlers belong to the stream objects, so they can be set only once both opens have
  // succeeded.
  driver().logfile->onloss = outputlost;
  driver().bblfile->onloss = outputlost;

  aux().toplevstr = pool().hashstr[entername(base, hclass_text)];
  // The base and the full name go into different classes and so cannot be taken for each other.
  // The test of hashfound below speaks of this second lookup only; another lookup in between would
  // overwrite it.
  int32_t loc = entername(auxname, hclass_auxfile);
  aux().auxlist[aux().auxptr] = pool().hashstr[loc];
  if (pool().hashfound) confusionstop("Already encountered auxiliary file");
  // Zero, because auxpass counts a line before reading it, which makes the first line number 1.
  aux().auxlnstack[aux().auxptr] = 0;
}

// ---- messages ----

void printauxname() {
  zprintapoolstr(aux().auxlist[aux().auxptr]);
  printanewline();
}

// NAME and, as the search adds it, EXT unless NAME ends with it already.
static void printnamewithextension(int32_t name, int32_t ext) {
  zprintapoolstr(name);
  // For a name of eight characters and an extension of four, the comparison starts at offset 4 of
  // the name. The length test keeps a shorter name from being compared with pool text that lies
  // before its start.
  const int32_t n = length(name), e = length(ext);
  if (n < e || !zstreqbuf(ext, pool().strpool, pool().strstart[name] + n - e, e)) zprintapoolstr(ext);
}

static void printreason(int error) {
  if (error != 0 && error != ENOENT) {
    printtext(": ");
    printtext(std::strerror(error));
  }
  printanewline();
}

void printbibname() {
  printnamewithextension(aux().biblist[aux().bibptr], pool().sbibextension);
  printanewline();
}

void printbibnameandreason(int error) {
  printnamewithextension(aux().biblist[aux().bibptr], pool().sbibextension);
  printreason(error);
}

void printbstname() {
  printnamewithextension(aux().bststr, pool().sbstextension);
  printanewline();
}

void auxerrprint() {
  printformat("%s%ld%s", "---line ", static_cast<long>(aux().auxlnstack[aux().auxptr]), " of file ");
  printauxname();
  printbadinputline();
  printskippingwhateverremains();
  printtext("command\n");
}

// Prints only the first half of the message; the callers follow it with auxerrprint. A command
// number other than the two handled here is an internal error and goes to confusionstop.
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
  // The caller must already have stepped over the "{" or the comma, so that the token starts at
  // the argument. On success bufptr2 rests on the delimiter, which the callers' loops test to see
  // whether another argument follows.
  bool stopped = commas ? zscan2white('}', ',') : zscan1white('}');
  if (!stopped) {
    auxerrnorightbraceprint();
  } else if (iswhite(buf().buffer[buf().bufptr2])) {
    // Reached only when the scan stopped on a character; the failed scan is ruled out first.
    auxerrwhitespaceinargumentprint();
  } else if (buf().last > buf().bufptr2 + 1 && buf().buffer[buf().bufptr2] == '}') {
    // A closing brace must be the last character of the line. In "\bibstyle{plain}" the brace is
    // at 15 and last is 16, which passes; one more character makes last 17 and is reported. After
    // a comma the test does not apply, since more arguments are expected.
    auxerrstuffafterrightbraceprint();
  } else {
    return true;
  }
  auxerrprint();
  return false;
}

// The token runs from bufptr1 up to but not including bufptr2. The length is 0 for an empty
// argument such as "{}".
static int32_t tokenlength() { return buf().bufptr2 - buf().bufptr1; }

// Enters each key twice, as written and in lower case, so that a repeated key is passed over while
// the same key in other capitals is an error. The hash values form a chain: the lower-case entry
// leads to the entry as written, and that one to the index in citelist. An error drops the rest of
// the line, but the keys before it stay entered.
void auxcitationcommand() {
  aux().citationseen = true;
  while (buf().buffer[buf().bufptr2] != '}') {
    // Steps over the "{" on the first round and over a comma on later ones.
    buf().bufptr2++;
    if (!scanargument(true)) return;
    if (tokenlength() == 1 && buf().buffer[buf().bufptr1] == '*') {
      if (aux().allentries) {
        printtext("Multiple inclusions of entire database\n");
        auxerrprint();
        return;
      }
      aux().allentries = true;
      // Records how many keys came before the "*". For "a,b,*,c" it is 2, and c still enters the
      // list, at index 2.
      aux().allmarker = aux().citeptr;
      continue;
    }
    // The lower-case form is made in exbuf, at the same offsets, because buffer must keep the
    // original spelling for the second lookup and for messages. exbuf is allocated at least as
    // large as buffer, so the offsets fit.
    std::memcpy(buf().exbuf + buf().bufptr1, buf().buffer + buf().bufptr1, static_cast<size_t>(tokenlength()));
    zlowercase(buf().exbuf, buf().bufptr1, tokenlength());
    aux().lcciteloc = zstrlookup(buf().exbuf, buf().bufptr1, tokenlength(), hclass_lccite, true);
    if (pool().hashfound) {
      // The lookup does not insert, so a key in the wrong capitals leaves no entry behind. After
      // "Knuth" has been cited, a second "Knuth" is found and passed over; "KNUTH" is not found
      // and is reported along with the first spelling.
      zstrlookup(buf().buffer, buf().bufptr1, tokenlength(), hclass_cite, false);
      if (!pool().hashfound) {
        printtext("Case mismatch error between cite keys ");
        printatoken();
        printtext(" and ");
        // Follows the chain in two steps, from the lower-case entry to the entry as written and on
        // to its place in citelist.
        zprintapoolstr(aux().citelist[pool().hashvalue[pool().hashvalue[aux().lcciteloc]]]);
        printanewline();
        auxerrprint();
        return;
      }
      continue;
    }
    aux().citeloc = zstrlookup(buf().buffer, buf().bufptr1, tokenlength(), hclass_cite, true);
    // The two spellings are entered together here, so a new lower-case form with a known original
    // spelling means the tables disagree.
    if (pool().hashfound) confusionstop("Cite hash error");
    // Room is made before the key is stored. If the table may not grow, the key that did not fit
    // is printed ahead of the overflow message.
    if (aux().citeptr == aux().maxcites && !growcitetables()) {
      printatoken();
      printtext(" is the key:\n");
      overflowstop("number of cite keys ", aux().maxcites);
    }
    aux().citelist[aux().citeptr] = pool().hashstr[aux().citeloc];
    pool().hashvalue[aux().citeloc] = aux().citeptr;
    pool().hashvalue[aux().lcciteloc] = aux().citeloc;
    aux().citeptr++;
  }
}

// Opens the database file named in `nameoffile` to see that it can be read,
// and notes where it is and which file it is; it is closed again at once.
// False, with errno set, when it cannot be opened.
static bool finddatabasefile(bibsource* source) {
  ownedstream file;
  if (!kessari_open_input(file, quarrow::kind_bib, "r")) return false;
  struct stat st;
  if (fstat(fileno(file->file), &st) != 0) return false;
  // The name starts at index 1 of nameoffile. It is copied after the open has succeeded, and must
  // be, because the next zstartname puts another name there.
  source->path = nameoffile + 1;
  source->device = st.st_dev;
  source->inode = st.st_ino;
  return true;
}

// Inode numbers are unique only within one device, so both must agree. This catches one file
// reached by two spellings or through a link, which the comparison of names in the hash table
// misses.
static bool namedbefore(const bibsource& source) {
  for (const bibsource& b : aux().bibsources)
    if (b.device == source.device && b.inode == source.inode) return true;
  return false;
}

void auxbibdatacommand() {
  if (aux().bibseen) {
    auxerrillegalanotherprint(ncbibdata);
    auxerrprint();
    return;
  }
  // Set before the arguments are scanned, so that a malformed command still counts as the one
  // allowed, and lastcheckforauxerrors reports missing files instead of a missing command.
  aux().bibseen = true;
  while (buf().buffer[buf().bufptr2] != '}') {
    buf().bufptr2++;
    if (!scanargument(true)) return;
    if (aux().bibptr == aux().maxbibfiles) growbibtables();
    int32_t loc = zstrlookup(buf().buffer, buf().bufptr1, tokenlength(), hclass_dbfile, true);
    // Stored before the checks because printbibname prints the entry at bibptr. Since bibptr moves
    // on only after the file has passed them all, a rejected name is never counted.
    aux().biblist[aux().bibptr] = pool().hashstr[loc];
    if (pool().hashfound) {
      printtext("This database file appears more than once: ");
      printbibname();
      auxerrprint();
      return;
    }
    zstartname(aux().biblist[aux().bibptr]);
    bibsource source;
    if (!finddatabasefile(&source)) {
      // Saved at once, as the printing that follows may change errno.
      const int error = errno;
      printtext("I couldn't open database file ");
      printbibnameandreason(error);
      auxerrprint();
      return;
    }
    if (namedbefore(source)) {
      printtext("This database file appears more than once: ");
      printbibname();
      auxerrprint();
      return;
    }
    // Both advance together, so bibsources[i] describes the file named in biblist[i].
    aux().bibsources.push_back(source);
    aux().bibptr++;
  }
}

void auxbibstylecommand() {
  if (aux().bstseen) {
    auxerrillegalanotherprint(ncbibstyle);
    auxerrprint();
    return;
  }
  aux().bstseen = true;
  buf().bufptr2++;
  if (!scanargument(false)) return;
  int32_t loc = zstrlookup(buf().buffer, buf().bufptr1, tokenlength(), hclass_stylefile, true);
  aux().bststr = pool().hashstr[loc];
  // bstseen lets only one style command get this far, so a name already in this class points to an
  // internal error.
  if (pool().hashfound) confusionstop("Already encountered style file");
  zstartname(aux().bststr);
  if (!kessari_open_input(driver().bstfile, quarrow::kind_bst, "r")) {
    const int error = errno;
    printtext("I couldn't open style file ");
    printnamewithextension(aux().bststr, pool().sbstextension);
    printreason(error);
    // Cleared only after the name has been printed. Zero makes stylepass skip the style and
    // lastcheckforauxerrors report that no style file was found.
    aux().bststr = 0;
    auxerrprint();
    return;
  }
  if (driver().verbose) {
    printtext("The style file: ");
    printbstname();
  }
}

static bool hasauxextension() {
  int32_t n = length(pool().sauxextension);
  // The length test keeps the comparison from reaching back before the token into the command
  // name.
  return tokenlength() >= n && zstreqbuf(pool().sauxextension, buf().buffer, buf().bufptr2 - n, n);
}

// What became of a nested auxiliary file.
enum class nested { opened, readbefore, missing };

// Opens the nested file named in auxlist at auxptr. The typesetter names
// nested files relative to the folder it writes into, so a run on
// "build/doc" looks for one not found as named in the folder of the
// top-level file; found there, its longer name stands in auxlist and is
// the one checked for having been read before.
static nested opennested() {
  auxstate& a = aux();
  zstartname(a.auxlist[a.auxptr]);
  if (kessari_open_input(a.auxfile[a.auxptr], -1, "r")) return nested::opened;
  const std::string top = pooltext(a.auxlist[0]);
  const std::string name = pooltext(a.auxlist[a.auxptr]);
  const size_t slash = top.rfind('/');
  // Without a slash the top-level file has no folder of its own to try, and an absolute name is
  // not moved elsewhere.
  if (slash == std::string::npos || name[0] == '/') return nested::missing;
  // With "build/doc.aux" on top and "ch1.aux" nested, slash is 5, the first six characters give
  // "build/", and the path is "build/ch1.aux".
  const std::string path = top.substr(0, slash + 1) + name;
  int32_t loc = zstrlookup(reinterpret_cast<const uint8_t*>(path.data()), 0, static_cast<int32_t>(path.size()),
                           hclass_auxfile, true);
  if (pool().hashfound) {
    // The longer name goes into auxlist here so that the caller's message shows it. When the
    // second open fails, the name as written stays and is the one reported.
    a.auxlist[a.auxptr] = pool().hashstr[loc];
    return nested::readbefore;
  }
  zstartname(pool().hashstr[loc]);
  if (!kessari_open_input(a.auxfile[a.auxptr], -1, "r")) return nested::missing;
  a.auxlist[a.auxptr] = pool().hashstr[loc];
  return nested::opened;
}

void auxinputcommand() {
  buf().bufptr2++;
  if (!scanargument(false)) return;
  // The new level is claimed first, since the name and the stream are stored at auxptr. Each
  // failure that returns must step back before auxerrprint, so that the report names the parent's
  // line, but only after printauxname has shown the nested name.
  aux().auxptr++;
  // With a stack size of 20 the levels are 0 to 19, so the top-level file can have nineteen nested
  // below it; the next one stops the run.
  if (aux().auxptr == aux().auxstacksize) {
    printatoken();
    printtext(": ");
    overflowstop("auxiliary file depth ", aux().auxstacksize);
  }
  if (!hasauxextension()) {
    printatoken();
    printtext(" has a wrong extension");
    aux().auxptr--;
    auxerrprint();
    return;
  }
  int32_t loc = zstrlookup(buf().buffer, buf().bufptr1, tokenlength(), hclass_auxfile, true);
  aux().auxlist[aux().auxptr] = pool().hashstr[loc];
  // A name already entered is not opened again, which also stops a file that inputs itself or one
  // of its parents.
  nested found = pool().hashfound ? nested::readbefore : opennested();
  if (found != nested::opened) {
    printtext(found == nested::readbefore ? "Already encountered file " : "I couldn't open auxiliary file ");
    printauxname();
    aux().auxptr--;
    auxerrprint();
    return;
  }
  printformat("%s%ld%s", "A level-", static_cast<long>(aux().auxptr), " auxiliary file: ");
  printauxname();
  // From here auxpass reads the nested file. The parent's stream and line count stay in their own
  // slots, and reading resumes there after the pop.
  aux().auxlnstack[aux().auxptr] = 0;
}

void getauxcommandandprocess() {
  buf().bufptr2 = 0;
  // Lines without a "{" are passed over silently. So are unknown commands below, whose names are
  // looked up without being inserted and so add nothing to the pool.
  if (!zscan1('{')) return;
  int32_t loc = zstrlookup(buf().buffer, buf().bufptr1, tokenlength(), hclass_auxcommand, false);
  if (!pool().hashfound) return;
  switch (pool().hashvalue[loc]) {
    case ncbibdata: auxbibdatacommand(); break;
    case ncbibstyle: auxbibstylecommand(); break;
    case nccitation: auxcitationcommand(); break;
    case ncinput: auxinputcommand(); break;
    default: confusionstop("Unknown auxiliary-file command");
  }
}

void poptheauxstack() {
  // Closes the file before its level is given up. At the top level auxptr stays 0, so auxlist[0]
  // can still be named in later messages, and lab31 ends the loop in auxpass.
  aux().auxfile[aux().auxptr].reset();
  if (aux().auxptr == 0)
    aux().lab31 = true;
  else
    aux().auxptr--;
}

// "I found no ITEM---while reading file TOP", counted as an error.
static void auxenderrprint(const char* item) {
  printtext("I found no ");
  printtext(item);
  printtext("---while reading file ");
  zprintapoolstr(aux().auxlist[0]);
  printanewline();
  markerror();
}

void lastcheckforauxerrors() {
  // The counts are kept apart from citeptr and bibptr, because citeptr serves as a loop index in
  // later passes.
  aux().numcites = aux().citeptr;
  aux().numbibfiles = aux().bibptr;
  // Each of the three groups reports at most one error: a missing command hides the complaint
  // about its empty list. A lone "*" leaves numcites at 0 yet passes, since allentries is set.
  if (!aux().citationseen)
    auxenderrprint("\\citation commands");
  else if (aux().numcites == 0 && !aux().allentries)
    auxenderrprint("cite keys");
  if (!aux().bibseen)
    auxenderrprint("\\bibdata command");
  else if (aux().numbibfiles == 0)
    auxenderrprint("database files");
  if (!aux().bstseen)
    auxenderrprint("\\bibstyle command");
  else if (aux().bststr == 0)
    auxenderrprint("style file");
}

}  // namespace kessari
