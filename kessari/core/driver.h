// The run driver's state (the options and the files of a run) and the steps
// of a run: the options, the passes, the closing statistics and summary.
#pragma once

#include <cstdint>
#include <string>

#include "kessari/japanese/kessariextra.h"

namespace kessari {

inline constexpr const char* banner = "This is Kessari, Version 0.32, based on Cortel, Version 0.99c";

// The options of a run and the files it writes and reads besides the
// auxiliary and database files.
struct driverstate {
  bool verbose = true;                // false after the option terse
  int32_t mincrossrefs = 2;           // option min-crossrefs, default 2
  std::string kanjioption;            // option kanji: the file code it names, empty when not given
  ownedstream logfile;                // the .blg
  ownedstream bblfile;                // the .bbl
  ownedstream bstfile;                // the style file, when one was opened
  kstream* standardoutput = nullptr;  // the terminal
  uint32_t capacitiesset = 0;         // bit i: the variable of capacity setting i was taken (settings.cpp)
};

void parsearguments();

void auxpass();
void stylepass();
// Statistics, summary, closing of the log.
void closingstep();
void traceandstatprinting();
void printsummary();

}  // namespace kessari
