// The string pool and the one hash table that hold every name and text of a
// run, the names entered at start (file extensions, commands, the 38 built-in
// functions ...), and the building of file names from pool strings.
#pragma once

#include <cstdint>

#include "kessari/japanese/kessariextra.h"

namespace kessari {

// Capacities; every table is allocated from the variable in force at start.
// The string table and the hash table double when full, unless their
// variable fixed their size.
inline constexpr int32_t default_maxstrings = 35000;  // strings are numbered 1..maxstrings-1
inline constexpr int32_t default_poolsize = 65000;    // pool bytes at start; grown by this much
inline constexpr int32_t default_hashsize = 35307;    // locations 1..hashsize
inline constexpr int32_t default_hashprime = 30011;   // chains of the default size
extern int32_t maxstrings;
extern int32_t poolsize;
extern int32_t hashsize;
extern int32_t hashprime;

// String pool. String s is strpool[strstart[s] .. strstart[s+1]); 0 is no string.
extern uint8_t* strpool;   // poolsize + 1 bytes
extern int32_t* strstart;  // maxstrings + 1 entries
extern int32_t poolptr;    // first free byte of strpool
extern int32_t strptr;     // number the next string will get

inline int32_t length(int32_t s) { return strstart[s + 1] - strstart[s]; }

// Hash classes.
inline constexpr uint8_t hclass_text = 0;
inline constexpr uint8_t hclass_integer = 1;
inline constexpr uint8_t hclass_auxcommand = 2;
inline constexpr uint8_t hclass_auxfile = 3;
inline constexpr uint8_t hclass_stylecommand = 4;
inline constexpr uint8_t hclass_stylefile = 5;
inline constexpr uint8_t hclass_dbfile = 6;
inline constexpr uint8_t hclass_fileext = 7;
inline constexpr uint8_t hclass_filearea = 8;
inline constexpr uint8_t hclass_cite = 9;
inline constexpr uint8_t hclass_lccite = 10;
inline constexpr uint8_t hclass_stylefn = 11;
inline constexpr uint8_t hclass_dbcommand = 12;
inline constexpr uint8_t hclass_macro = 13;
inline constexpr uint8_t hclass_controlseq = 14;

// Function classes of style-language names (hclass_stylefn).
inline constexpr uint8_t fclass_builtin = 0;
inline constexpr uint8_t fclass_wizard = 1;
inline constexpr uint8_t fclass_intliteral = 2;
inline constexpr uint8_t fclass_strliteral = 3;
inline constexpr uint8_t fclass_field = 4;
inline constexpr uint8_t fclass_intentryvar = 5;
inline constexpr uint8_t fclass_strentryvar = 6;
inline constexpr uint8_t fclass_intglobalvar = 7;
inline constexpr uint8_t fclass_strglobalvar = 8;

// Hash table: locations 1..hashsize, handed out in order and never moved
// (other tables hold them), each array indexed by location (hashsize + 1
// entries); a text's chain is the one its wide hash picks among hashprime.
extern int32_t* hashbucket; // first location of each chain, 0 when empty
extern int32_t* hashstr;    // string held there, 0 while free
extern uint8_t* hashclass;
extern int32_t* hashvalue;  // meaning depends on the class
extern uint8_t* fnclass;    // function class of an hclass_stylefn name
// What a lookup walks, side by side in one place: the wide hash of the
// string held at a location (to skip most text compares, and to find the
// chain again when the table grows) and the next location of its chain.
struct hashlink {
  uint32_t key = 0;
  int32_t next = 0;
};
extern hashlink* hashlinks;
extern int32_t hashused;    // locations taken, 1..hashused
extern bool hashfound;      // result of the last zstrlookup
extern int32_t predefloc;   // location entered by the last zpredefine

// Strings kept from the start-up entries.
extern int32_t sauxextension, sbblextension, slogextension, sbstextension, sbibextension;
extern int32_t sbstarea, sbibarea;
extern int32_t snull;      // the empty string
extern int32_t sdefault;   // "default.type"
extern int32_t crossrefnum;  // field number of "crossref"
extern int32_t sortkeynum;   // entry-string slot of "sort.key$"

// The built-in functions, numbered 0..numbuiltins-1.  ORDER BUILTIN
inline constexpr int32_t numbuiltins = 38;
extern int32_t bequals, bgreaterthan, blessthan, bplus, bminus, bconcatenate, bgets,
    baddperiod, bcalltype, bchangecase, bchrtoint, bcite, bduplicate, bempty, bformatname,
    bif, binttochr, binttostr, bmissing, bnewline, bnumnames, bpop, bpreamble, bpurify,
    bquote, bskip, bstack, bsubstring, bswap, btextlength, btextprefix, btopstack, btype,
    bwarning, bwhile, bwidth, bwrite, biskanjistr;
extern int32_t bdefault;                      // what call.type$ runs for a type without function
extern int32_t bltinloc[numbuiltins];         // location of built-in n
extern int32_t executioncount[numbuiltins];   // times built-in n ran

// Allocation (from the capacities) and emptying of the pool and the table.
void allocatepool();
void allocatehashtable();
void clearhashtable();
void clearpool();

// Makes sure N more bytes fit at poolptr, growing the pool when they don't.
void strroom(int32_t n);
void pooloverflow();
int32_t makestring();

bool zstreqbuf(int32_t s, const uint8_t* buf, int32_t bfptr, int32_t len);
bool zstreqstr(int32_t s1, int32_t s2);
void zlowercase(uint8_t* buf, int32_t bfptr, int32_t len);
void zuppercase(uint8_t* buf, int32_t bfptr, int32_t len);

// Finds BUF[J .. J+L) in class ILK; enters it when absent and INSERTIT.
// Returns its location, or 0 when it is absent and not entered.
int32_t zstrlookup(const uint8_t* buf, int32_t j, int32_t l, uint8_t ilk, bool insertit);
void zpredefine(const char* pds, int32_t len, uint8_t ilk);
void zzbuildin(const char* pds, int32_t len, int32_t* fnhashloc, int32_t bltinnum);
void predefcertainstrings();

// Writes the decimal form of THEINT into INTBUF from INTBEGIN; *INTEND is
// the position behind the last digit.
void zzinttoASCII(int32_t theint, uint8_t* intbuf, int32_t intbegin, int32_t* intend);

void zoutpoolstr(kstream* f, int32_t s);
void zprintapoolstr(int32_t s);   // to the log, then the terminal

// The file-name buffer `nameoffile` (runtime) from pool strings.
void zstartname(int32_t filename);
void zaddextension(int32_t ext);

}  // namespace kessari
