// The word writer: places each C word after the previous one with one space,
// indents at the start of a line, and breaks before a word that would pass
// the line width. Also the direct writers for text that keeps its own layout.
#include "trelan/writer.h"

#include <cstdarg>
#include <cstring>

FILE* std_stream = stdout;
FILE* coerce = nullptr;
int line_pos = 0;
int indent = 0;
int last_brace = 0;
int block_level = 0;
int doing_statements = 0;
int pf_count = 1;
int keep_line = 0;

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
  if (indent >= 2 && (std::strcmp(text, "case") == 0 || std::strcmp(text, "default:") == 0))
    return 2;
  return 0;
}

static bool takes_no_space(const char* text) {
  return (text[0] == ';' || text[0] == '[' || text[0] == ']') && text[1] == '\0';
}

void my_output(const char* text) {
  if (!std_stream) return;
  int n = static_cast<int>(std::strlen(text));
  if (!keep_line && n + line_pos > max_line_width) new_line();
  int back = label_backstep(text);
  while (line_pos < 2 * indent - back) {
    std::fputs("  ", std_stream);
    line_pos += 2;
  }
  std::fputs(text, std_stream);
  if (!takes_no_space(text)) std::fputc(' ', std_stream);
  line_pos += n + 1;
  last_brace = text[0] == '}';
}

void new_line() {
  if (!std_stream || line_pos <= 0) return;
  std::fputc('\n', std_stream);
  line_pos = 0;
}

void semicolon() {
  if (last_brace) return;
  my_output(";");
  new_line();
  last_brace = 1;
}

void direct_output(const char* text) {
  if (std_stream) std::fputs(text, std_stream);
}

void direct_char(int c) {
  if (std_stream) std::fputc(c, std_stream);
}

void direct_printf(const char* format, ...) {
  if (!std_stream) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(std_stream, format, args);
  va_end(args);
}

void coerce_printf(const char* format, ...) {
  if (!coerce) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(coerce, format, args);
  va_end(args);
}
