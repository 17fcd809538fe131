// Running a program's entry on one fuzz input: the input is read through a
// memory stream put in place of stdin, stdout and stderr point to the null
// device for the run, and the original streams come back afterwards.
#include "fuzz/harness.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "runtime/kit_exit.h"

namespace fuzz {

namespace {

FILE* null_device() {
  static FILE* sink = std::fopen("/dev/null", "w");
  return sink;
}

// An empty input cannot be a memory stream; the null device reads as empty.
FILE* open_input(std::vector<char>& copy) {
  if (copy.empty()) return std::fopen("/dev/null", "r");
  return fmemopen(copy.data(), copy.size(), "r");
}

}  // namespace

int run(entry main, const std::vector<std::string>& args, const uint8_t* data, size_t size) {
  std::vector<char> input(data, data + size);
  std::vector<std::string> words = args;  // the program may keep pointers into argv
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  FILE* saved_in = stdin;
  FILE* saved_out = stdout;
  FILE* saved_err = stderr;
  FILE* in = open_input(input);
  if (!in) std::abort();
  stdin = in;
  stdout = null_device();
  stderr = null_device();
  int status;
  try {
    status = main(static_cast<int>(words.size()), argv.data());
  } catch (const kit_exit& stop) {
    status = stop.status;
  }
  std::fflush(stdout);
  stdin = saved_in;
  stdout = saved_out;
  stderr = saved_err;
  std::fclose(in);
  return status;
}

// The fuzzer's options whose value is a path. The seed inputs are a list
// of paths or, after "@", the name of a file that lists them (as the fork
// mode passes them to its jobs).
static const char* const path_options[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict=",
                                           "-merge_control_file=", "-seed_inputs="};

static std::string absolute_path(const std::string& cwd, const std::string& path) {
  return path.empty() || path[0] == '/' ? path : cwd + "/" + path;
}

static std::string absolute_list(const std::string& cwd, const std::string& list) {
  if (!list.empty() && list[0] == '@') return "@" + absolute_path(cwd, list.substr(1));
  std::string out;
  for (size_t start = 0; start <= list.size();) {
    size_t comma = std::min(list.find(',', start), list.size());
    out += (start ? "," : "") + absolute_path(cwd, list.substr(start, comma - start));
    start = comma + 1;
  }
  return out;
}

static char* absolute(const std::string& cwd, const std::string& option, const char* value) {
  std::string whole = option + (option == "-seed_inputs=" ? absolute_list(cwd, value)
                                                          : absolute_path(cwd, value));
  return strdup(whole.c_str());  // kept for the process's lifetime, as argv is
}

static std::string scratch_folder;

// The scratch folder goes when the process ends normally, as every job of
// the fork mode does; a crashed one is left to look at.
static void remove_scratch_folder() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch_folder, ignored);
}

void enter_scratch_folder(int* argc, char*** argv) {
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) std::abort();
  for (int i = 1; argc && i < *argc; ++i) {
    char*& arg = (*argv)[i];
    if (arg[0] != '-') {
      arg = absolute(cwd, "", arg);
      continue;
    }
    for (const char* option : path_options) {
      size_t n = std::strlen(option);
      if (std::strncmp(arg, option, n) == 0 && arg[n]) arg = absolute(cwd, option, arg + n);
    }
  }
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kit-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) {
    std::perror(pattern.c_str());
    std::abort();
  }
  scratch_folder = pattern;
  std::atexit(remove_scratch_folder);
}

}  // namespace fuzz
