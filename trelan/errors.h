// The translator's fatal stops. Every error ends the run: "@error@" on
// standard output marks the partial C text as failed, the report goes to
// standard error, and the status is 1.
#pragma once

// The parser's report: the message, the last token and the last identifier
// with its kind in words.
[[noreturn]] void yyerror(const char* message);

// A stop outside the grammar (a full table, an overlong name, an unclosed
// comment): "trelan: MESSAGE" on standard error.
[[noreturn]] void fatal_error(const char* message);
