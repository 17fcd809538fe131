// The run driver's state: the options, the output streams, the capacities of
// every table, and the steps of a run (allocation, initialisation, the passes,
// the closing statistics and summary).
#pragma once

#include <cstdint>

#include "kessari/japanese/kessariextra.h"

namespace kessari {

// Capacities not owned by the pool or the line buffer. Each table is
// allocated from the variable in force (one element more: indices 0..capacity).
inline constexpr int32_t default_maxcites = 5000;       // cite keys
inline constexpr int32_t default_auxstacksize = 20;     // auxiliary files open at once
inline constexpr int32_t default_maxbibfiles = 20;      // database files and preambles
inline constexpr int32_t bibfilegrowth = 20;
inline constexpr int32_t default_maxfields = 5000;      // slots of fieldinfo
inline constexpr int32_t fieldgrowth = 5000;
inline constexpr int32_t default_wizfnspace = 0;        // compiled function bodies
inline constexpr int32_t wizfngrowth = 3400;
inline constexpr int32_t default_maxentints = 3000;     // integer entry-variable slots
inline constexpr int32_t default_maxentstrs = 3000;     // string entry-variable slots
inline constexpr int32_t default_entstrsize = 250;      // bytes one string entry variable keeps
inline constexpr int32_t default_litstksize = 100;      // literal stack
inline constexpr int32_t default_singlefnspace = 100;   // items of one function definition
inline constexpr int32_t default_maxglobstrs = 20;      // string global variables
inline constexpr int32_t default_globstrsize = 20000;   // bytes of one string global
extern int32_t maxcites;
extern int32_t auxstacksize;
extern int32_t maxbibfiles;
extern int32_t maxfields;
extern int32_t wizfnspace;
extern int32_t maxentints;
extern int32_t maxentstrs;
extern int32_t litstksize;
extern int32_t singlefnspace;
extern int32_t maxglobstrs;
extern int32_t globstrsize;
extern int32_t entstrsize;

// A slot of entrystrs: entstrsize bytes of text and room for the end marker.
inline int32_t entstrslot() { return entstrsize + 1; }

inline constexpr const char* banner = "This is Kessari, Version 0.32, based on Cortel, Version 0.99c";

extern bool verbose;            // false after the option terse
extern int32_t mincrossrefs;    // option min-crossrefs, default 2
extern bool lab31;              // the top-level auxiliary file has been read to its end
extern kstream* logfile;        // the .blg
extern kstream* bblfile;        // the .bbl
extern kstream* bstfile;        // the style file, when one was opened
extern kstream* standardoutput; // the terminal

// Reads the capacities in force (the growable ones at their starting values)
// and allocates every table of the run (the line buffers, the pool, the hash table, the cite and
// database tables ...).
void allocatetables();
// Steps 1-6 of the initialisation: history, character tables, empty hash
// table and pool, counters and flags, predefined strings.
void inittables();
// inittables(), then the command line and the opening of the three files.
void initialize();
void parsearguments();

void auxpass();
void stylepass();
// Statistics, summary, closing of the log; the exit status from the history.
void closingstep();
void traceandstatprinting();
void printsummary();

}  // namespace kessari
