// Fuzz target of kessari's auxiliary-file reader: the input (after the
// settings byte, see kessari_run.h) is the top-level auxiliary file doc.aux,
// beside a nested auxiliary file, a database and a style it may name.
#include "fuzz/harness.h"
#include "fuzz/kessari_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = false;
  if (!ready) {
    fuzz::enter_scratch_folder();
    fuzz::write_file("sub.aux", "\\citation{b}\n\\@input{deeper.aux}\n");
    fuzz::write_file("deeper.aux", "\\citation{C,d}\n");
    fuzz::write_file("x.bib", "@misc{a, title = {One}}\n@misc{b, title = {Two}}\n");
    fuzz::write_file("s.bst", "ENTRY { title } {} {}\nFUNCTION {misc} { cite$ write$ newline$ }\nREAD\nITERATE {call.type$}\n");
    ready = true;
  }
  if (size == 0) return 0;
  fuzz::write_file("doc.aux", data + 1, size - 1);
  fuzz::run_kessari(data[0]);
  return 0;
}
