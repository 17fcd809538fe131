// The run of the SORT command, called by the style reader after its check.
#pragma once

namespace kessari {

void sortcommandrun();

}  // namespace kessari
