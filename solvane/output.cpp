// The one writer of standard output. It remembers whether the last byte
// ended a line, so that a fatal stop can put "@error@" on a line of its own,
// and stops the filter when standard output loses a byte.
#include "solvane/solvane.h"

#include <cstdio>
#include <cstring>

#include "runtime/checked_output.h"
#include "runtime/runtime.h"

namespace solvane {

void put_span(const char* text, size_t n) {
  if (n == 0) return;
  if (int error = checked_write(stdout, text, n)) stop_on_output_error(stdout_name, error);
  at_line_start = text[n - 1] == '\n';
}

void finish_output() {
  if (int error = checked_flush(stdout)) stop_on_output_error(stdout_name, error);
}

void put_text(const char* text) { put_span(text, std::strlen(text)); }

void put_indent(int columns) {
  for (int i = 0; i < columns / 8; ++i) put_text("\t");
  for (int i = 0; i < columns % 8; ++i) put_text(" ");
}

// The marker line makes a compile of the half-written output fail, so a
// broken run is noticed even where the filter's status is lost in a pipe.
void fatal(const char* message) {
  std::fputs(message, stderr);
  if (!at_line_start) put_text("\n");
  put_text("@error@\n");
  finish_output();
  uexit(1);
}

void overflow(const char* what, int capacity) {
  char message[200];
  std::snprintf(message, sizeof message, "%s (more than %d bytes).\n", what, capacity - 1);
  fatal(message);
}

}  // namespace solvane
