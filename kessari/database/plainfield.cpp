// The fast pass over an unstored field (see plainfield.h). It accepts
// exactly what the field reader accepts without a report, on one line, and
// leaves the same state behind: the scan position after the value and the
// white space that follows it, and the flags the value scanner would set.
#include "kessari/database/plainfield.h"

#include "kessari/core/buffer.h"
#include "kessari/core/run.h"
#include "kessari/core/scan.h"
#include "kessari/database/dbstate.h"
#include "kessari/database/fieldvalue.h"

namespace kessari {

namespace {

int32_t skipwhite(const uint8_t* b, int32_t p, int32_t end) {
  while (p < end && iswhite(b[p])) p++;
  return p;
}

// A name as zscanidentifier takes it: no digit first, then legal bytes.
int32_t skipname(const uint8_t* b, int32_t p, int32_t end) {
  if (lexclass[b[p]] == lexdigit) return p;
  while (p < end && idclass[b[p]] == idlegal) p++;
  return p;
}

// The value at P: its end, or -1 for a value left to the value scanner.
int32_t skipvalue(const uint8_t* b, int32_t p, int32_t end) {
  const uint8_t c = b[p];
  if (c == '{' || c == '"') {
    const uint8_t delim = c == '{' ? '}' : '"';
    p += 1;
    if (p == end || iswhite(b[p])) return -1;
    int32_t level = 0;
    p = findstringend(p, end, delim, level);
    if (level != 0 || p == end) return -1;
    db().rightstrdelim = delim;
    db().bibbracelevel = 0;
    return p + 1;
  }
  if (c >= '0' && c <= '9') {
    buf().bufptr2 = p;
    scannonneginteger();
    return buf().bufptr2;
  }
  const int32_t q = skipname(b, p, end);
  if (q == p) return -1;
  if (q < end && !iswhite(b[q]) && b[q] != ',' && b[q] != db().rightouterdelim && b[q] != '#') return -1;
  buf().bufptr1 = p;
  buf().scanresult = q == end || iswhite(b[q]) ? idbeforewhite : idbeforedelimiter;
  return q;
}

}  // namespace

bool skipplainfield() {
  const uint8_t* const b = buf().buffer;
  const int32_t end = buf().last, name = buf().bufptr2;
  int32_t p = skipname(b, name, end);
  if (p == name || p == end) return false;
  const uint8_t nameresult = iswhite(b[p]) ? idbeforewhite : idbeforedelimiter;
  p = skipwhite(b, p, end);
  if (p == end || b[p] != '=') return false;
  p = skipwhite(b, p + 1, end);
  if (p == end) return false;
  buf().bufptr1 = name;
  buf().scanresult = nameresult;
  const int32_t value = skipvalue(b, p, end);
  p = value < 0 ? end : skipwhite(b, value, end);
  if (p == end || b[p] == '#') {
    buf().bufptr2 = name;  // the field is read as usual, which sets everything again
    return false;
  }
  db().storefield = false;
  db().exbufptr = 0;
  buf().bufptr2 = p;
  return true;
}

}  // namespace kessari
