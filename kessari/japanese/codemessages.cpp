// The texts of the code messages. A character an output cannot hold is
// named with the entry being processed, or else with the file and line it
// was first read from.
#include "kessari/japanese/codemessages.h"

#include <cstdio>
#include <string>

#include "kessari/aux/auxfile.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/interp/interpstate.h"
#include "kessari/japanese/kessariextra.h"

namespace kessari {

namespace {

void codefound(const kstream& s, int code) {
  logtext(("File " + s.name + " is read as " + code_name(code) + "\n").c_str());
}

void invalidbytes(const kstream& s) {
  printtext(("Warning--" + s.name + " is not valid UTF-8 from line " + std::to_string(s.invalid_from_line) +
             "; its bytes are kept as they are\n")
                .c_str());
  markwarning();
}

std::string charactername(uint32_t cp) {
  char name[24];
  if (cp & raw_byte_mark)
    std::snprintf(name, sizeof name, "the byte 0x%02X", static_cast<unsigned>(cp & 0xFF));
  else
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
  return name;
}

void unwritable(uint32_t cp, int code) {
  printtext(("Warning--" + charactername(cp) + " can't be written in " + code_name(code) + "; a substitute is written")
                .c_str());
  const std::string origin = cell_origin(kanji().cells, cp);
  if (interp().messwithentries) {
    printtext(" (entry ");
    zprintapoolstr(aux().citelist[aux().citeptr]);
    printtext(")");
  } else if (!origin.empty()) {  // a character a built-in made was read nowhere
    printtext((" (" + origin + ")").c_str());
  }
  printtext("\n");
  markwarning();
}

}  // namespace

void installcodemessages() { kanji().reporters = {codefound, invalidbytes, unwritable}; }

}  // namespace kessari
