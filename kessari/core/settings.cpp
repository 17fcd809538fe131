// Reading the capacity variables. Each names one capacity (or the starting
// size of a growable table); a value that is not a decimal number, or lies
// below the default or above the capacity's limit, is refused with one line
// on standard error and the default stays in force. Which variables were
// taken is kept for the run, so that a stop at a capacity can name the one
// that set it, and a capacity not set may grow.
#include "kessari/core/settings.h"

#include <cstdio>

#include "kessari/core/buffer.h"
#include "kessari/core/driver.h"
#include "kessari/core/pool.h"
#include "kessari/core/run.h"
#include "kessari/interp/interpstate.h"
#include "kessari/interp/output.h"
#include "quarrow/quarrow.h"

namespace kessari {

namespace {

struct capacitysetting {
  const char* name;
  int32_t& (*capacity)(runstate&);  // where the run keeps it
  int32_t defaultvalue;
  int32_t limit;
  int32_t lowest = defaultvalue;  // smallest value taken
};

// Every nested function run costs a few hundred bytes of the process stack;
// this many of them stay well inside the usual 8 MB.
constexpr int32_t maxfndepthsetting = 10000;

const capacitysetting settings[] = {
    {"KESSARI_BUF_SIZE", [](runstate& r) -> int32_t& { return r.buf.bufsize; }, default_bufsize, maxcapacitysetting},
    {"KESSARI_MAX_STRINGS", [](runstate& r) -> int32_t& { return r.pool.maxstrings; }, default_maxstrings, maxcapacitysetting},
    {"KESSARI_HASH_SIZE", [](runstate& r) -> int32_t& { return r.pool.hashsize; }, default_hashsize, maxcapacitysetting},
    {"KESSARI_MAX_CITES", [](runstate& r) -> int32_t& { return r.aux.maxcites; }, default_maxcites, maxcapacitysetting},
    {"KESSARI_AUX_DEPTH", [](runstate& r) -> int32_t& { return r.aux.auxstacksize; }, default_auxstacksize, maxcapacitysetting},
    {"KESSARI_LIT_STACK", [](runstate& r) -> int32_t& { return r.interp.litstksize; }, default_litstksize, largest_litstksize},
    {"KESSARI_SINGLE_FN", [](runstate& r) -> int32_t& { return r.style.singlefnspace; }, default_singlefnspace, maxcapacitysetting},
    {"KESSARI_GLOB_STRS", [](runstate& r) -> int32_t& { return r.interp.maxglobstrs; }, default_maxglobstrs, maxcapacitysetting},
    {"KESSARI_GLOB_STR_SIZE", [](runstate& r) -> int32_t& { return r.interp.globstrsize; }, default_globstrsize,
     maxcapacitysetting, smallest_globstrsize},
    {"KESSARI_ENT_STR_SIZE", [](runstate& r) -> int32_t& { return r.db.entstrsize; }, default_entstrsize, maxcapacitysetting},
    {"KESSARI_FN_DEPTH", [](runstate& r) -> int32_t& { return r.interp.maxfndepth; }, default_maxfndepth, maxfndepthsetting},
    {"KESSARI_POOL_SIZE", [](runstate& r) -> int32_t& { return r.pool.poolsize; }, default_poolsize, maxcapacitysetting},
    {"KESSARI_BIB_FILES", [](runstate& r) -> int32_t& { return r.aux.maxbibfiles; }, default_maxbibfiles, maxcapacitysetting},
    {"KESSARI_FIELDS", [](runstate& r) -> int32_t& { return r.db.maxfields; }, default_maxfields, maxcapacitysetting},
    {"KESSARI_WIZ_FN_SPACE", [](runstate& r) -> int32_t& { return r.style.wizfnspace; }, default_wizfnspace, maxcapacitysetting},
    {"KESSARI_ENT_INTS", [](runstate& r) -> int32_t& { return r.db.maxentints; }, default_maxentints, maxcapacitysetting},
    {"KESSARI_ENT_STRS", [](runstate& r) -> int32_t& { return r.db.maxentstrs; }, default_maxentstrs, maxcapacitysetting},
    // A line must hold the lowest break position and a few bytes after it.
    {"KESSARI_MAX_PRINT_LINE", [](runstate& r) -> int32_t& { return r.out.maxprintline; }, default_maxprintline,
     maxcapacitysetting, minprintline + 3},
};
constexpr size_t numsettings = sizeof settings / sizeof settings[0];
static_assert(numsettings <= 32, "the run keeps one bit per setting");

bool isdigit(char c) { return c >= '0' && c <= '9'; }

// The value of TEXT when it is an optional sign and decimal digits; values
// beyond any capacity are clipped (they are refused in any case).
bool decimalvalue(const char* text, int64_t* value) {
  const char* p = text;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') p++;
  if (!isdigit(*p)) return false;
  int64_t v = 0;
  for (; isdigit(*p); p++)
    if (v <= maxcapacitysetting) v = v * 10 + (*p - '0');
  if (*p != '\0') return false;
  *value = negative ? -v : v;
  return true;
}

std::string refusal(const char* name, const char* value, const char* why, int32_t defaultvalue) {
  return std::string("kessari: ") + name + "=" + value + " " + why + "; using " + std::to_string(defaultvalue);
}

bool isprime(int32_t n) {
  if (n < 2) return false;
  for (int32_t d = 2; static_cast<int64_t>(d) * d <= n; d++)
    if (n % d == 0) return false;
  return true;
}

}  // namespace

int32_t zcapacityvalue(const char* name, const char* value, int32_t defaultvalue, int32_t lowest,
                       int32_t limit, std::string* message) {
  int64_t v = 0;
  const char* why = nullptr;
  std::string bound;
  if (!decimalvalue(value, &v)) {
    why = "is not a decimal number";
  } else if (v < lowest && lowest == defaultvalue) {
    why = "is below the default";
  } else if (v < lowest) {
    bound = "is below the smallest allowed, " + std::to_string(lowest);
    why = bound.c_str();
  } else if (v > limit) {
    bound = "is above the largest allowed, " + std::to_string(limit);
    why = bound.c_str();
  } else {
    return static_cast<int32_t>(v);
  }
  if (message) *message = refusal(name, value, why, defaultvalue);
  return defaultvalue;
}

int32_t zhashprimefor(int32_t size) {
  if (size == default_hashsize) return default_hashprime;
  int32_t p = static_cast<int32_t>(static_cast<int64_t>(size) * 85 / 100);
  while (!isprime(p)) p--;
  return p;
}

void readcapacities() {
  driver().capacitiesset = 0;
  for (size_t i = 0; i < numsettings; i++) {
    const capacitysetting& s = settings[i];
    int32_t& capacity = s.capacity(currentrun.state);
    capacity = s.defaultvalue;
    const char* value = quarrow::getvar(s.name);
    if (!value) continue;
    std::string message;
    capacity = zcapacityvalue(s.name, value, s.defaultvalue, s.lowest, s.limit, &message);
    if (!message.empty())
      std::fprintf(stderr, "%s\n", message.c_str());
    else
      driver().capacitiesset |= 1u << i;
  }
  pool().hashprime = zhashprimefor(pool().hashsize);
}

namespace {

// The entry of the settings table that holds CAPACITY, by address.
const capacitysetting* settingof(const int32_t& capacity, size_t* index) {
  for (size_t i = 0; i < numsettings; i++)
    if (&settings[i].capacity(currentrun.state) == &capacity) {
      *index = i;
      return &settings[i];
    }
  return nullptr;
}

}  // namespace

bool growncapacity(const int32_t& capacity, int32_t* newcap) {
  size_t i = 0;
  const capacitysetting* s = settingof(capacity, &i);
  const int32_t limit = s ? s->limit : maxcapacitysetting;
  if (settingvariable(capacity) || capacity >= limit) return false;
  *newcap = capacity < limit / 2 ? (capacity > 0 ? 2 * capacity : 1) : limit;
  return true;
}

const char* settingvariable(const int32_t& capacity) {
  size_t i = 0;
  const capacitysetting* s = settingof(capacity, &i);
  return s && (driver().capacitiesset >> i & 1) ? s->name : nullptr;
}

}  // namespace kessari
