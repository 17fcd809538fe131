// The C text of the program frame and of the declarations: the definitions
// prologue, labels, constants, types with their subrange and array rules, records,
// files and variables, and the literals and operators that expressions share.
// Called from the grammar's actions; every word goes through the word writer.
#include <cstdlib>
#include <cstring>
#include <string>

#include "quarrow/quarrow.h"
#include "trelan/options.h"
#include "trelan/scanner.h"
#include "trelan/symtab.h"
#include "trelan/tokens.h"
#include "trelan/translate.h"
#include "trelan/writer.h"

namespace trelan {

long lower_bound, upper_bound;
int lower_sym, upper_sym;
int type_def_sym = -1;
std::string array_dims, index_offset, safe_string;
std::vector<std::string> var_list, field_list;
std::vector<int> id_syms;
std::string last_type_word;
std::vector<char> record_types;

namespace {

int defined_sym = -1;   // the prologue name whose subrange is being read
int const_sym = -1;     // the constant being defined

// A record section's field names and the array dimensions of the declaration
// around it, saved while the section is read.
struct saved_section {
  std::vector<std::string> fields;
  std::string dims, offset;
};
std::vector<saved_section> open_sections;

// The type being defined takes the bounds and kind of the type written for
// it, but not those of its record fields.
int defined_type() { return open_sections.empty() ? type_def_sym : -1; }

void output(const std::string& word) { my_output(word.c_str()); }

std::string format_long(const char* format, long n) {
  char buf[64];
  snprintf(buf, sizeof buf, format, n);
  return buf;
}

void set_record_type(int sym, bool is_record) {
  if (sym < 0) return;
  if (static_cast<size_t>(sym) >= record_types.size()) record_types.resize(sym + 1, 0);
  record_types[sym] = is_record;
}

// The bounds of a subrange type written in the prologue or defined earlier.
void copy_type_fields(int from, int to) {
  sym_table[to].val = sym_table[from].val;
  sym_table[to].upper = sym_table[from].upper;
  sym_table[to].low_sym = sym_table[from].low_sym;
  sym_table[to].high_sym = sym_table[from].high_sym;
  sym_table[to].indirect = sym_table[from].indirect;
  set_record_type(to, is_record_type(from));
}

// Each new bound moves the previous one down, so after a..b the lower
// fields describe a and the upper ones b.
void next_bound(long value, int sym) {
  lower_bound = upper_bound;
  lower_sym = upper_sym;
  upper_bound = value;
  upper_sym = sym;
}

// The smallest C type that holds the subrange; the unsigned types compare
// the upper bound as unsigned, so a negative one never fits them.
const char* subrange_c_type() {
  if (lower_sym != -1 || upper_sym != -1) return "integer";
  long lo = lower_bound, hi = upper_bound;
  unsigned long uhi = static_cast<unsigned long>(hi);
  if (lo >= 0 && hi <= 127) return "char";
  if (lo >= -128 && hi <= 127) return "schar";
  if (lo >= 0 && uhi <= 255) return "unsigned char";
  if (lo >= -32768 && hi <= 32767) return "short";
  if (lo >= 0 && uhi <= 65535) return "unsigned short";
  return "integer";
}

// One index type of an array: its C dimension, and the offset when the
// index does not start at 0 or 1.
void index_dimension() {
  if (lower_sym == 0 || upper_sym == 0) yyerror("Cannot handle variable subrange in array decl");
  std::string dim;
  if (lower_sym == -1) {
    long k = lower_bound == 1 ? -1 : lower_bound - 1;
    if (upper_sym == -1)
      dim = format_long("[%ld]", upper_bound - k);
    else if (k < 0)
      dim = std::string("[") + sym_table[upper_sym].id + format_long(" + %ld]", -k);
    else
      dim = std::string("[") + sym_table[upper_sym].id + format_long(" - %ld]", k);
    if (static_cast<unsigned long>(lower_bound) > 1) {
      if (!array_dims.empty()) yyerror("Cannot handle offset in second dimension");
      index_offset = lower_bound < 0 ? format_long("+%ld", -lower_bound)
                                     : format_long("-%ld", lower_bound);
    }
  } else {
    const char* low_name = sym_table[lower_sym].id;
    if (upper_sym == -1)
      dim = format_long("[%ld - ", upper_bound + 1) + low_name + "]";
    else
      dim = std::string("[") + sym_table[upper_sym].id + " - " + low_name + " + 1]";
    if (!array_dims.empty()) yyerror("Cannot handle symbolic offset in second dimension");
    index_offset = std::string("- (int)(") + low_name + ")";
  }
  array_dims += dim;
}

}  // namespace

const char* parser_message(const char* msgid) {
  if (strcmp(msgid, "syntax error") == 0) return "parse error";
  if (strcmp(msgid, "memory exhausted") == 0) return "parser stack overflow";
  return msgid;
}

bool is_record_type(int sym) {
  return sym >= 0 && static_cast<size_t>(sym) < record_types.size() && record_types[sym];
}

// Program frame

void program_heading_done() {
  char* macro = quarrow::uppercase_name(program_name);
  direct_printf("#define %s\n", macro);
  free(macro);
  block_level = 1;
  direct_printf("#include \"%s\"\n", std_header);
}

void globals_done() { direct_printf("\n#include \"%s\"\n", coerce_name); }

// The main body is a statement part like a routine's, so a directive met
// inside it gets the same empty statement in front.
void main_body_begin() {
  my_output("void mainbody() {");
  indent++;
  new_line();
  doing_statements = 1;
}

void main_body_end() {
  indent--;
  my_output("}");
  new_line();
  doing_statements = 0;
}

// The prologue declares names the program uses without declaring them.
void define_name(int kind) {
  defined_sym = add_to_table(last_id);
  sym_table[defined_sym].kind = kind;
  set_record_type(defined_sym, false);
}

void define_subrange() {
  sym_table[defined_sym].val = static_cast<int>(lower_bound);
  sym_table[defined_sym].low_sym = lower_sym;
  sym_table[defined_sym].upper = static_cast<int>(upper_bound);
  sym_table[defined_sym].high_sym = upper_sym;
}

// Labels become a comment; the line ends after it so that the next
// declaration starts a line of its own.

void label_list_begin() { my_output("/*"); }

void label_declared() { my_output(temp); }

void label_list_end() {
  my_output("*/");
  new_line();
}

// Constants become macros that start in column 0 and stay on that line,
// however long the name and the expression.

void const_begin() {
  int saved = indent;
  new_line();
  indent = 0;
  my_output("#define");
  indent = saved;
  keep_line = 1;
}

void const_name() {
  const_sym = ii = add_to_table(last_id);
  sym_table[const_sym].kind = const_id_tok;
  my_output(last_id);
}

void const_open() { my_output("("); }

void const_close() { my_output(")"); }

void const_done() {
  sym_table[const_sym].val = static_cast<int>(last_i_num);
  keep_line = 0;
  new_line();
}

void const_part_done() { new_line(); }

// Literals and operators

void constant_integer() {
  last_i_num = strtol(temp, nullptr, 10);
  std::string word = temp;
  if (labs(last_i_num) > 32767) word += "L";
  output(word);
}

void constant_real() { my_output(temp); }

void constant_name() { my_output(last_id); }

// A Pascal string between single quotes, where two quotes stand for one,
// becomes a C string literal with backslashes before backslashes and double quotes.
void string_literal() {
  std::string word = "\"";
  size_t n = strlen(yytext);
  for (size_t i = 1; i + 1 < n; i++) {
    char c = yytext[i];
    if (c == '\'' && yytext[i + 1] == '\'') i++;
    if (c == '\\' || c == '"') word += '\\';
    word += c;
  }
  output(word + "\"");
}

// A NUL byte is written as its escape, which C keeps as that one byte.
void char_literal() {
  char c = yytext[1];
  if (c == '\0') {
    output("'\\0'");
    return;
  }
  std::string word = "'";
  if (c == '\\' || c == '\'') word += '\\';
  output(word + c + "'");
}

void operator_word(int tok) {
  switch (tok) {
    case '+': my_output("+"); break;
    case '-': my_output("-"); break;
    case '*': my_output("*"); break;
    case div_tok: my_output("/"); break;
    case mod_tok: my_output("%"); break;
    case '/': my_output("/ ((double)"); break;
    case '=': my_output("=="); break;
    case not_eq_tok: my_output("!="); break;
    case '<': my_output("<"); break;
    case '>': my_output(">"); break;
    case less_eq_tok: my_output("<="); break;
    case great_eq_tok: my_output(">="); break;
    case and_tok: my_output("&&"); break;
    case or_tok: my_output("||"); break;
  }
}

void operator_end(int tok) {
  if (tok == '/') my_output(")");
}

void open_paren() { my_output("("); }

void close_paren() { my_output(")"); }

void unary_minus() { my_output("- (integer)"); }

void unary_not() { my_output("!"); }

// Types

void typedef_begin() { my_output("typedef"); }

void typedef_name() {
  type_def_sym = ii = add_to_table(last_id);
  sym_table[ii].kind = type_id_tok;
  set_record_type(ii, false);
  safe_string = last_id;
}

void typedef_type() {
  array_dims.clear();
  index_offset.clear();
}

void typedef_done() {
  if (!index_offset.empty()) yyerror("Cannot typedef arrays with offsets");
  output(safe_string);
  if (!array_dims.empty()) output(array_dims);
  semicolon();
  type_def_sym = -1;
}

void subrange_type() {
  if (defined_type() >= 0 && ii >= 0) {
    sym_table[ii].val = static_cast<int>(lower_bound);
    sym_table[ii].upper = static_cast<int>(upper_bound);
    sym_table[ii].low_sym = lower_sym;
    sym_table[ii].high_sym = upper_sym;
    ii = -1;
  }
  last_type_word = subrange_c_type();
  output(last_type_word);
}

void subrange_number() { next_bound(strtol(temp, nullptr, 10), -1); }

void subrange_constant() { next_bound(sym_table[l_s].val, l_s); }

void subrange_variable() { next_bound(0, 0); }

void type_name() {
  if (defined_type() >= 0) copy_type_fields(l_s, defined_type());
  last_type_word = last_id;
  my_output(last_id);
}

void structured_type() {
  if (defined_type() >= 0) sym_table[defined_type()].indirect = 1;
}

void record_type() {
  if (defined_type() >= 0) set_record_type(defined_type(), true);
}

void pointer_type() {
  if (defined_type() >= 0) copy_type_fields(l_s, defined_type());
  my_output(last_id);
  my_output("*");
}

void index_subrange() { index_dimension(); }

void index_type_name() {
  lower_bound = sym_table[l_s].val;
  upper_bound = sym_table[l_s].upper;
  lower_sym = sym_table[l_s].low_sym;
  upper_sym = sym_table[l_s].high_sym;
  index_dimension();
}

// Records. A section's own array dimensions are written with its field
// names; the dimensions of the declaration around the record wait meanwhile.

void record_begin() {
  my_output("struct");
  my_output("{");
  indent++;
}

void record_end() {
  indent--;
  my_output("}");
}

void field_section_begin() {
  open_sections.push_back({field_list, array_dims, index_offset});
  field_list.clear();
  array_dims.clear();
  index_offset.clear();
}

void field_section_done() {
  if (!index_offset.empty()) yyerror("Cannot handle offset in record field");
  for (size_t i = 0; i < field_list.size(); i++)
    output(field_list[i] + array_dims + (i + 1 < field_list.size() ? "," : ""));
  semicolon();
  field_list = open_sections.back().fields;
  array_dims = open_sections.back().dims;
  index_offset = open_sections.back().offset;
  open_sections.pop_back();
}

void field_new() {
  int sym = add_to_table(last_id);
  sym_table[sym].kind = field_id_tok;
  field_list.push_back(last_id);
}

void field_known() { field_list.push_back(last_id); }

void file_begin() { my_output("text /* of "); }

void file_end() { my_output("*/"); }

// Variables

void var_dec_begin() {
  var_list.clear();
  array_dims.clear();
  index_offset.clear();
  formal_is_var = 0;
  id_syms.clear();
}

void var_declared() {
  int sym = add_to_table(last_id);
  sym_table[sym].kind = var_id_tok;
  sym_table[sym].ref_param = formal_is_var;
  id_syms.push_back(sym);
  var_list.push_back(last_id);
}

void var_dec_type() {
  array_dims.clear();
  index_offset.clear();
}

// An array whose index starts elsewhere than 0 or 1 is stored under a
// generated name; the declared name becomes a macro for the shifted array.
void var_dec_done() {
  for (size_t i = 0; i < var_list.size(); i++) {
    std::string name = var_list[i];
    if (!index_offset.empty()) {
      direct_printf("\n#define %s (%s %s)\n  ", name.c_str(), next_temp, index_offset.c_str());
      name = next_temp;
      sym_table[add_to_table(next_temp)].kind = var_id_tok;
      find_next_temp();
    }
    output(name + array_dims + (i + 1 < var_list.size() ? "," : " "));
  }
  semicolon();
}

void reset_declarations() {
  lower_bound = upper_bound = 0;
  lower_sym = upper_sym = 0;
  type_def_sym = defined_sym = const_sym = -1;
  array_dims.clear();
  index_offset.clear();
  safe_string.clear();
  var_list.clear();
  field_list.clear();
  id_syms.clear();
  last_type_word.clear();
  record_types.clear();
  open_sections.clear();
}

}  // namespace trelan
