// The fresh run state of the kessari unit tests (see runstate.h).
#include "runstate.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/japanese/kessariextra.h"

namespace kessari_test {

namespace {

std::unique_ptr<kessari::run> current;
kessari::kstream* logstream = nullptr;  // owned by the run
// Unlike the log stream, this one outlives the runs, so `capture` closes the file of the previous
// run before opening another.
kessari::kstream termstream;

void capture(kessari::kstream& s) {
  if (s.file) std::fclose(s.file);
  s.file = std::tmpfile();
  kessari::set_stream_code(&s, 20);
}

std::string contents(kessari::kstream& s) {
  std::fflush(s.file);
  // The position is taken as the length, which holds because the stream is left at its end after
  // each write and each read-back.
  long end = std::ftell(s.file);
  std::string text(static_cast<size_t>(end), '\0');
  std::rewind(s.file);
  size_t got = std::fread(text.data(), 1, text.size(), s.file);
  text.resize(got);
  // Returning to the end lets later output append, and C requires a repositioning between reading
  // and writing on such a stream.
  std::fseek(s.file, 0, SEEK_END);
  return text;
}

}  // namespace

void fresh_run() {
  // The old run is destroyed before the new one is built; the assignment alone would have both
  // alive for a moment.
  current.reset();
  current = std::make_unique<kessari::run>();
  logstream = new kessari::kstream;
  capture(*logstream);
  kessari::driver().logfile.reset(logstream);
  capture(termstream);
  kessari::driver().standardoutput = &termstream;
}

void fresh_run_setting(const char* name, const char* value) {
  setenv(name, value, 1);
  fresh_run();
  unsetenv(name);
}

std::string log_text() { return contents(*logstream); }
std::string term_text() { return contents(termstream); }

void set_line(const std::string& text) {
  std::memcpy(kessari::buf().buffer, text.data(), text.size());
  // No closing zero is stored, so `last` alone marks where the line ends.
  kessari::buf().last = static_cast<int32_t>(text.size());
  kessari::buf().bufptr1 = 0;
  kessari::buf().bufptr2 = 0;
}

int string_of(const std::string& text, int ilk) {
  // The final `true` enters the text when it is absent.
  int32_t loc = kessari::zstrlookup(reinterpret_cast<const uint8_t*>(text.data()), 0,
                                    static_cast<int32_t>(text.size()), static_cast<uint8_t>(ilk), true);
  return kessari::pool().hashstr[loc];
}

}  // namespace kessari_test
