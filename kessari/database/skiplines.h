// Passing over the lines of an entry that is not stored straight in the
// read-ahead block of its file, without bringing them into the line buffer,
// and finding the head of the next entry there: most of a database is
// entries nobody cited, and reading them line by line is most of the time
// of a run on a large one.
#pragma once

#include <cstdint>

#include "kessari/japanese/kessariextra.h"

namespace kessari {

// Where the field list of an unstored entry stands, the current line used up.
struct fieldlistplace {
  bool aftercomma;  // a comma was the last thing read, else the entry's key
  bool ended;       // the entry's closing delimiter and the rest of its line are passed
};

// From the next line of S on, passes over the lines of the field list that
// the field reader would take without a report and without reading anything
// it cannot read the same way here: lines of bytes 32 to 126, tabs and
// carriage returns only (and inside values, in a file read in Shift_JIS,
// EUC or a JIS code, the two-byte characters the line reader makes without
// a report), each wholly in the read-ahead block and shorter than MAXLINE,
// with fields of the form name = part # part ..., each part {...}, "...",
// a number or a macro name. At the first line that is not so it
// goes back to the last line start that came after a comma (or to where it
// began), unless the entry ends on a plain line whose rest after CLOSE holds
// no "@"; the plain lines after that one are then passed up to the first
// that holds an "@". Updates PLACE, counts the lines passed as read by S, leaves the
// last of them in the line buffer, scanned to its end, and returns their
// number.
int32_t skipunstoredlines(kstream* s, uint8_t close, int32_t maxline, fieldlistplace& place);

// The head of an entry as it stands on one plain line in the read-ahead
// block: the line's bytes (trailing white space dropped), and where its
// type name and key lie on it.
struct entryhead {
  const uint8_t* line;
  int32_t length;
  int32_t type, typeend;
  bool typebeforewhite;  // white space (not the "{") follows the type name
  int32_t key, keyend;   // ended by a comma, a "}", white space or the line's end
};

// When the next line of S lies wholly in the read-ahead block, shorter than
// MAXLINE, holds only bytes 32 to 126, tabs and carriage returns, and its
// first "@" is followed on it by white space, a type name (no digit first),
// white space, "{", white space and a key: fills HEAD, counts the line as
// read by S and returns true. Otherwise leaves S as it is.
bool plainentryhead(kstream* s, int32_t maxline, entryhead& head);

}  // namespace kessari
