// The steps that every argument-taking style command shares: eat white space,
// expect a brace, scan a name, declare a name. Each reports its own failure
// (naming the command's word) with the style error report and returns false,
// which ends the command.
#pragma once

#include <cstdint>

namespace kessari {

bool eatorreport(const char* word);
bool expectbrace(uint8_t brace, const char* word);
bool scanname(const char* word);
// Lower-cases the name just scanned and enters it as a style name; false (and
// reported) when it was already there. The location is left in *LOC.
bool declarename(int32_t* loc);

// Writes the character at the scan position to both channels, as a message
// piece: both bytes when it is a two-byte (EUC) character, so the channel's
// code conversion never meets half a character.
void printscanchar();

}  // namespace kessari
