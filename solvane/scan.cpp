// Scanning the C text of one logical line: strings and character constants
// are stepped over, parentheses and brackets counted. Every scan stops at the
// end of the line, so an unterminated string cannot carry it further.
#include "solvane/solvane.h"

#include <cstring>

namespace solvane {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

char* skip_blanks(char* p) {
  while (is_blank(*p)) ++p;
  return p;
}

bool starts_with(const char* p, const char* prefix) {
  return std::strncmp(p, prefix, std::strlen(prefix)) == 0;
}

char* skip_string(char* p) {
  for (++p; *p && *p != '"'; ++p)
    if (*p == '\\' && p[1]) ++p;
  return *p ? p + 1 : p;
}

// Whether the string that starts at P has its closing quote on this line.
static bool string_closes(const char* p) {
  for (++p; *p; ++p) {
    if (*p == '"') return true;
    if (*p == '\\' && p[1]) ++p;
  }
  return false;
}

// 'c', '\c', and the four quotes '''' that stand for a quote character.
char* skip_char_constant(char* p) {
  if (starts_with(p, "''''")) return p + 4;
  ++p;
  if (*p == '\\') ++p;
  if (*p) ++p;
  if (*p == '\'') ++p;
  return p;
}

// Steps over a string or character constant at P; null when P starts neither.
static char* skip_quoted(char* p) {
  if (*p == '"') return skip_string(p);
  if (*p == '\'') return skip_char_constant(p);
  return nullptr;
}

// A string still open at the end of the line ends the statement there: the
// translator never splits a string over lines, so no join could close it.
bool is_balanced(char* p) {
  int count = 0;
  while (*p) {
    if (*p == '"' && !string_closes(p)) return true;
    if (char* after = skip_quoted(p)) {
      p = after;
      continue;
    }
    if (*p == '(') ++count;
    if (*p == ')') --count;
    ++p;
  }
  return count <= 0;
}

char* argument_end(char* p) {
  int depth = 0;
  while (*p) {
    if (char* after = skip_quoted(p)) {
      p = after;
      continue;
    }
    if (depth == 0 && (*p == ',' || *p == ')')) break;
    if (*p == '(') ++depth;
    if (*p == ')') --depth;
    ++p;
  }
  return p;
}

char* find_unquoted(char* p, char c) {
  while (*p) {
    if (char* after = skip_quoted(p)) {
      p = after;
      continue;
    }
    if (*p == c) return p;
    ++p;
  }
  return nullptr;
}

char* advance_cp(char* p, int n) {
  int depth = 0;
  for (++p; *p; ++p) {
    if (*p == '[') {
      ++depth;
    } else if (*p == ']') {
      if (depth > 0) {
        --depth;
      } else if (--n == 0) {
        return p;
      }
    }
  }
  return nullptr;
}

char* insert_long(char* p) {
  static const char cast[] = "(long)";
  const size_t n = sizeof cast - 1;
  size_t tail = std::strlen(p) + 1;
  if (static_cast<size_t>(p - buf) + tail + n > static_cast<size_t>(buf_size))
    overflow("Line too long for the casts of its write", buf_size);
  std::memmove(p + n, p, tail);
  std::memcpy(p, cast, n);
  return p + n;
}

}  // namespace solvane
