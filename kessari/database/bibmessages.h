// The database reader's reports: the error tail that names the line and the
// database file, the warning frame, and the texts of its errors, warnings and
// consistency failures.
#pragma once

#include <cstdint>

namespace kessari {

void biblnnumprint();   // "--line N of file NAME.bib"
void biberrprint();     // error tail: the line, the echo, "I'm skipping ..."
void bibwarnprint();    // warning tail: the line; counts a warning
void eatbibprint();
void zbiboneoftwoprint(uint8_t char1, uint8_t char2);
void bibequalssignprint();
void bibunbalancedbracesprint();
void bibfieldtoolongprint();
void macrowarnprint();
void bibidprint();
void zbadcrossreferenceprint(int32_t s);
void nonexistentcrossreferenceerror();
void zprintmissingentry(int32_t s);

[[noreturn]] void bibcmdconfusion();
[[noreturn]] void hashciteconfusion();
// Stops the run when citation number C would exceed the cite list.
void zcheckciteoverflow(int32_t c);
[[noreturn]] void citekeydisappearedconfusion();

}  // namespace kessari
