// The run's messages about codes: the code each auto-read file was found
// to have (in the log), bytes of a UTF-8 file that are not UTF-8, and the
// characters an output's code cannot hold (warnings, counted as such).
#pragma once

namespace kessari {

// Makes the streams report through the run's messages; called once the
// log is open.
void installcodemessages();

}  // namespace kessari
