// Files that replace the old one only when complete: the temporary file
// beside the target, the rename or the removal at the close, links to regular
// files and to devices, the permissions kept, and the removal when a signal
// or an early exit ends the process.
#include "kessari/core/replacefile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/quarrow/tempdir.h"

namespace kessari {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string contents(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Every name in the folder, hidden ones included.
std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // Directory iteration has no set order, so sorting makes the lists comparable.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplacingFile, OldFileStaysUntilTheCloseThenTheNewOneTakesItsName) {
  TempDir dir;
  dir.write("doc.bbl", "old\n");
  // Under a umask of 022 a new file would get 0644, so 0640 at the end shows the old file's mode
  // was carried over.
  chmod("doc.bbl", 0640);
  replacing_file out;
  ASSERT_TRUE(open_replacing(out, "doc.bbl", "w"));
  ASSERT_FALSE(out.temporary.empty());
  EXPECT_EQ(out.temporary.rfind(".doc.bbl.", 0), 0u) << out.temporary;
  std::fputs("new\n", out.file);
  // Without the flush the new text could still sit in the stdio buffer, and the old contents would
  // prove nothing.
  std::fflush(out.file);
  EXPECT_EQ(contents("doc.bbl"), "old\n");
  EXPECT_EQ(close_replacing(out), 0);
  // Closing only finishes the temporary file; the rename waits for settle_replacing, so a caller
  // can still decide to discard the output.
  EXPECT_EQ(contents("doc.bbl"), "old\n");
  EXPECT_EQ(settle_replacing(out, true), 0);
  EXPECT_EQ(contents("doc.bbl"), "new\n");
  EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"doc.bbl"});
  struct stat st;
  ASSERT_EQ(stat("doc.bbl", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(ReplacingFile, CloseWithoutKeepingRemovesTheTemporaryFile) {
  TempDir dir;
  dir.write("doc.bbl", "old\n");
  replacing_file out;
  ASSERT_TRUE(open_replacing(out, "doc.bbl", "w"));
  std::fputs("half", out.file);
  EXPECT_EQ(close_replacing(out), 0);
  // False discards the finished temporary file, leaving the target untouched even though the close
  // succeeded.
  EXPECT_EQ(settle_replacing(out, false), 0);
  EXPECT_EQ(contents("doc.bbl"), "old\n");
  EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"doc.bbl"});
}

TEST(ReplacingFile, NewFileGetsThePermissionsFopenWouldGive) {
  TempDir dir;
  // fopen asks for 0666, and 0666 without the bits of 027 is 0640. The mask belongs to the whole
  // process, so it is put back once the file is settled.
  mode_t mask = umask(027);
  replacing_file out;
  ASSERT_TRUE(open_replacing(out, "sub.blg", "w"));
  EXPECT_EQ(close_replacing(out), 0);
  EXPECT_EQ(settle_replacing(out, true), 0);
  umask(mask);
  struct stat st;
  ASSERT_EQ(stat("sub.blg", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(ReplacingFile, LinkToARegularFileIsKeptAndItsTargetReplaced) {
  TempDir dir;
  dir.write("real/doc.bbl", "old\n");
  fs::create_symlink("real/doc.bbl", "doc.bbl");
  replacing_file out;
  ASSERT_TRUE(open_replacing(out, "doc.bbl", "w"));
  // The temporary file sits beside the link's target, not beside the link, so the rename stays
  // within one folder.
  EXPECT_EQ(fs::path(out.temporary).parent_path(), fs::canonical("real"));
  std::fputs("new\n", out.file);
  EXPECT_EQ(close_replacing(out), 0);
  EXPECT_EQ(settle_replacing(out, true), 0);
  // Renaming over the link's own name would have turned it into a regular file and left the target
  // old.
  EXPECT_TRUE(fs::is_symlink("doc.bbl"));
  EXPECT_EQ(contents("real/doc.bbl"), "new\n");
  EXPECT_EQ(names_in(dir.path / "real"), std::vector<std::string>{"doc.bbl"});
}

// A device cannot be renamed over: it is written through, and a full one
// reports the loss at the close.
TEST(ReplacingFile, DevicesAndLinksToThemAreWrittenInPlace) {
  TempDir dir;
  fs::create_symlink("/dev/full", "full.bbl");
  fs::create_symlink("/dev/null", "null.bbl");
  replacing_file out;
  ASSERT_TRUE(open_replacing(out, "null.bbl", "w"));
  // An empty temporary name marks output written straight to its target, with nothing to rename or
  // remove.
  EXPECT_TRUE(out.temporary.empty());
  std::fputs("gone\n", out.file);
  EXPECT_EQ(close_replacing(out), 0);
  EXPECT_EQ(settle_replacing(out, true), 0);
  ASSERT_TRUE(open_replacing(out, "full.bbl", "w"));
  EXPECT_TRUE(out.temporary.empty());
  std::fputs("lost\n", out.file);
  // The short text fits in the stdio buffer, so fputs meets no error; the device refuses it when
  // the close flushes, and the close returns that errno value.
  EXPECT_EQ(close_replacing(out), ENOSPC);
  EXPECT_EQ(settle_replacing(out, false), 0);
  EXPECT_TRUE(fs::is_symlink("full.bbl"));
  EXPECT_TRUE(fs::is_symlink("null.bbl"));
}

TEST(ReplacingFile, MissingFolderFailsWithTheReason) {
  TempDir dir;
  replacing_file out;
  // Cleared first so that a value left by an earlier call cannot satisfy the check.
  errno = 0;
  EXPECT_FALSE(open_replacing(out, "nowhere/doc.bbl", "w"));
  EXPECT_EQ(errno, ENOENT);
}

// In a child process: the old file, a temporary file half written, then
// END ends the child before the close.
int child_status(void (*end)()) {
  // The handlers are installed in the child alone, leaving the test process as it was. Status 100
  // means the open failed and 101 that END returned; _exit is used for both so that no exit
  // handlers inherited from the parent run. The result is the raw wait status, to be read with the
  // WIF macros.
  pid_t pid = fork();
  if (pid == 0) {
    remove_temporaries_on_signals();
    replacing_file out;
    if (!open_replacing(out, "doc.bbl", "w")) _exit(100);
    std::fputs("half", out.file);
    std::fflush(out.file);
    end();
    _exit(101);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(ReplacingFile, SignalsRemoveTheTemporaryFileAndEndTheProcessAsTheyWould) {
  for (int sig : {SIGTERM, SIGINT, SIGPIPE, SIGHUP}) {
    TempDir dir;
    dir.write("doc.bbl", "old\n");
    // Static because a lambda with captures does not convert to the plain function pointer
    // child_status takes. It is set before the fork, so the child inherits the value.
    static int raised;
    raised = sig;
    int status = child_status([] { std::raise(raised); });
    // The process must die of the signal itself, so that a parent such as a shell sees the true
    // cause; a handler that cleaned up and then called exit would fail here.
    ASSERT_TRUE(WIFSIGNALED(status)) << sig;
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_EQ(contents("doc.bbl"), "old\n");
    EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"doc.bbl"}) << sig;
  }
}

TEST(ReplacingFile, AnExitBeforeTheCloseRemovesTheTemporaryFile) {
  TempDir dir;
  dir.write("doc.bbl", "old\n");
  // std::exit does not unwind the stack, so no destructor of the child's local replacing_file
  // runs; the removal has to come from work done at process exit.
  int status = child_status([] { std::exit(1); });
  ASSERT_TRUE(WIFEXITED(status));
  // Status 1 also rules out the child's own 100 and 101.
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(contents("doc.bbl"), "old\n");
  EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"doc.bbl"});
}

}  // namespace
}  // namespace kessari
