// The word writer: every word of the C text goes through `my_output`, which
// spaces, indents and wraps it; `new_line` and `semicolon` end lines. The
// few texts that must bypass the word placement (directives, # lines, the
// heading's preprocessor lines) go through the direct writers here, so this
// file owns both output streams. Every write is checked: a lost byte marks
// the C text as failed and stops the run, naming the file, with status 1.
#pragma once

#include <cstdio>

namespace trelan {

inline constexpr int max_line_width = 78;   // columns as the writer counts them

// The stream the words go to: standard output, or null while a routine
// heading is parsed (then nothing is written and no state changes).
// (Called `std_stream` because `std` cannot name a variable in C++.)
extern FILE* std_stream;
extern FILE* coerce;          // the coercion header

extern int line_pos;          // columns used on the current line, trailing spaces counted
extern int indent;            // indentation level, two columns each
extern int last_brace;        // the last word began with '}' or a semicolon was just written
extern int block_level;       // 0 before the program heading, 1 program, 2 routine
extern int doing_statements;  // 1 while a statement part is translated
extern int pf_count;          // number of the next routine in the -d lines, from 1
extern int keep_line;         // while set, no word starts a new line (a #define must stay on one)

void normal();                // words go to standard output again
void reset_writer();          // closes the coercion header; the state of a new run
void my_output(const char* text);
void new_line();
void semicolon();

// Straight to `std_stream` (nothing when output is suppressed), not counted
// in `line_pos`.
void direct_output(const char* text);
void direct_char(int c);
void direct_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The coercion header: opened (or the run stops) under NAME, which its
// messages use; written; closed at the end of a run.
void open_coerce(const char* name);
void coerce_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void close_coerce();

// The last flush of standard output, checked.
void finish_output();

// "@error@" on a line of its own on standard output, so that the partial C
// text fails to compile; written as far as standard output still takes it.
void mark_output_failed();

}  // namespace trelan
