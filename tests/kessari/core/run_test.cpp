// Runs through the processor's entry, one after another in one process: each
// run starts from nothing, so a second run writes what a fresh process writes
// for its document, also when it runs with a larger line buffer than the
// run before it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kessari/core/run.h"
#include "runtime/runtime.h"
#include "tests/quarrow/tempdir.h"

namespace {

std::string file_text(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// The run entry on the document BASE; its terminal text.
std::string run_in_process(const std::string& base) {
  std::vector<std::string> words = {"kessari", base};
  std::vector<char*> av;
  for (auto& w : words) av.push_back(w.data());
  av.push_back(nullptr);
  argc = 2;
  argv = av.data();
  testing::internal::CaptureStdout();
  int status = kessari::runprocessor();
  std::fflush(stdout);
  std::string terminal = testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0) << base;
  return terminal;
}

struct outputs {
  std::string terminal, bbl, blg;
};

outputs in_process(const std::string& base) {
  outputs o;
  o.terminal = run_in_process(base);
  o.bbl = file_text(base + ".bbl");
  o.blg = file_text(base + ".blg");
  return o;
}

outputs fresh_process(const std::string& base) {
  std::string command = std::string(KESSARI_PROGRAM) + " " + base + " > " + base + ".out 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return {file_text(base + ".out"), file_text(base + ".bbl"), file_text(base + ".blg")};
}

// The first document formats two short names; its style declares one
// string global and one integer entry variable.
void write_first(const TempDir& dir) {
  dir.write("first.aux", "\\citation{vale}\n\\bibdata{first}\n\\bibstyle{short}\n");
  dir.write("first.bib", "@book{vale, author = {Mira E. Vale and Tomas Ridder}, title = {One}}\n");
  dir.write("short.bst",
            "ENTRY { author title } { n } {}\nSTRINGS { s }\n"
            "FUNCTION {book} { cite$ write$ newline$\n"
            "  author #2 \"{vv~}{ll}{, jj}{, f.}\" format.name$ 's :=\n"
            "  s write$ newline$ title write$ newline$ }\n"
            "READ\nITERATE {call.type$}\n");
}

// The second document cites other keys under another style; its first
// author is one name of TOKENS one-letter words (lower-case: von words) and
// a last word.
void write_second(const TempDir& dir, int tokens) {
  std::string name;
  for (int i = 0; i < tokens; ++i) name += std::string(i ? " " : "") + static_cast<char>('a' + i % 26);
  dir.write("second.aux", "\\citation{b,a}\n\\bibdata{second}\n\\bibstyle{long}\n");
  dir.write("second.bib",
            "@string{pub = \"Press\"}\n"
            "@misc{a, author = {" +
                name +
                " Zed and Ann Other}, note = pub}\n"
                "@misc{b, author = {Bo Ek}, note = {two}}\n");
  dir.write("long.bst",
            "ENTRY { author note } {} { label }\nINTEGERS { k }\n"
            "FUNCTION {misc} { cite$ 'label :=\n"
            "  author num.names$ 'k := k int.to.str$ write$ newline$\n"
            "  author #1 \"{ll}{, f.}\" format.name$ write$ newline$\n"
            "  note write$ newline$ }\n"
            "READ\nFUNCTION {key} { label 'sort.key$ := }\nITERATE {key}\nSORT\nITERATE {call.type$}\n");
}

TEST(Runs, ASecondRunWritesWhatAFreshProcessWrites) {
  struct {
    int tokens;           // words of the second document's long name
    const char* bufsize;  // KESSARI_BUF_SIZE of the second run, or unset
  } cases[] = {
      {40, nullptr}, {4000, "12000"},  // more tokens than the first run's buffer has bytes
  };
  for (const auto& c : cases) {
    TempDir dir;
    write_first(dir);
    write_second(dir, c.tokens);
    unsetenv("KESSARI_BUF_SIZE");
    outputs first = in_process("first");
    if (c.bufsize) setenv("KESSARI_BUF_SIZE", c.bufsize, 1);
    outputs second = in_process("second");
    outputs fresh = fresh_process("second");
    unsetenv("KESSARI_BUF_SIZE");
    EXPECT_EQ(second.bbl, fresh.bbl) << c.tokens;
    EXPECT_EQ(second.blg, fresh.blg) << c.tokens;
    EXPECT_EQ(second.terminal, fresh.terminal) << c.tokens;
    EXPECT_EQ(first.blg, fresh_process("first").blg) << c.tokens;
    // Labels are still empty when SORT runs, so the citations keep their
    // order; the long name is all von words and "Zed".
    EXPECT_EQ(second.bbl, "1\nEk, B.\ntwo\n2\nZed\nPress\n") << c.tokens;
  }
}

}  // namespace
