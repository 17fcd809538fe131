// The code-converting streams over real files: what each code writes for
// two-byte text, how each reader brings a file into the line buffer as EUC
// (modes carried from line to line, rows left empty, over-long lines), the
// one-byte kana and invalid-escape stops, and the codes taken from variables.
#include "kessari/japanese/kessariextra.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kessari/core/buffer.h"
#include "kessari/japanese/kanji.h"
#include "quarrow/quarrow.h"
#include "runtime/runtime.h"
#include "tests/kessari/support/iconvtext.h"
#include "tests/kessari/support/runstate.h"
#include "tests/quarrow/tempdir.h"

namespace kessari {
namespace {

// EUC of the two kanji "kan" (row 20 cell 33) and "ji" (row 27 cell 90):
// JIS 0x3441 and 0x3B7A, Shift_JIS 0x8ABF and 0x8E9A.
const std::string kan = "\xB4\xC1";
const std::string ji = "\xBB\xFA";

void name_file(const std::string& name) { set_nameoffile(name.c_str()); }

std::string file_bytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

std::string line_in_buffer() { return std::string(reinterpret_cast<const char*>(buf().buffer), buf().last); }

class Streams : public ::testing::Test {
 protected:
  void SetUp() override { kessari_test::fresh_run(); }

  // Writes the EUC PIECES one after another to a new file in CODE.
  std::string written(int code, const std::vector<std::string>& pieces) {
    kanji().kanji_file_code = code;
    name_file("out.txt");
    ownedstream s;
    EXPECT_TRUE(kessari_open_output(s, "wb"));
    for (const auto& piece : pieces) kessari_Fputs(s.get(), piece.c_str());
    kessari_settle_output(s.get());
    s.reset();
    return file_bytes("out.txt");
  }

  ownedstream opened(int code, const std::string& bytes) {
    std::ofstream("in.txt", std::ios::binary) << bytes;
    kanji().kanji_file_code = code;
    name_file("in.txt");
    ownedstream s;
    EXPECT_TRUE(kessari_open_input(s, -1, "rb"));
    return s;
  }

  // Every line that reads successfully, in EUC, until end of file or the
  // first failing line (then "<too long>").
  std::vector<std::string> lines_read(int code, const std::string& bytes) {
    ownedstream s = opened(code, bytes);
    std::vector<std::string> lines;
    while (!kessari_eof(s.get())) {
      bool complete = inputline(s.get());
      EXPECT_LE(buf().last, buf().bufsize);
      if (!complete) {
        lines.push_back("<too long>");
        break;
      }
      lines.push_back(line_in_buffer());
    }
    return lines;
  }

  TempDir dir;
};

TEST_F(Streams, EachCodeWritesTwoKanjiBetweenAscii) {
  const std::string esc = "\x1b";
  // The pieces split "ji" across two writes: the first byte waits.
  const std::vector<std::string> text = {"ab" + kan + ji + " cd" + ji.substr(0, 1), ji.substr(1) + "\n"};
  struct expectation {
    int code;
    std::string bytes;
  };
  auto jis = [&](char open, char close) {
    std::string in = esc + "$" + open, out = esc + "(" + close;
    return "ab" + in + "4A;z" + out + " cd" + in + ";z" + out + "\n";
  };
  const expectation cases[] = {
      {1, jis('@', 'J')}, {2, jis('@', 'H')}, {3, jis('@', 'B')}, {4, jis('B', 'J')},
      {5, jis('B', 'H')}, {6, jis('B', 'B')}, {10, "ab\x8A\xBF\x8E\x9A cd\x8E\x9A\n"},
      {20, "ab" + kan + ji + " cd" + ji + "\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(written(c.code, text), c.bytes) << "code " << c.code;
}

TEST_F(Streams, EachCodeReadsItsInputIntoEuc) {
  struct reading {
    const char* what;
    int code;
    std::string bytes;
    std::vector<std::string> lines;
  };
  const reading cases[] = {
      {"EUC with a JIS code", 4, "x" + kan + ji + "y\n", {"x" + kan + ji + "y"}},
      {"EUC with code 1", 1, kan + "\n", {kan}},
      {"EUC with the EUC code", 20, "x" + kan + "\n", {"x" + kan}},
      {"Shift_JIS", 10, "x\x8A\xBF\x8E\x9Ay\n", {"x" + kan + ji + "y"}},
      {"escapes with the EUC code", 20, "a\x1b$B4A;z\x1b(Bb\n", {"a" + kan + ji + "b"}},
      {"escapes with the Shift_JIS code", 10, "a\x1b$B4A;z\x1b(Jb\n", {"a" + kan + ji + "b"}},
      {"a two-byte run open across lines", 1, "\x1b$@4A\n;z\x1b(Jc\n", {kan, ji + "c"}},
      {"control bytes inside a run, a second ESC $", 6, "\x1b$B4A\t\x1b$@;z\x1b(B\n", {kan + "\t" + ji}},
      {"Shift_JIS pair split by a line end", 10, "a\x8A\n\xBF" "b\n", {"a", kan + "b"}},
      {"EUC pair split by a line end", 20, "a\xB4\n\xC1" "b\n", {"a", kan + "b"}},
      {"row 9 in EUC", 20, "\xA9\xA1\n", {"\xA2\xA3"}},
      {"row 85 in EUC", 3, "\xF5\xA1\n", {"\xA2\xA3"}},
      {"row 9 in Shift_JIS", 10, "\x85\x40\n", {"\xA2\xA3"}},
      {"row 94 through an escape", 5, "\x1b$B~~\x1b(H\n", {"\xA2\xA3"}},
      {"a last line without a newline", 10, "a\nbc", {"a", "bc"}},
      {"an empty line", 10, "\nx\n", {"", "x"}},
  };
  for (const auto& c : cases) EXPECT_EQ(lines_read(c.code, c.bytes), c.lines) << c.what;
}

// The plain part of a line is copied in blocks: lines of every length up to
// a few blocks, repeated so that the ends of the read-ahead blocks fall at
// every position of a line, a two-byte character, ESC or line end at every
// position of a block, and a last line that ends a short last block.
TEST_F(Streams, LinesOfEveryLengthAroundTheBlockSize) {
  std::string bytes;
  std::vector<std::string> expected;
  for (size_t at = 0; at <= 40; at++) {
    bytes += std::string(at, 'b') + kan + std::string(40 - at, 'c') + "\n";
    expected.push_back(std::string(at, 'b') + kan + std::string(40 - at, 'c'));
    bytes += std::string(at, 'd') + "\x1b$B;z\x1b(B" + std::string(40 - at, 'e') + "\n";
    expected.push_back(std::string(at, 'd') + ji + std::string(40 - at, 'e'));
  }
  for (char fill = 'f'; bytes.size() < 3 * 65536; fill = fill == 'z' ? 'f' : fill + 1) {
    for (size_t len = 0; len <= 70; len++) {
      bytes += std::string(len, fill) + "\n";
      expected.push_back(std::string(len, fill));
    }
  }
  EXPECT_EQ(lines_read(20, bytes), expected);

  // The last block of a file is short: past its end lie bytes of the block
  // before, here a line end just after where the last line stops.
  bytes = "abcdefghijkl\n";
  expected = {"abcdefghijkl"};
  while (bytes.size() < 65536) {
    const size_t len = std::min<size_t>(99, 65536 - bytes.size() - 1);
    bytes += std::string(len, 'm') + "\n";
    expected.push_back(std::string(len, 'm'));
  }
  expected.push_back("no line end");
  EXPECT_EQ(lines_read(20, bytes + "no line end"), expected);
}

// A run of two-byte characters is taken together while it lies in the
// read-ahead block of 64 KB: after plain lines that fill the block up to
// there, the block's end falls at every byte of a run of six characters, in
// Shift_JIS and in EUC, and just before and after it.
TEST_F(Streams, RunsOfTwoByteCharactersAcrossTheBlockEnd) {
  const std::string sjis = "\x8A\xBF\x8E\x9A\x8A\xBF\x8E\x9A\x8A\xBF\x8E\x9A";  // kan ji kan ji kan ji
  const std::string euc = kan + ji + kan + ji + kan + ji;
  for (int code : {10, 20}) {
    for (size_t at = 0; at <= 13; at++) {
      // Lines of 99 bytes and one shorter, 65536 - AT bytes with their line ends.
      std::string bytes;
      std::vector<std::string> expected;
      while (bytes.size() < 65536 - at) {
        const size_t len = std::min<size_t>(99, 65536 - at - bytes.size() - 1);
        bytes += std::string(len, 'p') + "\n";
        expected.push_back(std::string(len, 'p'));
      }
      bytes += (code == 10 ? sjis : euc) + "z\n";
      expected.push_back(euc + "z");
      EXPECT_EQ(lines_read(code, bytes), expected) << "code " << code << ", block end " << at << " bytes in";
    }
  }
}

// UTF-8 characters of JIS X 0208 come in as their EUC cells, others as the
// run's extra cells in order of first sight; a byte-order mark is dropped
// where it opens the file, kept anywhere else.
TEST_F(Streams, Utf8ComesInAsCells) {
  const std::string bom = "\xEF\xBB\xBF";
  EXPECT_EQ(lines_read(30, bom + "a\xE6\xBC\xA2\xC3\xA9\n" + bom + "\xC3\xA9\n"),
            (std::vector<std::string>{"a" + kan + "\xF5\xA1", "\xF5\xA2\xF5\xA1"}));
  EXPECT_EQ(cell_meaning(kanji().cells, 0xF5A2), 0xFEFFu);
}

// A buffer whose size its variable fixed: the last 8 bytes of its 3000
// after a pad of 2992.
TEST_F(Streams, LongLinesFailWithoutOverrunningAFixedBuffer) {
  kessari_test::fresh_run_setting("KESSARI_BUF_SIZE", "3000");
  const std::string pad(2992, 'x');
  struct reading {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const reading cases[] = {
      {pad + "abcdefg\n", {pad + "abcdefg"}},
      {pad + "abcdefgh\n", {"<too long>"}},
      {pad + "abcde" + kan + "\n", {pad + "abcde" + kan}},
      {pad + "abcdef" + kan + "\n", {"<too long>"}},   // fills all 3000 bytes: no room left for the line end
      {pad + "abcdefg" + kan + "\n", {"<too long>"}},  // the pair does not fit at all
      {pad + "abcdefg\x1b$B4A\x1b(B\n", {"<too long>"}},
  };
  for (const auto& c : cases) EXPECT_EQ(lines_read(20, c.bytes), c.lines) << c.bytes.substr(2992);
  EXPECT_EQ(buf().bufsize, 3000);
}

// With its size not set, a longer line grows the buffers, wherever the
// buffer's end falls: in a plain run, before a two-byte character (written
// in EUC, with escapes or in UTF-8), just after one.
TEST_F(Streams, LongLinesGrowTheBuffers) {
  const std::string pad(2999, 'x');
  const struct {
    int code;
    std::string bytes;
    std::string line;
    int32_t size;
  } cases[] = {
      {20, pad + "abcdefgh", pad + "abcdefgh", 6000},
      {20, pad + kan, pad + kan, 6000},
      {20, pad + "\x1b$B;z\x1b(B", pad + ji, 6000},
      {30, pad + "\xE6\xBC\xA2", pad + kan, 6000},
      {20, std::string(2998, 'y') + kan + "z", std::string(2998, 'y') + kan + "z", 6000},
      {20, std::string(10000, 'w'), std::string(10000, 'w'), 12000},
  };
  for (const auto& c : cases) {
    kessari_test::fresh_run();
    EXPECT_EQ(lines_read(c.code, c.bytes + "\nshort\n"), (std::vector<std::string>{c.line, "short"}));
    EXPECT_EQ(buf().bufsize, c.size);
    EXPECT_TRUE(kessari_test::log_text().starts_with("Reallocated buffer (elt_size=1) to 6000 items from 3000.\n"));
  }
}

// Every character that the C library maps from Shift_JIS into the assigned
// rows of EUC, in lines of 40 between ASCII bytes.
struct sjis_sample {
  std::string sjis;
  std::string euc;
};

sjis_sample every_assigned_character() {
  iconv_t cd = iconv_open("EUC-JP", "SHIFT_JIS");
  sjis_sample sample;
  int on_line = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (!iskanji1(lead) || !iskanji2(trail)) continue;
      char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      char out[8];
      char* inp = in;
      char* outp = out;
      size_t inleft = 2, outleft = sizeof out;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      if (iconv(cd, &inp, &inleft, &outp, &outleft) != 0 || outp - out != 2) continue;
      sample.sjis.append(in, 2);
      sample.euc.append(out, 2);
      if (++on_line % 40 == 0) {
        sample.sjis += " x\n";
        sample.euc += " x\n";
      }
    }
  }
  iconv_close(cd);
  sample.sjis += "\n";
  sample.euc += "\n";
  return sample;
}

TEST_F(Streams, ShiftJisReadAndWrittenBackIsUnchanged) {
  sjis_sample sample = every_assigned_character();
  ASSERT_GE(sample.sjis.size(), 2u * 6879);
  ownedstream in = opened(10, sample.sjis);
  name_file("out.txt");
  ownedstream out;
  ASSERT_TRUE(kessari_open_output(out, "wb"));
  std::string all_euc;
  while (!kessari_eof(in.get())) {
    ASSERT_TRUE(inputline(in.get()));
    all_euc += line_in_buffer() + "\n";
    for (int32_t i = 0; i < buf().last; ++i) kessari_putc(buf().buffer[i], out.get());
    kessari_putc('\n', out.get());
  }
  in.reset();
  kessari_settle_output(out.get());
  out.reset();
  EXPECT_TRUE(all_euc == sample.euc) << "the buffer does not hold the library's EUC";
  EXPECT_TRUE(file_bytes("out.txt") == sample.sjis) << "the written file differs from the input";
}

TEST_F(Streams, OneByteKanaBecomesAQuestionMark) {
  testing::internal::CaptureStderr();
  std::vector<std::string> lines = lines_read(10, "a\xB1" "b\xDF\n");
  std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lines, std::vector<std::string>{"a?b?"});
  EXPECT_EQ(messages, "\n1-byte kana (shift-jis) ignored.\n\n1-byte kana (shift-jis) ignored.\n");
}

TEST_F(Streams, AnInvalidEscapeEndsTheProgram) {
  const std::string inputs[] = {"a\x1bxb\n", "\x1b$B4A\x1b)B\n", "a\x1b"};
  for (const auto& bytes : inputs) {
    ownedstream s = opened(4, bytes);
    EXPECT_EXIT(inputline(s.get()), testing::ExitedWithCode(1), "^\nText line contains an invalid escape sequence\n$")
        << bytes;
  }
}

TEST_F(Streams, AFileThatCannotBeOpenedGivesNoStream) {
  name_file("missing.txt");
  ownedstream s(new kstream);
  EXPECT_FALSE(kessari_open_input(s, -1, "rb"));
  EXPECT_EQ(s, nullptr);
  name_file("no-such-folder/out.txt");
  s.reset(new kstream);
  EXPECT_FALSE(kessari_open_output(s, "wb"));
  EXPECT_EQ(s, nullptr);
}

class CodeVariables : public ::testing::Test {
 protected:
  void SetUp() override {
    kessari_test::fresh_run();
    setenv("LC_ALL", "C", 1);
  }
  void TearDown() override {
    unsetenv("BIBFILECODE");
    unsetenv("BIBTERMCODE");
    unsetenv("LC_ALL");
  }
};

TEST_F(CodeVariables, NumbersAndNamesAndIllegalValues) {
  struct setting {
    const char* value;   // null: unset
    int file_code;       // what BIBFILECODE set to it gives
    int term_code;       // what BIBTERMCODE set to it gives (the locale, C, says 10)
    const char* message_value;   // null: no message
  };
  const setting cases[] = {
      {nullptr, code_auto, 10, nullptr}, {"4", 4, 4, nullptr},     {"20", 20, 20, nullptr},
      {"1", 1, 1, nullptr},              {"30", 30, 30, nullptr},  {"Sjis", 10, 10, nullptr},
      {"UTF-8", 30, 30, nullptr},        {"EUC", 20, 20, nullptr}, {"jis", 4, 4, nullptr},
      {"auto", code_auto, 10, nullptr},  {"7", code_auto, 10, "7"}, {"0", code_auto, 10, "0"},
      {"21", code_auto, 10, "21"},       {"31", code_auto, 10, "31"}, {"text", code_auto, 10, "text"},
      {"-6", code_auto, 10, "-6"},       {"11", code_auto, 10, "11"},
  };
  for (const auto& c : cases) {
    for (const char* variable : {"BIBFILECODE", "BIBTERMCODE"}) {
      bool file = std::strcmp(variable, "BIBFILECODE") == 0;
      unsetenv("BIBFILECODE");
      unsetenv("BIBTERMCODE");
      if (c.value) setenv(variable, c.value, 1);
      testing::internal::CaptureStderr();
      initkanji();
      std::string messages = testing::internal::GetCapturedStderr();
      std::string expected;
      if (c.message_value) {
        expected = std::string(file ? "Kanji File Code:" : "Kanji Term Code:") + c.message_value +
                   " is illegal. I'll use system default\n";
      }
      EXPECT_EQ(messages, expected) << variable << "=" << (c.value ? c.value : "(unset)");
      EXPECT_EQ(file ? kanji().kanji_file_code : kanji().kanji_term_code, file ? c.file_code : c.term_code) << variable;
      EXPECT_EQ(file ? kanji().kanji_term_code : kanji().kanji_file_code, file ? 10 : code_auto) << variable;
      EXPECT_EQ(kessari_stdout()->state.code, kanji().kanji_term_code);
      EXPECT_EQ(kessari_stderr()->state.code, kanji().kanji_term_code);
    }
  }
}

TEST_F(CodeVariables, TheOptionWinsOverTheVariableAndTheLocaleGivesTheTerminal) {
  setenv("BIBFILECODE", "20", 1);
  initkanji("sjis");
  EXPECT_EQ(kanji().kanji_file_code, 10);
  testing::internal::CaptureStderr();
  initkanji("latin9");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Kanji File Code:latin9 is illegal. I'll use system default\n");
  EXPECT_EQ(kanji().kanji_file_code, code_auto);
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  initkanji();
  EXPECT_EQ(kanji().kanji_file_code, 20);
  EXPECT_EQ(kanji().kanji_term_code, 30);
  setenv("BIBTERMCODE", "euc", 1);
  initkanji();
  EXPECT_EQ(kanji().kanji_term_code, 20);
}

TEST_F(CodeVariables, TheTerminalWritesInTheTermCode) {
  setenv("BIBTERMCODE", "4", 1);
  initkanji();
  FILE* real = kessari_stderr()->file;
  FILE* capture = std::tmpfile();
  kessari_stderr()->file = capture;
  kessari_Fputs(kessari_stderr(), ("a" + kan + "\n").c_str());
  kessari_stderr()->file = real;
  std::rewind(capture);
  char got[32] = {};
  size_t n = std::fread(got, 1, sizeof got, capture);
  std::fclose(capture);
  EXPECT_EQ(std::string(got, n), "a\x1b$B4A\x1b(J\n");
}

}  // namespace
}  // namespace kessari

namespace kessari {
namespace {

// One line of characters through every pair of codes, each file written by
// the C library's converters and each expectation worked out with them:
// ASCII, kana, kanji, the cells whose mapping converters dispute (both
// forms), Latin letters with diacritics, dashes, quotes, Hangul, a kanji
// outside JIS X 0208, an emoji, and in UTF-8 a byte that is no character.
class CodePairs : public ::testing::Test {
 protected:
  void SetUp() override {
    kessari_test::fresh_run();
    setenv("LC_ALL", "C", 1);
  }
  void TearDown() override { unsetenv("LC_ALL"); }

  // The file IN (its bytes BYTES) read with IN_CODE, each line written with OUT_CODE.
  std::string through(int in_code, int out_code, const std::string& bytes) {
    initkanji();
    kanji().reporters.unwritable = [](uint32_t cp, int) { unwritable_met.push_back(cp); };
    unwritable_met.clear();
    std::ofstream("in.txt", std::ios::binary) << bytes;
    kanji().kanji_file_code = out_code;
    name_file("out.txt");
    ownedstream out;
    EXPECT_TRUE(kessari_open_output(out, "wb"));
    kanji().kanji_file_code = in_code;
    name_file("in.txt");
    ownedstream in;
    EXPECT_TRUE(kessari_open_input(in, -1, "rb"));
    while (!kessari_eof(in.get())) {
      EXPECT_TRUE(inputline(in.get()));
      for (int32_t i = 0; i < buf().last; ++i) kessari_putc(buf().buffer[i], out.get());
      kessari_putc('\n', out.get());
    }
    in.reset();
    kessari_settle_output(out.get());
    out.reset();
    return file_bytes("out.txt");
  }

  static inline std::vector<uint32_t> unwritable_met;
  TempDir dir;
};

// The characters, in UTF-8; those of JIS X 0208 first.
const std::vector<std::string> jis_characters = {"A", "z", "あ", "ア", "漢", "字", "〜", "−", "‖", "¢", "£", "¬", "“", "”"};
const std::vector<std::string> variant_characters = {"～", "－", "∥", "￠", "￡", "￢"};
const std::vector<std::string> other_characters = {"é", "ß", "ő", "–", "한", "𠮷", "😀"};
const std::string invalid_byte = "\xFF";

std::string joined(const std::vector<std::string>& parts, const std::string& between = " ") {
  std::string all;
  for (const auto& p : parts) all += (all.empty() ? "" : between) + p;
  return all;
}

// The character a Japanese code writes for C: itself when JIS X 0208 has
// it, the standard form of a variant (what CP932 makes of it, read back
// with the standard converter), else the substitute.
std::string japanese_form(const std::string& c) {
  try {
    iconv_text("UTF-8", "ISO-2022-JP", c);  // JIS X 0208 and ASCII only (EUC-JP holds JIS X 0212 too)
    return c;
  } catch (const std::runtime_error&) {
  }
  try {
    return iconv_text("SHIFT_JIS", "UTF-8", iconv_text("UTF-8", "CP932", c));
  } catch (const std::runtime_error&) {
    return "■";
  }
}

const char* iconv_name(int code) {
  return code == 10 ? "SHIFT_JIS" : code == 20 ? "EUC-JP" : code == 6 ? "ISO-2022-JP" : "UTF-8";
}

TEST_F(CodePairs, EveryCharacterThroughEveryPairOfCodes) {
  const int outs[] = {code_utf8, code_sjis, code_euc, code_iso2022jp};
  // Files in a Japanese code hold only the characters of JIS X 0208.
  const std::string japanese_line = joined(jis_characters) + "\n";
  for (int in : {code_sjis, code_euc, code_iso2022jp, code_auto}) {
    for (int out : outs) {
      const int file_code = in == code_auto ? code_sjis : in;
      const std::string bytes = iconv_text("UTF-8", iconv_name(file_code), japanese_line);
      EXPECT_EQ(through(in, out, bytes), iconv_text("UTF-8", iconv_name(out), japanese_line))
          << "from " << in << " to " << out;
      EXPECT_TRUE(unwritable_met.empty());
    }
  }
  for (int auto_in : {code_euc, code_iso2022jp}) {
    const std::string bytes = iconv_text("UTF-8", iconv_name(auto_in), japanese_line);
    EXPECT_EQ(through(code_auto, code_utf8, bytes), japanese_line) << "auto from " << auto_in;
  }

  // A UTF-8 file holds everything; each character twice, so that what a
  // code cannot hold is reported once.
  std::vector<std::string> all = jis_characters;
  all.insert(all.end(), variant_characters.begin(), variant_characters.end());
  all.insert(all.end(), other_characters.begin(), other_characters.end());
  all.push_back(invalid_byte);
  const std::string utf8_line = joined(all) + "\n" + joined(all, "") + "\n";
  std::vector<std::string> japanese;
  for (const auto& c : all) japanese.push_back(c == invalid_byte ? "■" : japanese_form(c));
  const std::string japanese_equivalent = joined(japanese) + "\n" + joined(japanese, "") + "\n";
  const size_t cannot_hold = other_characters.size() + 1;
  for (int in : {code_utf8, code_auto}) {
    EXPECT_EQ(through(in, code_utf8, utf8_line), utf8_line) << "from " << in;
    EXPECT_TRUE(unwritable_met.empty());
    for (int out : {code_sjis, code_euc, code_iso2022jp}) {
      EXPECT_EQ(through(in, out, utf8_line), iconv_text("UTF-8", iconv_name(out), japanese_equivalent))
          << "from " << in << " to " << out;
      EXPECT_EQ(unwritable_met.size(), cannot_hold) << "from " << in << " to " << out;
    }
  }
  EXPECT_EQ(unwritable_met.front(), 0xE9u);
  EXPECT_EQ(unwritable_met.back(), raw_byte_mark | 0xFF);
}

}  // namespace
}  // namespace kessari

namespace kessari {
namespace {

// Latin-1 bytes: in a UTF-8 file each is kept and the first line holding
// one is reported; found by auto, the file is read as Western and nothing
// is reported but its code. Written in UTF-8 they come out as they were.
TEST(WesternBytes, AreKeptAsTheyWereRead) {
  TempDir dir;
  kessari_test::fresh_run();
  setenv("LC_ALL", "C", 1);
  static std::vector<std::string> said;
  const std::string bytes = "@book{a,\n  author = {G\xf6" "del, Kurt},\n  title = {Buld\xfa},\n}\n\xe9t\xe9\n";
  for (int code : {code_utf8, code_auto}) {
    initkanji();
    kanji().reporters.invalid_bytes = [](const kstream& s) {
      said.push_back(s.name + " from line " + std::to_string(s.invalid_from_line));
    };
    kanji().reporters.code_found = [](const kstream& s, int code) { said.push_back(s.name + " " + code_name(code)); };
    said.clear();
    std::ofstream("latin.bib", std::ios::binary) << bytes;
    kanji().kanji_file_code = code;
    name_file("latin.bib");
    ownedstream in;
    ASSERT_TRUE(kessari_open_input(in, -1, "rb"));
    kanji().kanji_file_code = code_utf8;
    name_file("out.bib");
    ownedstream out;
    ASSERT_TRUE(kessari_open_output(out, "wb"));
    std::vector<int32_t> lengths;
    while (!kessari_eof(in.get())) {
      ASSERT_TRUE(inputline(in.get()));
      lengths.push_back(buf().last);
      for (int32_t i = 0; i < buf().last; ++i) kessari_putc(buf().buffer[i], out.get());
      kessari_putc('\n', out.get());
    }
    in.reset();
    kessari_settle_output(out.get());
    out.reset();
    EXPECT_EQ(file_bytes("out.bib"), bytes) << code;
    // Each kept byte is one two-byte character: the brace after "Buld\xfa" stays a brace.
    EXPECT_EQ(lengths, (std::vector<int32_t>{8, 26, 19, 1, 5})) << code;
    EXPECT_EQ(said, std::vector<std::string>{code == code_utf8 ? "latin.bib from line 2" : "latin.bib Latin-1/Windows-1252"});
  }
  unsetenv("LC_ALL");
}

// The printable run of every length up to three blocks, with each kind of
// byte that ends it at every position, or none: the run ends at that byte
// whatever block it falls in, the last block overlapping or not. Each text
// is its own allocation of exactly its length, so a read past it shows
// under the address checker.
TEST(PrintableRun, EndsAtTheFirstOtherByteWhereverItFalls) {
  for (size_t n = 0; n <= 50; n++) {
    for (int stop : {0x1F, 0x7F, 0x80, 0xFF, 0x0A, 0}) {
      for (size_t at = 0; at <= n; at++) {
        std::vector<uint8_t> text(n, 'x');
        if (at < n) text[at] = static_cast<uint8_t>(stop);
        if (at + 1 < n) text[n - 1] = 0x7F;  // a later stop does not count
        EXPECT_EQ(printable_run(text.data(), n), at) << "n " << n << " stop " << stop << " at " << at;
      }
    }
  }
  const std::string edges = " ~";  // the first and last printable bytes
  EXPECT_EQ(printable_run(reinterpret_cast<const uint8_t*>(edges.data()), edges.size()), 2u);
}

}  // namespace
}  // namespace kessari
