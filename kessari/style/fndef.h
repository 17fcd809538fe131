// The compiler of FUNCTION bodies and the layout of the compiled bodies that
// the interpreter walks. A body is a contiguous run of items in
// `wizfunctions`, starting at the `hashvalue` of its function's location.
#pragma once

#include <cstdint>

#include "kessari/core/pool.h"
#include "kessari/style/stylestate.h"

namespace kessari {

// Items of a compiled body:
//   1 .. hash size     run that hash location (built-in, wizard-defined
//                      function, literal push, variable or field push)
//   quotemarker (0)    push the next item as a function literal instead of
//                      running it; the two items belong together
//   bodyend            end of the body (above every hash location, however
//                      far the table grows)
// A body holds at most `singlefnspace` items (stylestate.h), its bodyend
// included; `wizfunctions` (stylestate.h) has `wizfnspace` + 1 slots and
// grows by `wizfngrowth`. `wizdefptr` is its next free index.
inline constexpr int32_t quotemarker = 0;
inline constexpr int32_t bodyend() { return INT32_MAX; }

// Bodies lie in the order their compilation ended, so an implicit function's
// body comes before the body that names it. A wizard-defined name whose
// FUNCTION command failed is given an empty body (it points at a lone
// bodyend), so running it does nothing.

// Each stored item also has its running form in `runitems` (stylestate.h), at
// the same index, made as the body is stored: a location's class and value
// are fixed once its name is declared (only an integer global's value changes
// later, and it is read as it runs), so the interpreter need not look them up
// item by item. A wizard-defined name is bound to its body before any body
// can name it (a name is known only once declared, and a body may not name
// its own function), and a name left without a body before the first body
// was stored is pointed at that body's end before its running form is made;
// so a call's item carries its body's start. A quotemarker's
// pair becomes one runop::pushfn item followed by the running form of the
// pair's second item. Runs of items that are common in styles and cheaper
// taken together ("'then 'else if$", "'v :=", "s empty$", "#1 +" ...) are
// then made one item each: the fused kinds are listed, with what each
// stands for, in runop (stylestate.h), and made by makerunitems (fndef.cpp).

// The running form of hash location LOC as it stands now.
runitem runitemof(int32_t loc);

// Compiles the body that starts at the scan position (just after its "{") up
// to and including the matching "}", and binds it to FNHASHLOC.
void zscanfndef(int32_t fnhashloc);

// Gives FNHASHLOC, a wizard-defined name left without a body, an empty body.
void bindemptybody(int32_t fnhashloc);

}  // namespace kessari
