// Finding files by kind: extensions, search-path elements, "//" subtrees.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "quarrow/quarrow.h"
#include "tempdir.h"

namespace {

std::string find(const char* name, int kind, bool must_exist = true) {
  // The caller owns the returned string, so it is copied and freed here. A miss becomes the text
  // `(null)`, which lets hits and misses be compared in the same way.
  char* p = quarrow::find_file(name, kind, must_exist);
  std::string s = p ? p : "(null)";
  std::free(p);
  return s;
}

TEST(FindFile, AddsTheKindsExtensionOnlyWhenMissing) {
  TempDir t;
  t.write("refs.bib");
  t.write("plain.bst");
  // Values inherited from the environment would change the folders searched. With both unset the
  // search falls to the current folder, which `TempDir` has made the scratch folder, hence the
  // `./` in the results.
  unsetenv("ZELBIB");
  unsetenv("ZELINPUTS");
  EXPECT_EQ(find("refs", quarrow::kind_bib), "./refs.bib");
  EXPECT_EQ(find("refs.bib", quarrow::kind_bib), "./refs.bib");
  EXPECT_EQ(find("plain", quarrow::kind_bst), "./plain.bst");
  EXPECT_EQ(find("plain", quarrow::kind_bib), "(null)");
}

TEST(FindFile, SearchPathElements) {
  TempDir t;
  t.write("a/one.bib");
  t.write("b/one.bib");
  t.write("b/two.bib");
  t.write("here.bib");
  // `one.bib` lies in both folders, so the first two rows show that the order of the path decides.
  // The current folder is searched only where the path has an empty element: `a:b` misses
  // `here.bib`, but `a:b:` finds it.
  struct Case {
    const char* path;
    const char* name;
    std::string want;
  } cases[] = {
      {"a:b", "one", "a/one.bib"},
      {"b:a", "one", "b/one.bib"},
      {"a:b", "two", "b/two.bib"},
      {"a:b", "here", "(null)"},
      {"a:b:", "here", "./here.bib"},    // trailing empty element
      {":a", "here", "./here.bib"},      // leading empty element
      {"a::b", "here", "./here.bib"},    // doubled colon
      {"", "here", "./here.bib"},        // empty variable
      {"nowhere:b", "two", "b/two.bib"}, // missing folder skipped
  };
  for (const auto& c : cases) {
    setenv("ZELBIB", c.path, 1);
    EXPECT_EQ(find(c.name, quarrow::kind_bib), c.want) << "path " << c.path;
  }
  unsetenv("ZELBIB");
}

std::string listed(const char* searchpath, const char* installed) {
  quarrow::dirlist dirs = quarrow::expand_path(searchpath, installed);
  std::string all;
  // A space follows each folder, the last one too, so the expected texts end in a space. The names
  // are copied before the list is freed.
  for (size_t i = 0; i < dirs.count; ++i) all += std::string(dirs.dirs[i]) + " ";
  quarrow::free_dirlist(dirs);
  return all;
}

// The installed folder comes after the current one where the path is unset or
// empty, and where it ends in an empty element; nowhere else.
TEST(ExpandPath, InstalledFolderFollowsTheCurrentOneOnlyAtTheEnd) {
  // Each empty element stands for the current folder, but only a final one brings the installed
  // folder with it. So `a::` has two empty elements after `a` and gives `a . . /inst`, while
  // `a::b` gives no `/inst`.
  const struct {
    const char* searchpath;
    const char* want;
  } cases[] = {
      {nullptr, ". /inst "},
      {"", ". /inst "},
      {"a:", "a . /inst "},
      {"a::", "a . . /inst "},
      {":a", ". a "},
      {"a::b", "a . b "},
      {"a", "a "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(listed(c.searchpath, "/inst"), c.want) << "path " << (c.searchpath ? c.searchpath : "(unset)");
  // With no installed folder the final empty element yields the current folder alone.
  EXPECT_EQ(listed("a:", nullptr), "a . ");
}

TEST(FindFile, StylesHaveAnInstalledFolderDatabasesNone) {
  EXPECT_EQ(quarrow::installed_folder(quarrow::kind_bib), nullptr);
  std::string styles = quarrow::installed_folder(quarrow::kind_bst);
  EXPECT_EQ(styles.front(), '/');
  EXPECT_TRUE(styles.ends_with("/kessari/styles")) << styles;
  // The current folder still comes first.
  TempDir t;
  t.write("plain.bst");
  unsetenv("ZELINPUTS");
  EXPECT_EQ(find("plain", quarrow::kind_bst), "./plain.bst");
  // `elsewhere` does not exist and is passed over; the empty element after the colon then leads to
  // the current folder before the installed one.
  setenv("ZELINPUTS", "elsewhere:", 1);
  EXPECT_EQ(find("plain", quarrow::kind_bst), "./plain.bst");
  unsetenv("ZELINPUTS");
}

TEST(FindFile, DoubleSlashSearchesSubfoldersSortedDepthFirst) {
  TempDir t;
  // The files are made with `z` before `a`, so the expected order can't simply be the order of
  // creation.
  t.write("lib/z/deep/x.bst");
  t.write("lib/a/x.bst");
  t.write("lib/z/y.bst");
  setenv("ZELINPUTS", "lib//", 1);
  // Both `lib/a` and `lib/z/deep` hold `x.bst`; the first in the sorted walk wins. The walk lists
  // `lib` itself, then each subfolder followed by its own subfolders.
  EXPECT_EQ(find("x", quarrow::kind_bst), "lib/a/x.bst");
  EXPECT_EQ(find("y", quarrow::kind_bst), "lib/z/y.bst");
  quarrow::dirlist dirs = quarrow::expand_path("lib//");
  std::string all;
  for (size_t i = 0; i < dirs.count; ++i) all += std::string(dirs.dirs[i]) + " ";
  quarrow::free_dirlist(dirs);
  EXPECT_EQ(all, "lib lib/a lib/z lib/z/deep ");
  unsetenv("ZELINPUTS");
}

// A link back up the tree leads to a folder already listed and is not walked
// again (the walk went round the loop, and two such links made it endless).
TEST(FindFile, DoubleSlashWalkIgnoresLinksToFoldersAlreadyListed) {
  TempDir t;
  t.write("lib/a/.keep");
  t.write("lib/b/x.bst");
  // The target is relative to the folder holding the link, so `lib/a/up` leads back to `lib`.
  std::filesystem::create_directory_symlink("..", t.path / "lib/a/up");
  quarrow::dirlist dirs = quarrow::expand_path("lib//");
  std::string all;
  for (size_t i = 0; i < dirs.count; ++i) all += std::string(dirs.dirs[i]) + " ";
  quarrow::free_dirlist(dirs);
  EXPECT_EQ(all, "lib lib/a lib/b ");
  setenv("ZELINPUTS", "lib//", 1);
  EXPECT_EQ(find("x", quarrow::kind_bst), "lib/b/x.bst");
  unsetenv("ZELINPUTS");
}

TEST(FindFile, NamesWithASlashAreNotSearched) {
  TempDir t;
  t.write("sub/refs.bib");
  setenv("ZELBIB", "sub", 1);
  EXPECT_EQ(find("sub/refs", quarrow::kind_bib), "sub/refs.bib");
  // The path names `sub`, which does hold `refs.bib`, yet a name with a slash is tried only where
  // it points. The extension is still added, as the other two cases show.
  EXPECT_EQ(find("./refs", quarrow::kind_bib), "(null)");
  EXPECT_EQ(find((t.path / "sub/refs").c_str(), quarrow::kind_bib), (t.path / "sub/refs.bib").string());
  unsetenv("ZELBIB");
}

TEST(FindFile, FoldersAreNotFiles) {
  TempDir t;
  // Writing `inner` creates `dir.bib` as a folder, so the name with its extension exists but is no
  // file to open.
  t.write("dir.bib/inner");
  unsetenv("ZELBIB");
  EXPECT_EQ(find("dir", quarrow::kind_bib), "(null)");
}

TEST(Strings, ConcatAndUppercase) {
  char* c = quarrow::concat3("out", "/", "doc.blg");
  EXPECT_STREQ(c, "out/doc.blg");
  std::free(c);
  // Dashes and dots become underscores and digits stay as they are, which gives a name usable as
  // an environment variable.
  char* u = quarrow::uppercase_name("zel-prog.1");
  EXPECT_STREQ(u, "ZEL_PROG_1");
  std::free(u);
}

}  // namespace

// A miss says what it met: a folder named like the file, or nothing at all.
TEST(FindFile, AMissSetsErrnoToWhatItMet) {
  TempDir dir;
  unsetenv("ZELBIB");
  std::filesystem::create_directory("d.bib");
  // `errno` is cleared before each call so that a value left by an earlier one can't satisfy the
  // check. The plain name goes through the search and `./d` bypasses it; both must report the
  // folder.
  errno = 0;
  EXPECT_EQ(quarrow::find_file("d", quarrow::kind_bib, true), nullptr);
  EXPECT_EQ(errno, EISDIR);
  errno = 0;
  EXPECT_EQ(quarrow::find_file("./d", quarrow::kind_bib, true), nullptr);
  EXPECT_EQ(errno, EISDIR);
  errno = 0;
  EXPECT_EQ(quarrow::find_file("none", quarrow::kind_bib, true), nullptr);
  EXPECT_EQ(errno, ENOENT);
}
