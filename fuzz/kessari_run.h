// What the three kessari fuzz targets share: the processor reads files, so an
// input becomes one of the files of a small document in a scratch folder, and
// a whole run of the processor is made over it, from its initial state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Writes SIZE bytes at DATA to the file NAME in the working folder.
void write_file(const char* name, const uint8_t* data, size_t size);
void write_file(const char* name, const std::string& text);

// One run of the processor on the document "doc" in the working folder, with
// the first byte of SETTINGS choosing the options and the file code (bits 0-1:
// -terse, -min-crossrefs=1; bits 2-3: the file code).
int run_kessari(uint8_t settings);

}  // namespace fuzz
