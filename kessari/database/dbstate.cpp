// Definitions of the database reader's run state (see dbstate.h) and the
// allocation of its tables at start.
#include "kessari/database/dbstate.h"

#include "kessari/core/driver.h"
#include "kessari/core/pool.h"
#include "kessari/core/tables.h"

namespace kessari {

int32_t* citeinfo = nullptr;
int32_t* typelist = nullptr;
bool* entryexists = nullptr;
int32_t* fieldinfo = nullptr;
int32_t* entryints = nullptr;
uint8_t* entrystrs = nullptr;
int32_t* spreamble = nullptr;
int32_t preambleptr = 0;
int32_t numpreamblestrings = 0;
int32_t biblinenum = 0;
bool readperformed = false;
bool readingcompleted = false;
bool readcompleted = false;

bool atbibcommand = false;
uint8_t rightouterdelim = '}';
int32_t entrytypeloc = 0;
bool typeexists = false;
int32_t lcxciteloc = 0;
int32_t entryciteptr = 0;
int32_t oldnumcites = 0;
bool storeentry = false;
bool storefield = false;
int32_t fieldnameloc = 0;
int32_t curmacroloc = 0;
bool citehashfound = false;

int32_t exbufptr = 0;
int32_t exbufxptr = 0;
uint8_t rightstrdelim = '}';
int32_t bibbracelevel = 0;
bool storetoken = false;
int32_t fieldvalloc = 0;

int32_t fieldptr = 0, fieldparentptr = 0, fieldendptr = 0;
int32_t citeparentptr = 0;
int32_t citexptr = 0;
int32_t svptr1 = 0, svptr2 = 0;

int32_t undefinedtype() { return INT32_MAX; }

void growdbcitetables(int32_t oldcap, int32_t newcap) {
  citeinfo = sizetable(citeinfo, newcap);
  typelist = sizetable(typelist, newcap);
  entryexists = sizetable(entryexists, newcap);
  for (int32_t c = oldcap; c <= newcap; c++) {
    citeinfo[c] = 0;
    typelist[c] = emptytype;
    entryexists[c] = false;
  }
}

void allocatedbtables() {
  entryints = sizetable(entryints, maxentints);
  entrystrs = sizetable(entrystrs, maxentstrs, static_cast<size_t>(entstrslot()));
  fieldinfo = sizetable(fieldinfo, maxfields);
  spreamble = sizetable(spreamble, maxbibfiles);
  citeinfo = sizetable(citeinfo, maxcites);
  typelist = sizetable(typelist, maxcites);
  entryexists = sizetable(entryexists, maxcites);
}

}  // namespace kessari
