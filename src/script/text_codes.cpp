/*
 * Decodes and builds UTF-8 one character at a time and turns Shift-JIS script bytes into it
 * through the table gs.uni. utf8_next is the one decoder: utf8_prefix and utf8_length step with
 * it, so they agree on what counts as a character, malformed bytes included. sjis_to_unicode looks
 * up each code and hands the result to utf8_append.
 */
#include "script/text_codes.h"

#include <algorithm>

#include "base/game_system.h"

namespace game {

char32_t utf8_next(std::string_view s, size_t& pos) {
  // The caller must keep `pos` below the size; this read is not checked.
  const auto b0 = static_cast<uint8_t>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int more = 0;
  char32_t cp = 0;
  if ((b0 & 0xe0) == 0xc0) {
    more = 1;
    cp = b0 & 0x1fu;
  } else if ((b0 & 0xf0) == 0xe0) {
    more = 2;
    cp = b0 & 0x0fu;
  } else if ((b0 & 0xf8) == 0xf0) {
    more = 3;
    cp = b0 & 0x07u;
  } else {
    ++pos;
    return 0xfffd;
  }
  for (int k = 1; k <= more; ++k) {
    if (pos + static_cast<size_t>(k) >= s.size()) {
      ++pos;
      return 0xfffd;
    }
    const auto b = static_cast<uint8_t>(s[pos + static_cast<size_t>(k)]);
    if ((b & 0xc0) != 0x80) {
      // Moves on by one byte only, so the byte that broke the sequence is read again as a start:
      // E3 41 gives U+FFFD, then "A".
      ++pos;
      return 0xfffd;
    }
    // Each trail byte adds six bits: E3 81 82 runs 0x3, 0xC1, 0x3042.
    cp = cp << 6 | (b & 0x3fu);
  }
  pos += static_cast<size_t>(more) + 1;
  return cp;
}

void utf8_append(std::string& out, char32_t ch) {
  if ((ch >= 0xd800 && ch <= 0xdfff) || ch > 0x10ffff) ch = 0xfffd;
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xc0 | ch >> 6));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3f)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xe0 | ch >> 12));
    out.push_back(static_cast<char>(0x80 | (ch >> 6 & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3f)));
  } else {
    out.push_back(static_cast<char>(0xf0 | ch >> 18));
    out.push_back(static_cast<char>(0x80 | (ch >> 12 & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (ch >> 6 & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3f)));
  }
}

size_t utf8_prefix(std::string_view s, int32_t n) {
  size_t pos = 0;
  for (int32_t i = 0; i < n && pos < s.size(); ++i) utf8_next(s, pos);
  return pos;
}

int32_t utf8_length(std::string_view s) {
  int32_t n = 0;
  for (size_t pos = 0; pos < s.size(); ++n) utf8_next(s, pos);
  return n;
}

void sjis_to_unicode(gameSystem& gs, std::span<const int8_t> buff, int32_t start, int32_t length,
                     std::string& out) {
  if (start < 0 || length <= 0) return;
  const size_t size = buff.size();
  // Added as size_t, where the sum of two large int32_t values does not overflow.
  const size_t end = std::min(size, static_cast<size_t>(start) + static_cast<size_t>(length));
  size_t i = static_cast<size_t>(start);
  while (i < end) {
    const auto b = static_cast<uint8_t>(buff[i]);
    int32_t code = b;
    if (b < 0x80 || (b >= 0xa0 && b <= 0xdf)) {
      ++i;
    } else {
      if (i + 1 >= size) break;
      // The lead goes in the high byte, as the table's keys expect: 82 A0 becomes 0x82A0.
      code = b << 8 | static_cast<uint8_t>(buff[i + 1]);
      i += 2;
    }
    if (auto it = gs.uni.find(code); it != gs.uni.end()) utf8_append(out, it->second);
  }
}

std::string sjis_to_unicode(gameSystem& gs, std::span<const int8_t> buff, int32_t start, int32_t length) {
  std::string out;
  sjis_to_unicode(gs, buff, start, length, out);
  return out;
}

}  // namespace game
