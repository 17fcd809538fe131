// The translator's fatal stop outside the grammar. Every error ends the run:
// "@error@" on standard output marks the partial C text as failed, the report
// goes to standard error, and the status is 1. The parser's own report, which
// needs the scanner and the symbol table, is in report.h.
#pragma once

namespace trelan {

// A full table, an overlong name, an unclosed comment: "trelan: MESSAGE" on
// standard error.
[[noreturn]] void fatal_error(const char* message);

}  // namespace trelan
