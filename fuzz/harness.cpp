// Running a program's entry on one fuzz input: the input is read through a
// memory stream put in place of stdin, stdout and stderr point to the null
// device for the run, and the original streams come back afterwards.
#include "fuzz/harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// The fuzzer's options whose value is a path.
static const char* const path_options[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict=",
                                           "-merge_control_file=", "-seed_inputs="};

static char* absolute(const std::string& cwd, const std::string& prefix, const char* path) {
  std::string whole = prefix + (path[0] == '/' ? path : cwd + "/" + path);
  return strdup(whole.c_str());  // kept for the process's lifetime, as argv is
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
}

}  // namespace fuzz
