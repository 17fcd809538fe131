// The parser's stack blocks in the trelan fuzz target. Deep nesting makes the
// parser move its stacks to the heap; a stop thrown from inside the parser
// leaves that block behind, where the real program would have ended. The
// target's copy of the parser allocates through these, and the target
// releases what a stop left after each input. Forced into the parser's
// compilation (-include), so the parser's own text is unchanged.
#pragma once

#include <cstddef>

namespace fuzz {

void* parser_malloc(size_t size);
void parser_free(void* block);
void release_parser_blocks();

}  // namespace fuzz

#define YYMALLOC fuzz::parser_malloc
#define YYFREE fuzz::parser_free
