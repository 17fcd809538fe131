// Character classes, the line reader and the scanners over the line buffer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "kessari/core/buffer.h"
#include "kessari/core/messages.h"
#include "kessari/core/scan.h"
#include "tests/kessari/support/runstate.h"

using namespace kessari;
using kessari_test::set_line;

namespace {

// Pins down the byte tables, zinputln and the scanners with fixed inputs and expected positions.
// The tests start from a reset global state, and those for reading and scanning work on the one
// line buffer behind buf(). A line gets there through zinputln from a temporary file, or directly
// through set_line, before a scanner runs. The scanners report through their return value and
// through bufptr1, bufptr2, tokenvalue and scanresult, so a second scan without a new set_line
// goes on where the first one stopped.
TEST(CharTables, LaterRulesOverrideEarlierOnes) {
  kessari_test::fresh_run();
  struct {
    int byte;
    uint8_t lex, id, chr, ord;
  } cases[] = {
      {0, lexillegal, idillegal, ' ', 127},   {9, lexwhite, idillegal, 9, 9},
      {13, lexwhite, idillegal, ' ', 13},     {27, lexalpha, idlegal, 27, 27},
      {' ', lexwhite, idillegal, ' ', ' '},   {'"', lexother, idillegal, '"', '"'},
      {'%', lexother, idillegal, '%', '%'},   {'-', lexsep, idlegal, '-', '-'},
      {'~', lexsep, idlegal, '~', '~'},       {'5', lexdigit, idlegal, '5', '5'},
      {'q', lexalpha, idlegal, 'q', 'q'},     {'=', lexother, idillegal, '=', '='},
      {'.', lexother, idlegal, '.', '.'},     {127, lexillegal, idlegal, ' ', 127},
      {0x85, lexillegal, idillegal, 5, 5},    {0xA0, lexalpha, idlegal, 0xA0, 0xA0},
      {0xFF, lexalpha, idlegal, 0xFF, 0xFF},
  };
  // The four tables do not follow from one another, so each row checks all of them. Byte 127 is
  // lexillegal yet idlegal, and its xchr is a space while its xord stays 127; 0x85 becomes 5 in
  // both xchr and xord, but 0xA0 keeps its value.
  for (const auto& c : cases) {
    EXPECT_EQ(lexclass[c.byte], c.lex) << c.byte;
    EXPECT_EQ(idclass[c.byte], c.id) << c.byte;
    EXPECT_EQ(xchr[c.byte], c.chr) << c.byte;
    EXPECT_EQ(xord[c.byte], c.ord) << c.byte;
  }
}

// A file of raw bytes read through an EUC stream (bytes unchanged).
struct File {
  kstream s;
  explicit File(const std::string& bytes) {
    s.file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), s.file);
    // Writing leaves the position at the end of the file; without the rewind the first read would
    // find no bytes.
    std::rewind(s.file);
    set_stream_code(&s, 20);
  }
  ~File() { std::fclose(s.file); }
};

// Only the first last bytes belong to the current line; what lies beyond them may be left from a
// longer one.
std::string line() { return std::string(reinterpret_cast<char*>(buf().buffer), static_cast<size_t>(buf().last)); }

TEST(LineReader, TrimsTrailingWhiteSpaceAndReadsAFinalLineWithoutNewline) {
  kessari_test::fresh_run();
  File f("ab c \t\r\n   \t\nlast");
  ASSERT_TRUE(zinputln(&f.s));
  EXPECT_EQ(line(), "ab c");
  // The second line is all white space and trims to length 0, but the call still returns true. At
  // the end of the file last is 0 as well, so only the return value tells an empty line from no
  // line.
  ASSERT_TRUE(zinputln(&f.s));
  EXPECT_EQ(buf().last, 0);
  ASSERT_TRUE(zinputln(&f.s));
  EXPECT_EQ(line(), "last");
  EXPECT_FALSE(zinputln(&f.s));
  EXPECT_EQ(buf().last, 0);
}

TEST(LineReader, TheLongestLineFitsAndOneMoreByteIsFatalWhenTheSizeIsSet) {
  kessari_test::fresh_run_setting("KESSARI_BUF_SIZE", "3000");
  // With the size set to 3000 a line may hold 2999 bytes, one less than the buffer; the line of
  // 3000 below is the first that stops the run.
  File ok(std::string(2999, 'a') + "\nb\n");
  ASSERT_TRUE(zinputln(&ok.s));
  EXPECT_EQ(buf().last, 2999);
  ASSERT_TRUE(zinputln(&ok.s));
  EXPECT_EQ(line(), "b");

  File toolong(std::string(3000, 'a') + "\n");
  EXPECT_THROW(zinputln(&toolong.s), fatal_stop);
  EXPECT_EQ(msg().history, histfatal);
  EXPECT_EQ(kessari_test::log_text(),
            "Sorry---you've exceeded Cortel's buffer size 3000\n(raise it with KESSARI_BUF_SIZE)\n");
  EXPECT_EQ(kessari_test::term_text(), kessari_test::log_text());

  kessari_test::fresh_run();  // the size not set: the buffers grow
  File grows(std::string(3000, 'a') + "\n");
  ASSERT_TRUE(zinputln(&grows.s));
  EXPECT_EQ(buf().last, 3000);
  EXPECT_EQ(kessari_test::term_text(), "");
}

TEST(LineScanners, StopAtTheirDelimitersOrTheLineEnd) {
  kessari_test::fresh_run();
  set_line("\\relax x");
  EXPECT_FALSE(zscan1('{'));
  EXPECT_EQ(buf().bufptr2, buf().last);

  set_line("ab c}");
  // In "ab c}" the space at 2 comes before the brace at 4, so white space ends this scan. The next
  // one starts its token there: bufptr1 becomes 2 and bufptr2 moves on to 4.
  EXPECT_TRUE(zscan2white('}', ','));
  EXPECT_EQ(buf().bufptr2, 2);
  EXPECT_TRUE(zscan1('}'));
  EXPECT_EQ(buf().bufptr1, 2);
  EXPECT_EQ(buf().bufptr2, 4);

  set_line("a\tb}");
  EXPECT_TRUE(zscan1white('}'));
  EXPECT_EQ(buf().bufptr2, 1);

  set_line("   \t x");
  // The line has 6 bytes, so 7 is a position no scan of it could set; finding it again proves that
  // bufptr1 was left alone.
  buf().bufptr1 = 7;
  EXPECT_TRUE(scanwhitespace());
  EXPECT_EQ(buf().bufptr2, 5);
  EXPECT_EQ(buf().bufptr1, 7);  // white space is skipped without starting a token
  set_line("   ");
  EXPECT_FALSE(scanwhitespace());
}

// The delimiter search tests the line in blocks: a delimiter is found at
// every position of every length, and bytes past the line's end (here
// delimiters from the second byte on, as a longer earlier line may leave
// them) are never taken.
TEST(LineScanners, DelimitersAtEveryPositionOfABlock) {
  kessari_test::fresh_run();
  for (int32_t len = 0; len <= 70; len++) {
    for (int32_t at = 0; at <= len; at++) {
      // The slack after the buffer is filled too, so a block that reaches past the line meets
      // delimiters there as well.
      std::memset(buf().buffer, '}', static_cast<size_t>(buf().bufsize) + bufferslack);
      std::string text(static_cast<size_t>(len), 'x');
      // When at equals len no delimiter is placed, and the search must then return len, the end of
      // its range.
      if (at < len) text[static_cast<size_t>(at)] = '"';
      set_line(text);
      buf().buffer[len] = 'x';
      EXPECT_EQ(firstofany('"', '{', '}', 0, buf().last), at) << len << " " << at;
    }
  }
  // a line that fills the whole buffer: the search ends at its last byte
  std::string full(static_cast<size_t>(buf().bufsize), 'x');
  set_line(full);
  // A caller with fewer than three delimiters repeats one of them.
  EXPECT_EQ(firstofany('{', '}', '}', 0, buf().last), buf().bufsize);
  full.back() = '{';
  set_line(full);
  EXPECT_EQ(firstofany('{', '}', '}', 0, buf().last), buf().bufsize - 1);
}

TEST(LineScanners, LettersIncludeBothBytesOfATwoByteCharacter) {
  kessari_test::fresh_run();
  set_line("ab\xB4\xC1x2");
  EXPECT_TRUE(scanalpha());
  EXPECT_EQ(buf().bufptr2, 5);
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the "e"
  // would be read as part of \xC1.
  set_line("n\xB4\xC1" "e} ");
  zscanidentifier('}', '%', '%');
  EXPECT_EQ(buf().bufptr2, 4);
  EXPECT_EQ(buf().scanresult, idbeforedelimiter);
}

TEST(LineScanners, IdentifierOutcomes) {
  kessari_test::fresh_run();
  struct {
    const char* text;
    int32_t end;
    uint8_t result;
  } cases[] = {
      {"12abc", 0, idempty},        {"abc12=", 5, idbeforedelimiter}, {"abc d", 3, idbeforewhite},
      {"abc", 3, idbeforewhite},    {"a.b(", 3, idbeforeother},       {"", 0, idempty},
      {"{x", 0, idempty},
  };
  // Digits may continue an identifier but not start it: "abc12=" ends at 5, "12abc" is empty at 0.
  // The end of the line counts as white space, and "a.b(" runs through the period and stops at 3,
  // before a byte that is neither white nor a delimiter.
  for (const auto& c : cases) {
    set_line(c.text);
    zscanidentifier('=', ',', '}');
    EXPECT_EQ(buf().bufptr1, 0) << c.text;
    EXPECT_EQ(buf().bufptr2, c.end) << c.text;
    EXPECT_EQ(buf().scanresult, c.result) << c.text;
  }
}

TEST(LineScanners, Numbers) {
  kessari_test::fresh_run();
  struct {
    const char* text;
    bool signedscan, found;
    int32_t value, end;
  } cases[] = {
      {"-12x", true, true, -12, 3}, {"-", true, false, 0, 1},      {"-x", true, false, 0, 1},
      {"007 ", false, true, 7, 3},  {"-5", false, false, 0, 0},     {"42", true, true, 42, 2},
      {"4294967297", false, true, 1, 10},  // wraps around as 32-bit arithmetic does
  };
  for (const auto& c : cases) {
    set_line(c.text);
    // A signed scan consumes the minus even when no digit follows, so "-" fails with bufptr2 at 1;
    // the unsigned scan of "-5" fails without moving.
    bool found = c.signedscan ? scaninteger() : scannonneginteger();
    EXPECT_EQ(found, c.found) << c.text;
    EXPECT_EQ(buf().bufptr2, c.end) << c.text;
    if (c.found) {
      EXPECT_EQ(buf().tokenvalue, c.value) << c.text;
    }
  }
}

}  // namespace
