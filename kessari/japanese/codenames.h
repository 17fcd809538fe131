// The codes by number and by name: what BIBFILECODE, BIBTERMCODE and the
// -kanji option may say, the code the locale implies for the terminal, and
// the names the log uses for the code a file was found to have.
#pragma once

#include <string>

namespace kessari {

inline constexpr int code_jis = 4;        // ESC $ B ... ESC ( J
inline constexpr int code_iso2022jp = 6;  // ESC $ B ... ESC ( B
inline constexpr int code_sjis = 10;
inline constexpr int code_euc = 20;
inline constexpr int code_utf8 = 30;
// A single-byte Western code (Latin-1, Windows-1252): every byte is read as
// a character of its own and written back as it was. Only found by auto.
inline constexpr int code_western = 31;
// Not a code of a stream: each input file's own bytes decide.
inline constexpr int code_auto = 40;
// The terminal's code when neither BIBTERMCODE nor the locale says one.
inline constexpr int default_kanji_code = code_sjis;
// What code_from_text gives for a text that names no code.
inline constexpr int code_unknown = -1;

// True for a code that has a reader and a writer (1-6, 10, 20, 30, 31).
bool stream_code(int code);

// True when TEXT is taken as a number: it begins (after white space) with
// a digit, or a sign and a digit; its value is then atoi's.
bool numeric_setting(const char* text);

// The code TEXT names: a number that is a stream code, or jis, sjis, euc,
// utf8, utf-8 or auto in any letter case; code_unknown otherwise.
int code_from_text(const char* text);

// The terminal code when BIBTERMCODE is unset: from the first of LC_ALL,
// LC_CTYPE and LANG that is set and not empty, as GETVAR finds them; a name
// holding UTF-8 or utf8 gives UTF-8, SJIS or Shift_JIS gives 10, eucJP 20;
// anything else (C, POSIX, none) gives 10.
int locale_term_code(const char* (*getvar)(const char*));

// The name of a code in the log ("UTF-8", "Shift_JIS", "EUC-JP", "JIS").
std::string code_name(int code);

}  // namespace kessari
