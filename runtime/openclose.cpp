// Opening input files along the search paths and output files with the
// ZELDOCOUTPUT fallback; `nameoffile` ends up holding the name opened.
#include "runtime/runtime.h"

#include <cstdlib>
#include <cstring>

#include "quarrow/quarrow.h"

char* nameoffile = nullptr;
int32_t namelength = 0;

void setnameoffile(const char* name, size_t len) {
  std::free(nameoffile);
  namelength = static_cast<int32_t>(len);
  nameoffile = static_cast<char*>(quarrow::xmalloc(len + 2));
  nameoffile[0] = ' ';
  std::memcpy(nameoffile + 1, name, len);
  nameoffile[len + 1] = '\0';
}

static void replace_name(const char* name) { setnameoffile(name, std::strlen(name)); }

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
  if (starts_with_dot_slash(found) && !starts_with_dot_slash(asked)) keep = found + 2;
  if (found != asked) {
    replace_name(keep);
    std::free(found);
  }
  *f = quarrow::xfopen(nameoffile + 1, mode);
  return *f != nullptr;
}

bool open_output(FILE** f, const char* mode) {
  *f = quarrow::open_file(nameoffile + 1, mode);
  if (!*f) {
    const char* dir = quarrow::getvar("ZELDOCOUTPUT");
    if (dir && *dir) {
      char* other = quarrow::concat3(dir, "/", nameoffile + 1);
      *f = quarrow::open_file(other, mode);
      if (*f) replace_name(other);
      std::free(other);
    }
  }
  return *f != nullptr;
}

void aclose(FILE* f) {
  if (f && quarrow::close_file(f) == -1) std::perror("fclose");
}
