// The JIS X 0208 table and its reverse. The table is generated at build time
// (gen/jisunicode_gen.cpp); the reverse is sorted once, on first use.
#include "kessari/japanese/jisunicode.h"

#include <algorithm>
#include <array>
#include <vector>

#include "jisunicode_table.inc"

namespace kessari {

namespace {

struct cellpoint {
  int32_t euc;
  uint32_t cp;
};

constexpr cellpoint cells[] = {JIS_CELLS};
constexpr cellpoint variants[] = {JIS_VARIANTS};

// The cells are listed in EUC order, rows 1-8 and 16-84.
const cellpoint* find_cell(int32_t euc) {
  auto at = std::lower_bound(std::begin(cells), std::end(cells), euc,
                             [](const cellpoint& c, int32_t e) { return c.euc < e; });
  return at != std::end(cells) && at->euc == euc ? at : nullptr;
}

// Every code point of the table and of the variants, in code-point order.
const std::vector<cellpoint>& by_codepoint() {
  static const std::vector<cellpoint> sorted = [] {
    std::vector<cellpoint> all(std::begin(cells), std::end(cells));
    all.insert(all.end(), std::begin(variants), std::end(variants));
    std::sort(all.begin(), all.end(), [](const cellpoint& a, const cellpoint& b) { return a.cp < b.cp; });
    return all;
  }();
  return sorted;
}

}  // namespace

uint32_t jis_codepoint(int32_t euc) {
  const cellpoint* c = find_cell(euc);
  return c ? c->cp : 0;
}

int32_t jis_cell(uint32_t cp) {
  const std::vector<cellpoint>& all = by_codepoint();
  auto at = std::lower_bound(all.begin(), all.end(), cp, [](const cellpoint& c, uint32_t p) { return c.cp < p; });
  return at != all.end() && at->cp == cp ? at->euc : 0;
}

bool jis_disputed(int32_t euc) {
  return std::any_of(std::begin(variants), std::end(variants), [euc](const cellpoint& v) { return v.euc == euc; });
}

}  // namespace kessari
