// The 38 built-in functions of the style language: their numbers, the one
// table of their names and executors, and the executors of the core built-ins
// (integers, the stack, variables, entries and output). Each pops its operands from the
// literal stack, reads them, and only then writes its result.
#pragma once

#include <cstdint>

namespace kessari {

// The built-ins by number, in the order their names are entered at start (the
// string numbers of a run depend on it).
enum builtinnumber : int32_t {
    bi_equals, bi_greaterthan, bi_lessthan, bi_plus, bi_minus, bi_concatenate, bi_gets,
    bi_addperiod, bi_calltype, bi_changecase, bi_chrtoint, bi_cite, bi_duplicate, bi_empty,
    bi_formatname, bi_if, bi_inttochr, bi_inttostr, bi_missing, bi_newline, bi_numnames, bi_pop,
    bi_preamble, bi_purify, bi_quote, bi_skip, bi_stack, bi_substring, bi_swap, bi_textlength,
    bi_textprefix, bi_topstack, bi_type, bi_warning, bi_while, bi_width, bi_write, bi_iskanjistr,
    numbuiltins,
};

struct builtinentry {
  const char* name;  // in the style language
  void (*run)();
};
// Indexed by builtinnumber.
extern const builtinentry builtins[numbuiltins];

// Runs built-in number N (0..numbuiltins-1); the engine counts the call.
inline void executebuiltin(int32_t n) { builtins[n].run(); }
// The name of built-in N in the style language.
inline const char* builtinname(int32_t n) { return builtins[n].name; }

void xequals();        // =
void xgreaterthan();   // >
void xlessthan();      // <
void xplus();          // +
void xminus();         // -
void xconcatenate();   // *
void xgets();          // :=
// := with the quoted variable VAR already popped (see execute.cpp).
void assignquoted(int32_t var);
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
