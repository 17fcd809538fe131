// The parser's stack blocks of the trelan fuzz target: each live block is
// recorded, so that the ones a stop abandoned can be freed after the input.
#include "fuzz/parser_stack.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace fuzz {

static std::vector<void*> live;

void* parser_malloc(size_t size) {
  void* block = std::malloc(size);
  if (block) live.push_back(block);
  return block;
}

void parser_free(void* block) {
  live.erase(std::remove(live.begin(), live.end(), block), live.end());
  std::free(block);
}

void release_parser_blocks() {
  for (void* block : live) std::free(block);
  live.clear();
}

}  // namespace fuzz
