// The 38 built-in functions of the style language: the table that maps each
// number to its executor, and the executors of the core built-ins (integers,
// the stack, variables, entries and output). Each pops its operands from the
// literal stack, reads them, and only then writes its result.
#pragma once

#include <cstdint>

namespace kessari {

// Runs built-in number N (0..numbuiltins-1); the engine counts the call.
void executebuiltin(int32_t n);
// The name the executor of built-in N is filed under, to check the table
// against the names entered at start.
const char* builtinname(int32_t n);

void xequals();        // =
void xgreaterthan();   // >
void xlessthan();      // <
void xplus();          // +
void xminus();         // -
void xconcatenate();   // *
void xgets();          // :=
void xchrtoint();      // chr.to.int$
void xcite();          // cite$
void xduplicate();     // duplicate$
void xempty();         // empty$
void xinttochr();      // int.to.chr$
void xinttostr();      // int.to.str$
void xmissing();       // missing$
void xpreamble();      // preamble$
void xquote();         // quote$
void xswap();          // swap$
void xtype();          // type$
void xwarning();       // warning$
void xwrite();         // write$

}  // namespace kessari
