/*
 * Reads the code table into a map from UTF-16 unit to Shift-JIS code, then walks UTF-8 text one
 * character at a time and writes the mapped bytes. load() has to succeed before encode() is of
 * use, since the map is the only state the two share. What may enter the map is decided while
 * loading, so encode() can write a code without checking it again.
 */
#include "sjis_encoder.h"

#include <cstdio>

namespace worldbuild {

namespace {

// At most six digits are taken, so the value cannot overflow 32 bits; the caller still has to
// check its own range. An empty string is refused, not read as 0.
bool hex(std::string_view s, uint32_t& v) {
  if (s.empty() || s.size() > 6) return false;
  v = 0;
  for (const char c : s) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (d < 0) return false;
    v = v * 16 + static_cast<uint32_t>(d);
  }
  return true;
}

// A byte the game's decoder takes as the lead of a two-byte code.
bool is_lead(uint32_t b) {
  return (b >= 0x80 && b <= 0x9f) || b >= 0xe0;
}

// The character at `pos` of well-formed UTF-8, moving `pos` past it; false
// for anything else (stray or missing continuation bytes, overlong forms,
// surrogates, values past U+10FFFF).
bool next_char(std::string_view s, size_t& pos, char32_t& ch) {
  const auto b0 = static_cast<uint8_t>(s[pos]);
  int n = 0;
  char32_t min = 0;
  if (b0 < 0x80) {
    ch = b0;
    ++pos;
    return true;
  } else if ((b0 & 0xe0) == 0xc0) {
    n = 1, ch = b0 & 0x1f, min = 0x80;
  } else if ((b0 & 0xf0) == 0xe0) {
    n = 2, ch = b0 & 0x0f, min = 0x800;
  } else if ((b0 & 0xf8) == 0xf0) {
    n = 3, ch = b0 & 0x07, min = 0x10000;
  } else {
    return false;
  }
  // The lead byte and its n continuation bytes must all be present. With three bytes needed and
  // two left, 2 <= 2 refuses before the loop could read past the end.
  if (s.size() - pos <= static_cast<size_t>(n)) return false;
  for (int i = 1; i <= n; ++i) {
    const auto b = static_cast<uint8_t>(s[pos + static_cast<size_t>(i)]);
    if ((b & 0xc0) != 0x80) return false;
    ch = ch << 6 | (b & 0x3f);
  }
  // `min` catches overlong forms: C0 80 decodes to 0, which is below 0x80. `pos` moves only after
  // this test, so a refused character leaves it where it was.
  if (ch < min || ch > 0x10ffff || (ch >= 0xd800 && ch <= 0xdfff)) return false;
  pos += static_cast<size_t>(n) + 1;
  return true;
}

}  // namespace

bool SjisEncoder::load(std::string_view text, std::string& why) {
  // Loading replaces any earlier table. After a failure the map holds the lines read before the
  // bad one.
  codes_.clear();
  int line_no = 0;
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const size_t tab = line.find('\t');
    uint32_t code = 0, unit = 0;
    if (tab == std::string_view::npos || !hex(line.substr(0, tab), code) ||
        !hex(line.substr(tab + 1), unit) || code > 0xffff || unit > 0xffff) {
      why = "sjis table line " + std::to_string(line_no) + " is not CODE<TAB>UNIT in hex";
      return false;
    }
    // Only codes that read back as themselves: one byte that stands alone,
    // or a lead byte with its trail.
    const bool single = code <= 0xff;
    // 0x8140 passes because 0x81 is a lead; 0x0141 is dropped because 0x01 is not. Such lines are
    // skipped without an error.
    if (code == 0 || (single && is_lead(code)) || (!single && !is_lead(code >> 8))) continue;
    const auto u = static_cast<char16_t>(unit);
    const auto it = codes_.find(u);
    // Several codes may share one unit; comparing them makes the result independent of the order
    // of the lines.
    if (it == codes_.end() || code < it->second) codes_[u] = static_cast<uint16_t>(code);
  }
  return true;
}

int32_t SjisEncoder::code_of(char16_t unit) const {
  const auto it = codes_.find(unit);
  return it == codes_.end() ? -1 : it->second;
}

bool SjisEncoder::encode(std::string_view utf8, std::vector<uint8_t>& out, std::string& why) const {
  for (size_t pos = 0; pos < utf8.size();) {
    const size_t start = pos;
    char32_t ch = 0;
    if (!next_char(utf8, pos, ch)) {
      why = "the text is not UTF-8";
      return false;
    }
    // Keys are single UTF-16 units, so a character above 0xFFFF has to be turned away before the
    // cast, which would cut U+1F600 down to the unrelated unit 0xF600.
    const int32_t code = ch > 0xffff ? -1 : code_of(static_cast<char16_t>(ch));
    if (code < 0) {
      char u[16];
      std::snprintf(u, sizeof u, "U+%04X", static_cast<unsigned>(ch));
      why = std::string("the sjis table has no code for ") + u + " \"" +
            std::string(utf8.substr(start, pos - start)) + "\"";
      return false;
    }
    // 0x82A0 goes out as 82 A0, while a code up to 0xFF is one byte. On a later failure the bytes
    // appended so far stay in `out`.
    if (code > 0xff) out.push_back(static_cast<uint8_t>(code >> 8));
    out.push_back(static_cast<uint8_t>(code));
  }
  return true;
}

}  // namespace worldbuild
