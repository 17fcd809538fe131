// One logical line: joins its continuation lines, re-indents it with tabs and
// moves an opening brace, a label or a leading else out of the way, so that a
// write statement stands alone and can be rewritten; reads from input become
// assignments from getint().
#include "solvane/solvane.h"

#include <cctype>
#include <cstring>

namespace solvane {

// A line whose last non-blank character is a period goes on in the next one.
static void join_continuations() {
  for (;;) {
    char* end = buf + std::strlen(buf);
    while (end > buf && is_blank(end[-1])) --end;
    if (end == buf || end[-1] != '.') return;
    join_after_space(end);
  }
}

static int measure_indent(char** p) {
  int columns = 0;
  for (; is_blank(**p); ++*p) columns += **p == '\t' ? 8 : 1;
  return columns;
}

static bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// read ( input , NAME ) becomes NAME = getint();
static void rewrite_read(char* p) {
  char* q = p + std::strlen("read ( input");
  while (is_space(*q)) ++q;
  if (*q == ',') ++q;
  else fatal("sscanf failed\n");
  while (is_space(*q)) ++q;
  char* end = q;
  while (*end && !is_space(*end)) ++end;
  if (end == q) fatal("sscanf failed\n");
  size_t n = static_cast<size_t>(end - q);
  if (n + 1 > static_cast<size_t>(varname_size)) overflow("Variable name of a read too long", varname_size);
  std::memcpy(varname, q, n);
  varname[n] = '\0';
  put_text(varname);
  put_text(" = getint();\n");
}

// A label stays in front of its statement: "labN: " is copied and P moves on.
static char* copy_label(char* p) {
  char* colon = std::strchr(p, ':');
  put_span(p, static_cast<size_t>(colon + 1 - p));
  put_text(" ");
  return skip_blanks(colon + 1);
}

void filter_line() {
  remove_newline(buf);
  join_continuations();
  char* p = buf;
  int indent = measure_indent(&p);
  if (!*p) {
    put_text(buf);
    put_text("\n");
    return;
  }
  put_indent(indent);
  if (*p == '{') {
    put_text("{");
    p = skip_blanks(p + 1);
    if (!*p) {
      put_text("\n");
      return;
    }
  }
  if (starts_with(p, "read ( input")) {
    rewrite_read(p);
    return;
  }
  if (starts_with(p, "lab") && std::strchr(p, ':')) p = copy_label(p);
  if (starts_with(p, "else write")) {
    put_text("else\n");
    put_indent(indent);
    p = skip_blanks(p + std::strlen("else"));
  }
  if (char* brace = find_unquoted(p, '{')) {
    put_span(p, static_cast<size_t>(brace - p));
    put_text("{\n");
    indent += 4;
    put_indent(indent);
    p = skip_blanks(brace + 1);
  }
  if (!starts_with(p, "write (") && !starts_with(p, "writeln (")) {
    put_text(p);
    put_text("\n");
    return;
  }
  rewrite_write(p);
}

}  // namespace solvane
