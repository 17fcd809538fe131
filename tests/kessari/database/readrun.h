// A READ command run in-process for the database reader's unit tests: a
// fresh run with declared fields and entry types, citations entered as the
// auxiliary file would enter them, database files written to temporary
// files, and accessors for the per-citation tables afterwards.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/database/dbstate.h"
#include "kessari/database/readcommand.h"
#include "kessari/japanese/kessariextra.h"
#include "kessari/style/stylestate.h"
#include "tests/kessari/support/runstate.h"

namespace readrun {

inline std::string text_of(int32_t s) {
  return std::string(reinterpret_cast<const char*>(kessari::pool().strpool + kessari::pool().strstart[s]),
                     static_cast<size_t>(kessari::length(s)));
}

inline int32_t lookup(const std::string& text, uint8_t ilk) {
  return kessari::zstrlookup(reinterpret_cast<const uint8_t*>(text.data()), 0,
                             static_cast<int32_t>(text.size()), ilk, false);
}

// Declares a style name the way ENTRY and FUNCTION do.
inline int32_t declare(const std::string& name, uint8_t fclass, int32_t value) {
  int32_t loc = kessari::zstrlookup(reinterpret_cast<const uint8_t*>(name.data()), 0,
                                    static_cast<int32_t>(name.size()), kessari::hclass_stylefn, true);
  kessari::pool().fnclass[loc] = fclass;
  kessari::pool().hashvalue[loc] = value;
  return loc;
}

// Starts a run whose style declares FIELDS (besides crossref) and a
// function for each of TYPES.
inline void start(std::initializer_list<const char*> fields = {"author", "title", "year"},
                  std::initializer_list<const char*> types = {"article", "book"}) {
  kessari_test::fresh_run();
  for (const char* f : fields) declare(f, kessari::fclass_field, kessari::style().numfields++);
  for (const char* t : types) declare(t, kessari::fclass_wizard, 0);
  kessari::style().entryseen = true;
  kessari::style().readseen = true;
}

// The keys of one \citation command, e.g. "a,b,*".
inline void cite(const std::string& keys) {
  kessari_test::set_line("\\citation{" + keys + "}");
  kessari::buf().bufptr2 = 9;
  kessari::auxcitationcommand();
}

// Keys k0 .. k(N-1), a few hundred to a \citation line.
inline void citemany(int n) {
  for (int first = 0; first < n; first += 200) {
    std::string keys;
    for (int i = first; i < n && i < first + 200; ++i) keys += (i > first ? ",k" : "k") + std::to_string(i);
    cite(keys);
  }
}

// The database files written for the READ to come; removed after it.
inline std::vector<std::string>& written_files() {
  static std::vector<std::string> paths;
  return paths;
}

// One database file NAME.bib holding TEXT, as \bibdata would have found it
// (written to a temporary file, which READ opens).
inline void bib(const std::string& name, const std::string& text) {
  char path[] = "/tmp/kessari-bib-XXXXXX";
  int fd = mkstemp(path);
  FILE* f = fdopen(fd, "w");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  written_files().push_back(path);
  if (kessari::aux().bibptr == kessari::aux().maxbibfiles) kessari::growbibtables();
  kessari::aux().biblist[kessari::aux().bibptr] = kessari_test::string_of(name, kessari::hclass_dbfile);
  kessari::aux().bibsources.push_back({path, 0, 0});
  kessari::aux().bibptr++;
}

// READ, from the middle of the style line " READ  EXECUTE". The files are
// read in code 20, EUC unchanged.
inline void read() {
  kessari::aux().numcites = kessari::aux().citeptr;
  kessari::aux().numbibfiles = kessari::aux().bibptr;
  kessari_test::set_line(" READ  EXECUTE");
  kessari::buf().bufptr2 = 5;
  kessari::kanji().kanji_file_code = 20;
  try {
    kessari::bstreadcommand();
  } catch (...) {
    for (const std::string& p : written_files()) std::remove(p.c_str());
    written_files().clear();
    throw;
  }
  for (const std::string& p : written_files()) std::remove(p.c_str());
  written_files().clear();
}

inline std::string key(int32_t c) { return text_of(kessari::aux().citelist[c]); }

inline std::vector<std::string> keys() {
  std::vector<std::string> all;
  for (int32_t c = 0; c < kessari::aux().numcites; ++c) all.push_back(key(c));
  return all;
}

// The entry type of citation C: its name, "?" for a type the style does
// not define, "" when no entry was stored.
inline std::string type(int32_t c) {
  int32_t t = kessari::db().typelist[c];
  if (t == kessari::emptytype) return "";
  if (t == kessari::undefinedtype()) return "?";
  return text_of(kessari::pool().hashstr[t]);
}

// The echo of an offending LINE split at the scan position POS.
inline std::string echo(const std::string& line, size_t pos) {
  return " : " + line.substr(0, pos) + "\n : " + std::string(pos, ' ') + line.substr(pos) + "\n";
}

inline constexpr const char* missing = "<missing>";

inline std::string field(int32_t c, const std::string& name) {
  int32_t f = kessari::pool().hashvalue[lookup(name, kessari::hclass_stylefn)];
  int32_t s = kessari::db().fieldinfo[c * kessari::style().numfields + f];
  return s == kessari::missingfield ? missing : text_of(s);
}

inline std::string macro(const std::string& name) {
  int32_t loc = lookup(name, kessari::hclass_macro);
  return kessari::pool().hashfound ? text_of(kessari::pool().hashvalue[loc]) : missing;
}

}  // namespace readrun
