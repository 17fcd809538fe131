// The compiler of FUNCTION bodies and the layout of the compiled bodies that
// the interpreter walks. A body is a contiguous run of items in
// `wizfunctions`, starting at the `hashvalue` of its function's location.
#pragma once

#include <cstdint>

namespace kessari {

// Items of a compiled body:
//   1 .. hash size     run that hash location (built-in, wizard-defined
//                      function, literal push, variable or field push)
//   quotemarker (0)    push the next item as a function literal instead of
//                      running it; the two items belong together
//   bodyend            end of the body (one above the highest hash location)
inline constexpr int32_t quotemarker = 0;
inline constexpr int32_t bodyend = 35308;

// A body holds at most this many items, its bodyend included.
inline constexpr int32_t default_singlefnspace = 100;
extern int32_t singlefnspace;
// `wizfunctions` grows by this many items at a time.
inline constexpr int32_t wizfngrowth = 3400;

// The store of compiled bodies. `wizfunctions` has `wizfnspace` + 1 slots;
// `wizdefptr` is the next free index (reported in the run statistics).
// Bodies lie in the order their compilation ended, so an implicit function's
// body comes before the body that names it. A wizard-defined name whose
// FUNCTION command failed is given an empty body (a lone bodyend), so
// running it does nothing.
extern int32_t* wizfunctions;
extern int32_t wizdefptr;
extern int32_t wizfnspace;

extern int32_t implfnnum;    // number the next implicit function gets
extern int32_t literalloc;   // location of the last literal compiled

// Compiles the body that starts at the scan position (just after its "{") up
// to and including the matching "}", and binds it to FNHASHLOC.
void zscanfndef(int32_t fnhashloc);

// Gives FNHASHLOC, a wizard-defined name left without a body, an empty body.
void bindemptybody(int32_t fnhashloc);

}  // namespace kessari
