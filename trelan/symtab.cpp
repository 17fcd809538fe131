// The symbol table: a string space and an entry array that only grow, except
// that `remove_locals` cuts both back to the mark taken at a routine's start.
#include "trelan/symtab.h"

#include <cstdlib>
#include <cstring>

#include "quarrow/quarrow.h"
#include "trelan/errors.h"
#include "trelan/tokens.h"

namespace trelan {

int sym_capacity = default_sym_capacity;
int string_capacity = default_string_capacity;

sym_entry* sym_table = nullptr;
int next_sym_free = -1;
char* strings = nullptr;
int next_string_free = 0;
int* hash_list = nullptr;
int mark_sym_free = -1;
int mark_string_free = 0;
int ii = -1;
char next_temp[next_temp_size] = "zzzaa";

void init_symtab() {
  std::free(sym_table);
  std::free(strings);
  std::free(hash_list);
  {
    sym_table = static_cast<sym_entry*>(quarrow::xmalloc(sizeof(sym_entry) * sym_capacity));
    strings = static_cast<char*>(quarrow::xmalloc(string_capacity));
    hash_list = static_cast<int*>(quarrow::xmalloc(sizeof(int) * hash_prime));
  }
  for (int h = 0; h < hash_prime; ++h) hash_list[h] = -1;
  next_sym_free = -1;
  next_string_free = 0;
  mark_sym_free = -1;
  mark_string_free = 0;
  ii = -1;
  std::strcpy(next_temp, "zzzaa");
}

int hash(const char* name) {
  int h = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p)
    h = (*p + 2 * h) % hash_prime;
  return h;
}

int search_table(const char* name) {
  for (int i = hash_list[hash(name)]; i >= 0; i = sym_table[i].next)
    if (std::strcmp(sym_table[i].id, name) == 0) return i;
  return -1;
}

int add_to_table(const char* name) {
  int length = static_cast<int>(std::strlen(name));
  if (next_sym_free + 1 >= sym_capacity) fatal_error("Symbol table full (too many names)");
  if (length + 1 > string_capacity - next_string_free)
    fatal_error("Symbol name space full (the names are too long in total)");
  int h = hash(name);
  int i = ++next_sym_free;
  sym_entry& e = sym_table[i];
  e.id = strings + next_string_free;
  std::memcpy(e.id, name, length + 1);
  next_string_free += length + 1;
  e.kind = undef_id_tok;
  e.next = hash_list[h];
  e.val = 271828;
  e.upper = 0;
  e.low_sym = 0;
  e.high_sym = 0;
  e.ref_param = 0;
  e.indirect = 0;
  hash_list[h] = i;
  return i;
}

void mark() {
  mark_sym_free = next_sym_free;
  mark_string_free = next_string_free;
}

// Chains list entries by decreasing index, so skipping every head above the
// mark drops exactly the entries made since, and uncovers what they hid.
void remove_locals() {
  next_sym_free = mark_sym_free;
  next_string_free = mark_string_free;
  for (int h = 0; h < hash_prime; ++h)
    while (hash_list[h] > mark_sym_free) hash_list[h] = sym_table[hash_list[h]].next;
}

void find_next_temp() {
  if (++next_temp[4] > 'z') {
    next_temp[4] = 'a';
    ++next_temp[3];
  }
}

}  // namespace trelan
