// The two-channel printers: every message goes to the log file first, then
// to the terminal. Also the error accounting and the fatal stops, which leave
// for the closing step of the run by throwing fatal_stop.
#include "kessari/core/messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/core/settings.h"
#include "runtime/checked_output.h"

namespace kessari {

void markwarning() {
  if (msg().history == histwarning) {
    msg().errcount++;
  } else if (msg().history == histclean) {
    msg().history = histwarning;
    msg().errcount = 1;
  }
}

void markerror() {
  if (msg().history < histerror) {
    msg().history = histerror;
    msg().errcount = 1;
  } else {
    msg().errcount++;
  }
}

void markfatal() { msg().history = histfatal; }

void logtext(const char* text) { kessari_Fputs(driver().logfile.get(), text); }

void printtext(const char* text) {
  kessari_Fputs(driver().logfile.get(), text);
  kessari_Fputs(driver().standardoutput, text);
}

// A formatted text to S, checked like every other byte written.
static void formatto(kstream* s, const char* fmt, va_list args) {
  if (s->lost || !s->file) return;
  if (int error = checked_vprintf(s->file, fmt, args)) kessari_lost(s, error);
}

void logformat(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  formatto(driver().logfile.get(), fmt, args);
  va_end(args);
}

void printformat(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  formatto(driver().logfile.get(), fmt, args);
  va_end(args);
  va_start(args, fmt);
  formatto(driver().standardoutput, fmt, args);
  va_end(args);
}

void outputlost(kstream* s) {
  const std::string text = "I couldn't write " + s->what + ": " + std::strerror(s->lost) + "\n";
  kstream* log = driver().logfile.get();
  kstream* term = driver().standardoutput;
  if (log && log != s) kessari_Fputs(log, text.c_str());
  if (term != s && !term->lost)
    kessari_Fputs(term, text.c_str());
  else
    std::fputs(text.c_str(), stderr);
  markfatal();
  if (!msg().closing) fatalstop();
}

void logreallocated(const char* table, int eltsize, long newcap, long oldcap) {
  logformat("Reallocated %s (elt_size=%d) to %ld items from %ld.\n", table, eltsize, newcap, oldcap);
}

void printanewline() { printtext("\n"); }

// Printable ASCII and tab are the bytes xchr leaves as they are and no code
// converts: their runs go out whole, every other byte through xchr one by one.
// Looking at blocks, not bytes, took the bibliography's 10 MB on 40,000
// citations from 86 M instructions to 41 M.
static int32_t plainrun(const uint8_t* text, int32_t i, int32_t n) {
  for (;;) {
    i += static_cast<int32_t>(printable_run(text + i, static_cast<size_t>(n - i)));
    if (i == n || text[i] != '\t') return i;
    i++;
  }
}

void zoutbytes(kstream* f, const uint8_t* text, int32_t n) {
  int32_t i = static_cast<int32_t>(kessari_write_staged(f, text, static_cast<size_t>(n)));
  while (i < n) {
    const int32_t run = plainrun(text, i, n);
    if (run > i) {
      kessari_write_ascii(f, text + i, static_cast<size_t>(run - i));
      i = run;
    } else {
      kessari_putc(xchr[text[i++]], f);
    }
  }
}

void zouttoken(kstream* f) { zoutbytes(f, buf().buffer + buf().bufptr1, buf().bufptr2 - buf().bufptr1); }

void printatoken() {
  zouttoken(driver().logfile.get());
  zouttoken(driver().standardoutput);
}

// Bytes FROM..TO of the line, white space shown as a space.
static void echo(kstream* f, int32_t from, int32_t to) {
  for (int32_t i = from; i < to; i++)
    kessari_putc(iswhite(buf().buffer[i]) ? ' ' : xchr[buf().buffer[i]], f);
}

static void echosplitline(kstream* f) {
  kessari_Fputs(f, " : ");
  echo(f, 0, buf().bufptr2);
  kessari_putc('\n', f);
  kessari_Fputs(f, " : ");
  for (int32_t i = 0; i < buf().bufptr2; i++) kessari_putc(' ', f);
  echo(f, buf().bufptr2, buf().last);
  kessari_putc('\n', f);
}

void printbadinputline() {
  echosplitline(driver().logfile.get());
  echosplitline(driver().standardoutput);
  int32_t bfptr = 0;
  while (bfptr < buf().bufptr2 && iswhite(buf().buffer[bfptr])) bfptr++;
  if (bfptr == buf().bufptr2) printtext("(Error may have been on previous line)\n");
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

void bufferoverflow() { overflowstop("buffer size ", buf().bufsize); }

}  // namespace kessari
