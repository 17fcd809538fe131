// Output files written under a temporary name that takes the old file's
// place when complete, and the removal of the temporary files when a signal
// or an early exit ends the process first. A signal handler reaches nothing but
// process-wide state, so the names it removes sit in a small fixed table of
// plain bytes, the only state here that is not the caller's.
#include "kessari/core/replacefile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/checked_output.h"

namespace kessari {

namespace {

constexpr int handled_signals[] = {SIGHUP, SIGINT, SIGPIPE, SIGTERM};

// The temporary files not yet renamed: a run has two (the .bbl and the .blg);
// a few more slots cost nothing.
constexpr int max_pending = 8;
struct pending_file {
  char path[PATH_MAX];
  volatile std::sig_atomic_t armed;
};
pending_file pending[max_pending];

constexpr size_t write_block = 64 * 1024;

void remove_pending() {
  for (pending_file& p : pending)
    if (p.armed) unlink(p.path);
}

extern "C" void remove_and_resignal(int sig) {
  remove_pending();
  std::signal(sig, SIG_DFL);
  std::raise(sig);  // delivered as soon as the handler returns
}

extern "C" void remove_at_exit() { remove_pending(); }

int free_slot() {
  for (int i = 0; i < max_pending; i++)
    if (!pending[i].armed) return i;
  return -1;
}

// Holds the handled signals off while a temporary file is created and
// entered, so that none can come between the two.
struct signals_held {
  sigset_t old;
  signals_held() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : handled_signals) sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, &old);
  }
  ~signals_held() { sigprocmask(SIG_SETMASK, &old, nullptr); }
};

// The path a finished file takes: NAME when it is a regular file or not there
// yet, or the regular file a symbolic link NAME leads to. False when NAME is
// to be written in place.
bool replacement_target(const char* name, std::string* target) {
  struct stat st;
  if (lstat(name, &st) != 0) {
    *target = name;
    return errno == ENOENT;
  }
  if (S_ISREG(st.st_mode)) {
    *target = name;
    return true;
  }
  if (!S_ISLNK(st.st_mode) || stat(name, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  char* resolved = realpath(name, nullptr);
  if (!resolved) return false;
  *target = resolved;
  std::free(resolved);
  return true;
}

// The finished file keeps the old one's permissions; a new one gets what
// fopen would give it.
mode_t permissions_for(const std::string& target) {
  struct stat st;
  if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  mode_t mask = umask(022);
  umask(mask);
  return 0666 & ~mask;
}

// ".NAME.XXXXXX" in the target's folder, unique among concurrent runs.
bool open_temporary(replacing_file& out, const std::string& target, const char* mode) {
  const size_t slash = target.rfind('/');
  const size_t base = slash == std::string::npos ? 0 : slash + 1;
  std::string path = target.substr(0, base) + "." + target.substr(base) + ".XXXXXX";
  if (path.size() >= PATH_MAX) return false;
  std::vector<char> name(path.begin(), path.end());
  name.push_back('\0');
  const mode_t permissions = permissions_for(target);
  signals_held held;
  const int slot = free_slot();
  if (slot < 0) return false;
  const int fd = mkstemp(name.data());
  if (fd < 0) return false;
  std::memcpy(pending[slot].path, name.data(), name.size());
  pending[slot].armed = 1;
  FILE* f = fchmod(fd, permissions) == 0 ? fdopen(fd, mode) : nullptr;
  if (!f) {
    const int error = errno;
    close(fd);
    unlink(name.data());
    pending[slot].armed = 0;
    errno = error;
    return false;
  }
  // A bibliography of 10 MB went out in 2,600 writes of the C library's
  // 4 KB blocks; 64 KB blocks take a sixteenth of the calls. Only for the
  // files written under a temporary name: a device or pipe written in place
  // keeps the blocks (and the points where a full one is found) it had.
  out.buffer.reset(new char[write_block]);
  std::setvbuf(f, out.buffer.get(), _IOFBF, write_block);
  out.file = f;
  out.target = target;
  out.temporary = name.data();
  out.slot = slot;
  return true;
}

// Swaps the finished file and the old one in one step, where the system has
// such a rename. A rename over an existing file makes ext4 start writing the
// new file out before the call returns (20 ms of a 0.5 s run for a 10 MB
// .bbl); an exchange leaves that to the system's own write-back, and the
// name still goes from the whole old file to the whole new one at once (the
// files were never synced to disk, so no promise is lost). False when there
// is no old file or the system has no exchange: the plain rename is used.
bool exchange_names(const std::string& temporary, const std::string& target) {
#if defined(RENAME_EXCHANGE)
  return renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0;
#else
  (void)temporary;
  (void)target;
  return false;
#endif
}

}  // namespace

bool open_replacing(replacing_file& out, const char* name, const char* mode) {
  out = replacing_file{};
  std::string target;
  if (replacement_target(name, &target) && open_temporary(out, target, mode)) return true;
  out.file = std::fopen(name, mode);
  return out.file != nullptr;
}

int close_replacing(replacing_file& out) {
  if (!out.file) return 0;
  int error = checked_close(out.file);
  out.file = nullptr;
  out.buffer.reset();
  return error;
}

int settle_replacing(replacing_file& out, bool keep) {
  if (out.file && close_replacing(out) != 0) keep = false;  // a file that lost bytes replaces nothing
  if (out.temporary.empty()) return 0;
  int error = 0;
  if (keep) {
    // After an exchange the temporary name holds the old file, removed below.
    if (exchange_names(out.temporary, out.target))
      keep = false;
    else if (std::rename(out.temporary.c_str(), out.target.c_str()) != 0)
      error = errno;
  }
  if (!keep || error != 0) unlink(out.temporary.c_str());
  pending[out.slot].armed = 0;
  out.slot = -1;
  out.temporary.clear();
  return error;
}

void remove_temporaries_on_signals() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::atexit(remove_at_exit);
  for (int sig : handled_signals) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = remove_and_resignal;
    sigemptyset(&action.sa_mask);
    for (int other : handled_signals) sigaddset(&action.sa_mask, other);
    sigaction(sig, &action, nullptr);
  }
}

}  // namespace kessari
