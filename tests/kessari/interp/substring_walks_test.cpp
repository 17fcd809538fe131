// The loops styles write over a string with substring$, run on the range
// function over random strings of one- and two-byte characters: each must
// take one character per turn and give the string back in its pieces.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "kessari/interp/textfns.h"
#include "tests/kessari/interp/textfns_harness.h"

using namespace kessari;

namespace {

const int32_t max = 20000;  // as global.max$ would give

std::string take(const std::string& t, int32_t i, int32_t n) {
  byterange r = substringrange(reinterpret_cast<const uint8_t*>(t.data()), static_cast<int32_t>(t.size()), i, n);
  EXPECT_LE(0, r.from);
  EXPECT_LE(r.from, r.to);
  EXPECT_LE(r.to, static_cast<int32_t>(t.size()));
  return t.substr(static_cast<size_t>(r.from), static_cast<size_t>(r.to - r.from));
}

int32_t len(const std::string& t) { return static_cast<int32_t>(t.size()); }

// A random string of characters, each kept apart; no braces, so text.length$
// is the byte length.
std::vector<std::string> randomchars(std::mt19937& gen) {
  static const std::vector<std::string> pool = {
      "a", "Z", "1", "-", " ", ",", kessari_test::euc("日"), kessari_test::euc("１"), kessari_test::euc("，"),
      kessari_test::euc("ー"), kessari_test::euc("　"), "\x8E\xB1" /* a one-byte kana in EUC */};
  std::vector<std::string> chars(std::uniform_int_distribution<size_t>(0, 12)(gen));
  for (std::string& c : chars) c = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(gen)];
  return chars;
}

std::string joined(const std::vector<std::string>& chars) {
  std::string s;
  for (const std::string& c : chars) s += c;
  return s;
}

// One turn of a walk: the string left after it.
using walkstep = std::string (*)(const std::string&);

struct walk {
  const char* idiom;
  walkstep step;
  bool fromfront;     // takes the first character (else the last)
  bool asksonebyte;   // the length is one byte short of the string
};

const walk walks[] = {
    {"t #2 global.max$ substring$", [](const std::string& t) { return take(t, 2, max); }, true, false},
    {"t #2 t text.length$ substring$", [](const std::string& t) { return take(t, 2, len(t)); }, true, false},
    {"t #-2 global.max$ substring$", [](const std::string& t) { return take(t, -2, max); }, false, false},
    {"t #1 t text.length$ #1 - substring$", [](const std::string& t) { return take(t, 1, len(t) - 1); }, false,
     true},
    {"t #-1 t text.length$ #1 - substring$", [](const std::string& t) { return take(t, -1, len(t) - 1); }, true,
     true},
};

TEST(SubstringWalks, EachTurnTakesOneCharacter) {
  std::mt19937 gen(20);
  for (int round = 0; round < 2000; round++) {
    const std::vector<std::string> chars = randomchars(gen);
    const std::string s = joined(chars);
    SCOPED_TRACE("string \"" + s + "\"");
    EXPECT_EQ(take(s, 1, 1), chars.empty() ? "" : chars.front());
    EXPECT_EQ(take(s, -1, 1), chars.empty() ? "" : chars.back());
    for (const walk& w : walks) {
      SCOPED_TRACE(w.idiom);
      std::string t = s;
      size_t turns = 0;
      while (!t.empty() && turns < chars.size()) {
        std::string rest = w.step(t);
        if (rest == t) break;
        std::string piece = chars[w.fromfront ? turns : chars.size() - 1 - turns];
        EXPECT_EQ(w.fromfront ? piece + rest : rest + piece, t);
        t = rest;
        turns++;
      }
      // "t #1 #1 substring$" must be a first character of two bytes whole, so
      // a walk asking for one byte less ends on such a character and stays
      const std::string kept = chars.empty() ? "" : w.fromfront ? chars.back() : chars.front();
      if (w.asksonebyte && kept.size() == 2) {
        EXPECT_EQ(turns, chars.size() - 1);
        EXPECT_EQ(t, kept);
      } else {
        EXPECT_EQ(turns, chars.size());
        EXPECT_EQ(t, "");
      }
    }
  }
}

TEST(SubstringWalks, IndexCopiesGiveTheStringBack) {
  std::mt19937 gen(21);
  for (int round = 0; round < 2000; round++) {
    const std::string s = joined(randomchars(gen));
    SCOPED_TRACE("string \"" + s + "\"");
    std::string forward, backward;
    for (int32_t i = 1; i <= len(s); i++) forward += take(s, i, 1);
    for (int32_t i = 1; i <= len(s); i++) backward = take(s, -i, 1) + backward;
    EXPECT_EQ(forward, s);
    EXPECT_EQ(backward, s);
  }
}

}  // namespace
