// Token codes shared by the scanner and the grammar. The grammar's %token
// lines repeat these names with the same numbers; the scanner includes this
// file rather than the generated parser header, so the two stay independent.
// The identifier codes (undef_id_tok .. field_id_tok) double as the `kind`
// of symbol table entries. Single-character tokens use the character's code.
#pragma once

namespace trelan {

inline constexpr int array_tok = 258;
inline constexpr int begin_tok = 259;
inline constexpr int case_tok = 260;
inline constexpr int const_tok = 261;
inline constexpr int do_tok = 262;
inline constexpr int downto_tok = 263;
inline constexpr int else_tok = 264;
inline constexpr int end_tok = 265;
inline constexpr int file_tok = 266;
inline constexpr int for_tok = 267;
inline constexpr int function_tok = 268;
inline constexpr int goto_tok = 269;
inline constexpr int if_tok = 270;
inline constexpr int label_tok = 271;
inline constexpr int of_tok = 272;
inline constexpr int procedure_tok = 273;
inline constexpr int program_tok = 274;
inline constexpr int record_tok = 275;
inline constexpr int repeat_tok = 276;
inline constexpr int then_tok = 277;
inline constexpr int to_tok = 278;
inline constexpr int type_tok = 279;
inline constexpr int until_tok = 280;
inline constexpr int var_tok = 281;
inline constexpr int while_tok = 282;
inline constexpr int others_tok = 283;
inline constexpr int r_num_tok = 284;
inline constexpr int i_num_tok = 285;
inline constexpr int string_literal_tok = 286;
inline constexpr int single_char_tok = 287;
inline constexpr int assign_tok = 288;
inline constexpr int two_dots_tok = 289;
inline constexpr int undef_id_tok = 290;
inline constexpr int var_id_tok = 291;
inline constexpr int proc_id_tok = 292;
inline constexpr int proc_param_tok = 293;
inline constexpr int fun_id_tok = 294;
inline constexpr int fun_param_tok = 295;
inline constexpr int const_id_tok = 296;
inline constexpr int type_id_tok = 297;
inline constexpr int hhb0_tok = 298;
inline constexpr int hhb1_tok = 299;
inline constexpr int field_id_tok = 300;
inline constexpr int define_tok = 301;
inline constexpr int field_tok = 302;
inline constexpr int break_tok = 303;
inline constexpr int not_eq_tok = 304;
inline constexpr int less_eq_tok = 305;
inline constexpr int great_eq_tok = 306;
inline constexpr int or_tok = 307;
inline constexpr int unary_plus_tok = 308;
inline constexpr int unary_minus_tok = 309;
inline constexpr int div_tok = 310;
inline constexpr int mod_tok = 311;
inline constexpr int and_tok = 312;
inline constexpr int not_tok = 313;

// True for the codes that the scanner returns for identifiers.
inline constexpr bool is_identifier_token(int code) {
  return code >= undef_id_tok && code <= field_id_tok;
}

}  // namespace trelan
