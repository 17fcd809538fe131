// The output buffer of the bibliography file: trailing white space, breaks at
// white space with the indented continuation, words longer than a line kept
// whole, and the size limit of the pending text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "kessari/interp/output.h"
#include "tests/kessari/interp/interprun.h"

using namespace kessari;
using interp_test::bbl_text;

namespace {

void write(const std::string& text) {
  zaddoutpool(kessari_test::string_of(text, hclass_text));
}

std::string rep(int n, char c) { return std::string(static_cast<size_t>(n), c); }

// Seventeen five-letter words: spaces at 5, 11, ... 77, 83 ...
std::string words(int from, int to) {
  std::string s;
  for (int k = from; k < to; k++) {
    if (k > from) s += ' ';
    s += rep(5, static_cast<char>('a' + k));
  }
  return s;
}

std::string alphabet(int n) {
  std::string s;
  for (int i = 0; i < n; i++) s += static_cast<char>('a' + i % 26);
  return s;
}

TEST(OutputBuffer, WritesLinesAsTheyAreBroken) {
  const std::string kanji = "\xA4\xA2";
  const std::string az200 = alphabet(200);
  const std::string gap2 = "aa b" + rep(99, 'b');
  // A URL of 120 bytes and a cite key of 90: words far longer than a line.
  const std::string url = "https://example.org/" + alphabet(100);
  const std::string key = "collab:" + alphabet(83);
  struct {
    const char* what;
    std::vector<std::string> writes;  // each followed by nothing; newline$ at the end
    std::string bbl;
  } cases[] = {
      {"nothing pending", {}, "\n"},
      {"only white space", {"  \t "}, ""},
      {"trailing white space dropped", {"ab", "  \t"}, "ab\n"},
      {"pieces join on one line", {"abc", "def"}, "abcdef\n"},
      {"break at the last white space before 79",
       {words(0, 17)},
       words(0, 13) + "\n" + "  " + words(13, 17) + "\n"},
      {"white space at 79 is used", {rep(79, 'a') + " bbb"}, rep(79, 'a') + "\n  bbb\n"},
      {"white space at 3 is used, the long continuation kept whole",
       {"aaa " + rep(100, 'b')},
       "aaa\n  " + rep(100, 'b') + "\n"},
      {"a URL followed by white space ends its own long line",
       {"See " + url + " for more."},
       "See\n  " + url + "\n  for more.\n"},
      {"a URL with no white space after it stays whole", {"See " + url + "."}, "See\n  " + url + ".\n"},
      {"a URL written in pieces breaks once white space arrives",
       {"See ", url.substr(0, 50), url.substr(50), ".", " Next"},
       "See\n  " + url + ".\n  Next\n"},
      {"a cite key of 90 bytes stays whole", {"\\bibitem{" + key + "}"}, "\\bibitem{" + key + "}\n"},
      {"white space at 2 is no break", {gap2}, gap2 + "\n"},
      {"white space at 2, the first after 79 is the break",
       {"aa " + rep(100, 'b') + " tail"},
       "aa " + rep(100, 'b') + "\n  tail\n"},
      {"200 bytes without white space make one line", {az200}, az200 + "\n"},
      {"two-byte character on 77 and 78 inside a long word",
       {rep(77, 'a') + kanji + rep(20, 'b') + " end"},
       rep(77, 'a') + kanji + rep(20, 'b') + "\n  end\n"},
      {"two-byte character on 78 and 79, white space at 80",
       {rep(78, 'a') + kanji + " xyz"},
       rep(78, 'a') + kanji + "\n  xyz\n"},
      {"a long word between short ones",
       {words(0, 3) + " " + az200 + " " + words(3, 5)},
       words(0, 3) + "\n  " + az200 + "\n  " + words(3, 5) + "\n"},
  };
  for (const auto& c : cases) {
    interp_test::fresh_command();
    for (const auto& w : c.writes) write(w);
    outputbblline();
    EXPECT_EQ(bbl_text(), c.bbl) << c.what;
  }
}

TEST(OutputBuffer, KeepsPendingTextAcrossCallsAndLosesItWithoutANewline) {
  interp_test::fresh_command();
  write("left ");
  EXPECT_EQ(bbl_text(), "");
  write("over");
  outputbblline();
  write("never written");
  EXPECT_EQ(bbl_text(), "left over\n");
}

TEST(OutputBuffer, MoreThanItsSetSizePendingStopsTheRun) {
  interp_test::fresh_command("KESSARI_BUF_SIZE", "3000");
  write(rep(3000, 'a'));  // fits, pending until newline$
  outputbblline();
  EXPECT_EQ(msg().history, histclean);
  write("abc");
  const std::string big = rep(2998, 'x');
  bool stopped = false;
  try {
    write(big);
  } catch (const fatal_stop&) {
    stopped = true;
  }
  EXPECT_TRUE(stopped);
  EXPECT_EQ(kessari_test::log_text(),
            "Sorry---you've exceeded Cortel's output buffer size 3000\n(raise it with KESSARI_BUF_SIZE)\n");
  EXPECT_EQ(msg().history, histfatal);
  EXPECT_EQ(bbl_text(), rep(3000, 'a') + "\n");
}

// Printable ASCII goes out in runs found eight bytes at a time: any other
// byte, at any place of a stretch longer than two words, is written on its
// own as the printing table makes it (a control byte or 127 as a space,
// 128..159 less 128, ESC and the bytes of two-byte text as they are).
TEST(OutputBuffer, OtherBytesAnywhereInAWordAreWrittenOnTheirOwn) {
  const std::string stretch = alphabet(18);
  const struct {
    char byte, written;
  } cases[] = {{'\x01', ' '}, {'\x1F', ' '}, {'\x7F', ' '}, {'\x1B', '\x1B'}, {'\x85', '\x05'}, {'\xA4', '\xA4'}};
  for (const auto& c : cases)
    for (size_t at = 0; at <= stretch.size(); at++) {
      interp_test::fresh_command();
      write(stretch.substr(0, at) + c.byte + stretch.substr(at));
      outputbblline();
      EXPECT_EQ(bbl_text(), stretch.substr(0, at) + c.written + stretch.substr(at) + "\n") << int(c.byte) << " at " << at;
    }
}

// With the size not set the buffer grows for a word of any length.
TEST(OutputBuffer, GrowsForALongWord) {
  interp_test::fresh_command();
  write("abc");
  write(rep(9000, 'x'));
  write(" end");
  outputbblline();
  EXPECT_EQ(bbl_text(), "abc" + rep(9000, 'x') + "\n  end\n");
  EXPECT_EQ(msg().history, histclean);
}

// Lines of mixed text are broken only at white space: a line longer than 79
// bytes holds none after position 2, and only white space is lost between
// the lines.
TEST(OutputBuffer, RandomTextIsBrokenOnlyAtWhiteSpace) {
  std::mt19937 rng(7);
  for (int round = 0; round < 20; round++) {
    interp_test::fresh_command();
    std::string all;
    for (int w = 0; w < 30; w++) {
      std::string piece;
      int n = static_cast<int>(rng() % 40);
      for (int i = 0; i < n; i++) {
        unsigned r = rng() % (round < 10 ? 10 : 60);
        piece += r == 0 ? std::string(" ") : r < 4 ? std::string("\xB0\xA1") : std::string(1, 'x');
      }
      write(piece);
      all += piece;
    }
    outputbblline();
    std::string bbl = bbl_text();
    std::string rebuilt;
    size_t start = 0;
    while (start < bbl.size()) {
      size_t end = bbl.find('\n', start);
      std::string line = bbl.substr(start, end - start);
      start = end + 1;
      if (line.size() > 79) {
        EXPECT_EQ(line.find(' ', 3), std::string::npos) << line;
      }
      for (size_t i = 0; i < line.size(); i += static_cast<uint8_t>(line[i]) > 127 ? 2 : 1)
        ASSERT_LE(i + (static_cast<uint8_t>(line[i]) > 127 ? 2 : 1), line.size()) << line;
      for (char ch : line)
        if (ch != ' ') rebuilt += ch;
    }
    std::string expected;
    for (char ch : all)
      if (ch != ' ') expected += ch;
    EXPECT_EQ(rebuilt, expected);
  }
}

}  // namespace
