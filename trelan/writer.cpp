// The word writer: places each C word after the previous one with one space,
// indents at the start of a line, and breaks before a word that would pass
// the line width. Also the direct writers for text that keeps its own layout,
// and the checks that stop the run when a stream loses a byte.
#include "trelan/writer.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "quarrow/quarrow.h"
#include "runtime/checked_output.h"

namespace trelan {

FILE* std_stream = stdout;
FILE* coerce = nullptr;
int line_pos = 0;
int indent = 0;
int last_brace = 0;
int block_level = 0;
int doing_statements = 0;
int pf_count = 1;
int keep_line = 0;

static const char* coerce_label = "";  // the coercion header's name, for the messages

// In a run `std_stream` is standard output whenever it is not null, so the
// messages name it so.
static void check(int error, const char* name) {
  if (error == 0) return;
  mark_output_failed();
  stop_on_output_error(name, error);
}

static void put(const char* text, size_t n) { check(checked_write(std_stream, text, n), stdout_name); }

static void put(const char* text) { put(text, std::strlen(text)); }

static void put_char(int c) { check(checked_putc(std_stream, c), stdout_name); }

void normal() { std_stream = stdout; }

void reset_writer() {
  if (coerce) std::fclose(coerce);
  coerce = nullptr;
  std_stream = stdout;
  line_pos = indent = last_brace = block_level = doing_statements = 0;
  pf_count = 1;
}

// The switch labels sit one level left of the statements they introduce.
static int label_backstep(const char* text) {
  if (indent >= 2 && (text[0] == 'c' || text[0] == 'd') &&
      (std::strcmp(text, "case") == 0 || std::strcmp(text, "default:") == 0))
    return 2;
  return 0;
}

// Pairs of spaces until the line reaches column TO, written in one go.
static void indent_to(int to) {
  static const char spaces[] = "                                                                ";
  const int width = static_cast<int>(sizeof spaces - 1);
  while (line_pos < to) {
    const int pairs = std::min((to - line_pos + 1) / 2, width / 2);
    put(spaces, static_cast<size_t>(2 * pairs));
    line_pos += 2 * pairs;
  }
}

static bool takes_no_space(const char* text) {
  return (text[0] == ';' || text[0] == '[' || text[0] == ']') && text[1] == '\0';
}

void my_output(const char* text) {
  if (!std_stream) return;
  int n = static_cast<int>(std::strlen(text));
  if (!keep_line && n + line_pos > max_line_width) new_line();
  indent_to(2 * indent - label_backstep(text));
  put(text, static_cast<size_t>(n));
  if (!takes_no_space(text)) put_char(' ');
  line_pos += n + 1;
  last_brace = text[0] == '}';
}

void new_line() {
  if (!std_stream || line_pos <= 0) return;
  put_char('\n');
  line_pos = 0;
}

void semicolon() {
  if (last_brace) return;
  my_output(";");
  new_line();
  last_brace = 1;
}

void direct_output(const char* text) {
  if (std_stream) put(text);
}

void direct_char(int c) {
  if (std_stream) put_char(c);
}

void direct_printf(const char* format, ...) {
  if (!std_stream) return;
  va_list args;
  va_start(args, format);
  int error = checked_vprintf(std_stream, format, args);
  va_end(args);
  check(error, stdout_name);
}

void open_coerce(const char* name) {
  coerce_label = name;
  coerce = quarrow::xfopen(name, "w");
}

void coerce_printf(const char* format, ...) {
  if (!coerce) return;
  va_list args;
  va_start(args, format);
  int error = checked_vprintf(coerce, format, args);
  va_end(args);
  check(error, coerce_label);
}

// The stream is forgotten before the close, which may end the run, so that
// nothing closes it twice.
void close_coerce() {
  FILE* header = coerce;
  coerce = nullptr;
  check(checked_close(header), coerce_label);
}

void finish_output() { check(checked_flush(stdout), stdout_name); }

void mark_output_failed() {
  if (line_pos > 0) std::fputc('\n', stdout);
  std::fputs("@error@\n", stdout);
  std::fflush(stdout);
}

}  // namespace trelan
