// The READ command's work: reading the database files, resolving cross
// references and sizing the per-citation tables. The style reader calls it
// after the command's order checks (another READ, READ before ENTRY), which
// it makes itself.
#pragma once

namespace kessari {

void bstreadcommand();

}  // namespace kessari
