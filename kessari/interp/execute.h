// The runs of the EXECUTE, ITERATE and REVERSE commands. The style reader
// calls them after its own checks, with the function to run in `fnloc`.
#pragma once

namespace kessari {

void executecommandrun();
void iteratecommandrun();
void reversecommandrun();

}  // namespace kessari
