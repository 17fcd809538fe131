// Rewriting one write or writeln statement: the stream is taken from the
// first argument (or is stdout), each value gets a conversion by what it
// begins with and by the program being filtered, and the statement becomes
// one putc, Fputs or fprintf call.
#include "solvane/solvane.h"

#include <cstring>

namespace solvane {

namespace {

enum class conversion { character, string, number };

// First arguments that are values, so the statement writes to stdout.
const char* const value_starts[] = {"buffer", "xchr", "k ,", "s ,", "dig", "HEX",
                                    "versionstring", "quarrowversionstring"};

// Arrays and tables of characters, in every program.
const char* const character_tables[] = {"ASCII04", "ASCII1", "ASCIIall", "months", "nameoffile"};

// Programs whose HEX table, and whose buffer, hold characters.
const char* const hex_programs[] = {"mirtal", "kestun", "pavrin", "lodemy"};
const char* const buffer_programs[] = {"sorvik", "tumbra", "pavrin", "mirtal"};
// In welkor every array whose name begins so holds characters.
const char* const welkor_character_starts[] = {"buf", "xdig", "xext", "xhyf"};

template <size_t N>
bool starts_with_any(const char* p, const char* const (&prefixes)[N]) {
  for (const char* prefix : prefixes)
    if (starts_with(p, prefix)) return true;
  return false;
}

template <size_t N>
bool program_is_one_of(const char* const (&names)[N]) {
  for (const char* name : names)
    if (std::strcmp(prog_name, name) == 0) return true;
  return false;
}

conversion conversion_of(const char* a) {
  if (*a == '\'' || starts_with(a, "xchr")) return conversion::character;
  if (starts_with(a, "HEX") && program_is_one_of(hex_programs)) return conversion::character;
  if (starts_with_any(a, character_tables)) return conversion::character;
  if (starts_with(a, "buffer") && program_is_one_of(buffer_programs)) return conversion::character;
  if (std::strcmp(prog_name, "welkor") == 0 && starts_with_any(a, welkor_character_starts))
    return conversion::character;
  // The version strings are texts like a string constant.
  if (*a == '"' || starts_with(a, "versionstring") || starts_with(a, "quarrowversionstring"))
    return conversion::string;
  return conversion::number;
}

void append_format(const char* text) {
  size_t used = std::strlen(args), n = std::strlen(text);
  if (used + n + 1 > static_cast<size_t>(args_size)) overflow("Format of a write too long", args_size);
  std::memcpy(args + used, text, n + 1);
}

void set_filename(const char* text, size_t n) {
  if (n + 1 > static_cast<size_t>(filename_size)) overflow("Stream of a write too long", filename_size);
  std::memcpy(filename, text, n);
  filename[n] = '\0';
}

// xchr [ c ] becomes Xchr ( c ); returns the position after the argument,
// or null when the brackets are not there to rewrite.
char* rewrite_xchr(char* a) {
  char* open = skip_blanks(a + std::strlen("xchr"));
  if (*open != '[') return nullptr;
  char* close = advance_cp(open, 1);
  if (!close) return nullptr;
  a[0] = 'X';
  *open = '(';
  *close = ')';
  return close + 1;
}

// Steps over one value argument at A, appending its conversion to args.
char* convert_argument(char* a) {
  switch (conversion_of(a)) {
    case conversion::character:
      append_format("%c");
      if (zel && starts_with(a, "xchr")) {
        if (char* after = rewrite_xchr(a)) return after;
      } else if (*a == '\'') {
        a += a[1] ? 2 : 1;  // past the quote and the character, which may be ',' or ')'
      }
      return a;
    case conversion::string:
      append_format("%s");
      return *a == '"' ? skip_string(a) : a;
    case conversion::number:
      append_format("%ld");
      return argument_end(insert_long(a));
  }
  return a;
}

void build_format(char* argp) {
  args[0] = '\0';
  char* cp = skip_blanks(argp);
  while (*cp && *cp != ')') {
    cp = convert_argument(cp);
    while (*cp && *cp != ',' && *cp != ')') ++cp;
    while (*cp == ',' || is_blank(*cp)) ++cp;
  }
}

void write_call(char* argp) {
  if (std::strcmp(args, "%c") == 0) {
    if (char* last = std::strrchr(argp, ')')) *last = '\0';
    put_text("putc (");
    put_text(argp);
    put_text(", ");
    put_text(filename);
    put_text(");\n");
  } else if (std::strcmp(args, "%s") == 0) {
    put_text("Fputs(");
    put_text(filename);
    put_text(", ");
    put_text(argp);
    put_text("\n");
  } else {
    put_text("fprintf(");
    put_text(filename);
    put_text(", \"");
    put_text(args);
    put_text("\", ");
    put_text(argp);
    put_text("\n");
  }
}

}  // namespace

void rewrite_write(char* cmd) {
  while (!is_balanced(cmd)) join_directly();
  char* first = skip_blanks(std::strchr(cmd, '(') + 1);
  char* argp = first;
  if (*first == '"' || *first == '\'' || starts_with_any(first, value_starts)) {
    set_filename("stdout", std::strlen("stdout"));
  } else {
    // The stream keeps the blanks around it, as the translator spaced it.
    char* start = is_blank(first[-1]) ? first - 1 : first;
    char* end = start;
    while (*end && *end != ',' && *end != ')') ++end;
    set_filename(start, static_cast<size_t>(end - start));
    if (*end != ',') {
      put_text("putc ('\\n', ");
      put_text(filename);
      put_text(");\n");
      return;
    }
    argp = end + 1;
  }
  build_format(argp);
  if (starts_with(cmd, "writeln")) append_format("\\n");
  write_call(argp);
}

}  // namespace solvane
