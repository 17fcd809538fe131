// The runtime every program links: program entry and exit, the command line,
// the Pascal end-of-file tests, file opening through quarrow with the output
// fallback folder, and the usage and version texts.
#pragma once

#include <cstdint>
#include <cstdio>

// Saved by `main` for `cmdline`.
extern int argc;
extern char** argv;

// The current file name, used 1-based: index 0 is unused, the name starts at
// 1 and ends with a NUL. The opening routines may replace the buffer by one
// that holds the name of the file actually opened.
extern char* nameoffile;
extern int32_t namelength;

extern const char* versionstring;     // " (Trelan 7.2)", printed after a banner
extern const char* this_bug_address;  // a build setting
extern const char* local_maintainer;  // a build setting

// The program's body, defined by each program that uses `runtime_main`.
void mainbody();

[[noreturn]] void uexit(int status);
const char* cmdline(int n);

bool eof(FILE* f);
bool eoln(FILE* f);

// A negative KIND opens `nameoffile` as it stands; otherwise the file is
// searched for along KIND's path (quarrow). Silent: on failure errno says why
// (ENOENT when the search found nothing).
bool open_input(FILE** f, int kind, const char* mode);
// Falls back to the folder named by ZELDOCOUTPUT.
bool open_output(FILE** f, const char* mode);
// The name in that folder for `nameoffile` (malloc'd), or null when
// ZELDOCOUTPUT is unset or empty.
char* output_fallback_name();
// Makes `nameoffile` hold NAME (1-based, NUL-terminated).
void set_nameoffile(const char* name);
void aclose(FILE* f);

[[noreturn]] void usage(int status, const char* text);
[[noreturn]] void printversionandexit(const char* banner, const char* copyright_holder);
// The version text of a tool without a banner: "NAME (Trelan 7.2)", then the
// same lines as above but the maintainer's.
[[noreturn]] void printtoolversionandexit(const char* name);
