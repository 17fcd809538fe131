// The text built-ins of the style language (add.period$, change.case$,
// purify$, substring$, text.length$, text.prefix$, width$, is.kanji.str$) and
// the brace-balance checks that the name built-ins share. They understand
// braced groups, special characters ({\...}) and two-byte EUC characters.
#pragma once

#include <cstdint>

namespace kessari {

// Values of the control-sequence names (hash class hclass_controlseq), and
// the names, indexed by value.
enum controlseq : int32_t { cs_i, cs_j, cs_oe, cs_OE, cs_ae, cs_AE, cs_aa, cs_AA, cs_o, cs_O, cs_l, cs_L, cs_ss, numcontrolseqs };
inline constexpr const char* controlseqnames[numcontrolseqs] = {"i",  "j", "oe", "OE", "ae", "AE", "aa",
                                                                "AA", "o", "O",  "l",  "L",  "ss"};

// Case conversions of change.case$.
inline constexpr int32_t convert_title = 0;
inline constexpr int32_t convert_lower = 1;
inline constexpr int32_t convert_upper = 2;
inline constexpr int32_t convert_invalid = 3;

// A "}" of string S with no group open: complain, else close one level.
void zdecrbracelevel(int32_t s);
// A group of S left open at the end: complain.
void zcheckbracelevel(int32_t s);
// Warning that S isn't brace-balanced (counted as a warning).
void zbracesunbalancedcomplaint(int32_t s);

// The bytes [from, to) of a string that substring$ takes.
struct byterange {
  int32_t from;
  int32_t to;
};

// The range substring$ takes from the LEN bytes at T for start I and length
// N, both in bytes. A beginning that falls inside a two-byte character moves
// forward past it and an end moves back to its first byte; where that would
// leave no byte, the boundary the count runs towards (the end for a positive
// start, the beginning for a negative one) moves the other way instead, so
// the range is that one character. So a walk that takes a string apart from
// either end moves by one character a turn, and an index copy gives the
// string back, never cutting or doubling a character.
byterange substringrange(const uint8_t* t, int32_t len, int32_t i, int32_t n);

// change.case$ met a conversion type it doesn't know: the run stops.
[[noreturn]] void caseconversionconfusion();

void xaddperiod();    // add.period$
void xchangecase();   // change.case$
void xpurify();       // purify$
void xsubstring();    // substring$
void xtextlength();   // text.length$
void xtextprefix();   // text.prefix$
void xwidth();        // width$
void xiskanjistr();   // is.kanji.str$

}  // namespace kessari
