// The checked writes. The reason is taken from errno right at the failing
// call, before anything else can change it; a failure that left no reason
// (a stream error found only by its indicator) is reported as an I/O error.
// errno is not cleared before a write, which would cost a call per word: the
// C library sets it on every failure of a write to the system.
#include "runtime/checked_output.h"

#include <cerrno>
#include <cstring>

#include "quarrow/quarrow.h"
#include "runtime/runtime.h"

int output_error_reason() { return errno != 0 ? errno : EIO; }

int checked_vprintf(FILE* f, const char* format, va_list args) {
  return std::vfprintf(f, format, args) >= 0 ? 0 : output_error_reason();
}

int checked_printf(FILE* f, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int error = checked_vprintf(f, format, args);
  va_end(args);
  return error;
}

int checked_flush(FILE* f) {
  errno = 0;
  if (std::fflush(f) != 0) return output_error_reason();
  return std::ferror(f) ? EIO : 0;
}

int checked_close(FILE* f) {
  int error = checked_flush(f);
  errno = 0;
  if (std::fclose(f) != 0 && error == 0) error = output_error_reason();
  return error;
}

void report_output_error(const char* name, int error) {
  std::fprintf(stderr, "%s: %s: %s\n", quarrow::program_invocation_name(), name, std::strerror(error));
}

void stop_on_output_error(const char* name, int error) {
  report_output_error(name, error);
  uexit(1);
}
