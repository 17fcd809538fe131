// Output that never loses a byte silently. Each call returns 0 when every byte
// went out and otherwise the C library's error number (never 0), so the caller
// can name the file with the reason and stop in its own way.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>

// How the messages name standard output.
inline constexpr const char* stdout_name = "standard output";

// The reason of the failure just seen: errno, or EIO when the C library left
// none. The writes below are inline, for writers that call them per word.
int output_error_reason();

// The programs write from one thread only, so where the C library has the
// unlocked calls, the stream's lock, which the plain calls take and give
// back on every call, is left out (a fifth of trelan's run went to writing
// word by word through the plain calls).
inline int putc_unlocked_or_not(int c, FILE* f) {
#ifdef __GLIBC__
  return putc_unlocked(c, f);
#else
  return std::putc(c, f);
#endif
}

// A short text goes byte by byte into the stream's buffer: for a word of a
// few bytes the block call's own set-up costs more than the bytes (trelan's
// words are four bytes on average; bench/NOTES.md has the figure).
inline size_t write_unlocked(const void* data, size_t n, FILE* f) {
  if (n <= 16) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i)
      if (putc_unlocked_or_not(p[i], f) == EOF) return i;
    return n;
  }
#ifdef __GLIBC__
  // A text that fits the room left in a fully buffered stream's buffer is
  // copied there as putc_unlocked puts a byte, by the same two pointers;
  // the block call's own path cost more than the copy of a .bbl line (80
  // of its 105 instructions for a line of 40 bytes). A line-buffered or
  // unbuffered stream leaves no such room and takes the call.
  if (f->_IO_write_ptr && static_cast<size_t>(f->_IO_write_end - f->_IO_write_ptr) >= n) {
    std::memcpy(f->_IO_write_ptr, data, n);
    f->_IO_write_ptr += n;
    return n;
  }
  return fwrite_unlocked(data, 1, n, f);
#else
  return std::fwrite(data, 1, n, f);
#endif
}

inline int checked_write(FILE* f, const void* data, size_t n) {
  return write_unlocked(data, n, f) == n ? 0 : output_error_reason();
}
inline int checked_puts(FILE* f, const char* text) {  // no newline added, as fputs
  return checked_write(f, text, std::strlen(text));
}
inline int checked_putc(FILE* f, int c) { return putc_unlocked_or_not(c, f) != EOF ? 0 : output_error_reason(); }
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
