// Codes by name and from the locale.
#include "kessari/japanese/codenames.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace kessari {

namespace {

std::string lowered(const char* text) {
  std::string s(text);
  // The cast to unsigned char matters: tolower is undefined for a negative char, which a byte
  // above 127 can be.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

bool numeric_setting(const char* text) {
  while (std::isspace(static_cast<unsigned char>(*text))) text++;
  if (*text == '-' || *text == '+') text++;
  // The terminating null is no digit, so an empty text or a lone sign gives false.
  return std::isdigit(static_cast<unsigned char>(*text));
}

namespace {

struct named_code {
  const char* name;
  int code;
};
// Names must be in lower case here, since code_from_text lowers its text before comparing.
constexpr named_code names[] = {{"jis", code_jis},   {"sjis", code_sjis},   {"euc", code_euc},
                                {"utf8", code_utf8}, {"utf-8", code_utf8}, {"auto", code_auto}};

}  // namespace

bool stream_code(int code) {
  return (code >= 1 && code <= 6) || code == code_sjis || code == code_euc || code == code_utf8 ||
         code == code_western;
}

int code_from_text(const char* text) {
  if (numeric_setting(text)) {
    // atoi stops at the first non-digit, so "10x" gives 10; "-4" gives -4 and is refused. "40" is
    // refused too, as code_auto is no stream code: auto can be asked for only by name.
    int code = std::atoi(text);
    return stream_code(code) && code != code_western ? code : code_unknown;
  }
  std::string name = lowered(text);
  for (const named_code& n : names)
    if (name == n.name) return n.code;
  return code_unknown;
}

int locale_term_code(const char* (*getvar)(const char*)) {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = getvar(variable);
    if (!value || !*value) continue;
    std::string name = lowered(value);
    if (name.find("utf-8") != std::string::npos || name.find("utf8") != std::string::npos) return code_utf8;
    if (name.find("sjis") != std::string::npos || name.find("shift_jis") != std::string::npos) return code_sjis;
    if (name.find("eucjp") != std::string::npos || name.find("euc-jp") != std::string::npos) return code_euc;
    // The first variable with a value decides even when it names no known code: LC_ALL=C gives the
    // default though LANG holds UTF-8.
    return default_kanji_code;
  }
  return default_kanji_code;
}

std::string code_name(int code) {
  // The six JIS variants differ only in their escapes, so they share one name.
  if (code >= 1 && code <= 6) return "JIS";
  if (code == code_sjis) return "Shift_JIS";
  if (code == code_euc) return "EUC-JP";
  if (code == code_utf8) return "UTF-8";
  if (code == code_western) return "Latin-1/Windows-1252";
  return "code " + std::to_string(code);
}

}  // namespace kessari
