// The scanner's interface and the state it shares with the grammar: the last
// token, the last identifier and number texts, and the name of the open
// conditional-compilation directive.
#pragma once

// The scanner's own names, which the parser and flex expect at the top level.
extern char* yytext;          // text of the token just matched
int yylex();
extern "C" int yywrap();

namespace trelan {

inline constexpr int last_id_size = 80;       // bytes, NUL included
inline constexpr int temp_size = 20;
inline constexpr int conditional_size = 20;

extern int last_tok;          // code of the last token returned
extern char last_id[last_id_size];   // the last identifier
extern int l_s;               // its symbol index, -1 when not in the table
extern char temp[temp_size];  // the last number, with a folded minus sign
extern char negbuf[2];        // "-" between a folded minus and its number
extern char conditional[conditional_size];  // name of the last ifdef/ifndef
extern long last_i_num;       // value of the last integer constant the grammar converted

void reset_scanner();         // the scanner's buffers freed and its state as at start

}  // namespace trelan
