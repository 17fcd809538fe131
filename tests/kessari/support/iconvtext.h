// The C library's converters as the tests' oracle: a text in one code
// turned into another, as iconv does it.
#pragma once

#include <iconv.h>

#include <stdexcept>
#include <string>

namespace kessari {

// TEXT converted from the code FROM to the code TO; throws when iconv
// refuses the text.
inline std::string iconv_text(const char* from, const char* to, const std::string& text) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("no converter ") + from);
  std::string in = text, out(text.size() * 4 + 16, '\0');
  char* ip = in.data();
  char* op = out.data();
  size_t il = in.size(), ol = out.size();
  size_t r = iconv(cd, &ip, &il, &op, &ol);
  if (r != static_cast<size_t>(-1)) r = iconv(cd, nullptr, nullptr, &op, &ol);  // closing escape
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) throw std::runtime_error(std::string("iconv refuses the text from ") + from);
  out.resize(out.size() - ol);
  return out;
}

}  // namespace kessari
