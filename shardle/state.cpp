// The splitter's buffers, allocated once at start, and its run-wide state;
// `reset` brings both back to the start, for a new run in one process.
#include "shardle/shardle.h"

#include <cstdlib>
#include <initializer_list>

#include "quarrow/quarrow.h"

namespace shardle {

int buffer_size = default_buffer_size;
int name_size = default_name_size;

const char* output_name;
char* buffer;
size_t piece_length = 0;
bool piece_starts_line = true;
bool piece_ends_line = true;
char* filename;
char* ini_name;
FILE* header;
FILE* out;
FILE* ini;
FILE* temp;
size_t scratch_bytes = 0;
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

void reset() {
  for (FILE** f : {&header, &out, &ini, &temp}) {
    if (*f) std::fclose(*f);
    *f = nullptr;
  }
  for (char** p : {&buffer, &filename, &ini_name}) {
    std::free(*p);
    *p = nullptr;
  }
  output_name = nullptr;
  piece_starts_line = piece_ends_line = true;
  scratch_made = false;
  filenumber = lines_in_file = ifdef_nesting = 0;
  piece_length = scratch_bytes = 0;
  has_ini = false;
}

}  // namespace shardle
