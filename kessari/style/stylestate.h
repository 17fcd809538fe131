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
// location's class and value up again. The kinds are listed once, here, in
// the order of their numbers; the enum and the item loop's jumps
// (execute.cpp) are both made from this list.
#define KESSARI_RUNOPS(KIND)                                                                   \
  KIND(end)          /* end of the body */                                                     \
  KIND(pushfn)       /* push location A as a function literal; the next item belongs to it */  \
  KIND(quotedif)     /* a pushfn, a second pushfn, then if$: the three run as one */           \
  KIND(quotedgets)   /* a pushfn then :=: the two run as one */                                \
  KIND(quotedwhile)  /* a pushfn, a second pushfn, then while$: the three run as one */        \
  KIND(builtin)      /* built-in number A */                                                   \
  KIND(wizard)       /* the body of location A, which starts at item B */                      \
  KIND(pushint)      /* push integer A */                                                      \
  KIND(pushstr)      /* push string A */                                                       \
  KIND(intglobal)    /* push the value of integer global variable at location A */             \
  KIND(strglobal)    /* push string global variable A */                                       \
  KIND(globempty)    /* strglobal A then empty$: the two run as one */                         \
  KIND(globeqstr)    /* strglobal A, a pushstr, then =: the three run as one */                \
  KIND(globsubstr)   /* strglobal A, two integer pushes, then substring$: the four as one */   \
  KIND(field)        /* push field A of the current entry; B names it when missing */          \
  KIND(fieldempty)   /* field A (B naming it), then empty$: the two run as one */              \
  KIND(fieldmissing) /* field A (B naming it), then missing$: the two run as one */            \
  KIND(dupempty)     /* duplicate$ then empty$: the two run as one */                          \
  KIND(dupmissing)   /* duplicate$ then missing$: the two run as one */                        \
  KIND(streq)        /* push string A, then =: the two run as one */                           \
  KIND(strappend)    /* push string A, then *: the two run as one */                           \
  KIND(globappend)   /* strglobal A, then *: the two run as one */                             \
  KIND(intpair)      /* an integer push (B the runop it was: intglobal or pushint), a */       \
                     /* second one, then =, <, >, + or -: the three run as one */              \
  KIND(inttop)       /* push integer A, then =, <, >, + or -: the two run as one */            \
  KIND(intentry)     /* push integer entry variable A of the current entry */                  \
  KIND(strentry)     /* push string entry variable A of the current entry */                   \
  KIND(badclass)     /* a location of no known class (a confusion when run) */                 \
  KIND(badbuiltin)   /* a built-in number out of range (a confusion when run) */

// How each fused kind runs is said where it runs, in execute.cpp.
enum class runop : uint8_t {
#define KESSARI_RUNOP_NAME(kind) kind,
  KESSARI_RUNOPS(KESSARI_RUNOP_NAME)
#undef KESSARI_RUNOP_NAME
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
