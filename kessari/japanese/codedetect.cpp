// The evidence for each code. Text in a Western single-byte code holds
// isolated high bytes between ASCII letters (G\xf6del, Buld\xfa}); Japanese
// text holds runs of two-byte characters. Shift_JIS reads most Western
// bytes as pairs that swallow the ASCII byte after them, so a Western file
// must win wherever such isolated pairs outweigh real runs.
#include "kessari/japanese/codedetect.h"

#include "kessari/japanese/codenames.h"
#include "kessari/japanese/kanji.h"
#include "kessari/japanese/utf8.h"

namespace kessari {

namespace {

constexpr uint8_t esc = 0x1B;

// The JIS code whose escapes are those of the file: ESC $ @ or ESC $ B
// into two-byte text, ESC ( J, H or B out of it.
int jis_code(const uint8_t* p, size_t n) {
  char open = 'B', close = 'B';
  bool seen_open = false, seen_close = false;
  for (size_t i = 0; i + 2 < n && !(seen_open && seen_close); i++) {
    if (p[i] != esc) continue;
    if (p[i + 1] == '$' && !seen_open && (p[i + 2] == '@' || p[i + 2] == 'B')) {
      open = static_cast<char>(p[i + 2]);
      seen_open = true;
    } else if (p[i + 1] == '(' && !seen_close && (p[i + 2] == 'J' || p[i + 2] == 'H' || p[i + 2] == 'B')) {
      close = static_cast<char>(p[i + 2]);
      seen_close = true;
    }
  }
  int base = open == '@' ? 0 : 3;
  return base + (close == 'J' ? 1 : close == 'H' ? 2 : 3);
}

// UTF-8 when the bytes are valid UTF-8, or when valid characters of more
// than one byte far outnumber the bytes that are not (a stray Latin-1 byte
// in a UTF-8 file): other codes make only the odd valid sequence by chance.
bool utf8_text(const uint8_t* p, size_t n) {
  int valid = 0, invalid = 0;
  for (size_t i = 0; i < n;) {
    uint32_t cp;
    int len = utf8_decode(p + i, n - i, &cp);
    if (len == utf8_short) break;  // cut by the window, not by the file
    if (len == utf8_invalid) {
      invalid++;
      i++;
      continue;
    }
    if (len > 1) valid++;
    i += static_cast<size_t>(len);
  }
  return invalid == 0 || valid > 3 * invalid;
}

struct sjis_evidence {
  int bad = 0;        // bytes no Shift_JIS text holds
  int kana = 0;       // pairs led by 0x82 or 0x83, the kana rows
  int japanese = 0;   // the other pairs
  int western = 0;    // isolated pairs led by a Latin-1 letter that swallow an ASCII byte; one-byte kana
};

sjis_evidence read_as_sjis(const uint8_t* p, size_t n) {
  sjis_evidence e;
  bool after_ascii = true;
  for (size_t i = 0; i < n;) {
    uint8_t b = p[i];
    if (b < 0x80) {
      after_ascii = true;
      i++;
      continue;
    }
    if (iskanji1(b) && i + 1 < n && iskanji2(p[i + 1])) {
      uint8_t t = p[i + 1];
      bool before_ascii = i + 2 >= n || p[i + 2] < 0x80;
      // From 0xE0 on a lead is a Latin-1 letter (à ... ü); below, the
      // Windows-1252 punctuation, or the kana and common kanji of Shift_JIS.
      // Such a letter with ASCII on one side is a Western word ("R\xe9f\xe9rence",
      // "Soci\xe9t\xe9}"); a kanji of Japanese text stands among other pairs.
      if ((after_ascii || before_ascii) && t < 0x80 && b >= 0xE0)
        e.western++;
      else
        e.japanese++;
      if (b == 0x82 || b == 0x83) e.kana++;
      i += 2;
    } else if (iskanji1(b) && i + 1 == n) {
      i++;  // cut by the window
    } else if (b >= 0xA1 && b <= 0xDF) {
      e.western++;
      i++;
    } else {
      e.bad++;
      i++;
    }
    after_ascii = false;
  }
  return e;
}

struct euc_evidence {
  int bad = 0;   // bytes no EUC-JP text holds
  int kana = 0;  // pairs in the kana rows, led by 0xA4 or 0xA5
};

bool euc_byte(uint8_t b) { return b >= 0xA1 && b <= 0xFE; }

euc_evidence read_as_euc(const uint8_t* p, size_t n) {
  euc_evidence e;
  for (size_t i = 0; i < n;) {
    uint8_t b = p[i];
    size_t len = b < 0x80 ? 1 : b == 0x8F ? 3 : 2;  // 0x8F leads a three-byte JIS X 0212 character
    if (len > 1 && i + len > n) break;             // cut by the window
    bool fits = len == 1 || (len == 2 && (euc_byte(b) || b == 0x8E) && euc_byte(p[i + 1])) ||
                (len == 3 && euc_byte(p[i + 1]) && euc_byte(p[i + 2]));
    if (!fits) {
      e.bad++;
      i++;
      continue;
    }
    if (b == 0xA4 || b == 0xA5) e.kana++;
    i += len;
  }
  return e;
}

}  // namespace

int detect_code(const uint8_t* p, size_t n) {
  if (p[0] == esc) return jis_code(p, n);
  if (utf8_text(p, n)) return code_utf8;
  sjis_evidence s = read_as_sjis(p, n);
  euc_evidence e = read_as_euc(p, n);
  if (s.bad == 0 && e.bad == 0) {
    // Both fit: EUC text seen as Shift_JIS is full of one-byte kana.
    return e.kana > s.kana || s.western > 0 ? code_euc : code_sjis;
  }
  if (e.bad == 0) return code_euc;
  if (s.bad == 0 && s.japanese > s.western) return code_sjis;
  return code_western;
}

}  // namespace kessari
