// Shared set-up of the interpreter's unit tests: a fresh run with a style
// name for the error frames, a captured bibliography file, and helpers that
// make strings and read the stack.
#pragma once

#include <cstdio>
#include <string>

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/interp/execute.h"
#include "kessari/style/stylestate.h"
#include "tests/kessari/support/runstate.h"

namespace interp_test {

inline kessari::kstream* bblstream = nullptr;  // owned by the run

// A fresh run inside a command (with the capacity variable SETTING set to
// VALUE, if given): the style file is "sty", on line 7, and the .bbl goes to
// a temporary file (EUC bytes unchanged).
inline void fresh_command(const char* setting = nullptr, const char* value = nullptr) {
  if (setting)
    kessari_test::fresh_run_setting(setting, value);
  else
    kessari_test::fresh_run();
  kessari::aux().bststr = kessari_test::string_of("sty", kessari::hclass_stylefile);
  kessari::style().bstlinenum = 7;
  bblstream = new kessari::kstream;
  bblstream->file = std::tmpfile();
  kessari::set_stream_code(bblstream, 20);
  kessari::driver().bblfile.reset(bblstream);
  kessari::initcommandexecution();
  kessari::interp().messwithentries = false;
}

inline std::string bbl_text() {
  std::fflush(bblstream->file);
  long end = std::ftell(bblstream->file);
  std::string text(static_cast<size_t>(end), '\0');
  std::rewind(bblstream->file);
  text.resize(std::fread(text.data(), 1, text.size(), bblstream->file));
  std::fseek(bblstream->file, 0, SEEK_END);
  return text;
}

inline std::string text_of(int32_t s) {
  return std::string(reinterpret_cast<const char*>(kessari::pool().strpool + kessari::pool().strstart[s]),
                     static_cast<size_t>(kessari::length(s)));
}

// Pushes TEXT as a new temporary string.
inline void push_temp(const std::string& text) {
  kessari::bufferroom(static_cast<int32_t>(text.size()));
  kessari::interp().exbuflength = 0;
  for (char c : text) kessari::buf().exbuf[kessari::interp().exbuflength++] = static_cast<uint8_t>(c);
  kessari::addpoolbufandpush();
}

// A permanent string: entered while no temporary exists, and counted as
// made before the command began.
inline int32_t perm(const std::string& text) {
  int32_t s = kessari_test::string_of(text, kessari::hclass_text);
  kessari::interp().cmdstrptr = kessari::pool().strptr;
  return s;
}

inline void push_perm(const std::string& text) { kessari::zpushlitstk(perm(text), kessari::litkind_str); }

inline bool fatal(void (*f)()) {
  try {
    f();
  } catch (const kessari::fatal_stop&) {
    return true;
  }
  return false;
}

}  // namespace interp_test
