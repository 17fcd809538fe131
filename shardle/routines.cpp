// The routines, one at a time: each is gathered in the scratch file and then
// goes whole to the initialisation file or to the current numbered file; a
// numbered file is closed after the routine that takes it past its limit.
// The scratch file is read back for exactly the bytes written to it, so a
// scratch file that is not a plain file cannot feed the copy without end.
#include <cerrno>
#include <cstdio>

#include "quarrow/quarrow.h"
#include "runtime/checked_output.h"
#include "shardle/shardle.h"

namespace shardle {

static bool at_end_of_input() {
  int c = std::getc(stdin);
  if (c == EOF) return true;
  std::ungetc(c, stdin);
  return false;
}

// Copies the piece in buffer to the scratch file; returns 1 for a new line.
static int keep_piece() {
  put_piece(temp, scratch_name);
  scratch_bytes += piece_length;
  return piece_starts_line ? 1 : 0;
}

// A routine ends with the line that begins with "}"; when that line is
// inside an open conditional block, the rest of the block comes along.
static int gather_routine() {
  int lines = 0;
  bool closed = false;
  while (!(closed && piece_ends_line) && read_line()) {
    lines += keep_piece();
    if (piece_starts_line && buffer[0] == '}') closed = true;
  }
  while ((ifdef_nesting > 0 || !piece_ends_line) && read_line()) lines += keep_piece();
  return lines;
}

// A short read-back means the scratch file lost what was written to it.
static void copy_scratch_to(FILE* dest, const char* dest_name) {
  if (int error = checked_flush(temp)) stop_on_output_error(scratch_name, error);
  std::rewind(temp);
  for (size_t left = scratch_bytes; left > 0;) {
    size_t want = left < static_cast<size_t>(buffer_size) ? left : static_cast<size_t>(buffer_size);
    errno = 0;
    size_t n = std::fread(buffer, 1, want, temp);
    if (n == 0) stop_on_output_error(scratch_name, errno != 0 ? errno : EIO);
    put_bytes(dest, dest_name, buffer, n);
    left -= n;
  }
}

static void next_numbered_file() {
  close_file(out, filename);
  ++filenumber;
  make_name(filename, "%s%d.c", filenumber);
  out = open_part(filename);
  lines_in_file = 0;
}

void split_routines() {
  while (!at_end_of_input()) {
    has_ini = false;
    temp = quarrow::xfopen(scratch_name, "w+");
    scratch_made = true;
    scratch_bytes = 0;
    int lines = gather_routine();
    if (has_ini) {
      copy_scratch_to(ini, ini_name);
    } else {
      copy_scratch_to(out, filename);
      lines_in_file += lines;
    }
    close_file(temp, scratch_name);
    if (lines_in_file > lines_per_file) next_numbered_file();
  }
}

}  // namespace shardle
