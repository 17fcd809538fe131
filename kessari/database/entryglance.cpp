// The glance over a whole uncited entry (see entryglance.h). Each 64-byte
// stretch from the field list's start is classified once into bit masks by
// AVX2 compares; the brace depth, carried from stretch to stretch, is
// followed over the brace bits only, and the entry ends at the "}" that
// brings it to zero. The values' insides (depth two and more, and the text of
// quoted values) are masked off by exclusive-or runs over the bits of their
// delimiters, and what is left at depth one is read as tokens, each told by
// its first byte, through a small state machine. Lines are counted off the
// line-end masks; a line cannot be too long when the whole entry is shorter
// than a line may be.
//
// Removable: without it (or without AVX2) the byte walk takes every entry,
// with the same results.
#include "kessari/database/entryglance.h"

#include <algorithm>
#include <array>
#include <cstddef>

#ifdef __SSE2__
#include <immintrin.h>
#endif

#include "kessari/core/scan.h"

namespace kessari {

namespace {

bool unusualbyte(uint8_t c) { return c >= 0x7F || (c < 0x20 && c != '\t' && c != '\r' && c != '\n'); }

// What a token at depth one is, by its first byte: a name's first byte (no
// digit), a number's, "=", ",", a value's opening "{" or '"', "#"; any other
// byte there ends the glance.
enum : uint8_t { tother, tname, tdigit, tequals, tcomma, tvalue, thash, tokenkinds };

// Where the field list stands: before a field (at the start or after a
// comma), after its name, after "=" or "#", after a part; or broken. Each is
// kept as eight times its number, the shift of its byte in a transition
// word: the next state is one shift away from the last (the shift takes the
// low six bits of the word shifted before, which are the state's), so the
// tokens' chain of dependences stays short.
enum : uint8_t { sfield = 0, sname = 8, spart = 16, safterpart = 24, sbroken = 32 };

constexpr uint64_t transition(uint8_t fromfield, uint8_t fromname, uint8_t frompart, uint8_t fromafter) {
  return uint64_t{fromfield} | uint64_t{fromname} << 8 | uint64_t{frompart} << 16 |
         uint64_t{fromafter} << 24 | uint64_t{sbroken} << 32;
}

constexpr std::array<uint64_t, tokenkinds> transitions = {
    transition(sbroken, sbroken, sbroken, sbroken),     // tother
    transition(sname, sbroken, safterpart, sbroken),    // tname: a field's name, or a macro as a part
    transition(sbroken, sbroken, safterpart, sbroken),  // tdigit
    transition(sbroken, spart, sbroken, sbroken),       // tequals
    transition(sbroken, sbroken, sbroken, sfield),      // tcomma
    transition(sbroken, sbroken, safterpart, sbroken),  // tvalue
    transition(sbroken, sbroken, sbroken, spart),       // thash
};

// The transition word of each byte as a token's first byte, made before the
// run from the scanner's tables, which are constants.
std::array<uint64_t, 256> maketokens() {
  std::array<uint64_t, 256> t{};
  for (int c = 0; c < 256; c++) {
    const uint8_t b = static_cast<uint8_t>(c);
    uint8_t kind = tother;
    if (!unusualbyte(b) && lexclass[b] != lexwhite && idclass[b] == idlegal)
      kind = lexclass[b] == lexdigit ? tdigit : tname;
    if (b == '=') kind = tequals;
    if (b == ',') kind = tcomma;
    if (b == '{' || b == '"') kind = tvalue;
    if (b == '#') kind = thash;
    t[b] = transitions[kind];
  }
  return t;
}
const std::array<uint64_t, 256> tokens = maketokens();

#ifdef __SSE2__

// Bit 7 of each byte of X.
__attribute__((target("avx2,bmi,bmi2,popcnt,pclmul"), always_inline)) inline uint64_t movemask(__m256i x) {
  return static_cast<uint32_t>(_mm256_movemask_epi8(x));
}

// Bit K of each byte of X, as movemask gives bit 7: the shift within the
// 16-bit lanes moves no bit from one byte into the other's bit 7.
template <int k>
__attribute__((target("avx2,bmi,bmi2,popcnt,pclmul"), always_inline)) inline uint64_t bitmask(__m256i x) {
  return movemask(_mm256_slli_epi16(x, 7 - k));
}

// The byte classes as bits of one byte, looked up by the low and by the high
// half of each byte and the two results anded (each class a set of low
// halves times a set of high halves): "{" 0, "}" 1, '"' 2, "\n" 3, tab,
// carriage return and "\n" 4, digits 5, and with 6 and 7 the rest of the
// bytes that end a name: space, "#", "%", "'", "(", ")", "," (6) and "=" (7).
constexpr uint8_t cbrace = 0x01, cshut = 0x02, cquote = 0x04, cline = 0x08, cwhite = 0x10, cdigit = 0x20,
                  cstop = 0x40, cequals = 0x80;
// By the low half, 0 to 15: each class of a byte whose low half it is.
constexpr uint8_t bylow[16] = {cdigit | cstop,
                               cdigit,
                               cquote | cdigit | cstop,
                               cdigit | cstop,
                               cdigit,
                               cdigit | cstop,
                               cdigit,
                               cdigit | cstop,
                               cdigit | cstop,
                               cwhite | cdigit | cstop,
                               cline | cwhite,
                               cbrace,
                               cstop,
                               cshut | cwhite | cequals,
                               0,
                               0};
// By the high half: the classes among the bytes 0 to 15, 32 to 47, 48 to
// 63 and 112 to 127; none above.
constexpr uint8_t byhigh[16] = {
    cline | cwhite, 0, cquote | cstop, cdigit | cequals, 0, 0, 0, cbrace | cshut, 0, 0, 0, 0, 0, 0, 0, 0};

// The masks of the 32 bytes at P, shifted to SHIFT. Put in place in the
// glance's loop, whose constants the compiler then makes once.
__attribute__((target("avx2,bmi,bmi2,popcnt,pclmul"), always_inline)) inline void classify32(const uint8_t* p,
                                                                                             blockmasks& m,
                                                                                             int shift) {
  const __m256i low = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bylow)));
  const __m256i high = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(byhigh)));
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i classes =
      _mm256_and_si256(_mm256_shuffle_epi8(low, _mm256_and_si256(v, nibble)),
                       _mm256_shuffle_epi8(high, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble)));
  // One more than each byte, compared signed: the control bytes become 1 to
  // 32, DEL and the bytes above 127 negative (255 wraps to 0).
  const __m256i odd = _mm256_cmpgt_epi8(_mm256_set1_epi8(' ' + 1), _mm256_add_epi8(v, _mm256_set1_epi8(1)));
  const __m256i stops =
      _mm256_and_si256(classes, _mm256_set1_epi8(static_cast<char>(cbrace | cshut | cstop | cequals)));
  const __m256i word = _mm256_andnot_si256(odd, _mm256_cmpeq_epi8(stops, _mm256_setzero_si256()));
  const __m256i whites = _mm256_slli_epi16(classes, 7 - 4);  // bit 7: tab, carriage return, line end
  m.open |= bitmask<0>(classes) << shift;
  m.shut |= bitmask<1>(classes) << shift;
  m.quote |= bitmask<2>(classes) << shift;
  m.lineend |= bitmask<3>(classes) << shift;
  m.white |= movemask(_mm256_or_si256(whites, _mm256_cmpeq_epi8(v, _mm256_set1_epi8(' ')))) << shift;
  m.digit |= bitmask<5>(classes) << shift;
  m.word |= movemask(word) << shift;
  m.unusual |= movemask(_mm256_andnot_si256(whites, odd)) << shift;
  m.high |= movemask(v) << shift;
  m.equals |= movemask(classes) << shift;
  m.comma |= movemask(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(','))) << shift;
}

__attribute__((target("avx2,bmi,bmi2,popcnt,pclmul"), always_inline)) inline void classify64(const uint8_t* p,
                                                                                             blockmasks& m) {
  m = blockmasks{};
  classify32(p, m, 0);
  classify32(p + 32, m, 32);
}

// What the glance carries from one stretch to the next: the brace depth,
// whether the stretch starts inside a value (a braced one, a quoted one),
// and whether the byte before it is a name's byte and a digit.
struct carried {
  int32_t depth = 1;
  uint64_t braced = 0, quoted = 0, word = 0, digit = 0;
  uint64_t lead = 0;  // the last byte is the first of a pair
};

// The pairs of bytes in one stretch that the line reader makes one
// character of: in a run of bytes above 127 the first and every other one
// start a pair (the bytes above 127 of the runs that start at an even
// position are those the carry of adding the run's first bit clears), and
// each takes the next byte with it, whatever it is. Those second bytes are
// taken out of the braces, quotes and line ends, and their unusual bytes are
// let be; BAD gets the pairs the walk refuses: a second byte that is a line
// end or the block's end mark at END, and in Shift_JIS a one-byte kana where
// a pair would start.
__attribute__((target("avx2,bmi,bmi2,popcnt,pclmul"))) inline void takepairs(const uint8_t* q, const uint8_t* end,
                                                                             pairing pairs, blockmasks& m,
                                                                             carried& c, uint64_t& bad) {
  constexpr uint64_t even = 0x5555555555555555;
  const uint64_t carriedtrail = c.lead;
  const uint64_t high = m.high & ~carriedtrail;
  const uint64_t runstarts = high & ~(high << 1);
  const uint64_t evenruns = high & ~(high + (runstarts & even));
  const uint64_t leads = (evenruns & even) | (high & ~evenruns & ~even);
  const uint64_t trails = (leads << 1) | carriedtrail;
  c.lead = leads >> 63;
  m.open &= ~trails;
  m.shut &= ~trails;
  m.quote &= ~trails;
  m.unusual &= ~(m.high | trails);
  bad = trails & m.lineend;
  m.lineend &= ~trails;
  if (end - q < 64) bad |= trails & (uint64_t{1} << (end - q));
  if (pairs == pairing::sjis)
    for (uint64_t t = leads; t; t &= t - 1)
      if (!startspair(pairs, q[__builtin_ctzll(t)])) bad |= t & (0 - t);
}

// Bit i of the result: the exclusive or of bits 0 to i of X, as the carry-less
// product of X and all ones.
__attribute__((target("avx2,bmi,bmi2,popcnt,pclmul"), always_inline)) inline uint64_t prefixxor(uint64_t x) {
  const __m128i product =
      _mm_clmulepi64_si128(_mm_cvtsi64_si128(static_cast<int64_t>(x)), _mm_set1_epi8(-1), 0);
  return static_cast<uint64_t>(_mm_cvtsi128_si64(product));
}

// The braces of one stretch: the depth through them, and the bits of those
// that open or close a value at depth one (BOUNDS). Returns the position of
// the "}" that closes the entry, or 64. One by one, for a stretch with many.
__attribute__((target("avx2,bmi,bmi2,popcnt,pclmul"))) int bracesonebyone(const blockmasks& m,
                                                                               carried& c, uint64_t& bounds) {
  bounds = 0;
  for (uint64_t left = m.open | m.shut; left; left &= left - 1) {
    const int i = __builtin_ctzll(left);
    const int32_t was = c.depth;
    c.depth += static_cast<int32_t>((m.open >> i) & 1) * 2 - 1;
    // Between depths one and two, the two depths add up to three.
    bounds |= static_cast<uint64_t>(was + c.depth == 3) << i;
    if (c.depth == 0) return i;
  }
  return 64;
}

// What eight braces in a row do from a depth before them: bit j of the low
// byte for the j-th brace that opens or closes a value at depth one, then the
// number of the brace that brings the depth to zero (8 when none does). One
// row for each depth from 1 to 9 and one (10) for all deeper ones, from
// which eight braces reach neither depth one nor zero; a "{" is a bit 1, a
// "}" a bit 0, the first brace the lowest bit.
constexpr int shallowdepths = 10;
using bracerow = std::array<uint16_t, 256>;
std::array<bracerow, shallowdepths + 1> makebracesteps() {
  std::array<bracerow, shallowdepths + 1> steps{};
  for (int depth = 1; depth < shallowdepths; depth++)
    for (int seq = 0; seq < 256; seq++) {
      int d = depth, bounds = 0, zero = 8;
      for (int j = 0; j < 8 && zero == 8; j++) {
        const int was = d;
        d += (seq >> j) & 1 ? 1 : -1;
        if (was + d == 3) bounds |= 1 << j;
        if (d == 0) zero = j;
      }
      steps[depth][seq] = static_cast<uint16_t>(bounds | zero << 8);
    }
  for (uint16_t& s : steps[shallowdepths]) s = 8 << 8;
  return steps;
}
const std::array<bracerow, shallowdepths + 1> bracesteps = makebracesteps();

// The braces of one stretch, as bracesonebyone: up to eight of them (all but
// one stretch in a hundred) in one lookup, by their order gathered from the
// brace bits (one a "{") and the table's bits put back at their positions,
// so that no loop over the braces runs: its exit, which falls after a
// different number of braces from one stretch to the next, was guessed
// wrong about twice a stretch.
__attribute__((target("avx2,bmi,bmi2,popcnt,pclmul"))) inline int followbraces(const blockmasks& m,
                                                                               carried& c, uint64_t& bounds,
                                                                               bool gather) {
  const uint64_t braces = m.open | m.shut;
  const int count = __builtin_popcountll(braces);
  if (count > 8 || !gather) return bracesonebyone(m, c, bounds);
  const uint64_t opens = _pext_u64(m.open, braces);
  const uint16_t step = bracesteps[std::min(c.depth, shallowdepths)][opens];
  bounds = _pdep_u64(step & 0xFF, braces);
  const int zero = step >> 8;
  if (zero < count) return __builtin_ctzll(_pdep_u64(uint64_t{1} << zero, braces));
  c.depth += 2 * __builtin_popcountll(opens) - count;
  return 64;
}

// The state after the tokens of one stretch that start at the bits of
// STARTS, from STATE, one token at a time through the transition words.
inline uint64_t tokenbytoken(const uint8_t* q, uint64_t starts, uint64_t state) {
  for (uint64_t t = starts; t; t &= t - 1) state = tokens[q[__builtin_ctzll(t)]] >> (state & 63);
  return state & 0xFF;
}

// The state after the tokens of one stretch that start at the bits of
// STARTS, from STATE. Read off masks when they are the usual row "name =
// part , name = part , ..." (from any place in it): the tokens' kinds are
// gathered in their order (bit j for the j-th token) and held against the
// row's period of four, so that neither a loop whose exit falls after a
// different number of tokens each stretch nor a chain of table lookups runs.
// Anything else ("#", a byte no token starts with, a token out of place) is
// read token by token through the transition words.
__attribute__((target("avx2,bmi,bmi2,popcnt,pclmul"))) inline uint64_t readtokens(const uint8_t* q,
                                                                                  const blockmasks& m,
                                                                                  uint64_t starts,
                                                                                  uint64_t state,
                                                                                  bool gather) {
  if (!gather) return tokenbytoken(q, starts, state);
  const int count = __builtin_popcountll(starts);
  const uint64_t all = _bzhi_u64(~uint64_t{0}, static_cast<unsigned>(count));
  const uint64_t names = _pext_u64(m.word & ~m.digit, starts), equals = _pext_u64(m.equals, starts);
  const uint64_t parts = _pext_u64(m.word | m.open | m.quote, starts), commas = _pext_u64(m.comma, starts);
  // The tokens at which the row wants each kind, from the place it is at (a
  // state is eight times its place in the row).
  constexpr uint64_t every4th = 0x1111111111111111;
  const unsigned at = static_cast<unsigned>(state >> 3);
  const uint64_t wantname = (every4th << ((0 - at) & 3)) & all, wantequals = (every4th << ((1 - at) & 3)) & all;
  const uint64_t wantpart = (every4th << ((2 - at) & 3)) & all, wantcomma = (every4th << ((3 - at) & 3)) & all;
  if ((names & wantname) == wantname && equals == wantequals && (parts & wantpart) == wantpart &&
      commas == wantcomma)
    return ((at + static_cast<unsigned>(count)) & 3) << 3;
  return tokenbytoken(q, starts, state);
}

// The bits of the bytes of one stretch inside values: after a delimiter
// bit of BOUNDS up to and with the next; CARRY says whether the stretch
// starts inside one, and is left saying whether the next does.
__attribute__((target("avx2,bmi,bmi2,popcnt,pclmul"), always_inline)) inline uint64_t insideruns(
    uint64_t bounds, uint64_t& carry) {
  const uint64_t run = prefixxor(bounds) ^ (0 - carry);
  const uint64_t inside = (run << 1) | carry;
  carry = run >> 63;
  return inside;
}

// Whether gathering bits by pext and pdep is quick: the processors of AMD's
// family 17h (Zen to Zen 2) run them in microcode, tens to hundreds of
// cycles each, where the loops over the bits cost a few.
bool quickgather() {
  static const bool quick = [] {
    __builtin_cpu_init();
    return !__builtin_cpu_is("amdfam17h");
  }();
  return quick;
}

}  // namespace

bool canglance() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
           __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
           __builtin_cpu_supports("pclmul");
  }();
  return has;
}

__attribute__((target("avx2,bmi,bmi2,popcnt,pclmul"))) void classifyblock(const uint8_t* p, blockmasks& m) {
  classify64(p, m);
}

__attribute__((target("avx2,bmi,bmi2,popcnt,pclmul"))) bool glanceentry(const uint8_t* start,
                                                                        const uint8_t* end, int32_t maxline,
                                                                        pairing pairs, glancedentry& e) {
  const bool gather = quickgather();
  carried c;
  uint64_t state = sfield;
  int32_t lines = 0;
  const uint8_t* linestart = start;
  // A stretch may reach past the end mark into the block's slack: an entry
  // that does not close before the mark is left to the walk, and so is one
  // as long as a line may be.
  const ptrdiff_t room = std::min<ptrdiff_t>(end - start, maxline - 1);
  for (const uint8_t* q = start;; q += 64) {
    if (q - start > room) return false;
    blockmasks m;
    classify64(q, m);
    uint64_t pairbad = 0;
    if ((m.high | c.lead) && pairs != pairing::none) takepairs(q, end, pairs, m, c, pairbad);
    uint64_t bounds;
    const int shut = followbraces(m, c, bounds, gather);
    const uint64_t before = shut == 64 ? ~uint64_t{0} : (uint64_t{1} << shut) - 1;
    if ((m.unusual | pairbad) & before) return false;
    const uint64_t braced = insideruns(bounds, c.braced);
    const uint64_t quoted = insideruns(m.quote & ~braced & before, c.quoted);
    // A token starts at each byte left that is no white space and does not
    // go on a name from the byte before (letters after digits start one,
    // which is always refused: a number is digits only, a name starts with
    // no digit).
    const uint64_t afterword = (m.word << 1) | c.word, afterdigit = (m.digit << 1) | c.digit;
    const uint64_t goeson = m.word & afterword & ~(~m.digit & afterdigit);
    c.word = m.word >> 63;
    c.digit = m.digit >> 63;
    state = readtokens(q, m, ~(m.white | goeson | braced | quoted) & before, state, gather);
    if (state == sbroken) return false;
    const uint64_t ends = m.lineend & before;
    lines += __builtin_popcountll(ends);
    if (ends) linestart = q + 64 - __builtin_clzll(ends);
    if (shut < 64) {
      // Closed inside a quoted value, the "}" is unbalanced there.
      if (c.quoted || (state != sfield && state != safterpart) || q + shut - start >= maxline) return false;
      e = glancedentry{q + shut, linestart, lines};
      return true;
    }
  }
}

#else

}  // namespace

bool canglance() { return false; }
void classifyblock(const uint8_t*, blockmasks& m) { m = blockmasks{}; }
bool glanceentry(const uint8_t*, const uint8_t*, int32_t, pairing, glancedentry&) { return false; }

#endif

}  // namespace kessari
