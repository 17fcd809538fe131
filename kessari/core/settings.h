// The capacities as settings, each given by a variable read once at the start
// of a run, before any table is allocated. A capacity that a run can outgrow
// grows while its variable is not set and is a hard limit when it is; the
// other variables set the starting sizes of tables that always grow, and the
// length of the lines of the bibliography.
#pragma once

#include <cstdint>
#include <string>

namespace kessari {

// The largest value any capacity variable may ask for; index arithmetic of
// every table stays within 32 bits below it.
inline constexpr int32_t maxcapacitysetting = 1 << 28;

// What the variable NAME gives for a capacity whose default is DEFAULTVALUE,
// whose smallest sensible value is LOWEST (mostly the default itself) and
// whose largest is LIMIT: its decimal value, or else the default, with
// MESSAGE (when not null) set to the line that says so.
int32_t zcapacityvalue(const char* name, const char* value, int32_t defaultvalue, int32_t lowest,
                       int32_t limit, std::string* message);

// The hash prime, the number of chains, for a table of HASHSIZE locations:
// the default pair's own prime, otherwise the largest prime not above 85 %
// of the size.
int32_t zhashprimefor(int32_t hashsize);

// Reads every capacity variable, setting the capacities in force and the
// starting sizes of the growable tables; each rejected value writes one line
// to standard error and keeps the default.
void readcapacities();

// True when CAPACITY (one of the capacities read above) is set to grow: its
// variable was not set, so its value is only where its tables start. The
// new value of one growth is then in *NEWCAP: twice as large, within the
// largest setting. A capacity set by its variable stays a hard limit.
bool growncapacity(const int32_t& capacity, int32_t* newcap);

// The name of the variable whose value set CAPACITY (one of the capacities
// read above, by address) for this run, or null when its default is in force.
const char* settingvariable(const int32_t& capacity);

}  // namespace kessari
