// The shared steps of the style commands and the white-space rule: "%"
// starts a comment to the end of the line wherever white space may stand.
#include "kessari/style/bststeps.h"

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/style/bstcommands.h"
#include "kessari/style/stylestate.h"

namespace kessari {

// Moves the scan position through a style command's arguments, crossing line ends and comments as
// if they were blanks. The steps share the global line buffer: a name scan leaves its bounds in
// bufptr1 and bufptr2, and the declaring step reads them, so nothing may move the scan between the
// two. A false result means the error report has already skipped ahead, so the caller must just
// return.
bool eatbstwhitespace() {
  for (;;) {
    if (scanwhitespace() && buf().buffer[buf().bufptr2] != '%') return true;
    if (!zinputln(driver().bstfile.get())) return false;
    ++style().bstlinenum;
    buf().bufptr2 = 0;
  }
}

static bool kanjibyte(uint8_t c) { return c >= 0xA1 && c <= 0xFE; }

void printscanchar() {
  const uint8_t c = buf().buffer[buf().bufptr2];
  // The second byte is examined only if it lies before the line's end; 0xA4 followed by "x" prints
  // one byte, 0xA4 0xA2 prints both.
  const bool pair = kanjibyte(c) && buf().bufptr2 + 1 < buf().last && kanjibyte(buf().buffer[buf().bufptr2 + 1]);
  const char piece[3] = {static_cast<char>(xchr[c]),
                         pair ? static_cast<char>(xchr[buf().buffer[buf().bufptr2 + 1]]) : '\0', '\0'};
  printtext(piece);
}

bool eatorreport(const char* word) {
  if (eatbstwhitespace()) return true;
  printtext("Illegal end of style file in command: ");
  printtext(word);
  bsterrprintandlookforblankline();
  return false;
}

// Tests the current character without skipping white space, so eatorreport must succeed first.
bool expectbrace(uint8_t brace, const char* word) {
  if (buf().buffer[buf().bufptr2] == brace) {
    ++buf().bufptr2;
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
  if (buf().scanresult == idbeforewhite || buf().scanresult == idbeforedelimiter) return true;
  // Only the two reported failures may remain here; another result means the scanner and this step
  // disagree.
  if (buf().scanresult != idempty && buf().scanresult != idbeforeother) idscanningconfusion();
  printtext("\"");
  printscanchar();
  printtext(buf().scanresult == idempty ? "\" begins identifier, command: "
                                  : "\" immediately follows identifier, command: ");
  printtext(word);
  bsterrprintandlookforblankline();
  return false;
}

bool declarename(int32_t* loc) {
  const int32_t len = buf().bufptr2 - buf().bufptr1;
  // Folding in place before the lookup makes "Foo" and "FOO" the same name.
  zlowercase(buf().buffer, buf().bufptr1, len);
  *loc = zstrlookup(buf().buffer, buf().bufptr1, len, hclass_stylefn, true);
  if (!pool().hashfound) return true;
  zalreadyseenfunctionprint(*loc);
  return false;
}

}  // namespace kessari
