// The runtime's Pascal file tests, opening rules and exit status.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "../quarrow/tempdir.h"
#include "runtime/runtime.h"

namespace {

void set_name(const char* name) {
  std::free(nameoffile);
  namelength = static_cast<int32_t>(std::strlen(name));
  // The name starts at index 1 behind a filler space, so the two extra bytes hold that space and
  // the closing zero. `refs` has `namelength` 4 and takes 6 bytes. The memory comes from `malloc`
  // because the next call releases it with `free`.
  nameoffile = static_cast<char*>(std::malloc(namelength + 2));
  nameoffile[0] = ' ';
  std::strcpy(nameoffile + 1, name);
}

TEST(EofEoln, DoNotConsume) {
  EXPECT_TRUE(eof(nullptr));
  TempDir t;
  t.write("f", "a\n");
  FILE* f = std::fopen("f", "r");
  EXPECT_FALSE(eof(f));
  EXPECT_FALSE(eoln(f));
  EXPECT_EQ(std::getc(f), 'a');
  EXPECT_TRUE(eoln(f));
  // Asking twice shows that the test leaves the newline unread. At end of file `eoln` is true as
  // well.
  EXPECT_TRUE(eoln(f));
  EXPECT_EQ(std::getc(f), '\n');
  EXPECT_TRUE(eof(f));
  EXPECT_TRUE(eoln(f));
  std::fclose(f);
}

TEST(OpenInput, DotSlashIsStrippedOnlyWhenNotAskedFor) {
  TempDir t;
  t.write("refs.bib");
  unsetenv("ZELBIB");
  FILE* f;
  set_name("refs");
  ASSERT_TRUE(open_input(&f, 6, "r"));
  // The search result is written back to `nameoffile`, and `namelength` follows it: `refs.bib` has
  // 8 characters. The `./` that the search puts in front is dropped here but kept below, where the
  // caller wrote it.
  EXPECT_STREQ(nameoffile + 1, "refs.bib");
  EXPECT_EQ(namelength, 8);
  aclose(f);
  set_name("./refs");
  ASSERT_TRUE(open_input(&f, 6, "r"));
  EXPECT_STREQ(nameoffile + 1, "./refs.bib");
  aclose(f);
  set_name("missing");
  EXPECT_FALSE(open_input(&f, 6, "r"));
  EXPECT_EQ(f, nullptr);
}

TEST(OpenInput, NegativeKindOpensTheNameAsItStands) {
  TempDir t;
  t.write("doc.aux");
  FILE* f;
  set_name("doc.aux");
  ASSERT_TRUE(open_input(&f, -1, "r"));
  aclose(f);
  // No extension is tried for this kind, so `doc` fails although `doc.aux` exists.
  set_name("doc");
  EXPECT_FALSE(open_input(&f, -1, "r"));
}

TEST(OpenOutput, FallsBackToZeldocoutput) {
  TempDir t;
  t.write("out/.keep");
  t.write("ro/.keep");
  std::string blocked = "ro/sub/doc.blg";  // a folder that does not exist
  set_name(blocked.c_str());
  FILE* f;
  unsetenv("ZELDOCOUTPUT");
  EXPECT_FALSE(open_output(&f, "w"));
  setenv("ZELDOCOUTPUT", "out", 1);
  set_name("nofolder/doc.blg");
  // The whole name is placed behind the output folder, so `nofolder` must exist inside `out`. It
  // is missing from the current folder, which makes the direct attempt fail first. The resulting
  // `out/nofolder/doc.blg` has 4 + 9 + 7 = 20 characters.
  t.write("out/nofolder/.keep");
  ASSERT_TRUE(open_output(&f, "w"));
  EXPECT_STREQ(nameoffile + 1, "out/nofolder/doc.blg");
  EXPECT_EQ(namelength, 20);
  aclose(f);
  unsetenv("ZELDOCOUTPUT");
}

TEST(Uexit, PassesTheStatusThrough) {
  EXPECT_EXIT(uexit(3), testing::ExitedWithCode(3), "");
  EXPECT_EXIT(uexit(0), testing::ExitedWithCode(0), "");
}

TEST(Cmdline, MissingArgumentEndsWithStatus1) {
  static char a0[] = "prog";
  // Both arrays are static because the global `argv` still points to them after the test returns.
  static char* av[] = {a0, nullptr};
  argc = 1;
  argv = av;
  EXPECT_STREQ(cmdline(0), "prog");
  EXPECT_EXIT(cmdline(1), testing::ExitedWithCode(1), "prog: Oops; not enough arguments.");
}

TEST(Version, FirstLineIsCutFromTheBanner) {
  EXPECT_EXIT(printversionandexit("This is Kessari, Version 0.32, based on Cortel, Version 0.99c", nullptr),
              testing::ExitedWithCode(0), "");
  testing::internal::CaptureStdout();
  // Run in a child so the exit does not end the test program; check the text there.
  EXPECT_EXIT(
      {
        std::freopen("version.out", "w", stdout);
        printversionandexit("This is Kessari, Version 0.32, based on Cortel, Version 0.99c", nullptr);
      },
      testing::ExitedWithCode(0), "");
  testing::internal::GetCapturedStdout();
  // The child's exit flushed and closed its `stdout`, so the file is complete by now. The test has
  // no `TempDir`, hence the removal at the end.
  FILE* f = std::fopen("version.out", "r");
  ASSERT_NE(f, nullptr);
  char line[200];
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  // `This is` and both occurrences of `, Version` are cut from the banner, leaving `Kessari 0.32`
  // and `Cortel 0.99c`; the two texts in parentheses are not in the banner and are added by the
  // function.
  EXPECT_STREQ(line, "Kessari (Trelan 7.2) 0.32 (SJIS), based on Cortel 0.99c\n");
  std::fclose(f);
  std::remove("version.out");
}

}  // namespace
