// The splitter's buffers, allocated once at start, and its run-wide state.
#include "shardle/shardle.h"

#include "quarrow/quarrow.h"

namespace shardle {

int buffer_size = default_buffer_size;
int name_size = default_name_size;

const char* output_name;
char* buffer;
bool piece_starts_line = true;
bool piece_ends_line = true;
char* filename;
char* ini_name;
FILE* out;
FILE* ini;
FILE* temp;
bool scratch_made = false;
int filenumber = 0;
int lines_in_file = 0;
int ifdef_nesting = 0;
bool has_ini = false;

static char* allocate(int size) {
  char* p = static_cast<char*>(quarrow::xmalloc(static_cast<size_t>(size)));
  p[0] = '\0';
  return p;
}

void allocate_buffers() {
  buffer = allocate(buffer_size);
  filename = allocate(name_size);
  ini_name = allocate(name_size);
}

}  // namespace shardle
