// Character codes of the game's texts: the UTF-8 of its own strings and the
// Shift-JIS of the event scripts, turned into text through the code table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

struct gameSystem;

// The character starting at byte `pos` of `s`, moving `pos` past it; a byte
// that starts no well-formed character gives U+FFFD and moves on by one.
char32_t utf8_next(std::string_view s, size_t& pos);
// Appends `ch` in UTF-8; a surrogate, or anything past U+10FFFF, as U+FFFD.
void utf8_append(std::string& out, char32_t ch);
// Bytes taken by the first `n` characters of `s` (all of it when it has fewer).
size_t utf8_prefix(std::string_view s, int32_t n);
// Characters in `s`.
int32_t utf8_length(std::string_view s);

// Script text from byte `start` of `buff`, for at most `length` bytes and no
// further than its end, through the table `uni`: a byte below 0x80 or in
// 0xA0-0xDF stands alone; any other byte is a lead that takes the next byte
// as its trail (lead x 256 + trail), read even past `length` so that a
// character is never split, and dropped when the data ends first.  Codes the
// table does not hold add nothing.
std::string sjis_to_unicode(gameSystem& gs, std::span<const int8_t> buff, int32_t start, int32_t length);
// The same, appended to `out`.
void sjis_to_unicode(gameSystem& gs, std::span<const int8_t> buff, int32_t start, int32_t length,
                     std::string& out);

}  // namespace game
