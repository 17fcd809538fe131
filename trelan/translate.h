// The translation state that the grammar's actions share, and the helpers the
// actions call: program and declarations (translate_program.cpp), routines
// (translate_routines.cpp), statements and expressions (translate_statements.cpp).
// Every text buffer here grows as needed, so no declaration is too long for it.
// This header leaves out the token codes, since the grammar defines its own.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "trelan/errors.h"
#include "trelan/report.h"
#include "trelan/scanner.h"

namespace trelan {

// The declaration being read (translate_program.cpp).
extern long lower_bound, upper_bound;  // bounds of the subrange being read
extern int lower_sym, upper_sym;       // -1 for a number, the constant's index, 0 for a variable
extern int type_def_sym;               // the type being defined, -1 outside a type definition
extern std::string array_dims;         // "[n]" per index type of the array being read
extern std::string index_offset;       // "-2", "+3" or "- (int)(lo)"; empty for arrays from 0 or 1
extern std::string safe_string;        // name of the type being defined
extern std::vector<std::string> var_list;    // names of the variable declaration being read
extern std::vector<std::string> field_list;  // names of the record section being read
extern std::vector<int> id_syms;       // symbols of the current variable or parameter names
extern std::string last_type_word;     // C text of the last simple type written
extern std::vector<char> record_types; // per symbol index: 1 for a record type

// The routine being translated (translate_routines.cpp).
extern std::string my_routine;         // its Pascal name; empty outside a routine
extern std::string z_id;               // its C name
extern std::string result_type;        // "void", or the C type of the function's result
extern FILE* saved_std;                // the word stream while a heading is read
extern int formal_is_var;              // 1 in a var parameter section
extern size_t section_start;           // first id_syms index of the parameter section
extern std::vector<std::string> param_types;  // C type text per parameter
extern std::vector<char> param_cast;   // 1 when the call macro may cast the argument
extern int uses_mem, uses_eqtb;        // the statements use mem[..] or eqtb[..]

// The statements being translated (translate_statements.cpp).
extern std::string loop_var;           // control variable of the innermost for heading
extern std::string for_relop;          // "<=" or ">="
extern std::vector<std::string> for_ends;  // end conditions of the open for loops, innermost last

// Each module's state back to its start, for a new run in one process.
void reset_declarations();
void reset_routines();
void reset_statements();

// The parser's messages in the words of the error report.
const char* parser_message(const char* msgid);

bool is_record_type(int sym);

// Program frame, definitions, labels, constants and literals.
void program_heading_done();
void globals_done();
void main_body_begin();
void main_body_end();
void define_name(int kind);
void define_subrange();
void label_list_begin();
void label_declared();
void label_list_end();
void const_begin();
void const_name();
void const_open();
void const_close();
void const_done();
void const_part_done();
void constant_integer();
void constant_real();
void constant_name();
void string_literal();
void char_literal();
void operator_word(int tok);
void operator_end(int tok);
void open_paren();
void close_paren();
void unary_minus();
void unary_not();

// Types and variables.
void typedef_begin();
void typedef_name();
void typedef_type();
void typedef_done();
void subrange_type();
void subrange_number();
void subrange_constant();
void subrange_variable();
void type_name();
void structured_type();
void record_type();
void pointer_type();
void index_subrange();
void index_type_name();
void record_begin();
void record_end();
void field_section_begin();
void field_section_done();
void field_new();
void field_known();
void file_begin();
void file_end();
void var_dec_begin();
void var_declared();
void var_dec_type();
void var_dec_done();

// Routines.
void procedure_new();
void procedure_known();
void function_new();
void function_known();
void no_params();
void params_begin();
void value_section();
void var_section();
void section_begin();
void section_type();
void result_type_begin();
void result_type_done();
void procedure_heading_done();
void block_begin();
void block_types_done();
void block_vars_done();
void block_end();
void routine_done();

// Statements and expressions.
void compound_begin();
void compound_end();
void statement_label();
void statement_done();
void break_statement();
void assign_variable();
void assign_result();
void goto_statement();
void variable_designated();
void variable_plain();
void index_begin();
void index_next();
void index_end();
void field_select();
void byte0_select();
void byte1_select();
void function_plain();
void function_with_args();
void args_begin();
void arg_next();
void args_end();
void type_arg();
void proc_call();
void proc_undeclared();
void proc_with_args();
void if_begin();
void if_then();
void else_begin();
void case_begin();
void case_of();
void case_label();
void case_others();
void case_arm_done();
void case_end();
void while_begin();
void while_do();
void repeat_begin();
void repeat_until();
void repeat_done();
void for_begin();
void for_control();
void for_start();
void for_start_done();
void for_to();
void for_downto();
void for_to_limit();
void for_downto_limit();
void for_do();
void for_end();

}  // namespace trelan
