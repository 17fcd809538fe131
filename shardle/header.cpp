// The header of global declarations: fixed lines, the program's macro lines,
// then every line of the input's global part, the declarations marked
// EXTERN, up to and including the include line of the coercion header.
#include <cstring>

#include "quarrow/quarrow.h"
#include "shardle/shardle.h"

namespace shardle {

// Preprocessor lines, blank lines, closing braces, comments, indented lines
// and typedefs declare nothing that another file must see as extern.
static bool needs_extern(const char* line) {
  return std::strchr("#\n}/ ", line[0]) == nullptr && line[0] != '\0' &&
         std::strncmp(line, "typedef", 7) != 0;
}

// The include directive, a blank and a double quote take ten characters.
static bool is_coerce_include(const char* line, const char* coerce) {
  return std::strlen(line) >= 10 && std::strncmp(line + 10, coerce, std::strlen(coerce)) == 0;
}

void open_header() {
  header = quarrow::xfopen(filename, "w");
  put_text(header, filename, "#undef TRIP\n#undef TRAP\n");
  put_text(header, filename, "#define STAT\n#define INI\n");
}

void write_global_part(const program& prog) {
  put_text(header, filename, prog.macros);
  bool found = false;
  while (read_line()) {
    if (piece_starts_line && is_coerce_include(buffer, prog.coerce)) {
      found = true;
      break;
    }
    if (piece_starts_line && needs_extern(buffer)) put_text(header, filename, "EXTERN ");
    put_piece(header, filename);
  }
  if (!found) fatal("No #include %s line", prog.coerce);
  put_piece(header, filename);
  while (!piece_ends_line && read_line()) put_piece(header, filename);
  close_file(header, filename);
}

}  // namespace shardle
