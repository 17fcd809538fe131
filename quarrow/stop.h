// The library's own end of the program, after a checked allocation, open or
// close has printed why: status 1, or in fuzz builds the stop its target catches.
#pragma once

namespace quarrow {

[[noreturn]] void stop();

}  // namespace quarrow
