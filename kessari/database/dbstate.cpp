// Definitions of the database reader's run state (see dbstate.h) and the
// allocation of its tables at start.
#include "kessari/database/dbstate.h"

#include "kessari/core/driver.h"
#include "quarrow/quarrow.h"

namespace kessari {

int32_t* citeinfo = nullptr;
int32_t* typelist = nullptr;
bool* entryexists = nullptr;
int32_t* fieldinfo = nullptr;
int32_t* entryints = nullptr;
uint8_t* entrystrs = nullptr;
int32_t* spreamble = nullptr;
int32_t preambleptr = 0;
int32_t biblinenum = 0;
bool readperformed = false;
bool readingcompleted = false;
bool readcompleted = false;

template <typename T>
static T* table(T* old, int32_t capacity, size_t width = 1) {
  return static_cast<T*>(quarrow::xrealloc(old, (static_cast<size_t>(capacity) + 1) * width * sizeof(T)));
}

void allocatedbtables() {
  entryints = table(entryints, maxentints);
  entrystrs = table(entrystrs, maxentstrs, entstrsize);
  fieldinfo = table(fieldinfo, maxfields);
  spreamble = table(spreamble, maxbibfiles);
  citeinfo = table(citeinfo, maxcites);
  typelist = table(typelist, maxcites);
  entryexists = table(entryexists, maxcites);
}

}  // namespace kessari
