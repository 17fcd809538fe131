// The style-file command reader: the ten commands in file order, their order
// rules and declarations, and the style-file error reports. FUNCTION bodies
// go to the compiler in fndef.h; READ, SORT, EXECUTE, ITERATE and REVERSE
// hand over to the database reader and the interpreter after their checks.
#pragma once

#include <cstdint>

namespace kessari {

// Command numbers of the style-file commands (class hclass_stylecommand).
enum stylecommand : int32_t {
  cmd_entry, cmd_execute, cmd_function, cmd_integers, cmd_iterate,
  cmd_macro, cmd_read, cmd_reverse, cmd_sort, cmd_strings,
};

// Skips white space, %-comments and line ends; false at the end of the file.
bool eatbstwhitespace();
// Reads the command name at the scan position and runs the command.
void getbstcommandandprocess();

// The commands; each starts just after its name.
void bstentrycommand();
void bstexecutecommand();
void bstfunctioncommand();
void bstintegerscommand();
void bstiteratecommand();
void bstmacrocommand();
void bstreadchecks();       // the order rules, then the database reader
void bstreversecommand();
void bstsortcommand();
void bststringscommand();

// True when the function name just scanned for EXECUTE, ITERATE or REVERSE
// is unknown or not runnable (reported); otherwise `fnloc` is its location.
bool badargumenttoken();

// Reports. The error report ends the command: it echoes the line, counts an
// error and skips to the next blank line; when the file ends during the
// skip, the style pass ends (style_pass_end).
void bstlnnumprint();
void bsterrprintandlookforblankline();
void bstwarnprint();
void zalreadyseenfunctionprint(int32_t seenfnloc);
void zprintfnclass(int32_t fnloc);
[[noreturn]] void unknwnfunctionclassconfusion();
[[noreturn]] void idscanningconfusion();

}  // namespace kessari
