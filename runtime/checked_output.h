// Output that never loses a byte silently. Each call returns 0 when every byte
// went out and otherwise the C library's error number (never 0), so the caller
// can name the file with the reason and stop in its own way.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// How the messages name standard output.
inline constexpr const char* stdout_name = "standard output";

// The reason of the failure just seen: errno, or EIO when the C library left
// none. The writes below are inline, for writers that call them per word.
int output_error_reason();

inline int checked_write(FILE* f, const void* data, size_t n) {
  return std::fwrite(data, 1, n, f) == n ? 0 : output_error_reason();
}
inline int checked_puts(FILE* f, const char* text) {  // no newline added, as fputs
  return std::fputs(text, f) != EOF ? 0 : output_error_reason();
}
inline int checked_putc(FILE* f, int c) { return std::fputc(c, f) != EOF ? 0 : output_error_reason(); }
int checked_printf(FILE* f, const char* format, ...) __attribute__((format(printf, 2, 3)));
int checked_vprintf(FILE* f, const char* format, va_list args);

// Flushes F; also fails when an earlier write, unchecked, left the stream's
// error indicator set. The end of a run on standard output, which stays open.
int checked_flush(FILE* f);

// Flushes and closes F, which is closed afterwards in every case.
int checked_close(FILE* f);

// "PROGRAM: NAME: REASON" on standard error, PROGRAM as quarrow records the
// invocation and REASON the C library's text for ERROR.
void report_output_error(const char* name, int error);

// The report, then `uexit(1)`.
[[noreturn]] void stop_on_output_error(const char* name, int error);
