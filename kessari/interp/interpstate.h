// The interpreter's state that the run driver allocates or resets: the
// string global variables, the pending length of the output line, and the
// character widths of width$.
#pragma once

#include <cstdint>

namespace kessari {

// String global variable k (0..maxglobstrs-1): a permanent string in
// glbstrptr[k], or else glbstrend[k] bytes in row k of globalstrs.
extern int32_t* glbstrptr;
extern int32_t* glbstrend;
extern uint8_t* globalstrs;   // maxglobstrs rows of globstrsize + 1 bytes

extern int32_t outbuflength;  // bytes pending in outbuf

extern int32_t charwidth[256];
void initcharwidth();

void allocateinterptables();
void clearglobalstrs();

}  // namespace kessari
