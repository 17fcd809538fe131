// The command-line options of the translator and the run's set-up.
#pragma once

namespace trelan {

extern int debug;             // -d: routine lines and the symbol count on stderr
extern int strict_for;        // -f: for loops with a separate start variable
extern int zel;               // -t: the first dialect mode
extern int qof;               // -m: the second dialect mode
extern const char* program_name;  // -cNAME; null until given
extern const char* coerce_name;   // "NAME.h" from -c, "coerce.h" by default
extern const char* std_header;    // -hNAME; "null.h" by default

// Reads the options; unknown ones are reported on standard error and
// ignored. Refuses (message, status 1) when no program name was given.
void parse_options(int argc, char** argv);

// The options and the coercion header's name back to their defaults.
void reset_settings();

// Empties the symbol table, makes standard output current and opens the
// coercion header (the run stops when it cannot be created).
void initialize();

}  // namespace trelan
