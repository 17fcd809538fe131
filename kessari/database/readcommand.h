// The READ command of the style file: every database file in the order of
// the auxiliary file's lists, then cross references resolved, citations
// without entries dropped, the citation tables compacted and the tables of
// entry variables sized.
#pragma once

namespace kessari {

// Runs READ. The style reader has already applied the order rules (one
// READ, after ENTRY); the style line is saved and restored around it.
void bstreadcommand();

}  // namespace kessari
