// The style-file command reader: white space and comments between commands,
// one procedure per command, and the style-file error reports.
#pragma once

#include <cstdint>

namespace kessari {

// Skips white space, comments and line ends; false at the end of the style file.
bool eatbstwhitespace();
// Reads one command name at the scan position and runs the command.
void getbstcommandandprocess();

void bstentrycommand();
void bstexecutecommand();
void bstfunctioncommand();
void bstintegerscommand();
void bstiteratecommand();
void bstmacrocommand();
void bstreversecommand();
void bstsortcommand();
void bststringscommand();
bool badargumenttoken();

void bstlnnumprint();
void bsterrprintandlookforblankline();
void bstwarnprint();
void eatbstprint();
void bstidprint();
void bstleftbraceprint();
void bstrightbraceprint();
void zalreadyseenfunctionprint(int32_t seenfnloc);
void zprintfnclass(int32_t fnloc);
[[noreturn]] void unknwnfunctionclassconfusion();
[[noreturn]] void idscanningconfusion();

}  // namespace kessari
