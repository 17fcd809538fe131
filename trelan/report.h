// The parser's error report: the message, the last token and the last
// identifier with its kind in words; then "@error@" on standard output and
// status 1, as for every error of the translator.
#pragma once

// Called by the parser, which knows it by this name, and by the grammar's
// translation helpers.
[[noreturn]] void yyerror(const char* message);
