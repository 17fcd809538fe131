// Placeholder for the style-file command reader: the style pass ends at once.
// The style compiler replaces this file.
#include "kessari/style/bstcommands.h"

namespace kessari {

bool eatbstwhitespace() { return false; }

void getbstcommandandprocess() {}

}  // namespace kessari
