// Taking a plain uncited entry's field list whole, 64 bytes at a time by bit
// masks, where the byte walk over its lines (skiplines.cpp) would go through
// it token by token: the walk's quick first try on each entry.
#pragma once

#include <cstdint>

#include "kessari/japanese/kessariextra.h"

namespace kessari {

// How the file's code reads a byte above 127 in a value: as the first of a
// pair that becomes one EUC character (every such byte in EUC and the JIS
// codes; in Shift_JIS all but the one-byte kana, which the reader reports),
// or not at all here (UTF-8 and Western text note their characters, and an
// undecided file finds its code at that byte): the walk stops there.
enum class pairing : uint8_t { none, euc, sjis };

// Whether the byte C above 127 starts a pair.
inline bool startspair(pairing pairs, uint8_t c) {
  if (pairs == pairing::sjis) return sjis_lead(c);
  return pairs == pairing::euc;
}

// Where a field list taken whole ends.
struct glancedentry {
  const uint8_t* shut;       // the entry's closing "}"
  const uint8_t* linestart;  // where the line holding it starts
  int32_t lines;             // the line ends passed before it
};

// Whether the processor has the block compares the glance is made of (AVX2,
// asked once); without them the walk does all.
bool canglance();

// From START, a line start just after a comma in an entry opened by "{",
// finds the "}" that closes the entry when everything up to it is what the
// walk passes without a second look: bytes 32 to 126, tabs, carriage
// returns and line ends only, fields "name = part # part ..." (parts braced,
// quoted, a number or a macro name) separated by commas, a trailing comma
// allowed, and the whole shorter than MAXLINE; inside values, the pairs
// PAIRS makes of bytes above 127. END is the block's end mark; the 64
// bytes from it on must be readable. False (E unset) when the field list
// is not so: the walk then takes it as it always did. Needs canglance().
bool glanceentry(const uint8_t* start, const uint8_t* end, int32_t maxline, pairing pairs, glancedentry& e);

// The classes of 64 bytes, bit i for byte i, as the glance sees them (for
// the tests; needs canglance()).
struct blockmasks {
  uint64_t open, shut;  // "{" and "}"
  uint64_t quote;       // '"'
  uint64_t lineend;     // "\n"
  uint64_t white;       // space, tab, carriage return and "\n"
  uint64_t digit;       // "0" to "9"
  uint64_t word;        // the bytes of a name: 33 to 126 less " # % ' ( ) , = { }
  uint64_t unusual;     // control bytes but tab, carriage return and "\n"; DEL; above 127
  uint64_t high;        // above 127
  uint64_t equals;      // "="
  uint64_t comma;       // ","
};
void classifyblock(const uint8_t* p, blockmasks& m);

}  // namespace kessari
