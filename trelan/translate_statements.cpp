// The C text of statements and expressions: assignments and calls, the
// dereferenced by-reference parameters, labels and the routine exit label,
// if, case, while, repeat and the for loop that evaluates its limit once.
// Called from the grammar's actions; every word goes through the word writer.
#include <cstring>
#include <string>

#include "trelan/options.h"
#include "trelan/scanner.h"
#include "trelan/symtab.h"
#include "trelan/tokens.h"
#include "trelan/translate.h"
#include "trelan/writer.h"

namespace trelan {

std::string loop_var;
std::string for_relop;
std::vector<std::string> for_ends;

namespace {

// A by-reference variable that designators follow: written with the first
// designator as "(*name)", so that "(*r).f" selects from the record pointed to.
std::string pending_deref;

void output(const std::string& word) { my_output(word.c_str()); }

// The parser reduces a variable after reading the token that follows it; when
// that token is an identifier, `l_s` is already its index, -1 for a name not
// in the table (the text is then a syntax error, reported right after).
bool is_ref_param(int sym) { return sym >= 0 && sym_table[sym].ref_param; }

void designator(const std::string& text) {
  if (pending_deref.empty()) {
    output(text);
    return;
  }
  output("(*" + pending_deref + ")" + text);
  pending_deref.clear();
}

// In the dialect mode label 10 is the routine's exit, except in the few
// routines that use it as an ordinary label.
bool is_exit_label() {
  if (!zel || strcmp(temp, "10") != 0) return false;
  for (const char* name : {"macrocall", "hpack", "vpackage", "trybreak"})
    if (my_routine == name) return false;
  return true;
}

const char* loop_start_word() { return strict_for ? "for_begin" : loop_var.c_str(); }

}  // namespace

void compound_begin() {
  my_output("{");
  indent++;
  new_line();
}

void compound_end() {
  indent--;
  my_output("}");
  new_line();
}

void statement_label() {
  if (!is_exit_label()) output(std::string("lab") + temp + ":");
}

void statement_done() { semicolon(); }

void break_statement() { my_output("break"); }

void assign_variable() { my_output("="); }

void assign_result() { my_output("Result ="); }

// Outside a routine (the main body) there is no Result to return.
void goto_statement() {
  if (!is_exit_label())
    output(std::string("goto lab") + temp);
  else if (result_type != "void" && block_level == 2)
    my_output("return Result");
  else
    my_output("return");
}

// Variables and designators

void variable_designated() {
  if (strcmp(last_id, "mem") == 0) uses_mem = 1;
  if (strcmp(last_id, "eqtb") == 0) uses_eqtb = 1;
  if (is_ref_param(l_s))
    pending_deref = last_id;
  else
    my_output(last_id);
}

void variable_plain() {
  if (is_ref_param(l_s)) direct_char('*');
  my_output(last_id);
}

void index_begin() { designator("["); }

void index_next() { my_output("]["); }

void index_end() { my_output("]"); }

void field_select() {
  std::string name = last_id;
  if (zel || qof) {
    if (name == "int") name = "cint";
    else if (name == "lh") name = "v.LH";
    else if (name == "rh") name = "v.RH";
  }
  designator("." + name);
}

void byte0_select() { designator(".hh.b0"); }

void byte1_select() { designator(".hh.b1"); }

// Calls

void function_plain() {
  my_output(last_id);
  my_output("()");
}

void function_with_args() { my_output(last_id); }

void args_begin() { my_output("("); }

void arg_next() { my_output(","); }

void args_end() { my_output(")"); }

void type_arg() { my_output(last_id); }

void proc_call() {
  my_output(last_id);
  my_output("()");
}

// A name never declared is taken for a procedure from here on.
void proc_undeclared() {
  my_output(last_id);
  sym_table[add_to_table(last_id)].kind = proc_id_tok;
  my_output("()");
}

void proc_with_args() { my_output(last_id); }

// Conditionals

void if_begin() {
  my_output("if");
  my_output("(");
}

void if_then() {
  my_output(")");
  new_line();
}

void else_begin() { my_output("else"); }

void case_begin() {
  my_output("switch");
  my_output("(");
}

void case_of() {
  my_output(")");
  new_line();
  my_output("{");
  indent++;
}

void case_label() {
  my_output("case");
  my_output(temp);
  my_output(":");
  new_line();
}

void case_others() {
  my_output("default:");
  new_line();
}

void case_arm_done() {
  my_output("break");
  semicolon();
}

void case_end() {
  indent--;
  my_output("}");
  new_line();
}

// Loops

void while_begin() {
  my_output("while");
  my_output("(");
}

void while_do() { my_output(")"); }

void repeat_begin() {
  my_output("do");
  my_output("{");
  indent++;
}

void repeat_until() {
  indent--;
  my_output("}");
  my_output("while");
  my_output("( ! (");
}

void repeat_done() { my_output(") )"); }

// A for loop becomes a block with its own limit variable and a do-while loop
// that never steps the control variable past the limit. The end conditions
// are stacked, so nested loops close with their own.

void for_begin() {
  my_output("{");
  my_output("register");
  my_output("integer");
  if (strict_for) my_output("for_begin,");
  my_output("for_end;");
}

void for_control() { loop_var = last_id; }

void for_start() {
  my_output(loop_start_word());
  my_output("=");
}

void for_start_done() { my_output(";"); }

void for_to() {
  for_relop = "<=";
  my_output("for_end");
  my_output("=");
}

void for_downto() {
  for_relop = ">=";
  my_output("for_end");
  my_output("=");
}

void for_to_limit() { for_ends.push_back(loop_var + "++ < for_end"); }

void for_downto_limit() { for_ends.push_back(loop_var + "-- > for_end"); }

void for_do() {
  my_output("; if (");
  my_output(loop_start_word());
  output(for_relop);
  my_output("for_end)");
  if (strict_for) {
    my_output("{");
    output(loop_var);
    my_output("=");
    my_output("for_begin");
    semicolon();
  }
  my_output("do");
  indent++;
  new_line();
}

void for_end() {
  std::string condition = for_ends.back();
  for_ends.pop_back();
  indent--;
  new_line();
  my_output("while");
  my_output("(");
  output(condition);
  my_output(")");
  my_output(";");
  my_output("}");
  if (strict_for) my_output("}");
  new_line();
}

void reset_statements() {
  loop_var.clear();
  for_relop.clear();
  for_ends.clear();
  pending_deref.clear();
}

}  // namespace trelan
