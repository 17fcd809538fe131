// The style compiler's state: the style-file line number, the order flags of
// the commands, the counts of declared fields and variables, the locations
// the current command works on, and the store of compiled function bodies
// with its capacities.
#pragma once

#include <cstdint>
#include <vector>

#include "kessari/core/tables.h"

namespace kessari {

inline constexpr int32_t default_wizfnspace = 0;  // compiled function bodies
inline constexpr int32_t wizfngrowth = 3400;
inline constexpr int32_t default_singlefnspace = 100;  // items of one function definition

// What running one body item does, fixed when its body is compiled (see
// fndef.h): the interpreter then walks these instead of looking each hash
// location's class and value up again.
enum class runop : uint8_t {
  end,        // end of the body
  pushfn,     // push location A as a function literal; the next item belongs to it
  quotedif,   // a pushfn, a second pushfn, then if$: the three run as one (see execute.cpp)
  quotedgets, // a pushfn then :=: the two run as one (see execute.cpp)
  builtin,    // built-in number A
  wizard,     // the body of location A (its start read when it runs)
  pushint,    // push integer A
  pushstr,    // push string A
  intglobal,  // push the value of integer global variable at location A
  strglobal,  // push string global variable A
  globempty,  // strglobal A then empty$: the two run as one (see execute.cpp)
  globeqstr,  // strglobal A, a pushstr, then =: the three run as one (see execute.cpp)
  globsubstr, // strglobal A, two integer pushes, then substring$: the four run as one
  field,      // push field A of the current entry; B names it when missing
  fieldempty, // field A (B naming it), then empty$: the two run as one (see execute.cpp)
  fieldmissing, // field A (B naming it), then missing$: the two run as one
  dupempty,   // duplicate$ then empty$: the two run as one (see execute.cpp)
  dupmissing, // duplicate$ then missing$: the two run as one
  streq,      // push string A, then =: the two run as one (see execute.cpp)
  strappend,  // push string A, then *: the two run as one (see execute.cpp)
  globappend, // strglobal A, then *: the two run as one
  intpair,    // an integer push (B the runop it was: intglobal or pushint), a
              // second one, then =, <, >, + or -: the three run as one
  inttop,     // push integer A, then =, <, >, + or -: the two run as one
  intentry,   // push integer entry variable A of the current entry
  strentry,   // push string entry variable A of the current entry
  badclass,   // a location of no known class (a confusion when run)
  badbuiltin, // a built-in number out of range (a confusion when run)
};

struct runitem {
  runop op = runop::end;
  int32_t a = 0;
  int32_t b = 0;
};

struct stylestate : tableowner {
  int32_t wizfnspace = default_wizfnspace;
  int32_t singlefnspace = default_singlefnspace;

  int32_t bstlinenum = 0;  // style-file line now in the buffer; 0 before the first
  bool entryseen = false;
  bool readseen = false;
  int32_t numfields = 0;            // fields declared; "crossref" is field 0
  int32_t numpredefinedfields = 0;  // fields entered at start (1)
  int32_t numentints = 0;           // integer entry variables
  int32_t numentstrs = 0;           // string entry variables; "sort.key$" is slot 0
  int32_t numglbstrs = 0;           // string global variables, at most maxglobstrs
  int32_t* wizfunctions = nullptr;  // compiled bodies, wizfnspace + 1 hash locations
  std::vector<runitem> runitems;    // runitems[i] runs wizfunctions[i] (fndef.h); at least one
  int32_t wizdefptr = 0;            // next free slot of wizfunctions
  int32_t implfnnum = 0;            // implicit functions so far

  int32_t fnloc = 0;         // function of EXECUTE/ITERATE/REVERSE; last name declared
  int32_t wizloc = 0;        // function the current FUNCTION command defines
  int32_t macronameloc = 0;  // name of the current MACRO (hclass_macro)
  int32_t macrodefloc = 0;   // its text (hclass_text)
  int32_t literalloc = 0;    // last literal compiled into a body
  // Wizard-defined names left without a body before any body was stored: they
  // point at slot 0 (a bodyend) until the first body is stored, then at its end.
  std::vector<int32_t> unboundatstart;

  ~stylestate();
};

void allocatewizfunctions();

}  // namespace kessari
