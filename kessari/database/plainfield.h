// Passing over a field of an entry that is not stored, in the common case:
// the whole field on the current line, with none of the value rules that
// read further lines or change the value's text.
#pragma once

namespace kessari {

// With the scan position on a field's name: when "name = value" lies wholly
// on the current line (a braced or quoted string that neither starts with
// white space nor runs on to the next line, a number or a macro name),
// followed on the line by something other than "#", moves the scan position
// to where reading the field would leave it and returns true. Otherwise
// changes nothing and returns false, and the field is read as usual.
bool skipplainfield();

}  // namespace kessari
