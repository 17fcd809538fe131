// shardle: splits one large C file in the translator's layout into a header
// of the global declarations, a file of the initialisation-only routines and
// numbered files of about 10000 lines. This header holds the splitter's state.
#pragma once

#include <cstddef>
#include <cstdio>

namespace shardle {

// default capacities; every buffer is allocated from them at start
inline constexpr int default_buffer_size = 1024;  // one piece of an input line
inline constexpr int default_name_size = 100;     // one output file name
inline constexpr int lines_per_file = 10000;      // a numbered file is cut after passing this
inline constexpr const char* scratch_name = "splitemp.c";  // one routine at a time

extern int buffer_size, name_size;

extern const char* output_name;  // the program's short name; every output name starts with it
extern char* buffer;        // the current piece of input; a long line arrives in several
extern size_t piece_length;     // its bytes, NULs included
extern bool piece_starts_line;  // the piece in buffer is the start of an input line
extern bool piece_ends_line;    // ... and it holds the line's newline
extern char* filename;      // the current numbered file (first the header)
extern char* ini_name;      // the initialisation file
extern FILE* header;        // the header, while its global part is copied
extern FILE* out;           // the current numbered file
extern FILE* ini;           // the initialisation file
extern FILE* temp;          // the scratch file
extern size_t scratch_bytes;    // bytes written to it for the current routine
extern bool scratch_made;   // the scratch file has been created
extern int filenumber;      // number of the current numbered file
extern int lines_in_file;   // lines written to it since it was opened
extern int ifdef_nesting;   // open #ifdef/#ifndef blocks, over the whole run
extern bool has_ini;        // the current routine holds an "#ifdef INI..." line

void allocate_buffers();
void reset();  // closes what is open, frees the buffers and restores the initial state

// One accepted program: the macro lines of its header and its coercion header.
struct program {
  const char* name;
  const char* macros;
  const char* coerce;
};
const program* find_program(const char* name);  // null when the name is not accepted
extern const char* const accepted_names;      // for the usage line

// lines.cpp
bool read_line();           // the next piece into buffer, keeping the conditional state

// files.cpp: every write to an output is checked; a lost byte stops the run
// with the file's name and the reason, status 1
void make_name(char* dest, const char* format, int number);  // N with the format; fatal when too long
FILE* open_part(const char* name);      // opens a .c part and writes its two head lines
void close_file(FILE*& f, const char* name);  // closes F, which is null afterwards
void put_text(FILE* f, const char* name, const char* text);
void put_bytes(FILE* f, const char* name, const char* data, size_t n);
void put_piece(FILE* f, const char* name);    // the piece in buffer
[[noreturn]] void fatal(const char* text, const char* detail);

// header.cpp and routines.cpp
void open_header();         // the header, named in filename, with its fixed lines
void write_global_part(const program& prog);  // and closes the header
void split_routines();

}  // namespace shardle
