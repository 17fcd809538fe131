// The auxiliary-file reader: the start-up that opens the three files of a
// run, the four commands of auxiliary files, nested files on a stack, the
// cite list and the database and style file names.
#pragma once

#include <cstdint>

#include "kessari/japanese/kessariextra.h"

namespace kessari {

// Command numbers of the auxiliary-file commands (class hclass_auxcommand).
enum auxcommand : int32_t { ncbibdata, ncbibstyle, nccitation, ncinput };

void allocateauxtables();
// Grows biblist, bibfile and the preambles together by bibfilegrowth.
void growbibtables();
// Doubles the cite list and the per-citation tables of the database reader
// with it, unless KESSARI_MAX_CITES fixed their size; false when they stay.
bool growcitetables();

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
// The name with the C library's reason ERROR after a colon, when there is
// one other than plain absence (ENOENT), and a newline.
void printbibnameandreason(int error);
void auxerrprint();
void auxerrillegalanotherprint(int32_t cmdnum);
void auxerrnorightbraceprint();
void auxerrstuffafterrightbraceprint();
void auxerrwhitespaceinargumentprint();

}  // namespace kessari
