// The glance over an uncited entry's field list by 64-byte masks: the byte
// classes against their definition, and which field lists it takes whole
// (where their "}" is, how many lines lie before it) or leaves to the walk,
// at the places where its masks carry state from one stretch to the next.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "kessari/database/entryglance.h"

using kessari::blockmasks;
using kessari::pairing;

namespace {

// The field list TEXT as it lies in a read-ahead block: the end mark after
// it, then room for a stretch past the mark that begins with STALE (what an
// earlier, longer block left there).
struct block {
  std::vector<uint8_t> bytes;
  size_t length;
  block(const std::string& text, const std::string& stale)
      : bytes(text.begin(), text.end()), length(text.size()) {
    bytes.resize(length + 65, 0);
    std::memcpy(bytes.data() + length + 1, stale.data(), stale.size());
  }
  const uint8_t* start() const { return bytes.data(); }
  const uint8_t* end() const { return bytes.data() + length; }
};

// Where the glance ends TEXT: the offset of its "}", of the line holding
// it, and the line ends before it; or -1 when it leaves it to the walk.
struct glanced {
  long shut, linestart, lines;
  bool operator==(const glanced&) const = default;
  friend std::ostream& operator<<(std::ostream& o, const glanced& g) {
    return o << "{" << g.shut << ", " << g.linestart << ", " << g.lines << "}";
  }
};
constexpr glanced refused{-1, -1, -1};

glanced glance(const std::string& text, pairing pairs = pairing::none, int32_t maxline = 1000,
               const std::string& stale = "") {
  const block b(text, stale);
  kessari::glancedentry e{};
  if (!kessari::glanceentry(b.start(), b.end(), maxline, pairs, e)) return refused;
  return {e.shut - b.start(), e.linestart - b.start(), e.lines};
}

// What the glance gives for TEXT when it takes it: its last "}", where the
// line holding it starts, the line ends before it.
glanced shutat(const std::string& text) {
  const long at = static_cast<long>(text.rfind('}'));
  const long line = static_cast<long>(text.rfind('\n', at)) + 1;
  long lines = 0;
  for (long i = 0; i < at; i++) lines += text[i] == '\n';
  return {at, line, lines};
}

TEST(Glance, ByteClassesAsDefined) {
  if (!kessari::canglance()) GTEST_SKIP() << "no AVX2";
  // Every byte value, over five overlapping stretches.
  std::vector<uint8_t> bytes(256 + 64 + 63);
  for (int i = 0; i < 256 + 64; i++) bytes[i] = static_cast<uint8_t>((i * 7) % 256);
  for (int from = 0; from < 256 + 64 - 63; from += 61) {
    blockmasks m{};
    kessari::classifyblock(bytes.data() + from, m);
    for (int i = 0; i < 64; i++) {
      const uint8_t c = bytes[from + i];
      const bool white = c == ' ' || c == '\t' || c == '\r' || c == '\n';
      const bool namebyte = c > 32 && c < 127 && !std::strchr("\"#%'(),={}", c);
      SCOPED_TRACE(testing::Message() << "byte " << int(c));
      EXPECT_EQ((m.open >> i) & 1, c == '{');
      EXPECT_EQ((m.shut >> i) & 1, c == '}');
      EXPECT_EQ((m.quote >> i) & 1, c == '"');
      EXPECT_EQ((m.lineend >> i) & 1, c == '\n');
      EXPECT_EQ((m.white >> i) & 1, white);
      EXPECT_EQ((m.digit >> i) & 1, c >= '0' && c <= '9');
      EXPECT_EQ((m.word >> i) & 1, namebyte);
      EXPECT_EQ((m.unusual >> i) & 1, !white && (c < 32 || c > 126));
      EXPECT_EQ((m.high >> i) & 1, c > 127);
      EXPECT_EQ((m.equals >> i) & 1, c == '=');
      EXPECT_EQ((m.comma >> i) & 1, c == ',');
    }
  }
}

TEST(Glance, TakesPlainFieldLists) {
  if (!kessari::canglance()) GTEST_SKIP() << "no AVX2";
  const std::string pad(70, 'x');  // pushes what follows into the next stretch
  const std::vector<std::string> taken = {
      "}\n",
      "  title = {A {B} c},\n  year = 1999\n}\n",
      "  a = 1,\n}",                                       // a trailing comma
      "a=1,b={x},c=\"y\"}",                                // no white space at all
      "  note = \"a, {b} = c\" # x # {y}\n  # \"z\",\n}",  // quoted text at depth one, "#" across lines
      "  t = {a \" b},\n  u = \"c {\"} d\",\n}",           // quotes inside braces are text
      "  k = {" + pad + "{" + pad + "}" + pad + "},\n}",   // a value over three stretches
      "  x = {" + std::string(48, 'y') + "},\n  longname = 1234567\n}",  // a name across stretches
      "  t = {a\tb\r},\r\n\tu = {%#'()@}\n}",
      "  a = {{a}{b}{c}},\n  u = \"c {\"} d\",\n}",  // eight braces in one stretch, then quoted text
      "  a = {{{{{{{{{{x}}}}}}}}}},\n  u = \"c {\"} d\",\n}",  // twenty
      // Stretches that start eleven deep and come back a few braces at a time.
      "  k = {" + std::string(11, '{') + pad + [] {
        std::string s;
        for (int i = 0; i < 11; i++) s += "}" + std::string(20, 'y');
        return s;
      }() + "},\n  u = \"c {\"} d\",\n}",
  };
  for (const std::string& text : taken) EXPECT_EQ(glance(text), shutat(text)) << text;
}

TEST(Glance, LeavesTheRestToTheWalk) {
  if (!kessari::canglance()) GTEST_SKIP() << "no AVX2";
  const std::vector<std::string> left = {
      "  a = 1\n  b = 2\n}",                                  // no comma between fields
      "  a = 1,,\n}",                                         // two commas
      "  1a = 2\n}",                                          // a name starting with a digit
      "  a = 12b\n}",                                         // letters after a number's digits
      "  x = {" + std::string(46, 'y') + "},\n  a = 12b\n}",  // the same across stretches
      "  a = x1y\n}",         // taken by the walk, refused here (letters after digits)
      "  a = {x} {y}\n}",     // two parts without "#"
      "  a = {x} #\n}",       // "#" without a part
      "  a =\n}",             // no value
      "  a = , b = 1\n}",     // a comma where the value should be
      "  a = 1, 2 = 3\n}",    // a digit where the next name should start
      "  a\n}",               // no "="
      "  a = \"x } y\",\n}",  // the entry's "}" inside a quoted value
      "  a = {x}, % c\n}",    // a byte no name holds
      "  a = (x)\n}",
      "  a = {x\x1b}\n}",     // ESC inside a value
      "  a = {x\x7f}\n}",     // DEL
      "  a = {\x93\x7b}\n}",  // a byte above 127 where no pairs are made
      "  a = {x},\n  b = {",  // no "}" before the end mark
      "  a = {x} @ y\n}",
  };
  for (const std::string& text : left) EXPECT_EQ(glance(text), refused) << text;
  // Braces left past the end mark by an earlier block are not read as text.
  EXPECT_EQ(glance("  a = {x", pairing::none, 1000, "}}\n"), refused);
  // The whole entry as long as a line may be, its lines shorter.
  const std::string entry = "  a = 1,\n  b = 2\n}";
  EXPECT_EQ(glance(entry, pairing::none, static_cast<int32_t>(entry.size())), shutat(entry));
  EXPECT_EQ(glance(entry, pairing::none, static_cast<int32_t>(entry.size()) - 1), refused);
}

TEST(Glance, PairsInsideValues) {
  if (!kessari::canglance()) GTEST_SKIP() << "no AVX2";
  struct row {
    std::string text;
    pairing pairs;
    bool taken;
  };
  const std::string to63(56, 'x');  // after "  a = {", the next byte is the stretch's last
  const std::vector<row> rows = {
      {"  a = {\x93\x7b},\n}", pairing::sjis, true},    // the second byte "{" is no brace
      {"  a = \"\x93\x22\",\n}", pairing::sjis, true},  // nor a quote
      {"  a = {\xa4}},\n}", pairing::euc, true},        // in EUC every byte above 127 starts one
      {"  a = {\xb1}},\n}", pairing::sjis, false},      // a one-byte kana in Shift_JIS
      {"  a = {\x93\xfa\x96\x7b\xe0\x01},\n}", pairing::sjis, true},  // a run of pairs; a control byte second
      {"  a = {\x93\n},\n}", pairing::sjis, false},                   // a pair across a line end
      {"  a = \x93\x7b,\n}", pairing::sjis, false},                   // a pair outside a value
      {"  a = {" + to63 + "\x93}},\n}", pairing::sjis, true},         // a pair across stretches
      {"  a = {" + to63 + "\x93\n},\n}", pairing::sjis, false},       // the line end second
  };
  for (const row& r : rows) EXPECT_EQ(glance(r.text, r.pairs), r.taken ? shutat(r.text) : refused) << r.text;
  // A first byte that is the block's last: its second would be the end mark.
  EXPECT_EQ(glance("  a = {\x93", pairing::sjis, 1000, "}}\n"), refused);
}

}  // namespace
