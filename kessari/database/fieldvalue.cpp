// Scanning one field value: its tokens, the compression of white space to
// single spaces, macro expansion, the length limit of exbuf, and storing the
// finished text in a field slot, the preamble list or a macro's text.
#include "kessari/database/fieldvalue.h"

#include <cstring>

#include "kessari/aux/auxfile.h"
#include "kessari/core/buffer.h"
#include "kessari/core/messages.h"
#include "kessari/core/pool.h"
#include "kessari/core/scan.h"
#include "kessari/database/bibentries.h"
#include "kessari/database/bibmessages.h"
#include "kessari/database/dbstate.h"
#include "kessari/style/stylestate.h"

namespace kessari {

enum : int32_t { dbpreamble = 1, dbstring = 2 };

bool eatbibwhitespace() {
  for (;;) {
    if (scanwhitespace()) return true;
    if (!zinputln(bibfile[bibptr])) return false;
    biblinenum += 1;
    bufptr2 = 0;
  }
}

static bool eatbibwhiteorreport() {
  if (eatbibwhitespace()) return true;
  eatbibprint();
  return false;
}

// Appends C to the value; a value longer than the buffer is an error when
// the buffer can't grow.
static bool appendchar(uint8_t c) {
  if (exbufptr == bufsize && !growbuffers()) {
    bibfieldtoolongprint();
    return false;
  }
  exbuf[exbufptr++] = c;
  return true;
}

bool compressbibwhite() {
  if (!appendchar(' ')) return false;
  return eatbibwhiteorreport();
}

static bool atwhiteorend() {
  return bufptr2 >= last || lexclass[buffer[bufptr2]] == lexwhite;
}

// Steps one position inside a string token; white space and line ends
// become one space.
static bool advance() {
  bufptr2 += 1;
  if (atwhiteorend()) return compressbibwhite();
  return true;
}

static bool appendandadvance() {
  return appendchar(buffer[bufptr2]) && advance();
}

// A braced group inside a string token, the scan position on its "{".
static bool storegroup() {
  bibbracelevel = 1;
  if (!appendandadvance()) return false;
  while (bibbracelevel > 0) {
    if (buffer[bufptr2] == '{') {
      bibbracelevel += 1;
    } else if (buffer[bufptr2] == '}') {
      bibbracelevel -= 1;
    }
    if (!appendandadvance()) return false;
  }
  return true;
}

static bool storestring() {
  while (buffer[bufptr2] != rightstrdelim) {
    if (buffer[bufptr2] == '{') {
      if (!storegroup()) return false;
    } else if (buffer[bufptr2] == '}') {
      bibunbalancedbracesprint();
      return false;
    } else if (!appendandadvance()) {
      return false;
    }
  }
  return true;
}

int32_t findstringend(int32_t p, int32_t end, uint8_t delim, int32_t& level) {
  const uint8_t* const b = buffer;
  while (p < end) {
    p = level == 0 ? firstofany(delim, '{', '}', p, end) : firstofany('{', '}', '}', p, end);
    if (p == end) break;
    if (level == 0 && b[p] == delim) return p;
    if (b[p] == '{') {
      level += 1;
    } else if (level == 0) {
      level = -1;
      return p;
    } else {
      level -= 1;
    }
    p += 1;
  }
  return end;
}

// A value that is only checked: the bytes up to the closing delimiter at
// brace level 0, across lines, with a "}" at level 0 refused. The white space
// storestring compresses cannot end or break a group, so it is passed over
// with the rest.
static bool skipstring() {
  int32_t level = 0;
  for (;;) {
    const int32_t end = last;
    bufptr2 = findstringend(bufptr2, end, rightstrdelim, level);
    if (level < 0) {
      bibunbalancedbracesprint();
      return false;
    }
    if (bufptr2 < end) return true;
    if (!eatbibwhiteorreport()) return false;
  }
}

bool scanbalancedbraces() {
  bufptr2 += 1;
  if (atwhiteorend() && !compressbibwhite()) return false;
  if (exbufptr > 1 && exbuf[exbufptr - 1] == ' ' && exbuf[exbufptr - 2] == ' ') exbufptr -= 1;
  bibbracelevel = 0;
  if (!(storefield ? storestring() : skipstring())) return false;
  bufptr2 += 1;
  return true;
}

static bool scannumber() {
  if (!scannonneginteger()) confusionstop("A digit disappeared");
  if (!storefield) return true;
  for (int32_t i = bufptr1; i < bufptr2; ++i) {
    if (!appendchar(buffer[i])) return false;
  }
  return true;
}

// Appends the macro's text, its white space compressed.
static bool appendmacrotext(int32_t s) {
  int32_t p = strstart[s];
  const int32_t end = strstart[s + 1];
  if (exbufptr == 0 && p < end && lexclass[strpool[p]] == lexwhite) {
    if (!appendchar(' ')) return false;
    while (p < end && lexclass[strpool[p]] == lexwhite) p += 1;
  }
  for (; p < end; ++p) {
    if (lexclass[strpool[p]] != lexwhite) {
      if (!appendchar(strpool[p])) return false;
    } else if (exbuf[exbufptr - 1] != ' ') {
      if (!appendchar(' ')) return false;
    }
  }
  return true;
}

static bool scanmacroname() {
  zscanidentifier(',', rightouterdelim, '#');
  if (scanresult != idbeforewhite && scanresult != idbeforedelimiter) {
    bibidprint();
    printtext("a field part");
    biberrprint();
    return false;
  }
  if (!storefield) return true;
  zlowercase(buffer, bufptr1, bufptr2 - bufptr1);
  macronameloc = zstrlookup(buffer, bufptr1, bufptr2 - bufptr1, hclass_macro, false);
  storetoken = true;
  if (atbibcommand && commandnum == dbstring && curmacroloc == macronameloc) {
    storetoken = false;
    macrowarnprint();
    printtext("used in its own definition");
    printanewline();
    bibwarnprint();
  }
  if (!hashfound) {
    storetoken = false;
    macrowarnprint();
    printtext("undefined");
    printanewline();
    bibwarnprint();
  }
  if (!storetoken) return true;
  return appendmacrotext(hashvalue[macronameloc]);
}

bool scanafieldtokenandeatwhite() {
  const uint8_t c = buffer[bufptr2];
  bool ok;
  if (c == '{' || c == '"') {
    rightstrdelim = c == '{' ? '}' : '"';
    ok = scanbalancedbraces();
  } else if (c >= '0' && c <= '9') {
    ok = scannumber();
  } else {
    ok = scanmacroname();
  }
  return ok && eatbibwhiteorreport();
}

// Lower-cased key of a crossref value: the referenced key becomes a
// citation the first time, and references to it are counted after that.
static void registercrossref(int32_t s) {
  const int32_t len = length(s);
  std::memcpy(exbuf, strpool + strstart[s], len);
  zlowercase(exbuf, 0, len);
  lcciteloc = zstrlookup(exbuf, 0, len, hclass_lccite, true);
  if (!hashfound) {
    std::memcpy(exbuf, strpool + strstart[s], len);
    citeloc = zstrlookup(exbuf, 0, len, hclass_cite, true);
    if (hashfound) hashciteconfusion();
    const int32_t c = citeptr;
    zzadddatabasecite(&citeptr);
    citeinfo[c] = 1;
    return;
  }
  citeloc = hashvalue[lcciteloc];
  if (hashvalue[citeloc] >= oldnumcites) citeinfo[hashvalue[citeloc]] += 1;
}

static void storeentryfield(int32_t s) {
  fieldptr = entryciteptr * numfields + hashvalue[fieldnameloc];
  zcheckfieldoverflow(fieldptr);
  if (fieldinfo[fieldptr] != missingfield) {
    printtext("Warning--I'm ignoring ");
    zprintapoolstr(citelist[entryciteptr]);
    printtext("'s extra \"");
    zprintapoolstr(hashstr[fieldnameloc]);
    printtext("\" field");
    printanewline();
    bibwarnprint();
    return;
  }
  fieldinfo[fieldptr] = s;
  if (hashvalue[fieldnameloc] == crossrefnum && !allentries) registercrossref(s);
}

static void storevalue() {
  exbufxptr = 0;
  if (!atbibcommand) {
    // An entry field loses one space at either end.
    if (exbufptr > 0 && exbuf[exbufptr - 1] == ' ') exbufptr -= 1;
    if (exbufptr > 0 && exbuf[0] == ' ') exbufxptr = 1;
  }
  fieldvalloc = zstrlookup(exbuf, exbufxptr, exbufptr - exbufxptr, hclass_text, true);
  fnclass[fieldvalloc] = fclass_strliteral;
  const int32_t s = hashstr[fieldvalloc];
  if (!atbibcommand) return storeentryfield(s);
  if (commandnum == dbpreamble) {
    spreamble[preambleptr] = s;
    preambleptr += 1;
  } else if (commandnum == dbstring) {
    hashvalue[curmacroloc] = s;
  } else {
    bibcmdconfusion();
  }
}

bool scanandstorethefieldvalueandeatwhite() {
  exbufptr = 0;
  if (!scanafieldtokenandeatwhite()) return false;
  while (buffer[bufptr2] == '#') {
    bufptr2 += 1;
    if (!eatbibwhiteorreport()) return false;
    if (!scanafieldtokenandeatwhite()) return false;
  }
  if (storefield) storevalue();
  return true;
}

}  // namespace kessari
