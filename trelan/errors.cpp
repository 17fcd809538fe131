// The fatal stop outside the grammar: it needs only the writer, so the symbol
// table and the scanner can stop the run without depending on the report.
#include "trelan/errors.h"

#include <cstdio>

#include "runtime/runtime.h"
#include "trelan/writer.h"

namespace trelan {

void fatal_error(const char* message) {
  mark_output_failed();
  std::fprintf(stderr, "trelan: %s\n", message);
  uexit(1);
}

}  // namespace trelan
