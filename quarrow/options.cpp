// Long-option parsing with one or two dashes. Options and file arguments may
// come in any order: at the end of the options the arguments are moved behind
// the options, and `next_argument` points at the first of them.
#include "quarrow/quarrow.h"

#include <cstring>
#include <vector>

namespace quarrow {

const char* optarg_value = nullptr;
int next_argument = 1;

namespace {

int scan = 1;                       // next argv index to look at
std::vector<char*> options_seen;    // option words (and their values), in order
std::vector<char*> arguments_seen;  // the rest, in order

void finish(int argc, char** argv) {
  while (scan < argc) arguments_seen.push_back(argv[scan++]);
  int i = 1;
  for (char* w : options_seen) argv[i++] = w;
  next_argument = i;
  for (char* w : arguments_seen) argv[i++] = w;
}

// Index of the option NAME (LEN bytes) names: exact, else a unique prefix.
int match(const char* name, size_t len, const longoption* longopts, int count, bool& ambiguous) {
  int found = -1;
  ambiguous = false;
  for (int i = 0; i < count; ++i) {
    if (std::strncmp(longopts[i].name, name, len) != 0) continue;
    if (std::strlen(longopts[i].name) == len) return i;
    if (found >= 0) ambiguous = true;
    found = i;
  }
  return ambiguous ? -1 : found;
}

}  // namespace

void reset_options() {
  scan = 1;
  next_argument = 1;
  optarg_value = nullptr;
  options_seen.clear();
  arguments_seen.clear();
}

int getopt_long(int argc, char** argv, const longoption* longopts, int count) {
  optarg_value = nullptr;
  while (scan < argc && (argv[scan][0] != '-' || argv[scan][1] == '\0')) arguments_seen.push_back(argv[scan++]);
  if (scan >= argc) {
    finish(argc, argv);
    return end_of_options;
  }
  char* word = argv[scan++];
  options_seen.push_back(word);
  const char* name = word + (word[1] == '-' ? 2 : 1);
  if (word[1] == '-' && word[2] == '\0') {  // "--" ends the options and is consumed
    finish(argc, argv);
    return end_of_options;
  }
  const char* eq = std::strchr(name, '=');
  size_t len = eq ? static_cast<size_t>(eq - name) : std::strlen(name);
  bool ambiguous;
  int i = match(name, len, longopts, count, ambiguous);
  const char* prog = program_invocation_name();
  if (i < 0) {
    if (ambiguous)
      std::fprintf(stderr, "%s: option '%s' is ambiguous\n", prog, word);
    else
      std::fprintf(stderr, "%s: unrecognized option '%s'\n", prog, word);
    return unknown_option;
  }
  const longoption& opt = longopts[i];
  if (opt.has_value) {
    if (eq) {
      optarg_value = eq + 1;
    } else if (scan < argc) {
      optarg_value = argv[scan];
      options_seen.push_back(argv[scan++]);
    } else {
      std::fprintf(stderr, "%s: option '%s' requires an argument\n", prog, word);
      return unknown_option;
    }
  } else if (eq) {
    std::fprintf(stderr, "%s: option '%.*s' doesn't allow an argument\n", prog, static_cast<int>(eq - word), word);
    return unknown_option;
  }
  if (opt.flag) *opt.flag = opt.value;
  return i;
}

}  // namespace quarrow
