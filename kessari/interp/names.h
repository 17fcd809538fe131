// The name built-ins num.names$ and format.name$: a list of names joined by
// "and" (or by the ideographic and full-width commas) is scanned name by
// name; one name is split into tokens and its four parts (first, von, last,
// jr), which a format string then lays out.
#pragma once

#include <cstdint>
#include <vector>

#include "kessari/core/tables.h"

namespace kessari {

// Where each name of the last list scanned lies, for as many names as were
// scanned without a report. A style formats a list name by name, after
// counting its names, and each format.name$ would otherwise scan the list
// again from its first name: with this, each list is scanned once. `text`
// is the list as it is in the pool (a string number may later stand for
// other bytes), `scanned` the list as the scans left it (each ideographic
// space made two spaces); name k (from 0) is [starts, ends) of `kept[k]`,
// ends at a separator when its `separated`. After a scan that reported
// (unbalanced braces) nothing more is kept, so the report comes again on
// every scan, as it would without the cache. A list whose scan can't
// report or change a byte is scanned whole at once (scanwholelist), and a
// kept name is split where `scanned` holds it. Without all this (loadlist
// copying the list always, resumeafter and scanwholelist gone,
// znamescanforand called where scanname is) the results are the same, only
// slower.
// `splitindex` names the kept name (from 1) whose tokens and parts are in
// the token tables, split without a report: styles call format.name$ on the
// same name twice in a row (a test format, then the real one), and the
// second call lays the format out over that split. 0 when there is none.
// A list that was a permanent string when it came (a field, or a global set
// from one) is known again by its number alone: a permanent string is never
// released, so its number keeps its bytes, and `text` stays empty. Only a
// temporary's bytes are kept and compared.
struct keptname {
  int32_t start = 0, end = 0;
  bool separated = false;
};
struct namelistcache {
  int32_t list = -1;
  bool permanent = false;
  std::vector<uint8_t> text, scanned;
  std::vector<keptname> kept;
  bool stopped = false;
  int32_t splitindex = 0;
};

// A format string read once, for laying out without walking it twice a
// call (once to examine each group, once to write it): its groups, each with
// the offsets (from the format's first byte) of the text before it, of its
// bytes before its part letter (all of them in a group with none), of its
// own text between tokens, and of its bytes after the part. Only a format
// that lays out without a report is `clean` (no "}" outside a group, every
// group closed with at most one part letter f, v, l or j at its first level,
// no byte above 127); any other is walked each time, so that its reports
// come with every call. Without these (figureouttheformattedname walking
// every format) the results are the same, only slower.
struct formatgroup {
  int32_t litfrom = 0, litto = 0;
  int32_t from = 0, to = 0;
  uint8_t letter = 0;  // 0: a group with no part, written whole
  uint8_t part = 0;    // the letter's part: 0 first, 1 von, 2 last, 3 jr
  bool doubleletter = false, ownsep = false;
  int32_t sepfrom = 0, septo = 0;
  int32_t afterfrom = 0, afterto = 0;
};
// `number` is the permanent string last found to hold the plan's text (-1
// for none), by which the plan is found again without comparing bytes.
struct formatplan {
  std::vector<uint8_t> text;
  int32_t number = -1;
  bool clean = false;
  std::vector<formatgroup> groups;
  int32_t tailfrom = 0;  // the text after the last group
};
// The formats read so far, the oldest dropped past this many: a style uses a
// handful.
inline constexpr size_t keptformats = 8;

// The state of a name scan and of the name being formatted.
struct namestate : tableowner {
  // Slots of the token tables: one per token of a name plus its end, so at
  // least one more than the scratch buffer's bytes.
  int32_t nametoksize = 0;

  // The scan uses the scratch positions exbufptr (the scan position in the
  // list) and exbufxptr (the start of the selected name, later of a format
  // group's output), shared with the database reader's value scanner.
  int32_t numnames = 0;   // names counted so far
  bool andfound = false;  // the last scan stopped at a name separator
  bool scanreported = false;  // the last scan reported unbalanced braces
  bool namereported = false;  // the selected name was reported (missing, commas, braces)
  namelistcache cache;
  std::vector<formatplan> formats;

  // The selected name's tokens: token k is nametext[nametok[k] .. nametok[k+1]),
  // and namesepchar[k] is the separator before it (space, "-", "~" or ",").
  // The tokens have a buffer of their own, so that a kept split stays.
  uint8_t* nametext = nullptr;
  int32_t* nametok = nullptr;
  uint8_t* namesepchar = nullptr;
  int32_t numtokens = 0;
  int32_t numcommas = 0;           // at most 2 count
  int32_t comma1 = 0, comma2 = 0;  // token numbers at which the commas stand

  // The four parts as token ranges, each excluding its end: first
  // firststart..firstend, von vonstart..vonend, last vonend..lastend, jr
  // lastend..jrend.
  int32_t firststart = 0, firstend = 0, vonstart = 0, vonend = 0, lastend = 0, jrend = 0;

  ~namestate();
};

// Sizes the token tables from the run's buffer size.
void allocatenametables();

// Scans one name of list S in exbuf from exbufptr, up to a separator or the end.
void znamescanforand(int32_t s);
// Is nametext[from .. to) a von token (its first letter is a small one)?
bool vontokenfound(int32_t from, int32_t to);
// Sets vonend: the last von token before the last token of the last part.
void vonnameendsandlastnamestartsstuff();
// Does the output from exbufxptr on hold at least N text characters?
bool zenoughtextchars(int32_t n);
// Lays out the parts of the name under format F, building the result in exbuf.
void figureouttheformattedname(int32_t f);

void xnumnames();    // num.names$
void xformatname();  // format.name$

}  // namespace kessari
