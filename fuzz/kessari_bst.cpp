// Fuzz target of kessari's style compiler and interpreter: the input (after
// the settings byte, see kessari_run.h) is the style file, run over a small
// document whose database has names, cross references, macros, a preamble
// and two-byte text. Bit 4 of the settings cites every entry.
#include "fuzz/harness.h"
#include "fuzz/kessari_run.h"

static const char* const database =
    "@string{ieee = \"IEEE Trans.\"}\n"
    "@preamble{ \"\\newcommand{\\noop}[1]{}\" }\n"
    "@article{a, author = {J{\\\"o}rg M{\\\"u}ller and de la Cruz, Ana and {Barnes and Noble}},\n"
    "  title = {The {Zel}book of \xb4\xc1\xbb\xfa}, journal = ieee # \" 12\", year = 1999, crossref = p}\n"
    "@inproceedings{b, author = \"\xbb\xb3\xc5\xc4 \xc2\xc0\xcf\xba and others\", title = \"On {B}oxes\",\n"
    "  pages = {1--10}, month = jan, crossref = p}\n"
    "@proceedings{p, editor = {Smith, Jr., John}, title = {Proc.}, year = {2001}, booktitle = {Proc.}}\n"
    "@book(c, author = {von Neumann, John}, title = \"{\\AE}sop\", year = 1975, note = {\\ss{} \\o})\n";

static const char* const cited = "\\citation{a}\n\\citation{B}\n\\citation{c}\n\\bibdata{x}\n\\bibstyle{s}\n";
static const char* const everything = "\\citation{c}\n\\citation{*}\n\\citation{zz}\n\\bibdata{x}\n\\bibstyle{s}\n";

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = false;
  if (!ready) {
    fuzz::enter_scratch_folder();
    fuzz::write_file("x.bib", database);
    ready = true;
  }
  if (size == 0) return 0;
  fuzz::write_file("doc.aux", data[0] & 16 ? everything : cited);
  fuzz::write_file("s.bst", data + 1, size - 1);
  fuzz::run_kessari(data[0]);
  return 0;
}
