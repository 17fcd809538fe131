// How the processor sizes its tables: a table of capacity N holds the
// elements 0..N (one more than its capacity), WIDTH items each, and is
// allocated and grown through the checked allocation, which never fails.
// The state structs that hold tables free them when the run ends.
#pragma once

#include <cstddef>
#include <cstdint>

#include "quarrow/quarrow.h"

namespace kessari {

// The most slots of a table whose positions are 32-bit numbers: the largest
// position, one more for the slot behind it, and a sum of two still fit.
inline constexpr int32_t maxtableslots = (1 << 30) - 1;

template <typename T>
T* sizetable(T* old, int64_t capacity, size_t width = 1) {
  return static_cast<T*>(quarrow::xrealloc(old, (static_cast<size_t>(capacity) + 1) * width * sizeof(T)));
}

// The base of a state struct that owns tables: it is never copied, so each
// table has one owner, which frees it in its destructor.
struct tableowner {
  tableowner() = default;
  tableowner(const tableowner&) = delete;
  tableowner& operator=(const tableowner&) = delete;
};

}  // namespace kessari
