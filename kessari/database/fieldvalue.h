// The field-value scanner: one value of an entry field, a preamble or a
// string command, built in exbuf from "#"-joined braced strings, quoted
// strings, numbers and macros, with white space compressed, and stored in the
// pool where the unit wants it. Storing a crossref field registers the key.
#pragma once

#include <cstdint>

#include "kessari/core/scan.h"

namespace kessari {

// The value at the scan position and the white space after it; false after
// an error has been reported.
bool scanandstorethefieldvalueandeatwhite();
// One token of a value and the white space after it.
bool scanafieldtokenandeatwhite();
// One braced or quoted string; the scan position on its opening character
// and rightstrdelim set.
bool scanbalancedbraces();
// In a string closed by DELIM, from P on the current line at brace depth
// LEVEL: the position of the closing DELIM (LEVEL 0), of a "}" that closes
// nothing (LEVEL set to -1), or END when the line ends first (LEVEL the
// depth reached there).
int32_t findstringend(int32_t p, int32_t end, uint8_t delim, int32_t& level);
// Appends one space and skips white space across lines.
bool compressbibwhite();
// Skips white space across lines; false (unreported) at the end of the file.
bool eatbibwhitespace();
// The same, with the end of the file reported, once the line is used up.
bool eatbibwhiteacrosslines();
// The same. Inline for the usual case, white space that ends on the line:
// the reader calls it after every name, "=" and value, where the call
// itself cost more than the spaces it eats.
inline bool eatbibwhiteorreport() { return scanwhitespace() || eatbibwhiteacrosslines(); }
// Reads the next line of the current database file; false at its end. The
// line is counted before it is read, so that a stop inside it names it.
bool readbibline();

}  // namespace kessari
