// How the processor sizes its tables: a table of capacity N holds the
// elements 0..N (one more than its capacity), WIDTH items each, and is
// allocated and grown through the checked allocation, which never fails.
// The state structs that hold tables free them when the run ends.
#pragma once

#include <cstddef>
#include <cstdint>

#include "quarrow/quarrow.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace kessari {

// The most slots of a table whose positions are 32-bit numbers: the largest
// position, one more for the slot behind it, and a sum of two still fit.
inline constexpr int32_t maxtableslots = (1 << 30) - 1;

template <typename T>
T* sizetable(T* old, int64_t capacity, size_t width = 1) {
  return static_cast<T*>(quarrow::xrealloc(old, (static_cast<size_t>(capacity) + 1) * width * sizeof(T)));
}

// The pages of BYTES bytes from AT, which the caller is about to write
// through, made present in one call where the system offers it: a table's
// first touch costs a page fault for each 4 KB page, and filling the tables
// of 40,000 stored entries took some 12,000 of them. Faulted in one call, a
// page costs about a third less. Nothing changes where the call is missing
// or refused: the pages then come one by one as they are written.
inline void prefault(void* at, size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
  constexpr uintptr_t page = 4096;
  constexpr size_t worth = 4 * page;  // below this, the call costs about what it saves
  if (bytes < worth) return;
  const uintptr_t from = (reinterpret_cast<uintptr_t>(at) + page - 1) & ~(page - 1);
  const uintptr_t to = (reinterpret_cast<uintptr_t>(at) + bytes) & ~(page - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)at;
  (void)bytes;
#endif
}

// The base of a state struct that owns tables: it is never copied, so each
// table has one owner, which frees it in its destructor.
struct tableowner {
  tableowner() = default;
  tableowner(const tableowner&) = delete;
  tableowner& operator=(const tableowner&) = delete;
};

}  // namespace kessari
