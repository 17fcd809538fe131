// The shared steps of the style commands and the white-space rule: "%"
// starts a comment to the end of the line wherever white space may stand.
#include "kessari/style/bststeps.h"

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/scan.h"
#include "kessari/style/bstcommands.h"
#include "kessari/style/stylestate.h"

namespace kessari {

bool eatbstwhitespace() {
  for (;;) {
    if (scanwhitespace() && buffer[bufptr2] != '%') return true;
    if (!zinputln(bstfile)) return false;
    ++bstlinenum;
    bufptr2 = 0;
  }
}

static bool kanjibyte(uint8_t c) { return c >= 0xA1 && c <= 0xFE; }

void printscanchar() {
  const uint8_t c = buffer[bufptr2];
  const bool pair = kanjibyte(c) && bufptr2 + 1 < last && kanjibyte(buffer[bufptr2 + 1]);
  const char piece[3] = {static_cast<char>(xchr[c]),
                         pair ? static_cast<char>(xchr[buffer[bufptr2 + 1]]) : '\0', '\0'};
  printtext(piece);
}

bool eatorreport(const char* word) {
  if (eatbstwhitespace()) return true;
  printtext("Illegal end of style file in command: ");
  printtext(word);
  bsterrprintandlookforblankline();
  return false;
}

bool expectbrace(uint8_t brace, const char* word) {
  if (buffer[bufptr2] == brace) {
    ++bufptr2;
    return true;
  }
  printtext(brace == '{' ? "\"{" : "\"}");
  printtext("\" is missing in command: ");
  printtext(word);
  bsterrprintandlookforblankline();
  return false;
}

bool scanname(const char* word) {
  zscanidentifier('}', '%', '%');
  if (scanresult == idbeforewhite || scanresult == idbeforedelimiter) return true;
  if (scanresult != idempty && scanresult != idbeforeother) idscanningconfusion();
  printtext("\"");
  printscanchar();
  printtext(scanresult == idempty ? "\" begins identifier, command: "
                                  : "\" immediately follows identifier, command: ");
  printtext(word);
  bsterrprintandlookforblankline();
  return false;
}

bool declarename(int32_t* loc) {
  const int32_t len = bufptr2 - bufptr1;
  zlowercase(buffer, bufptr1, len);
  *loc = zstrlookup(buffer, bufptr1, len, hclass_stylefn, true);
  if (!hashfound) return true;
  zalreadyseenfunctionprint(*loc);
  return false;
}

}  // namespace kessari
