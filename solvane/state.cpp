// The filter's buffers, allocated once at start from their capacities, and
// its two settings from the command line; `reset` undoes all of it.
#include "solvane/solvane.h"

#include <cstdlib>
#include <initializer_list>

#include "quarrow/quarrow.h"

namespace solvane {

int buf_size = default_buf_size;
int args_size = default_args_size;
int filename_size = default_filename_size;
int varname_size = default_varname_size;

char* buf;
char* join_line;
char* args;
char* filename;
char* varname;
bool zel = false;
const char* prog_name = "";
bool at_line_start = true;
long line_number = 0;

static char* allocate(int size) {
  char* p = static_cast<char*>(quarrow::xmalloc(static_cast<size_t>(size)));
  p[0] = '\0';
  return p;
}

void allocate_buffers() {
  buf = allocate(buf_size);
  join_line = allocate(buf_size);
  args = allocate(args_size);
  filename = allocate(filename_size);
  varname = allocate(varname_size);
}

void reset() {
  for (char** p : {&buf, &join_line, &args, &filename, &varname}) {
    std::free(*p);
    *p = nullptr;
  }
  zel = false;
  prog_name = "";
  at_line_start = true;
  line_number = 0;
}

}  // namespace solvane
