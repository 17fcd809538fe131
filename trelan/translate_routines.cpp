// The C text of procedures and functions: the C name (z for parameters, zz
// for by-reference ones), the prototype and call macro in the coercion header,
// the two headings, the Result variable, the register macros of the dialect
// mode, and the routine's own scope in the symbol table.
#include <cstring>
#include <string>

#include "trelan/options.h"
#include "trelan/scanner.h"
#include "trelan/symtab.h"
#include "trelan/tokens.h"
#include "trelan/translate.h"
#include "trelan/writer.h"

namespace trelan {

std::string my_routine;
std::string z_id;
std::string result_type;
FILE* saved_std;
int formal_is_var;
size_t section_start;
std::vector<std::string> param_types;
std::vector<char> param_cast;
int uses_mem, uses_eqtb;

namespace {

int routine_sym = -1;   // the routine's own symbol

void output(const std::string& word) { my_output(word.c_str()); }

const char* param_name(size_t i) { return sym_table[id_syms[i]].id; }

bool param_by_reference(size_t i) { return sym_table[id_syms[i]].ref_param != 0; }

// The heading is read with output suppressed; it is written once the
// parameters and the result type are known.
void heading_start(bool procedure) {
  routine_sym = ii;
  const char* name = sym_table[ii].id;
  if (debug) fprintf(stderr, "%3d %s %s\n", pf_count++, procedure ? "Procedure" : "Function", name);
  my_routine = name;
  uses_mem = uses_eqtb = 0;
  if (procedure) {
    my_output("void");
    new_line();
  }
  saved_std = std_stream;
  std_stream = nullptr;
}

void write_prototype() {
  bool any_reference = false;
  for (size_t i = 0; i < id_syms.size(); i++) any_reference |= param_by_reference(i);
  if (any_reference) z_id = "z" + z_id;
  coerce_printf("%s %s AA((", result_type.c_str(), z_id.c_str());
  if (id_syms.empty()) coerce_printf("void");
  for (size_t i = 0; i < id_syms.size(); i++)
    coerce_printf("%s%s %s", i ? "," : "", param_types[i].c_str(), param_name(i));
  coerce_printf("));\n");
}

// The macro maps a Pascal call onto the C routine. Arrays, records and files
// are passed as written, since C cannot cast to them.
void write_call_macro() {
  if (z_id == my_routine) return;
  coerce_printf("#define %s(", my_routine.c_str());
  for (size_t i = 0; i < id_syms.size(); i++) coerce_printf(i ? ", %s" : "%s", param_name(i));
  coerce_printf(") %s(", z_id.c_str());
  for (size_t i = 0; i < id_syms.size(); i++) {
    if (i) coerce_printf(", ");
    if (param_cast[i]) coerce_printf("(%s) ", param_types[i].c_str());
    coerce_printf("%s(%s)", param_by_reference(i) ? "&" : "", param_name(i));
  }
  coerce_printf(")\n");
}

// The new-style and the old-style heading, chosen by HAVE_PROTOTYPES.
void write_headings() {
  std_stream = saved_std;
  new_line();
  direct_output("#ifdef HAVE_PROTOTYPES\n");
  output(z_id);
  my_output("(");
  if (id_syms.empty()) my_output("void");
  for (size_t i = 0; i < id_syms.size(); i++) {
    if (i) my_output(",");
    output(param_types[i]);
    my_output(param_name(i));
  }
  my_output(")");
  new_line();
  direct_output("#else\n");
  output(z_id);
  my_output("(");
  for (size_t i = 0; i < id_syms.size(); i++) {
    if (i) my_output(",");
    my_output(param_name(i));
  }
  my_output(")");
  new_line();
  indent++;
  for (size_t i = 0; i < id_syms.size(); i++) {
    output(param_types[i]);
    my_output(param_name(i));
    semicolon();
  }
  indent--;
  direct_output("#endif\n");
}

void heading_done() {
  write_prototype();
  write_call_macro();
  write_headings();
}

}  // namespace

void procedure_new() {
  ii = add_to_table(last_id);
  sym_table[ii].kind = proc_id_tok;
  heading_start(true);
}

void procedure_known() {
  ii = l_s;
  heading_start(true);
}

void function_new() {
  ii = add_to_table(last_id);
  sym_table[ii].kind = fun_id_tok;
  heading_start(false);
}

void function_known() {
  ii = l_s;
  heading_start(false);
}

// The scope mark comes after the routine's own name, so the name outlives
// the routine while its parameters and locals do not.
void no_params() {
  z_id = my_routine;
  mark();
  id_syms.clear();
  param_types.clear();
  param_cast.clear();
}

void params_begin() {
  z_id = "z" + my_routine;
  id_syms.clear();
  param_types.clear();
  param_cast.clear();
  int& kind = sym_table[routine_sym].kind;
  if (kind == proc_id_tok) kind = proc_param_tok;
  if (kind == fun_id_tok) kind = fun_param_tok;
  mark();
}

void value_section() { formal_is_var = 0; }

void var_section() { formal_is_var = 1; }

void section_begin() {
  section_start = id_syms.size();
  var_list.clear();
}

// A by-reference parameter becomes a pointer, except for arrays, files and
// pointers, which are passed as they are.
void section_type() {
  int type = l_s;
  bool indirect = sym_table[type].indirect != 0;
  for (size_t i = section_start; i < id_syms.size(); i++) {
    std::string text = last_id;
    sym_entry& param = sym_table[id_syms[i]];
    if (!indirect && param.ref_param)
      text += " *";
    else
      param.ref_param = 0;
    param_types.push_back(text);
    param_cast.push_back(!indirect && !is_record_type(type));
  }
}

void result_type_begin() {
  normal();
  array_dims.clear();
  index_offset.clear();
  last_type_word.clear();
}

void result_type_done() {
  result_type = last_type_word.empty() ? yytext : last_type_word;
  heading_done();
}

void procedure_heading_done() {
  result_type = "void";
  heading_done();
}

// Blocks

void block_begin() {
  if (block_level > 0) my_output("{\n ");
  indent++;
  block_level++;
}

void block_types_done() {
  if (block_level != 2) return;
  if (result_type != "void") {
    my_output("register");
    output(result_type);
    my_output("Result;");
  }
  if (zel) {
    output(my_routine + "_regmem");
    new_line();
  }
}

void block_vars_done() { doing_statements = 1; }

void block_end() {
  if (block_level == 2) {
    if (result_type != "void") {
      my_output("return Result");
      semicolon();
    }
    if (zel) {
      const char* pointers = uses_mem && uses_eqtb ? " register memoryword *mem=zmem, *eqtb=zeqtb;"
                             : uses_mem            ? " register memoryword *mem=zmem;"
                             : uses_eqtb           ? " register memoryword *eqtb=zeqtb;"
                                                   : "";
      coerce_printf("#define %s_regmem%s\n", my_routine.c_str(), pointers);
    }
    my_routine.clear();
  }
  indent--;
  block_level--;
  my_output("}");
  new_line();
  doing_statements = 0;
}

void routine_done() {
  new_line();
  remove_locals();
}

void reset_routines() {
  my_routine.clear();
  z_id.clear();
  result_type.clear();
  saved_std = nullptr;
  formal_is_var = 0;
  section_start = 0;
  param_types.clear();
  param_cast.clear();
  uses_mem = uses_eqtb = 0;
  routine_sym = -1;
}

}  // namespace trelan
