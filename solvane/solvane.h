// solvane: a line filter over the translator's C text. It turns the Pascal
// write, writeln and read calls left in that text into C standard-I/O calls and
// re-indents every line with tabs. This header holds the filter's state and limits.
#pragma once

#include <cstddef>

namespace solvane {

// default capacities; every buffer is allocated from them at start
inline constexpr int default_buf_size = 5120;      // one logical line, continuation joins included
inline constexpr int default_args_size = 100;      // the format string of one write
inline constexpr int default_filename_size = 100;  // the stream expression of one write
inline constexpr int default_varname_size = 20;    // the variable name of a read from input

extern int buf_size, args_size, filename_size, varname_size;

extern char* buf;         // the current logical line, its newline removed
extern char* join_line;   // one continuation line on its way into buf
extern char* args;        // the format string being built
extern char* filename;    // the output-stream expression, blanks kept
extern char* varname;     // the variable of a read from input
extern bool zel;          // dialect mode: xchr[...] becomes the macro call Xchr(...)
extern const char* prog_name;  // the program being filtered; "" by default
extern bool at_line_start;     // the last byte written ended a line
extern long line_number;       // input lines read so far, continuation lines included

void allocate_buffers();
void reset();  // frees the buffers and restores the initial state, for a new run in one process

// input.cpp: reading lines into buf
bool read_line();                      // the next input line into buf; false at end of input
                                       // fatal for a NUL byte or a line that does not fit
void remove_newline(char* line);       // fatal when the line has none
void join_after_space(char* at);       // next line, leading blanks dropped, after one space at AT
void join_directly();                  // next line appended to buf as it stands

// output.cpp: the one writer of standard output
void put_text(const char* text);
void put_span(const char* text, size_t n);
void put_indent(int columns);          // tabs for every 8 columns, then spaces
void finish_output();                  // the last flush, checked
[[noreturn]] void fatal(const char* message);  // message, the line "@error@", status 1
[[noreturn]] void overflow(const char* what, int capacity);

// scan.cpp: scanning C text in buf
bool is_blank(char c);
char* skip_blanks(char* p);
bool starts_with(const char* p, const char* prefix);
char* skip_string(char* p);            // P at a double quote; returns past its end
char* skip_char_constant(char* p);     // P at a single quote; returns past its end
bool is_balanced(char* p);             // parentheses from P close (count <= 0)
char* argument_end(char* p);           // the first ',' or ')' at depth 0, or the end
char* find_unquoted(char* p, char c);  // C outside strings and character constants, or null
char* advance_cp(char* p, int n);      // the N-th unmatched ']' after the '[' at P, or null
char* insert_long(char* p);            // "(long)" inserted at P; returns the position after it

// line.cpp and write.cpp: one logical line, and one write statement
void filter_line();
void rewrite_write(char* cmd);

}  // namespace solvane
