// STUB until the interpreter lands (its owner deletes this file): EXECUTE,
// ITERATE, REVERSE and SORT run nothing.
#include "kessari/interp/execute.h"
#include "kessari/interp/sort.h"

namespace kessari {

void executecommandrun() {}
void iteratecommandrun() {}
void reversecommandrun() {}
void sortcommandrun() {}

}  // namespace kessari
