// The database reader's state that the run driver allocates or resets: the
// per-citation tables, the field table, the entry variables, the preambles,
// and the progress flags of the READ command.
#pragma once

#include <cstdint>

namespace kessari {

// Per citation, maxcites + 1 entries each.
extern int32_t* citeinfo;     // after READ: the sort order
extern int32_t* typelist;     // entry type location; 0 none read, hashsize + 1 undefined type
extern bool* entryexists;

extern int32_t* fieldinfo;    // slot cite * numfields + field; 0 = missing; maxfields + 1 slots
extern int32_t* entryints;    // maxentints + 1 integers
extern uint8_t* entrystrs;    // (maxentstrs + 1) slots of entstrsize bytes, text ended by 127
extern int32_t* spreamble;    // preamble texts, maxbibfiles + 1 entries
extern int32_t preambleptr;

extern int32_t biblinenum;    // line of the current database file in the buffer
extern bool readperformed;    // the database files have started being read
extern bool readingcompleted; // all of them have been read
extern bool readcompleted;    // READ has ended

void allocatedbtables();

}  // namespace kessari
