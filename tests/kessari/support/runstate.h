// A fresh run for the kessari unit tests: every table allocated and
// initialised as at start, the predefined strings entered, and the log and
// the terminal captured to temporary files that the tests read back.
#pragma once

#include <string>

#include "kessari/core/run.h"

namespace kessari_test {

// Ends the test's previous run and makes a new one, as the processor does
// before reading its command line; the log and terminal streams write EUC
// bytes unchanged (code 20).
void fresh_run();
// The same with the capacity variable NAME set to VALUE, as a user fixes a
// capacity for a run (the variable itself is unset again).
void fresh_run_setting(const char* name, const char* value);

std::string log_text();   // everything written to the log so far
std::string term_text();  // everything written to the terminal so far

// Puts TEXT into the line buffer as a line just read (no trimming).
void set_line(const std::string& text);

// Enters TEXT in hash class ILK and returns its string number.
int string_of(const std::string& text, int ilk);

}  // namespace kessari_test
