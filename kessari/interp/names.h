// The name built-in functions of the style language: counting the names of a
// name list and formatting one of them by a format string.
#pragma once

namespace kessari {

void xnumnames();     // num.names$
void xformatname();   // format.name$

}  // namespace kessari
