// Database commands and entries: one call reads one unit of the current
// database file ("@comment", "@preamble", "@string" or an entry), matches
// entries to the cite list and hands field values to the value scanner.
// Also the operations on the per-citation tables that reading needs.
#pragma once

#include <cstdint>

namespace kessari {

// Command numbers of the database commands (class hclass_dbcommand).
enum dbcommand : int32_t { dbcomment, dbpreamble, dbstring };

// Reads the next unit of database file `bibptr`. An error is reported and
// leaves the scan position where it was found.
void getbibcommandorentryandprocess();

// Makes slot T of fieldinfo exist (growing the table, new slots missing);
// fatal when T lies beyond what a 32-bit position reaches. T is wide so that
// the product of fields and citations it is computed from cannot wrap.
void zcheckfieldoverflow(int64_t t);
// Adds the key at citeloc / lcciteloc as citation number *CITECOUNTER and
// advances the counter.
void zzadddatabasecite(int32_t* citecounter);
// Looks string S up as a cite key as written (citeloc, citehashfound) and
// lower-cased (lcciteloc); true when the lower-cased form exists.
bool zfindcitelocsforthiscitekey(int32_t s);

}  // namespace kessari
