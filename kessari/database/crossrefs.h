// The passes over the citations after the database files are read: fields
// inherited through cross references, the checks of each reference, and the
// compaction that drops citations without entries and referenced-only
// entries with too few references.
#pragma once

namespace kessari {

void inheritcrossreffields();
void checkcrossrefs();
void compactcitations();
// All-entries mode: the listed keys after "*" that had no entry.
void reportmissinglistedkeys();

}  // namespace kessari
