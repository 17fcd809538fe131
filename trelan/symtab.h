// The translator's symbol table: every name the scanner classifies, chained
// from 101 hash heads, newest entry first, with one level of scope marks so
// that a routine's parameters and locals vanish when the routine ends.
#pragma once

namespace trelan {

// default capacities; the tables are allocated from them by `init_symtab`
inline constexpr int default_sym_capacity = 3000;      // entries
inline constexpr int default_string_capacity = 20000;  // bytes of names, NULs included
inline constexpr int hash_prime = 101;                 // chain heads

struct sym_entry {
  char* id;       // the name, inside `strings`
  int kind;       // token code returned for the name (undef_id_tok .. field_id_tok)
  int next;       // next entry of the same chain, -1 at the end
  int val;        // constant value, or a subrange type's lower bound; 271828 when new
  int upper;      // a subrange type's upper bound
  int low_sym;    // constant naming the lower bound, -1 for a number
  int high_sym;   // the same for the upper bound, 0 for a variable or unknown name
  int ref_param;  // 1 for a by-reference formal parameter
  int indirect;   // 1 for an array, file or pointer type (or a name of one)
};

extern int sym_capacity;      // entries of `sym_table`
extern int string_capacity;   // bytes of `strings`

extern sym_entry* sym_table;
extern int next_sym_free;     // index of the last entry in use, -1 when empty
extern char* strings;
extern int next_string_free;  // first free byte of `strings`
extern int* hash_list;        // chain heads, -1 for an empty chain
extern int mark_sym_free;     // counters saved by `mark`
extern int mark_string_free;

// Index of the symbol most recently entered or looked up by a grammar action
// (or by the error report).
extern int ii;

// Name for the next generated array variable, "zzzaa" at start.
inline constexpr int next_temp_size = 6;
extern char next_temp[next_temp_size];

// Allocates the tables from the capacities (again, when called again) and
// empties them.
void init_symtab();

int hash(const char* name);                 // 0 .. hash_prime - 1
int search_table(const char* name);         // newest entry with NAME, or -1
int add_to_table(const char* name);         // new entry hiding older ones; stops when full
void mark();                                // open a routine's scope
void remove_locals();                       // drop every entry made since `mark`
void find_next_temp();                      // advance `next_temp`

}  // namespace trelan
