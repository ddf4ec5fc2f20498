/*
 * Splits one NAME=value,... item into shared fields of app. msg_cmd_get first scans for the name,
 * then walks the values from behind the '=', converting each through value_of. str_num_idx can be
 * passed back as `idx` to read the next item, and str_end_cod tells how this one ended.
 */
#include "script/text_commands.h"

#include <cstddef>

#include "base/game_lib.h"

namespace game {

namespace {

int32_t hex_value(std::string_view s) {
  uint32_t v = 0;
  for (const char c : s) {
    uint32_t d = 0;
    if (c >= '0' && c <= '9')
      d = static_cast<uint32_t>(c - '0');
    else if (c >= 'A' && c <= 'F')
      d = static_cast<uint32_t>(c - 'A' + 10);
    else if (c >= 'a' && c <= 'f')
      d = static_cast<uint32_t>(c - 'a' + 10);
    v = v * 16 + d;
  }
  return static_cast<int32_t>(v);
}

// A signed decimal number; 0 for anything that is not one.  Wraps as the
// 32-bit number it is on a silly count of digits.
int32_t decimal_value(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return 0;
  uint32_t v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + static_cast<uint32_t>(c - '0');
  }
  // Negated while unsigned, so that -2147483648 comes out right without signed overflow.
  return static_cast<int32_t>(negative ? 0u - v : v);
}

int32_t value_of(std::string_view s) {
  if (s.substr(0, 2) == "0x") return hex_value(s.substr(2));
  return decimal_value(s);
}

}  // namespace

void msg_cmd_get(GameLib& app, std::string_view text, int32_t idx, std::string_view end) {
  const size_t size = text.size();
  size_t i = idx < 0 ? 0 : static_cast<size_t>(idx);
  if (i > size) i = size;
  app.msg_num_cnt = 0;
  app.str_end_cod = 0;

  // The name, when the item has one.
  size_t value_start = i;
  for (size_t j = i; j < size; ++j) {
    const char c = text[j];
    if (c == '=') {
      app.msg_cmd_str.assign(text.substr(i, j - i));
      value_start = j + 1;
      break;
    }
    // An end character before any '=' means there is no name: in "5,6)" the values start at the
    // item's first byte.
    if (end.find(c) != std::string_view::npos) break;
  }

  size_t from = value_start;
  for (size_t j = value_start; j < size; ++j) {
    const char c = text[j];
    // In "A=1,B=2)" the 1 is stored, then the second '=' stops the read; "B" is not stored as a
    // value.
    if (c == '=') {
      app.str_end_cod = '=';
      app.str_num_idx = static_cast<int32_t>(j + 1);
      return;
    }
    // A comma separates values only if `end` contains it.
    if (end.find(c) == std::string_view::npos) continue;
    const std::string_view item = text.substr(from, j - from);
    // An empty value just before the item's end is no value ("NAME=)").
    const bool counted = !(item.empty() && c != ',');
    // Values past the array's size are walked over but dropped. An empty value before a comma does
    // count, as 0: "A=1,,3)" gives 1, 0, 3.
    if (counted && static_cast<size_t>(app.msg_num_cnt) < app.msg_num.size()) {
      app.msg_num[static_cast<size_t>(app.msg_num_cnt)] = value_of(item);
      ++app.msg_num_cnt;
    }
    if (c == ',') {
      from = j + 1;
      continue;
    }
    app.str_end_cod = c;
    app.str_num_idx = static_cast<int32_t>(j + 1);
    return;
  }
  app.str_num_idx = static_cast<int32_t>(size);
}

}  // namespace game
