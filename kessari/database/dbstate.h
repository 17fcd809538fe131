// The database reader's state: the per-citation tables, the field table, the
// entry variables and the preambles (allocated by the run driver at start),
// the progress flags of the READ command, and the working state of the reader
// of commands, entries and field values.
#pragma once

#include <cstdint>

namespace kessari {

// Per citation, maxcites + 1 entries each.
extern int32_t* citeinfo;     // cross-reference counts while reading; after READ the sort order
extern int32_t* typelist;     // entry type location; emptytype or undefinedtype() otherwise
extern bool* entryexists;     // all-entries mode: the listed key after "*" has its entry

extern int32_t* fieldinfo;    // slot cite * numfields + field; 0 = missing; maxfields + 1 slots
extern int32_t* entryints;    // maxentints + 1 integers
extern uint8_t* entrystrs;    // (maxentstrs + 1) slots of entstrslot() bytes, text ended by 127
extern int32_t* spreamble;    // preamble texts, maxbibfiles + 1 entries
extern int32_t preambleptr;   // preamble texts stored so far
extern int32_t numpreamblestrings;  // their final number, for preamble$

extern int32_t biblinenum;    // line of the current database file in the buffer
extern bool readperformed;    // the database files have started being read
extern bool readingcompleted; // all of them have been read
extern bool readcompleted;    // READ has ended

inline constexpr int32_t emptytype = 0;     // typelist: no entry stored for the citation
inline constexpr int32_t missingfield = 0;  // fieldinfo: the field has no value
inline constexpr uint8_t entstrend = 127;   // ends the text of a string entry variable
int32_t undefinedtype();                    // typelist: the type has no style function

// Grows the three per-citation tables to NEWCAP + 1 entries, the new ones
// empty (no count, no type, no entry); called as the cite list grows.
void growdbcitetables(int32_t oldcap, int32_t newcap);

// The unit being read (commands and entries).
extern bool atbibcommand;       // a database command, not an entry
extern uint8_t rightouterdelim; // ')' or '}', closing the unit
extern int32_t entrytypeloc;    // lower-cased entry type, class hclass_stylefn
extern bool typeexists;         // ... and the style defines a function for it
extern int32_t lcxciteloc;      // another key's lower-cased form (all-entries check)
extern int32_t entryciteptr;    // cite number the entry is stored under
extern int32_t oldnumcites;     // citations that existed when READ began
extern bool storeentry;         // the entry's fields are stored
extern bool storefield;         // the value being scanned is stored
extern int32_t fieldnameloc;    // current field name, class hclass_stylefn
extern int32_t curmacroloc;     // macro that a string command defines
extern bool citehashfound;      // as-written lookup of zfindcitelocsforthiscitekey

// The value being scanned.
extern int32_t exbufptr;        // length of the value built in exbuf
extern int32_t exbufxptr;       // start of its stored part
extern uint8_t rightstrdelim;   // '}' or '"', closing the string token
extern int32_t bibbracelevel;   // brace depth inside a string token
extern bool storetoken;         // its text is appended
extern int32_t fieldvalloc;     // stored value, class hclass_text

// The passes after reading.
extern int32_t fieldptr, fieldparentptr, fieldendptr;
extern int32_t citeparentptr;   // cite number that a crossref names
extern int32_t citexptr;        // kept citations while compacting
extern int32_t svptr1, svptr2;  // the saved rest of the style line in svbuffer

void allocatedbtables();

}  // namespace kessari
