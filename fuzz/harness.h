// What every fuzz target shares: one input becomes the standard input of a
// program's entry, called with a command line; a stop of the program
// (`kit_exit`) returns here with its status. Standard output and the
// program's messages on standard error go nowhere, so that only the
// sanitizers' and the fuzzer's reports are seen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

using entry = int (*)(int, char**);

// Runs ENTRY with ARGS (ARGS[0] is the program name) on the SIZE bytes at
// DATA as standard input; returns the exit status.
int run(entry main, const std::vector<std::string>& args, const uint8_t* data, size_t size);

// Makes a fresh temporary folder the working folder, for the programs that
// write files beside their input. Called once per process, from the
// target's initialisation with the fuzzer's arguments: the relative paths
// among them (inputs, corpus folders, artifact and dictionary paths) are
// made absolute first, so that they still name what the caller meant.
void enter_scratch_folder(int* argc = nullptr, char*** argv = nullptr);

}  // namespace fuzz
