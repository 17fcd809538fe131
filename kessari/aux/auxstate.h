// The auxiliary-file reader's state: the stack of open auxiliary files, the
// cite list, the database files and the style name, with the capacities of
// their tables.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kessari/core/tables.h"
#include "kessari/japanese/kessariextra.h"

namespace kessari {

inline constexpr int32_t default_maxcites = 5000;    // cite keys
inline constexpr int32_t default_auxstacksize = 20;  // auxiliary files open at once
inline constexpr int32_t default_maxbibfiles = 20;   // database files and preambles
inline constexpr int32_t bibfilegrowth = 20;

// What \bibdata found for a database file: the path that READ opens (one
// file at a time, so that any number of them reads under a small limit of
// open files) and the file's identity, by which two names of one file are
// known as one.
struct bibsource {
  std::string path;
  dev_t device = 0;
  ino_t inode = 0;
};

struct auxstate : tableowner {
  int32_t maxcites = default_maxcites;
  int32_t auxstacksize = default_auxstacksize;
  int32_t maxbibfiles = default_maxbibfiles;

  // The stack of open auxiliary files, auxstacksize entries; 0 is the top level.
  std::vector<ownedstream> auxfile;
  int32_t* auxlist = nullptr;     // names, class hclass_auxfile
  int32_t* auxlnstack = nullptr;  // current line number of each
  int32_t auxptr = 0;             // the file being read
  int32_t toplevstr = 0;          // the base name, class hclass_text
  int32_t auxnamelength = 0;
  bool lab31 = false;  // the top-level auxiliary file has been read to its end

  // The cite list, maxcites + 1 entries, in order of first citation.
  int32_t* citelist = nullptr;
  int32_t citeptr = 0;  // keys so far (a loop index in later passes)
  int32_t numcites = 0;
  int32_t citeloc = 0;
  int32_t lcciteloc = 0;
  bool allentries = false;  // a "*" was cited
  int32_t allmarker = 0;    // citeptr when the "*" came

  // Database files, maxbibfiles + 1 entries each (the preambles grow with them).
  int32_t* biblist = nullptr;     // names as written
  std::vector<ownedstream> bibfile;   // open only while READ reads it
  std::vector<bibsource> bibsources;  // bibptr entries
  int32_t bibptr = 0;
  int32_t numbibfiles = 0;

  int32_t bststr = 0;  // style name, class hclass_stylefile; 0 when none is open

  bool citationseen = false;
  bool bibseen = false;
  bool bstseen = false;

  ~auxstate();
};

}  // namespace kessari
