// The style interpreter's state, all of it global and alive for the whole run:
// the literal stack and its temporary strings, the context of the running
// command, the string global variables, the pending output line, and the
// character widths of width$. The run driver allocates and resets it.
#pragma once

#include <cstdint>

namespace kessari {

// Kinds of the literals on the stack.
inline constexpr uint8_t litkind_int = 0;      // a signed integer
inline constexpr uint8_t litkind_str = 1;      // a string number
inline constexpr uint8_t litkind_fn = 2;       // a hash location
inline constexpr uint8_t litkind_missing = 3;  // string number of a missing field's name
inline constexpr uint8_t litkind_empty = 4;    // what a pop from an empty stack gives

// The literal stack: litstksize entries usable, one slot more allocated.
extern int32_t* litstack;
extern uint8_t* litstktype;
extern int32_t litstkptr;     // entries in use; the top is litstkptr - 1

// Strings numbered from cmdstrptr on were made by the running command and
// are released as they are popped.
extern int32_t cmdstrptr;

// Function runs nest (a body runs another function); beyond this depth the
// run stops, so that a style calling itself endlessly can't exhaust the stack.
inline constexpr int32_t default_maxfndepth = 1000;
extern int32_t maxfndepth;
extern int32_t fndepth;       // runs in progress

extern bool messwithentries;  // ITERATE or REVERSE is running: entry data may be used
extern int32_t sortciteptr;   // position in citeinfo of the citation being processed
extern int32_t exbuflength;   // bytes of the text being built in exbuf

// String global variable k (0..maxglobstrs-1): a permanent string in
// glbstrptr[k], or else glbstrend[k] bytes in row k of globalstrs.
extern int32_t* glbstrptr;
extern int32_t* glbstrend;
extern uint8_t* globalstrs;   // maxglobstrs rows of globstrsize + 1 bytes

extern int32_t outbuflength;  // bytes pending in outbuf
extern int32_t outbufptr;     // scratch index of the output buffer

extern int32_t charwidth[256];
void initcharwidth();

void allocateinterptables();
void clearglobalstrs();
// Doubles the number of string globals, the new ones empty, unless
// KESSARI_GLOB_STRS fixed it; false when it stays.
bool growglobalstrs();

}  // namespace kessari
