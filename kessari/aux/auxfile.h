// The auxiliary-file reader: the start-up that opens the three files of a
// run, the four commands of auxiliary files, nested files on a stack, the
// cite list and the database and style file names.
#pragma once

#include <cstdint>

#include "kessari/japanese/kessariextra.h"

namespace kessari {

// Command numbers of the auxiliary-file commands (class hclass_auxcommand).
inline constexpr int32_t ncbibdata = 0;
inline constexpr int32_t ncbibstyle = 1;
inline constexpr int32_t nccitation = 2;
inline constexpr int32_t ncinput = 3;

// The stack of open auxiliary files, auxstacksize entries; 0 is the top level.
extern kstream** auxfile;
extern int32_t* auxlist;     // names, class hclass_auxfile
extern int32_t* auxlnstack;  // current line number of each
extern int32_t auxptr;       // the file being read
extern int32_t toplevstr;    // the base name, class hclass_text
extern int32_t auxnamelength;

// The cite list, maxcites + 1 entries, in order of first citation.
extern int32_t* citelist;
extern int32_t citeptr;      // keys so far (a loop index in later passes)
extern int32_t numcites;
extern int32_t citeloc;
extern int32_t lcciteloc;
extern bool allentries;      // a "*" was cited
extern int32_t allmarker;    // citeptr when the "*" came

// Database files, maxbibfiles + 1 entries each (spreamble grows with them).
extern int32_t* biblist;     // names as written
extern kstream** bibfile;
extern int32_t bibptr;
extern int32_t numbibfiles;

extern int32_t bststr;       // style name, class hclass_stylefile; 0 when none is open

extern bool citationseen;
extern bool bibseen;
extern bool bstseen;
extern int32_t commandnum;   // command of the current line (or database command)

void allocateauxtables();
// Doubles the cite list and the per-citation tables of the database reader
// with it, unless KESSARI_MAX_CITES fixed their size; false when they stay.
bool growcitetables();
// Grows biblist, bibfile and spreamble together by bibfilegrowth.
void growbibtables();

void getthetoplevelauxfilename();
void getauxcommandandprocess();
void poptheauxstack();
void lastcheckforauxerrors();

void auxbibdatacommand();
void auxbibstylecommand();
void auxcitationcommand();
void auxinputcommand();

void printauxname();
void printbibname();
void printbstname();
void auxerrprint();
void auxerrillegalanotherprint(int32_t cmdnum);
void auxerrnorightbraceprint();
void auxerrstuffafterrightbraceprint();
void auxerrwhitespaceinargumentprint();

}  // namespace kessari
