// STUB until the database reader lands (its owner deletes this file): READ
// reads nothing.
#include "kessari/database/readcommand.h"

namespace kessari {

void bstreadcommand() {}

}  // namespace kessari
