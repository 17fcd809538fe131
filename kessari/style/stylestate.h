// The style compiler's state: the style-file line number, the order flags of
// the commands, the counts of declared fields and variables, the locations
// the current command works on, and the store of compiled function bodies.
// The run driver allocates the store and resets the counters.
#pragma once

#include <cstdint>
#include <vector>

namespace kessari {

extern int32_t bstlinenum;          // style-file line now in the buffer; 0 before the first
extern bool entryseen;
extern bool readseen;
extern int32_t numfields;           // fields declared; "crossref" is field 0
extern int32_t numpredefinedfields; // fields entered at start (1)
extern int32_t numentints;          // integer entry variables
extern int32_t numentstrs;          // string entry variables; "sort.key$" is slot 0
extern int32_t numglbstrs;          // string global variables, at most maxglobstrs
extern int32_t* wizfunctions;       // compiled bodies, wizfnspace + 1 hash locations
extern int32_t wizdefptr;           // next free slot of wizfunctions
extern int32_t implfnnum;           // implicit functions so far

extern int32_t fnloc;               // function of EXECUTE/ITERATE/REVERSE; last name declared
extern int32_t wizloc;              // function the current FUNCTION command defines
extern int32_t macronameloc;        // name of the current MACRO (hclass_macro)
extern int32_t macrodefloc;         // its text (hclass_text)
extern int32_t literalloc;          // last literal compiled into a body
// Wizard-defined names left without a body before any body was stored: they
// point at slot 0 (a bodyend) until the first body is stored, then at its end.
extern std::vector<int32_t> unboundatstart;

void allocatewizfunctions();

}  // namespace kessari
