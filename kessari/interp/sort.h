// The SORT command's run: the citations are put in the order of their
// "sort.key$" values, byte by byte, ties broken by cite number. Only the
// order in citeinfo changes; no per-citation data moves.
#pragma once

#include <cstdint>

namespace kessari {

inline constexpr int32_t shortsortsize = 10;  // right - left below this: insertion sort
inline constexpr int32_t mediandistance = 4;  // of the outer median candidates from the ends

void sortcommandrun();
// Sorts positions LEFT..RIGHT (inclusive) of the order being sorted, which
// sortcommandrun takes from citeinfo with each citation's key found, and
// puts back into citeinfo when the sort is done; zswap exchanges two of its
// positions. These run inside sortcommandrun only.
void zquicksort(int32_t leftend, int32_t rightend);
// True when citation ARG1 comes before citation ARG2.
bool zlessthan(int32_t arg1, int32_t arg2);
void zswap(int32_t swap1, int32_t swap2);

}  // namespace kessari
