// The two-channel messages (log file first, then the terminal), the error
// accounting that becomes the exit status, and the fatal stops.
#pragma once

#include <cstdint>

#include "kessari/japanese/kessariextra.h"

namespace kessari {

inline constexpr uint8_t histclean = 0;
inline constexpr uint8_t histwarning = 1;
inline constexpr uint8_t histerror = 2;
inline constexpr uint8_t histfatal = 3;

// The error accounting of a run.
struct reportstate {
  uint8_t history = histclean;  // the worst message so far; only rises
  int32_t errcount = 0;         // messages of the kind `history` names
  bool closing = false;         // the closing step runs: a lost output stops nothing
};

void markwarning();
void markerror();
void markfatal();

// Fixed texts go through the code-converting output; formatted texts (those
// with numbers) are written with the C library directly.
void printtext(const char* text);
[[gnu::format(printf, 1, 2)]] void printformat(const char* fmt, ...);
void logtext(const char* text);
[[gnu::format(printf, 1, 2)]] void logformat(const char* fmt, ...);
void logreallocated(const char* table, int eltsize, long newcap, long oldcap);

// The loss handler of the log, the bibliography and the terminal: the lost
// byte is reported with the C library's reason on the channels still working
// (standard error standing in for a lost terminal), the run becomes fatal,
// and a pass in progress stops.
void outputlost(kstream* s);

void printanewline();
// Writes N bytes of internal text to F, each through xchr.
void zoutbytes(kstream* f, const uint8_t* text, int32_t n);
void zouttoken(kstream* f);
void printatoken();
void printbadinputline();
void printskippingwhateverremains();
void printoverflow();
void printconfusion();

// A fatal stop leaves whatever pass is running for the closing step of the run.
struct fatal_stop {};
// The style pass ends early (the style file ended while skipping after an error).
struct style_pass_end {};

[[noreturn]] void fatalstop();
// "Sorry---you've exceeded Cortel's " LIMITNAME and the capacity in force;
// CAPACITY is the variable holding it, so that when the user set it the
// stop adds a line naming the setting to raise.
[[noreturn]] void overflowstop(const char* limitname, const int32_t& capacity);
[[noreturn]] void confusionstop(const char* description);
[[noreturn]] void bufferoverflow();

}  // namespace kessari
