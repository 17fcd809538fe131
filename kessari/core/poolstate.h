// The state of the string pool and the hash table that hold every name and
// text of a run, with their capacities, and the strings and locations kept
// from the names entered at start.
#pragma once

#include <cstdint>

#include "kessari/core/tables.h"
#include "kessari/interp/builtins.h"

namespace kessari {

// Capacities; every table is allocated from the variable in force at start.
// The string table and the hash table double when full, unless their
// variable fixed their size.
inline constexpr int32_t default_maxstrings = 35000;  // strings are numbered 1..maxstrings-1
inline constexpr int32_t default_poolsize = 65000;    // pool bytes at start; grown by this much
// The pool grows no further: its offsets, and sums of two of them, stay in 32 bits.
inline constexpr int32_t maxpoolsize = 1 << 30;
inline constexpr int32_t default_hashsize = 35307;    // locations 1..hashsize
inline constexpr int32_t default_hashprime = 30011;   // chains of the default size

// What a lookup walks, side by side in one place: the wide hash of the
// string held at a location (to skip most text compares, and to find the
// chain again when the table grows) and the next location of its chain, 0
// at the chain's end.
struct hashlink {
  uint32_t key = 0;
  int32_t next = 0;
};

// One remembered answer of a lookup that entered nothing, for a text of up
// to sixteen bytes held as two words (see namewords in pool.cpp): what was
// asked (the text's length, its class and second class in one word, for one
// compare) and the locations found in the two classes.
struct namememo {
  uint64_t first = 0, last = 0;
  uint64_t asked = ~uint64_t{0};  // no length, class and second class: the slot holds no answer
  int32_t loc = 0, loc2 = 0;
};
// The memo's slots go in pairs, each pair in one cache line: a text has two
// places, the later answer in the first.
inline constexpr int namememobits = 8;  // of the number of pairs
inline constexpr int namememoslots = 2 << namememobits;
inline constexpr int foundmemoslots = 1024;

struct poolstate : tableowner {
  int32_t maxstrings = default_maxstrings;
  int32_t poolsize = default_poolsize;
  int32_t hashsize = default_hashsize;
  int32_t hashprime = default_hashprime;

  // String pool. String s is strpool[strstart[s] .. strstart[s+1]); 0 is no string.
  uint8_t* strpool = nullptr;   // poolsize + 1 bytes
  int32_t* strstart = nullptr;  // maxstrings + 1 entries
  int32_t poolptr = 0;          // first free byte of strpool
  int32_t strptr = 1;           // number the next string will get

  // Hash table: locations 1..hashsize, handed out in order and never moved
  // (other tables hold them), each array indexed by location (hashsize + 1
  // entries); a text's chain is the one its wide hash picks among hashprime.
  int32_t* hashbucket = nullptr; // first location of each chain, 0 when empty
  int32_t* hashstr = nullptr;    // string held there, 0 while free
  uint8_t* hashclass = nullptr;
  int32_t* hashvalue = nullptr;  // meaning depends on the class
  uint8_t* fnclass = nullptr;    // function class of an hclass_stylefn name
  hashlink* hashlinks = nullptr;
  int32_t hashused = 0;          // locations taken, 1..hashused
  // One bit per slot, set once a text whose wide hash picks the slot holds a
  // location (see keyfilter in pool.cpp); filterbits is the log of the slots.
  uint64_t* keyfilter = nullptr;
  int filterbits = 0;
  bool hashfound = false;        // result of the last zstrlookup
  int32_t predefloc = 0;         // location entered by the last zpredefine

  // Recent answers of zlowerlookupname and zlowerlookuptwo, in the pair of
  // slots picked by the text's words; an answer stands while no text is
  // entered in a class it was asked for (memoclasses, a bit per class).
  alignas(64) namememo namememos[namememoslots];
  uint32_t memoclasses = 0;
  // Short texts found by zstrlookup, in the slot picked by their wide hash
  // (see foundmemo in pool.cpp). A text found in a class stays there, so an
  // answer here holds for the rest of the run.
  alignas(64) namememo foundmemos[foundmemoslots];

  // Strings kept from the start-up entries.
  int32_t sauxextension = 0, sbblextension = 0, slogextension = 0, sbstextension = 0, sbibextension = 0;
  int32_t sbstarea = 0, sbibarea = 0;
  int32_t snull = 0;        // the empty string
  int32_t sdefault = 0;     // "default.type"
  int32_t crossrefnum = 0;  // field number of "crossref"
  int32_t sortkeynum = 0;   // entry-string slot of "sort.key$"

  int32_t bdefault = 0;                // what call.type$ runs for a type without function
  int32_t bltinloc[numbuiltins] = {};  // location of built-in n (builtinnumber)

  ~poolstate();
};

}  // namespace kessari
