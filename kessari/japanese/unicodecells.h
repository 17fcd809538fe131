// The characters of a run that JIS X 0208 cannot hold. Text is held as EUC
// pairs, so each such character gets, on first sight, a two-byte cell of
// its own in EUC rows no valid input holds (85-94, then 9-15); the run's
// table says which code point each cell stands for, for the writers and the
// sort. Bytes that are no character of their file's code get such cells too.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kessari {

// Seventeen rows of 94 cells.
inline constexpr int32_t extra_cell_capacity = 17 * 94;
// A cell for a byte that is kept as it was read (not valid UTF-8, or a
// single-byte Western file) stands for this mark OR the byte.
inline constexpr uint32_t raw_byte_mark = 0x80000000u;
// The character written for a cell that a code cannot hold.
inline constexpr int32_t substitute_euc = 0xA2A3;

// One run's table, filled as the run reads.
struct unicode_cells {
  std::vector<uint32_t> codepoint;                 // per extra cell in order of first sight
  std::vector<int32_t> home;                       // per extra cell: the JIS cell of a variant, else 0
  std::unordered_map<uint32_t, int32_t> cell_of;   // code point (or raw mark) -> EUC code of its cell
  std::unordered_map<int32_t, uint32_t> variant_read;  // disputed JIS cell -> the code point read for it
  std::unordered_set<uint32_t> reported;           // characters already named as unwritable
  std::vector<std::string> origin;                 // per extra cell: "FILE, line N" where first read; empty for one a built-in made
  // JIS cells below U+2E80 (quotes, Greek, signs) that a UTF-8 file held:
  // there they are Western text, not Japanese.
  std::unordered_set<int32_t> western_jis;
};

// True when LEAD is the first byte of a row that extra cells use.
bool extra_row(int32_t lead);

// The cell for the code point CP (0x80 and above): its JIS X 0208 cell when
// it has one (a second variant of a disputed cell gets an extra cell of its
// own), else its extra cell, allocated on first sight; -1 when the table is
// full.
int32_t cell_for_codepoint(unicode_cells& cells, uint32_t cp);
// The cell for a byte kept as it was read; -1 when the table is full.
int32_t cell_for_raw_byte(unicode_cells& cells, uint8_t byte);

// Records line LINE of FILE as the place an extra cell EUC was first read;
// nothing for a JIS cell or one whose place is known.
void note_origin(unicode_cells& cells, int32_t euc, const std::string& file, long line);

// What the cell EUC stands for: a code point, raw_byte_mark | byte, or 0
// for a cell that holds nothing (an unassigned position).
uint32_t cell_meaning(const unicode_cells& cells, int32_t euc);
// The JIS X 0208 cell that writes the cell EUC in a Japanese code: the cell
// itself when assigned, the home of a variant; 0 when there is none.
int32_t cell_in_jis(const unicode_cells& cells, int32_t euc);

// The letter case of a cell that Western text brought (an extra cell, or a
// JIS Greek or Cyrillic letter read from UTF-8): 1 for a capital, -1 for a
// small letter, 0 for anything else, every other cell included, so that
// text read in a Japanese code keeps having no case. A kept byte is read as
// the Windows-1252 letter it stands for.
int cell_letter_case(const unicode_cells& cells, int32_t euc);

// The cell of the same letter in the other case when UPPER asks for it: a
// cell with a letter case (above) that the C library maps to one character
// of two bytes or more; EUC itself otherwise (no case, already in that case,
// a full table).
int32_t cell_in_case(unicode_cells& cells, int32_t euc, bool upper);

// False for an extra cell whose character is no Japanese (or other CJK)
// one (a Latin letter, a dash, a kept byte) and for a JIS cell below U+2E80
// that the run read from UTF-8 (curly quotes in a Western title); true for
// every other cell.
bool cell_is_cjk(const unicode_cells& cells, int32_t euc);

// Where the character CP (or kept byte) was first read, "FILE, line N";
// empty when not known.
std::string cell_origin(const unicode_cells& cells, uint32_t cp);

// Compares two texts ending at the byte END, character by character: plain
// bytes and JIS pairs by their bytes, extra cells by code point (those below
// U+3000 among the one-byte range's successors, before every JIS pair, the
// others after every JIS pair), so that the order doesn't depend on which
// character a run met first. Negative, zero or positive.
int compare_texts(const unicode_cells& cells, const uint8_t* t1, const uint8_t* t2, uint8_t end);

}  // namespace kessari
