// quarrow: the small path-search library that all four programs import.
// It finds input files along the search paths named by variables, opens and
// closes streams, allocates without ever returning null, and parses long options.
#pragma once

#include <cstddef>
#include <cstdio>

namespace quarrow {

// File kinds that have a search path; the numbers are the callers' own.
inline constexpr int kind_bib = 6;   // database files, ".bib", path in ZELBIB
inline constexpr int kind_bst = 7;   // style files, ".bst", path in ZELINPUTS

// Finds NAME of KIND along the kind's search path, adding the kind's
// extension when NAME lacks it. Returns a malloc'd path of an existing regular
// file, or null with errno saying why: the reason the first file of that name
// was passed over (EISDIR for a folder, or what stat met, EACCES say), or
// ENOENT when there was none. A name that is absolute or holds a "/" is not searched.
// With MUST_EXIST false the first candidate path is returned even when no
// such file exists (callers that create files use that).
char* find_file(const char* name, int kind, bool must_exist);

// The directories that SPEC (a colon-separated search path) stands for, in
// search order, "//" elements expanded depth first in sorted order; INSTALLED
// (when not null) follows the current folder where SPEC is empty or ends in
// an empty element. Exposed for the tests and for tools that list where they looked.
struct dirlist {
  char** dirs;
  size_t count;
};
dirlist expand_path(const char* searchpath, const char* installed = nullptr);
void free_dirlist(dirlist list);

// The folder the build installs files of KIND to (the styles'), or null.
const char* installed_folder(int kind);

FILE* open_file(const char* name, const char* mode);     // null on failure, silent
FILE* xfopen(const char* name, const char* mode);        // ends the program on failure
int close_file(FILE* f);                                  // 0, or -1 on failure
void xfclose(FILE* f, const char* name);                  // ends the program on failure

const char* getvar(const char* name);                     // value, or null when unset
char* concat3(const char* a, const char* b, const char* c);  // malloc'd; caller frees

void* xmalloc(size_t size);                  // never null: ends the program instead
void* xrealloc(void* old, size_t size);      // contents kept; never null
char* xstrdup(const char* s);

// The invocation name, kept for the library's own messages.
void set_program_name(const char* argv0, const char* progname);
const char* program_invocation_name();

// Long options with one or two dashes, the value after "=" or in the next
// argument. Returns the option's index in LONGOPTS (>= 0), unknown_option
// for an unknown option or a missing value, end_of_options at the end.
// `optarg_value` then holds the option's value and `next_argument` the index
// of the first argument not yet consumed.
struct longoption {
  const char* name;
  bool has_value;
  int* flag;       // when not null, set to `value` on a match
  int value;
};
inline constexpr int unknown_option = -2;
inline constexpr int end_of_options = -1;
int getopt_long(int argc, char** argv, const longoption* longopts, int count);
extern const char* optarg_value;
extern int next_argument;
void reset_options();     // start a new parse (tests parse several command lines)

const char* version_text();

// The translator's program name as written after "#define" on its first
// output line: upper-cased, with every character that cannot stand in a C
// identifier turned into an underscore. Malloc'd.
char* uppercase_name(const char* name);

}  // namespace quarrow
