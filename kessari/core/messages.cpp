// The two-channel printers: every message goes to the log file first, then
// to the terminal. Also the error accounting and the fatal stops, which leave
// for the closing step of the run by throwing fatal_stop.
#include "kessari/core/messages.h"

#include <cstdarg>
#include <cstdio>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/scan.h"
#include "kessari/core/settings.h"

namespace kessari {

uint8_t history = histclean;
int32_t errcount = 0;

void markwarning() {
  if (history == histwarning) {
    errcount++;
  } else if (history == histclean) {
    history = histwarning;
    errcount = 1;
  }
}

void markerror() {
  if (history < histerror) {
    history = histerror;
    errcount = 1;
  } else {
    errcount++;
  }
}

void markfatal() { history = histfatal; }

void logtext(const char* text) { kessari_Fputs(logfile, text); }

void printtext(const char* text) {
  kessari_Fputs(logfile, text);
  kessari_Fputs(standardoutput, text);
}

void logformat(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::vfprintf(logfile->file, fmt, args);
  va_end(args);
}

void printformat(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::vfprintf(logfile->file, fmt, args);
  va_end(args);
  va_start(args, fmt);
  std::vfprintf(standardoutput->file, fmt, args);
  va_end(args);
}

void logreallocated(const char* table, int eltsize, long newcap, long oldcap) {
  logformat("Reallocated %s (elt_size=%d) to %ld items from %ld.\n", table, eltsize, newcap, oldcap);
}

void printanewline() { printtext("\n"); }

void zouttoken(kstream* f) {
  for (int32_t i = bufptr1; i < bufptr2; i++) kessari_putc(xchr[buffer[i]], f);
}

void printatoken() {
  zouttoken(logfile);
  zouttoken(standardoutput);
}

// Bytes FROM..TO of the line, white space shown as a space.
static void echo(kstream* f, int32_t from, int32_t to) {
  for (int32_t i = from; i < to; i++)
    kessari_putc(lexclass[buffer[i]] == lexwhite ? ' ' : xchr[buffer[i]], f);
}

static void echosplitline(kstream* f) {
  kessari_Fputs(f, " : ");
  echo(f, 0, bufptr2);
  kessari_putc('\n', f);
  kessari_Fputs(f, " : ");
  for (int32_t i = 0; i < bufptr2; i++) kessari_putc(' ', f);
  echo(f, bufptr2, last);
  kessari_putc('\n', f);
}

void printbadinputline() {
  echosplitline(logfile);
  echosplitline(standardoutput);
  int32_t bfptr = 0;
  while (bfptr < bufptr2 && lexclass[buffer[bfptr]] == lexwhite) bfptr++;
  if (bfptr == bufptr2) printtext("(Error may have been on previous line)\n");
  markerror();
}

void printskippingwhateverremains() { printtext("I'm skipping whatever remains of this "); }

void printoverflow() {
  printtext("Sorry---you've exceeded Cortel's ");
  markfatal();
}

void printconfusion() {
  printtext("---this can't happen\n");
  printtext("*Please notify the Cortel maintainer*\n");
  markfatal();
}

void fatalstop() { throw fatal_stop{}; }

void overflowstop(const char* limitname, const int32_t& capacity) {
  printoverflow();
  printformat("%s%ld\n", limitname, static_cast<long>(capacity));
  if (const char* variable = settingvariable(capacity)) printformat("(raise it with %s)\n", variable);
  fatalstop();
}

void confusionstop(const char* description) {
  printtext(description);
  printconfusion();
  fatalstop();
}

void bufferoverflow() { overflowstop("buffer size ", bufsize); }

}  // namespace kessari
