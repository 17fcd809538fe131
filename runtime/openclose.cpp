// Opening input files along the search paths and output files with the
// ZELDOCOUTPUT fallback; `nameoffile` ends up holding the name opened.
#include "runtime/runtime.h"

#include <cstdlib>
#include <cstring>

#include "quarrow/quarrow.h"

char* nameoffile = nullptr;
int32_t namelength = 0;

// Frees the old buffer before reading NAME, so NAME must not point into nameoffile.
void set_nameoffile(const char* name) {
  std::free(nameoffile);
  namelength = static_cast<int32_t>(std::strlen(name));
  // One byte for the blank at index 0, one for the NUL: "abc" takes five.
  nameoffile = static_cast<char*>(quarrow::xmalloc(namelength + 2));
  nameoffile[0] = ' ';
  std::memcpy(nameoffile + 1, name, namelength + 1);
}

static bool starts_with_dot_slash(const char* s) { return s[0] == '.' && (s[1] == '/' || s[1] == '\\'); }

bool open_input(FILE** f, int kind, const char* mode) {
  const char* asked = nameoffile + 1;
  if (kind < 0) {
    *f = quarrow::open_file(asked, mode);
    return *f != nullptr;
  }
  char* found = quarrow::find_file(asked, kind, true);
  *f = nullptr;
  if (!found) return false;
  const char* keep = found;
  // A hit in the current folder comes back as "./x.bib"; the prefix is dropped, giving "x.bib",
  // unless the caller's own name began with it.
  if (starts_with_dot_slash(found) && !starts_with_dot_slash(asked)) keep = found + 2;
  if (found != asked) {
    // Copies from found, so the free must come after; asked dangles from here on.
    set_nameoffile(keep);
    std::free(found);
  }
  *f = quarrow::open_file(nameoffile + 1, mode);  // errno tells the caller why not
  return *f != nullptr;
}

char* output_fallback_name() {
  const char* dir = quarrow::getvar("ZELDOCOUTPUT");
  return dir && *dir ? quarrow::concat3(dir, "/", nameoffile + 1) : nullptr;
}

bool open_output(FILE** f, const char* mode) {
  *f = quarrow::open_file(nameoffile + 1, mode);
  if (!*f) {
    if (char* other = output_fallback_name()) {
      *f = quarrow::open_file(other, mode);
      // After two failures nameoffile still holds the name asked for.
      if (*f) set_nameoffile(other);
      std::free(other);
    }
  }
  return *f != nullptr;
}

void aclose(FILE* f) {
  // A failed close is only reported; the run goes on.
  if (f && quarrow::close_file(f) == -1) std::perror("fclose");
}
