// The checked writes: the reason of a lost byte comes back from the call that
// lost it, from the flush, or from the close, and the stop names the file.
#include "runtime/checked_output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "../quarrow/tempdir.h"
#include "quarrow/quarrow.h"
#include "runtime/runtime.h"

namespace {

TEST(CheckedOutput, BufferedBytesAreLostAtTheFlushOrTheClose) {
  // `/dev/full` is a Linux device that refuses each write with ENOSPC, but only when bytes reach
  // it. The buffered call therefore returns 0 and the loss shows at the flush.
  FILE* f = std::fopen("/dev/full", "w");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(checked_puts(f, "held in the buffer"), 0);
  EXPECT_EQ(checked_flush(f), ENOSPC);
  // The error indicator stays set after the failed flush and has to be cleared before the second
  // half, which tests the close.
  std::clearerr(f);
  EXPECT_EQ(checked_printf(f, "%d", 42), 0);
  EXPECT_EQ(checked_close(f), ENOSPC);
}

TEST(CheckedOutput, AnUnbufferedWriteFailsAtOnce) {
  FILE* f = std::fopen("/dev/full", "w");
  ASSERT_NE(f, nullptr);
  // Without a buffer the bytes go to the device within the call, so each call can return the
  // reason itself.
  std::setvbuf(f, nullptr, _IONBF, 0);
  EXPECT_EQ(checked_putc(f, 'x'), ENOSPC);
  EXPECT_EQ(checked_write(f, "abc", 3), ENOSPC);
  EXPECT_EQ(checked_puts(f, "abc"), ENOSPC);
  std::fclose(f);
}

// A write nobody checked leaves only the stream's error indicator behind.
TEST(CheckedOutput, AnUncheckedLossIsFoundByTheFlush) {
  FILE* f = std::fopen("/dev/full", "w");
  ASSERT_NE(f, nullptr);
  std::setvbuf(f, nullptr, _IONBF, 0);
  std::fputs("lost", f);
  // Clearing `errno` removes the reason of the loss. Only the indicator is left, which says that
  // something failed but not what, so EIO is reported in its place.
  errno = 0;
  EXPECT_EQ(checked_flush(f), EIO);
  EXPECT_EQ(checked_close(f), EIO);
}

TEST(CheckedOutput, EveryByteReachesAGoodFile) {
  TempDir t;
  FILE* f = std::fopen("out", "w");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(checked_write(f, "a\0b", 3), 0);
  EXPECT_EQ(checked_putc(f, 'c'), 0);
  EXPECT_EQ(checked_puts(f, "de"), 0);
  EXPECT_EQ(checked_printf(f, "%s%d\n", "f", 7), 0);
  EXPECT_EQ(checked_flush(f), 0);
  EXPECT_EQ(checked_close(f), 0);
  std::ifstream in("out", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The length is given because the text holds a zero byte: `a`, zero, `b`, `c`, `d`, `e`, `f`,
  // `7` and the newline make 9.
  EXPECT_EQ(text, std::string("a\0bcdef7\n", 9));
}

TEST(CheckedOutput, TheStopNamesProgramFileAndReason) {
  quarrow::set_program_name("/usr/bin/prog", nullptr);
  // The anchors make the pattern cover the whole error output, so the program name must appear
  // without its folder.
  EXPECT_EXIT(stop_on_output_error("doc.bbl", ENOSPC), testing::ExitedWithCode(1),
              "^prog: doc.bbl: No space left on device\n$");
}

TEST(CheckedOutput, AVersionTextThatIsLostEndsWithStatus1) {
  // The statement runs in a child process, so redirecting `stdout` there leaves the test program's
  // own output alone. In the `usage` case the requested status is 0, and the lost text turns it
  // into 1.
  EXPECT_EXIT(
      {
        std::freopen("/dev/full", "w", stdout);
        printtoolversionandexit("tool");
      },
      testing::ExitedWithCode(1), "standard output: No space left on device");
  EXPECT_EXIT(
      {
        std::freopen("/dev/full", "w", stdout);
        usage(0, "Usage: tool");
      },
      testing::ExitedWithCode(1), "standard output: No space left on device");
}

}  // namespace
