// How the processor sizes its tables: a table of capacity N holds the
// elements 0..N (one more than its capacity), WIDTH items each, and is
// allocated and grown through the checked allocation, which never fails.
// The state structs that hold tables free them when the run ends.
#pragma once

#include <cstddef>
#include <cstdint>

#include "quarrow/quarrow.h"

namespace kessari {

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
