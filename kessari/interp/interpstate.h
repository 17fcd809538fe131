// The style interpreter's state: the literal stack and its temporary strings,
// the context of the running command, the string global variables and the
// call counts of the built-ins, with their capacities. The run driver
// allocates it.
#pragma once

#include <array>
#include <cstdint>

#include "kessari/core/poolstate.h"
#include "kessari/core/tables.h"

namespace kessari {

// Kinds of the literals on the stack.
inline constexpr uint8_t litkind_int = 0;      // a signed integer
inline constexpr uint8_t litkind_str = 1;      // a string number
inline constexpr uint8_t litkind_fn = 2;       // a hash location
inline constexpr uint8_t litkind_missing = 3;  // string number of a missing field's name
inline constexpr uint8_t litkind_empty = 4;    // what a pop from an empty stack gives

inline constexpr int32_t default_litstksize = 100;      // literal stack
inline constexpr int32_t default_maxglobstrs = 20;      // string global variables
inline constexpr int32_t default_globstrsize = 20000;   // bytes of one string global
// The string-global size styles were long written for; a setting may still
// ask for it, so that a style's results under the older size can be had.
inline constexpr int32_t smallest_globstrsize = 3000;
// A push loop that never pops ends here instead of taking all memory; real
// styles stay below a few hundred entries.
inline constexpr int32_t largest_litstksize = 1 << 20;
// Function runs nest (a body runs another function); beyond this depth the
// run stops, so that a style calling itself endlessly can't exhaust the stack.
inline constexpr int32_t default_maxfndepth = 1000;

struct interpstate : tableowner {
  int32_t litstksize = default_litstksize;
  int32_t maxglobstrs = default_maxglobstrs;
  int32_t globstrsize = default_globstrsize;
  int32_t maxfndepth = default_maxfndepth;

  // The literal stack: litstksize entries usable, one slot more allocated.
  int32_t* litstack = nullptr;
  uint8_t* litstktype = nullptr;
  int32_t litstkptr = 0;  // entries in use; the top is litstkptr - 1

  // Strings numbered from cmdstrptr on were made by the running command and
  // are released as they are popped.
  int32_t cmdstrptr = 0;
  int32_t fndepth = 0;  // runs in progress

  bool messwithentries = false;  // ITERATE or REVERSE is running: entry data may be used
  int32_t sortciteptr = 0;       // position in citeinfo of the citation being processed
  int32_t exbuflength = 0;       // bytes of the text being built in exbuf
  int32_t bracelevel = 0;        // brace depth while a text built-in walks exbuf

  // String global variable k (0..maxglobstrs-1): a permanent string in
  // glbstrptr[k], or else glbstrend[k] bytes in row k of globalstrs.
  int32_t* glbstrptr = nullptr;
  int32_t* glbstrend = nullptr;
  uint8_t* globalstrs = nullptr;  // maxglobstrs rows of globstrsize + 1 bytes

  int32_t executioncount[numbuiltins] = {};  // times built-in n ran

  ~interpstate();
};

// The widths that width$ adds up, one per byte value, and the width of
// control sequence CS (a controlseq) whose name starts with FIRST.
extern const std::array<int32_t, 256> charwidth;
int32_t controlseqwidth(int32_t cs, uint8_t first);

void allocateinterptables();
// Doubles the literal stack, its entries kept, unless KESSARI_LIT_STACK fixed
// its size: then the run stops.
void growlitstack();
// Doubles the number of string globals, the new ones empty, unless
// KESSARI_GLOB_STRS fixed it; false when it stays.
bool growglobalstrs();

}  // namespace kessari
