%{
// The translator's grammar: one LALR(1) parser whose actions write the C text
// as the Pascal text is reduced. Every action is one call of a helper of the
// translation modules (program and declarations, routines, statements).
#include "trelan/translate.h"

using namespace trelan;

// The semantic value is a plain int, so the stacks may be moved when they grow.
#define YYSTYPE_IS_TRIVIAL 1
// The parser's own two messages, in the words the error report uses.
#define YY_(msgid) parser_message(msgid)
%}

%token array_tok 258 begin_tok 259 case_tok 260 const_tok 261 do_tok 262
%token downto_tok 263 else_tok 264 end_tok 265 file_tok 266 for_tok 267
%token function_tok 268 goto_tok 269 if_tok 270 label_tok 271 of_tok 272
%token procedure_tok 273 program_tok 274 record_tok 275 repeat_tok 276
%token then_tok 277 to_tok 278 type_tok 279 until_tok 280 var_tok 281
%token while_tok 282 others_tok 283 r_num_tok 284 i_num_tok 285
%token string_literal_tok 286 single_char_tok 287 assign_tok 288
%token two_dots_tok 289 undef_id_tok 290 var_id_tok 291 proc_id_tok 292
%token proc_param_tok 293 fun_id_tok 294 fun_param_tok 295 const_id_tok 296
%token type_id_tok 297 hhb0_tok 298 hhb1_tok 299 field_id_tok 300
%token define_tok 301 field_tok 302 break_tok 303 not_eq_tok 304
%token less_eq_tok 305 great_eq_tok 306 or_tok 307 unary_plus_tok 308
%token unary_minus_tok 309 div_tok 310 mod_tok 311 and_tok 312 not_tok 313

%nonassoc '=' not_eq_tok '<' '>' less_eq_tok great_eq_tok
%left '+' '-' or_tok
%left '*' '/' div_tok mod_tok and_tok
/* the level of the unary operators, above every binary one */
%precedence not_tok

/* the one conflict: an else belongs to the nearest open if (shift) */
%expect 1

%start PROGRAM

%%

PROGRAM: DEFS PROGRAM_HEAD { program_heading_done(); }
         LABEL_DEC_PART CONST_DEC_PART TYPE_DEC_PART VAR_DEC_PART
         { globals_done(); } P_F_DEC_PART BODY ;

DEFS: %empty | DEFS DEF ;

DEF: define_tok field_tok undef_id_tok ';' { define_name(field_id_tok); }
   | define_tok function_tok undef_id_tok ';' { define_name(fun_id_tok); }
   | define_tok const_tok undef_id_tok ';' { define_name(const_id_tok); }
   | define_tok function_tok undef_id_tok '(' ')' ';' { define_name(fun_param_tok); }
   | define_tok procedure_tok undef_id_tok ';' { define_name(proc_id_tok); }
   | define_tok procedure_tok undef_id_tok '(' ')' ';' { define_name(proc_param_tok); }
   | define_tok type_tok undef_id_tok ';' { define_name(type_id_tok); }
   | define_tok type_tok undef_id_tok { define_name(type_id_tok); }
     '=' SUBRANGE_TYPE ';' { define_subrange(); }
   | define_tok var_tok undef_id_tok ';' { define_name(var_id_tok); }
   ;

PROGRAM_HEAD: program_tok undef_id_tok PROGRAM_FILE_PART ';' ;

PROGRAM_FILE_PART: '(' PROGRAM_FILE_LIST ')' | %empty ;

PROGRAM_FILE_LIST: PROGRAM_FILE | PROGRAM_FILE_LIST ',' PROGRAM_FILE ;

PROGRAM_FILE: const_id_tok | undef_id_tok ;

BODY: %empty
    | begin_tok { main_body_begin(); } STAT_LIST end_tok '.' { main_body_end(); } ;

/* Labels, constants, literals */

LABEL_DEC_PART: %empty
              | label_tok { label_list_begin(); } LABEL_LIST ';' { label_list_end(); } ;

LABEL_LIST: LABEL | LABEL_LIST ',' LABEL ;

LABEL: i_num_tok { label_declared(); } ;

CONST_DEC_PART: %empty | const_tok CONST_DEC_LIST { const_part_done(); } ;

CONST_DEC_LIST: CONST_DEC | CONST_DEC_LIST CONST_DEC ;

CONST_DEC: { const_begin(); } undef_id_tok { const_name(); } '=' { const_open(); }
           CONSTANT_EXPRESS { const_close(); } ';' { const_done(); } ;

CONSTANT: i_num_tok { constant_integer(); }
        | r_num_tok { constant_real(); }
        | STRING
        | CONSTANT_ID ;

CONSTANT_EXPRESS: UNARY_OP CONSTANT_EXPRESS %prec not_tok
  | CONSTANT_EXPRESS '+' { operator_word('+'); } CONSTANT_EXPRESS { operator_end('+'); }
  | CONSTANT_EXPRESS '-' { operator_word('-'); } CONSTANT_EXPRESS { operator_end('-'); }
  | CONSTANT_EXPRESS '*' { operator_word('*'); } CONSTANT_EXPRESS { operator_end('*'); }
  | CONSTANT_EXPRESS div_tok { operator_word(div_tok); } CONSTANT_EXPRESS { operator_end(div_tok); }
  | CONSTANT_EXPRESS mod_tok { operator_word(mod_tok); } CONSTANT_EXPRESS { operator_end(mod_tok); }
  | CONSTANT_EXPRESS '/' { operator_word('/'); } CONSTANT_EXPRESS { operator_end('/'); }
  | CONSTANT_EXPRESS '=' { operator_word('='); } CONSTANT_EXPRESS { operator_end('='); }
  | CONSTANT_EXPRESS not_eq_tok { operator_word(not_eq_tok); } CONSTANT_EXPRESS { operator_end(not_eq_tok); }
  | CONSTANT_EXPRESS '<' { operator_word('<'); } CONSTANT_EXPRESS { operator_end('<'); }
  | CONSTANT_EXPRESS '>' { operator_word('>'); } CONSTANT_EXPRESS { operator_end('>'); }
  | CONSTANT_EXPRESS less_eq_tok { operator_word(less_eq_tok); } CONSTANT_EXPRESS { operator_end(less_eq_tok); }
  | CONSTANT_EXPRESS great_eq_tok { operator_word(great_eq_tok); } CONSTANT_EXPRESS { operator_end(great_eq_tok); }
  | CONSTANT_EXPRESS and_tok { operator_word(and_tok); } CONSTANT_EXPRESS { operator_end(and_tok); }
  | CONSTANT_EXPRESS or_tok { operator_word(or_tok); } CONSTANT_EXPRESS { operator_end(or_tok); }
  | CONST_FACTOR ;

CONST_FACTOR: '(' { open_paren(); } CONSTANT_EXPRESS ')' { close_paren(); }
            | CONSTANT ;

STRING: string_literal_tok { string_literal(); }
      | single_char_tok { char_literal(); } ;

CONSTANT_ID: const_id_tok { constant_name(); } ;

UNARY_OP: unary_plus_tok
        | unary_minus_tok { unary_minus(); }
        | not_tok { unary_not(); } ;

/* Types */

TYPE_DEC_PART: %empty | type_tok TYPE_DEF_LIST ;

TYPE_DEF_LIST: TYPE_DEF | TYPE_DEF_LIST TYPE_DEF ;

TYPE_DEF: { typedef_begin(); } undef_id_tok { typedef_name(); } '=' { typedef_type(); }
          TYPE ';' { typedef_done(); } ;

TYPE: SIMPLE_TYPE | STRUCTURED_TYPE ;

SIMPLE_TYPE: SUBRANGE_TYPE { subrange_type(); }
           | TYPE_ID ;

SUBRANGE_TYPE: SUBRANGE_CONSTANT two_dots_tok SUBRANGE_CONSTANT ;

POSSIBLE_PLUS: %empty | unary_plus_tok ;

SUBRANGE_CONSTANT: POSSIBLE_PLUS i_num_tok { subrange_number(); }
                 | const_id_tok { subrange_constant(); }
                 | var_id_tok { subrange_variable(); }
                 | undef_id_tok { subrange_variable(); } ;

TYPE_ID: type_id_tok { type_name(); } ;

STRUCTURED_TYPE: ARRAY_TYPE { structured_type(); }
               | RECORD_TYPE { record_type(); }
               | FILE_TYPE { structured_type(); }
               | POINTER_TYPE { structured_type(); } ;

POINTER_TYPE: '^' type_id_tok { pointer_type(); } ;

ARRAY_TYPE: array_tok '[' INDEX_TYPE ']' of_tok COMPONENT_TYPE
          | array_tok '[' INDEX_TYPE ',' INDEX_TYPE ']' of_tok COMPONENT_TYPE ;

INDEX_TYPE: SUBRANGE_TYPE { index_subrange(); }
          | type_id_tok { index_type_name(); } ;

COMPONENT_TYPE: TYPE ;

RECORD_TYPE: record_tok { record_begin(); } FIELD_LIST end_tok { record_end(); } ;

FIELD_LIST: RECORD_SECTION | FIELD_LIST ';' RECORD_SECTION ;

RECORD_SECTION: { field_section_begin(); } FIELD_ID_LIST ':' TYPE { field_section_done(); }
              | %empty ;

FIELD_ID_LIST: FIELD_ID | FIELD_ID_LIST ',' FIELD_ID ;

FIELD_ID: undef_id_tok { field_new(); }
        | field_id_tok { field_known(); } ;

FILE_TYPE: file_tok of_tok { file_begin(); } TYPE { file_end(); } ;

/* Variables */

VAR_DEC_PART: %empty | var_tok VAR_DEC_LIST ;

VAR_DEC_LIST: VAR_DEC | VAR_DEC_LIST VAR_DEC ;

VAR_DEC: { var_dec_begin(); } VAR_ID_DEC_LIST ':' { var_dec_type(); } TYPE ';'
         { var_dec_done(); } ;

VAR_ID_DEC_LIST: VAR_ID | VAR_ID_DEC_LIST ',' VAR_ID ;

VAR_ID: undef_id_tok { var_declared(); }
      | var_id_tok { var_declared(); }
      | field_id_tok { var_declared(); } ;

/* Procedures and functions */

P_F_DEC_PART: P_F_DEC | P_F_DEC_PART P_F_DEC ;

P_F_DEC: PROCEDURE_DEC ';' { routine_done(); }
       | FUNCTION_DEC ';' { routine_done(); } ;

PROCEDURE_DEC: PROCEDURE_HEAD BLOCK ;

PROCEDURE_HEAD: procedure_tok undef_id_tok { procedure_new(); } PARAM ';'
                { procedure_heading_done(); }
              | procedure_tok DECLARED_PROC { procedure_known(); } PARAM ';'
                { procedure_heading_done(); } ;

DECLARED_PROC: proc_id_tok | proc_param_tok ;

FUNCTION_DEC: FUNCTION_HEAD BLOCK ;

FUNCTION_HEAD: function_tok undef_id_tok { function_new(); } PARAM ':'
               { result_type_begin(); } RESULT_TYPE { result_type_done(); } ';'
             | function_tok DECLARED_FUN { function_known(); } PARAM ':'
               { result_type_begin(); } RESULT_TYPE { result_type_done(); } ';' ;

DECLARED_FUN: fun_id_tok | fun_param_tok ;

RESULT_TYPE: TYPE ;

PARAM: %empty { no_params(); }
     | '(' { params_begin(); } FORM_PAR_SEC_L ')' ;

FORM_PAR_SEC_L: FORM_PAR_SEC | FORM_PAR_SEC_L ';' FORM_PAR_SEC ;

FORM_PAR_SEC: { value_section(); } FORM_PAR_SEC1
            | var_tok { var_section(); } FORM_PAR_SEC1 ;

FORM_PAR_SEC1: { section_begin(); } VAR_ID_DEC_LIST ':' type_id_tok { section_type(); } ;

BLOCK: { block_begin(); } LABEL_DEC_PART CONST_DEC_PART TYPE_DEC_PART
       { block_types_done(); } VAR_DEC_PART { block_vars_done(); } STAT_PART
       { block_end(); } ;

/* Statements */

STAT_PART: begin_tok STAT_LIST end_tok ;

COMPOUND_STAT: begin_tok { compound_begin(); } STAT_LIST end_tok { compound_end(); } ;

STAT_LIST: STATEMENT | STAT_LIST ';' STATEMENT ;

STATEMENT: UNLAB_STAT | S_LABEL ':' UNLAB_STAT ;

S_LABEL: i_num_tok { statement_label(); } ;

UNLAB_STAT: SIMPLE_STAT { statement_done(); }
          | STRUCT_STAT { statement_done(); } ;

SIMPLE_STAT: ASSIGN_STAT | PROC_STAT | GO_TO_STAT | EMPTY_STAT
           | break_tok { break_statement(); } ;

ASSIGN_STAT: VARIABLE assign_tok { assign_variable(); } EXPRESS
           | FUNC_ID_AS assign_tok { assign_result(); } EXPRESS ;

VARIABLE: var_id_tok { variable_designated(); } VAR_DESIG_LIST
        | var_id_tok { variable_plain(); } ;

FUNC_ID_AS: fun_id_tok | fun_param_tok ;

VAR_DESIG_LIST: VAR_DESIG | VAR_DESIG_LIST VAR_DESIG ;

VAR_DESIG: '[' { index_begin(); } EXPRESS VAR_DESIG1 { index_end(); }
         | '.' field_id_tok { field_select(); }
         | '.' hhb0_tok { byte0_select(); }
         | '.' hhb1_tok { byte1_select(); } ;

VAR_DESIG1: ']' | ',' { index_next(); } EXPRESS ']' ;

EXPRESS: UNARY_OP EXPRESS %prec not_tok
  | EXPRESS '+' { operator_word('+'); } EXPRESS { operator_end('+'); }
  | EXPRESS '-' { operator_word('-'); } EXPRESS { operator_end('-'); }
  | EXPRESS '*' { operator_word('*'); } EXPRESS { operator_end('*'); }
  | EXPRESS div_tok { operator_word(div_tok); } EXPRESS { operator_end(div_tok); }
  | EXPRESS mod_tok { operator_word(mod_tok); } EXPRESS { operator_end(mod_tok); }
  | EXPRESS '/' { operator_word('/'); } EXPRESS { operator_end('/'); }
  | EXPRESS '=' { operator_word('='); } EXPRESS { operator_end('='); }
  | EXPRESS not_eq_tok { operator_word(not_eq_tok); } EXPRESS { operator_end(not_eq_tok); }
  | EXPRESS '<' { operator_word('<'); } EXPRESS { operator_end('<'); }
  | EXPRESS '>' { operator_word('>'); } EXPRESS { operator_end('>'); }
  | EXPRESS less_eq_tok { operator_word(less_eq_tok); } EXPRESS { operator_end(less_eq_tok); }
  | EXPRESS great_eq_tok { operator_word(great_eq_tok); } EXPRESS { operator_end(great_eq_tok); }
  | EXPRESS and_tok { operator_word(and_tok); } EXPRESS { operator_end(and_tok); }
  | EXPRESS or_tok { operator_word(or_tok); } EXPRESS { operator_end(or_tok); }
  | FACTOR ;

FACTOR: '(' { open_paren(); } EXPRESS ')' { close_paren(); }
      | VARIABLE
      | CONSTANT
      | fun_id_tok { function_plain(); }
      | fun_param_tok { function_with_args(); } PARAM_LIST ;

PARAM_LIST: '(' { args_begin(); } ACTUAL_PARAM_L ')' { args_end(); } ;

ACTUAL_PARAM_L: ACTUAL_PARAM | ACTUAL_PARAM_L ',' { arg_next(); } ACTUAL_PARAM ;

ACTUAL_PARAM: EXPRESS WIDTH_FIELD
            | type_id_tok { type_arg(); } ;

WIDTH_FIELD: ':' i_num_tok | %empty ;

PROC_STAT: proc_id_tok { proc_call(); }
         | undef_id_tok { proc_undeclared(); }
         | proc_param_tok { proc_with_args(); } PARAM_LIST ;

GO_TO_STAT: goto_tok i_num_tok { goto_statement(); } ;

EMPTY_STAT: %empty ;

STRUCT_STAT: COMPOUND_STAT | CONDIT_STAT | REPETIT_STAT ;

CONDIT_STAT: IF_STATEMENT | CASE_STATEMENT ;

IF_STATEMENT: BEGIN_IF_STAT | BEGIN_IF_STAT ELSE_STAT ;

BEGIN_IF_STAT: if_tok { if_begin(); } EXPRESS { if_then(); } then_tok STATEMENT ;

ELSE_STAT: else_tok { else_begin(); } STATEMENT ;

CASE_STATEMENT: case_tok { case_begin(); } EXPRESS of_tok { case_of(); } CASE_EL_LIST
                END_CASE { case_end(); } ;

CASE_EL_LIST: CASE_ELEMENT | CASE_EL_LIST ';' CASE_ELEMENT ;

CASE_ELEMENT: CASE_LAB_LIST ':' UNLAB_STAT { case_arm_done(); } ;

CASE_LAB_LIST: CASE_LAB | CASE_LAB_LIST ',' CASE_LAB ;

CASE_LAB: i_num_tok { case_label(); }
        | others_tok { case_others(); } ;

END_CASE: end_tok | ';' end_tok ;

REPETIT_STAT: WHILE_STATEMENT | REP_STATEMENT | FOR_STATEMENT ;

WHILE_STATEMENT: while_tok { while_begin(); } EXPRESS { while_do(); } do_tok STATEMENT ;

REP_STATEMENT: repeat_tok { repeat_begin(); } STAT_LIST until_tok { repeat_until(); }
               EXPRESS { repeat_done(); } ;

FOR_STATEMENT: for_tok { for_begin(); } CONTROL_VAR assign_tok { for_start(); } FOR_LIST
               do_tok { for_do(); } STATEMENT { for_end(); } ;

CONTROL_VAR: var_id_tok { for_control(); } ;

FOR_LIST: EXPRESS { for_start_done(); } to_tok { for_to(); } EXPRESS { for_to_limit(); }
        | EXPRESS { for_start_done(); } downto_tok { for_downto(); } EXPRESS
          { for_downto_limit(); } ;

%%
