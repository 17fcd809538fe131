// Runs one text or name built-in on operands pushed onto the literal stack
// and collects what it leaves: the result, the messages of both channels,
// and whether every temporary string was released again.
#pragma once

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/interp/execute.h"
#include "kessari/interp/interpstate.h"
#include "tests/kessari/support/runstate.h"

namespace kessari_test {

// The EUC-JP form of UTF-8 text, from the C library's converter.
inline std::string euc(const std::string& utf8) {
  iconv_t cd = iconv_open("EUC-JP", "UTF-8");
  std::string out(utf8.size() * 2 + 8, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inleft = utf8.size();
  char* o = out.data();
  size_t outleft = out.size();
  size_t r = iconv(cd, &in, &inleft, &o, &outleft);
  iconv_close(cd);
  EXPECT_NE(r, static_cast<size_t>(-1)) << "no EUC-JP form for " << utf8;
  out.resize(out.size() - outleft);
  return out;
}

// An operand: a string (temporary or permanent) or an integer.
struct operand {
  enum { permanent, temporary, integer } how;
  std::string text;
  int32_t value;
};
inline operand str(const std::string& t) { return {operand::permanent, t, 0}; }
inline operand tmp(const std::string& t) { return {operand::temporary, t, 0}; }
inline operand num(int32_t v) { return {operand::integer, "", v}; }

struct outcome {
  uint8_t kind = kessari::litkind_empty;
  std::string text;      // a string result
  int32_t value = 0;     // an integer result
  std::string messages;  // what the terminal received (the log must hold the same)
  uint8_t history = 0;
};

inline std::string pooltext(int32_t s) {
  return std::string(reinterpret_cast<const char*>(kessari::pool().strpool + kessari::pool().strstart[s]),
                     static_cast<size_t>(kessari::length(s)));
}

inline int32_t maketemporary(const std::string& t) {
  using namespace kessari;
  strroom(static_cast<int32_t>(t.size()));
  for (unsigned char c : t) pool().strpool[pool().poolptr++] = c;
  return makestring();
}

// Starts a command and pushes OPS bottom first: the permanent strings are
// entered before it, each temporary made as it is pushed.
inline void pushoperands(const std::vector<operand>& ops) {
  using namespace kessari;
  std::vector<int32_t> perm;
  for (const operand& o : ops)
    perm.push_back(o.how == operand::permanent ? string_of(o.text, hclass_text) : 0);
  initcommandexecution();
  for (size_t k = 0; k < ops.size(); k++) {
    if (ops[k].how == operand::integer) zpushlitstk(ops[k].value, litkind_int);
    else if (ops[k].how == operand::permanent) zpushlitstk(perm[k], litkind_str);
    else zpushlitstk(maketemporary(ops[k].text), litkind_str);
  }
}

// Pushes OPS bottom first, runs EXEC, pops its one result.
inline outcome run_builtin(void (*exec)(), const std::vector<operand>& ops) {
  using namespace kessari;
  fresh_run();
  pushoperands(ops);
  exec();
  outcome r;
  EXPECT_EQ(interp().litstkptr, 1) << "one result is left on the stack";
  if (interp().litstkptr < 1) return r;
  r.kind = interp().litstktype[interp().litstkptr - 1];
  if (r.kind == litkind_str) r.text = pooltext(interp().litstack[interp().litstkptr - 1]);
  else r.value = interp().litstack[interp().litstkptr - 1];
  int32_t v;
  uint8_t k;
  zzpoplitstk(&v, &k);
  EXPECT_EQ(pool().strptr, interp().cmdstrptr) << "temporaries left in the pool";
  r.messages = term_text();
  EXPECT_EQ(r.messages, log_text());
  r.history = msg().history;
  return r;
}

// Checks that MESSAGES holds each of FRAGMENTS in order, or is empty when
// there are none.
inline void expect_messages(const std::string& messages, const std::vector<std::string>& fragments) {
  if (fragments.empty()) {
    EXPECT_EQ(messages, "");
    return;
  }
  size_t at = 0;
  for (const std::string& f : fragments) {
    size_t found = messages.find(f, at);
    EXPECT_NE(found, std::string::npos) << "missing \"" << f << "\" in:\n" << messages;
    if (found != std::string::npos) at = found + f.size();
  }
}

}  // namespace kessari_test
