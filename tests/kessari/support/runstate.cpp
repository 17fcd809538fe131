// The fresh run state of the kessari unit tests (see runstate.h).
#include "runstate.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/pool.h"
#include "kessari/japanese/kessariextra.h"

namespace kessari_test {

namespace {

kessari::kstream logstream;
kessari::kstream termstream;

void capture(kessari::kstream& s) {
  if (s.file) std::fclose(s.file);
  s.file = std::tmpfile();
  kessari::set_stream_code(&s, 20);
}

std::string contents(kessari::kstream& s) {
  std::fflush(s.file);
  long end = std::ftell(s.file);
  std::string text(static_cast<size_t>(end), '\0');
  std::rewind(s.file);
  size_t got = std::fread(text.data(), 1, text.size(), s.file);
  text.resize(got);
  std::fseek(s.file, 0, SEEK_END);
  return text;
}

}  // namespace

void fresh_run() {
  kessari::allocatetables();
  kessari::inittables();
  kessari::verbose = true;
  kessari::mincrossrefs = 2;
  capture(logstream);
  capture(termstream);
  kessari::logfile = &logstream;
  kessari::standardoutput = &termstream;
}

void fresh_run_setting(const char* name, const char* value) {
  setenv(name, value, 1);
  fresh_run();
  unsetenv(name);
}

std::string log_text() { return contents(logstream); }
std::string term_text() { return contents(termstream); }

void set_line(const std::string& text) {
  std::memcpy(kessari::buffer, text.data(), text.size());
  kessari::last = static_cast<int32_t>(text.size());
  kessari::bufptr1 = 0;
  kessari::bufptr2 = 0;
}

int string_of(const std::string& text, int ilk) {
  int32_t loc = kessari::zstrlookup(reinterpret_cast<const uint8_t*>(text.data()), 0,
                                    static_cast<int32_t>(text.size()), static_cast<uint8_t>(ilk), true);
  return kessari::hashstr[loc];
}

}  // namespace kessari_test
