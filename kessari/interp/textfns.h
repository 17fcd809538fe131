// The text built-in functions of the style language: periods, letter case,
// purification, substrings, lengths, prefixes, widths and the two-byte test.
// Each pops its operands from the literal stack and pushes its result.
#pragma once

namespace kessari {

void xaddperiod();    // add.period$
void xchangecase();   // change.case$
void xpurify();       // purify$
void xsubstring();    // substring$
void xtextlength();   // text.length$
void xtextprefix();   // text.prefix$
void xwidth();        // width$
void xiskanjistr();   // is.kanji.str$

}  // namespace kessari
