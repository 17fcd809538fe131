// The string pool and the one hash table that hold every name and text of a
// run, the names entered at start (file extensions, commands, the 38 built-in
// functions ...), and the building of file names from pool strings.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "kessari/core/run.h"
#include "kessari/japanese/kessariextra.h"

namespace kessari {

inline int32_t length(int32_t s) { return pool().strstart[s + 1] - pool().strstart[s]; }

// Hash classes.
inline constexpr uint8_t hclass_text = 0;
inline constexpr uint8_t hclass_integer = 1;
inline constexpr uint8_t hclass_auxcommand = 2;
inline constexpr uint8_t hclass_auxfile = 3;
inline constexpr uint8_t hclass_stylecommand = 4;
inline constexpr uint8_t hclass_stylefile = 5;
inline constexpr uint8_t hclass_dbfile = 6;
inline constexpr uint8_t hclass_fileext = 7;
inline constexpr uint8_t hclass_filearea = 8;
inline constexpr uint8_t hclass_cite = 9;
inline constexpr uint8_t hclass_lccite = 10;
inline constexpr uint8_t hclass_stylefn = 11;
inline constexpr uint8_t hclass_dbcommand = 12;
inline constexpr uint8_t hclass_macro = 13;
inline constexpr uint8_t hclass_controlseq = 14;

// Function classes of style-language names (hclass_stylefn).
inline constexpr uint8_t fclass_builtin = 0;
inline constexpr uint8_t fclass_wizard = 1;
inline constexpr uint8_t fclass_intliteral = 2;
inline constexpr uint8_t fclass_strliteral = 3;
inline constexpr uint8_t fclass_field = 4;
inline constexpr uint8_t fclass_intentryvar = 5;
inline constexpr uint8_t fclass_strentryvar = 6;
inline constexpr uint8_t fclass_intglobalvar = 7;
inline constexpr uint8_t fclass_strglobalvar = 8;

// Allocation of the pool and the table from the capacities.
void allocatepool();
void allocatehashtable();

// The rare paths of the three below: the pool grows until N more bytes fit
// at poolptr (fatal, "pool size", beyond maxpoolsize); the string table is
// full and grows, or the run stops.
void strroomgrowing(int64_t n);
void pooloverflow();
void growstrings();

// The three below are defined here: the built-ins make a string or two on
// nearly every call, and the calls themselves cost them a tenth.
// Makes sure N more bytes fit at poolptr, growing the pool when they don't;
// KESSARI_POOL_SIZE sets only where the pool starts. N is wide so that a sum
// of two lengths cannot wrap.
inline void strroom(int64_t n) {
  if (pool().poolptr + n > pool().poolsize) strroomgrowing(n);
}

// The bytes from the last string's end to poolptr as a new string; returns its number.
inline int32_t makestring() {
  poolstate& ps = pool();
  if (ps.strptr == ps.maxstrings) growstrings();
  const int32_t s = ps.strptr++;
  ps.strstart[s + 1] = ps.poolptr;
  return s;
}

// The checks makestringof makes for N bytes, without the copy: where a copy
// is skipped, the pool and the string table still grow at the same point.
inline void roomforcopy(int32_t n) {
  strroom(n);
  if (pool().strptr == pool().maxstrings) growstrings();
}

// The N bytes at BYTES (outside the pool) as a new string; returns its number.
inline int32_t makestringof(const uint8_t* bytes, int32_t n) {
  strroom(n);
  std::memcpy(pool().strpool + pool().poolptr, bytes, static_cast<size_t>(n));
  pool().poolptr += n;
  return makestring();
}

// The bytes of string S.
std::string pooltext(int32_t s);

bool zstreqbuf(int32_t s, const uint8_t* buf, int32_t bfptr, int32_t len);
bool zstreqstr(int32_t s1, int32_t s2);
// Lowers the N bytes at FROM into TO: the same place (what zlowercase does)
// or one that doesn't overlap them.
void zlowercasecopy(uint8_t* to, const uint8_t* from, int32_t n);
inline void zlowercase(uint8_t* buf, int32_t bfptr, int32_t len) { zlowercasecopy(buf + bfptr, buf + bfptr, len); }
void zuppercase(uint8_t* buf, int32_t bfptr, int32_t len);
// One byte of either, for walks that change the case byte by byte.
inline uint8_t lowerbyte(uint8_t c) { return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c + ('a' - 'A')) : c; }
inline uint8_t upperbyte(uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - ('a' - 'A')) : c; }

// Finds BUF[J .. J+L) in class ILK; enters it when absent and INSERTIT.
// Returns its location, or 0 when it is absent and not entered.
int32_t zstrlookup(const uint8_t* buf, int32_t j, int32_t l, uint8_t ilk, bool insertit);
// Lowers the L bytes at FROM into TO[J .. J+L) (FROM itself or bytes that
// don't overlap it) and finds them there, as zlowercasecopy and zstrlookup
// one after the other.
int32_t zstrlookuplower(uint8_t* to, int32_t j, const uint8_t* from, int32_t l, uint8_t ilk, bool insertit);
// Lowers BUF[J .. J+L) in place and finds it in two classes with one walk
// of its chain (the database reader asks for a unit's first word as a
// command and as an entry type): returns its location in ILK, or 0, and
// stores the one in ILK2, or 0, in *LOC2. Enters nothing; `hashfound`
// answers for ILK. Short texts asked for again are answered from a memo of
// recent answers.
int32_t zlowerlookuptwo(uint8_t* buf, int32_t j, int32_t l, uint8_t ilk, uint8_t ilk2, int32_t* loc2);
// Lowers BUF[J .. J+L) in place and finds it in class ILK, entering nothing,
// as zlowercase and zstrlookup without INSERTIT one after the other, for
// names asked for over and over (a database's field names).
inline int32_t zlowerlookupname(uint8_t* buf, int32_t j, int32_t l, uint8_t ilk) {
  int32_t same;
  return zlowerlookuptwo(buf, j, l, ilk, ilk, &same);
}
void zpredefine(const char* pds, int32_t len, uint8_t ilk);
void zzbuildin(const char* pds, int32_t len, int32_t bltinnum);
void predefcertainstrings();

// Writes the decimal form of THEINT into INTBUF from INTBEGIN; *INTEND is
// the position behind the last digit.
void zzinttoASCII(int32_t theint, uint8_t* intbuf, int32_t intbegin, int32_t* intend);

void zoutpoolstr(kstream* f, int32_t s);
void zprintapoolstr(int32_t s);   // to the log, then the terminal

// The file-name buffer `nameoffile` (runtime) from pool strings.
void zstartname(int32_t filename);

}  // namespace kessari
