// The database reader's state: the per-citation tables, the field table, the
// entry variables and the preambles (allocated when the run is made),
// the progress flags of the READ command, and the working state of the reader
// of commands, entries and field values, with the capacities of its tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kessari/core/tables.h"

namespace kessari {

inline constexpr int32_t default_maxfields = 5000;  // slots of fieldinfo
inline constexpr int32_t fieldgrowth = 5000;
inline constexpr int32_t default_maxentints = 3000;  // integer entry-variable slots
inline constexpr int32_t default_maxentstrs = 3000;  // string entry-variable slots
inline constexpr int32_t default_entstrsize = 250;   // bytes one string entry variable keeps

inline constexpr int32_t emptytype = 0;     // typelist: no entry stored for the citation
inline constexpr int32_t missingfield = 0;  // fieldinfo: the field has no value
inline constexpr uint8_t entstrend = 127;   // ends the text of a string entry variable
int32_t undefinedtype();                    // typelist: the type has no style function

// The slot of string entry variable VAR of citation CITE, of NUMCITES: one
// variable's slots lie together, in citation order.
inline size_t entstrnum(int32_t var, int32_t cite, int32_t numcites) {
  return static_cast<size_t>(var) * static_cast<size_t>(numcites) + static_cast<size_t>(cite);
}

struct dbstate : tableowner {
  int32_t maxfields = default_maxfields;
  int32_t maxentints = default_maxentints;
  int32_t maxentstrs = default_maxentstrs;
  int32_t entstrsize = default_entstrsize;
  // A slot of entrystrs: entstrsize bytes of text and room for the end marker.
  int32_t entstrslot() const { return entstrsize + 1; }

  // Per citation, maxcites + 1 entries each.
  int32_t* citeinfo = nullptr;  // cross-reference counts while reading; after READ the sort order
  int32_t* typelist = nullptr;  // entry type location; emptytype or undefinedtype() otherwise
  bool* entryexists = nullptr;  // all-entries mode: the listed key after "*" has its entry

  int32_t* fieldinfo = nullptr;    // slot cite * numfields + field; 0 = missing; maxfields + 1 slots
  int32_t* entryints = nullptr;    // maxentints + 1 integers
  uint8_t* entrystrs = nullptr;    // (maxentstrs + 1) slots of entstrslot() bytes, text ended by 127
  // Per slot of entrystrs, 1 once the slot is assigned. A slot not yet
  // assigned is empty and its bytes are not read; with each variable's slots
  // side by side (entstrnum), the pages of a variable the style never
  // assigns are never touched: 250-byte slots for every variable and entry
  // were most of the memory of a large run.
  uint8_t* entstrset = nullptr;
  std::vector<bool> entstrvarused;  // per string entry variable: assigned once

  // The bytes of entrystrs' slot number S: its text ends at its marker, which
  // an assigned slot always holds within its width; an unassigned one is empty.
  const uint8_t* entstrtext(size_t s) const { return entrystrs + s * static_cast<size_t>(entstrslot()); }
  int32_t entstrlength(size_t s) const;
  int32_t* spreamble = nullptr;    // preamble texts, maxbibfiles + 1 entries
  int32_t preambleptr = 0;         // preamble texts stored so far
  int32_t numpreamblestrings = 0;  // their final number, for preamble$

  int32_t biblinenum = 0;         // line of the current database file in the buffer
  bool readperformed = false;     // the database files have started being read
  bool readingcompleted = false;  // all of them have been read
  bool readcompleted = false;     // READ has ended

  // The unit being read (commands and entries).
  bool atbibcommand = false;      // a database command, not an entry
  int32_t commandnum = 0;         // ... and which (dbcommand)
  uint8_t rightouterdelim = '}';  // ')' or '}', closing the unit
  int32_t entrytypeloc = 0;       // lower-cased entry type, class hclass_stylefn
  bool typeexists = false;        // ... and the style defines a function for it
  int32_t lcxciteloc = 0;         // another key's lower-cased form (all-entries check)
  int32_t entryciteptr = 0;       // cite number the entry is stored under
  int32_t oldnumcites = 0;        // citations that existed when READ began
  bool storeentry = false;        // the entry's fields are stored
  bool storefield = false;        // the value being scanned is stored
  int32_t fieldnameloc = 0;       // current field name, class hclass_stylefn
  int32_t curmacroloc = 0;        // macro that a string command defines
  bool citehashfound = false;     // as-written lookup of zfindcitelocsforthiscitekey

  // The value being scanned.
  int32_t exbufptr = 0;         // length of the value built in exbuf
  int32_t exbufxptr = 0;        // start of its stored part
  uint8_t rightstrdelim = '}';  // '}' or '"', closing the string token
  int32_t bibbracelevel = 0;    // brace depth inside a string token
  bool storetoken = false;      // its text is appended
  int32_t fieldvalloc = 0;      // stored value, class hclass_text

  // The passes after reading.
  int32_t fieldptr = 0, fieldparentptr = 0, fieldendptr = 0;
  int32_t citeparentptr = 0;       // cite number that a crossref names
  int32_t citexptr = 0;            // kept citations while compacting
  int32_t svptr1 = 0, svptr2 = 0;  // the saved rest of the style line in svbuffer

  ~dbstate();
};

void allocatedbtables();
// Grows the preamble texts with the database files, to NEWCAP + 1 entries.
void growpreambles(int32_t newcap);
// Grows the three per-citation tables with the cite list, to NEWCAP + 1
// entries, the new ones empty (no count, no type, no entry).
void growdbcitetables(int32_t newcap);

}  // namespace kessari
