/*
 * Reads and writes numbers and bits packed into spans of shorts or bytes. Wide values lie lowest
 * word first, and the arithmetic on them is unsigned, so it wraps instead of overflowing. The span
 * functions go through four small accessors that read 0 outside the span and drop writes there,
 * while the block moves first check both ranges whole. The hensu functions apply the same rule
 * directly to the script variables of GameLib.
 */
#include "state/save_values.h"

#include <cstring>

#include "base/game_lib.h"

namespace game {

namespace {

// Three shorts hold 48 bits; sums are cut to that width.
constexpr uint64_t kMask48 = (uint64_t{1} << 48) - 1;

// Index arithmetic is done in 64 bits so that n + offset never overflows.
template <class T>
bool inside(std::span<T> s, int64_t i) {
  return i >= 0 && i < static_cast<int64_t>(s.size());
}

template <class T>
bool range_inside(std::span<T> s, int64_t first, int64_t count) {
  return first >= 0 && count >= 0 && first + count <= static_cast<int64_t>(s.size());
}

// The cast to unsigned stops sign extension: a stored -1 reads as 0xFFFF, so it cannot fill the
// higher words when the parts are joined.
uint16_t word(std::span<const int16_t> s, int64_t i) {
  return inside(s, i) ? static_cast<uint16_t>(s[static_cast<size_t>(i)]) : 0;
}

void put_word(std::span<int16_t> s, int64_t i, uint32_t v) {
  if (inside(s, i)) s[static_cast<size_t>(i)] = static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF));
}

uint8_t byte(std::span<const int8_t> s, int64_t i) {
  return inside(s, i) ? static_cast<uint8_t>(s[static_cast<size_t>(i)]) : 0;
}

void put_byte(std::span<int8_t> s, int64_t i, uint32_t v) {
  if (inside(s, i)) s[static_cast<size_t>(i)] = static_cast<int8_t>(static_cast<uint8_t>(v & 0xFF));
}

// Example: words 0x86A0 and 1 join to 0x186A0, which is 100,000.
uint32_t sint_raw(std::span<const int16_t> sdat, int n) {
  return uint32_t{word(sdat, n)} | (uint32_t{word(sdat, int64_t{n} + 1)} << 16);
}

// Bits 48-63 stay 0, so the result is never negative: a stored -1 reads back as
// 281,474,976,710,655.
uint64_t slong_raw(std::span<const int16_t> sdat, int n) {
  return uint64_t{word(sdat, n)} | (uint64_t{word(sdat, int64_t{n} + 1)} << 16) |
         (uint64_t{word(sdat, int64_t{n} + 2)} << 32);
}

}  // namespace

int32_t sint_get(GameLib&, std::span<const int16_t> sdat, int n) {
  return static_cast<int32_t>(sint_raw(sdat, n));
}

void sint_set(GameLib&, std::span<int16_t> sdat, int n, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  // Each half is checked on its own: with n at the last index the low word is stored and the high
  // one dropped.
  put_word(sdat, n, v);
  put_word(sdat, int64_t{n} + 1, v >> 16);
}

void sint_add(GameLib& app, std::span<int16_t> sdat, int n, int32_t add) {
  sint_set(app, sdat, n, static_cast<int32_t>(sint_raw(sdat, n) + static_cast<uint32_t>(add)));
}

// Returns the stored value minus chk, 0 when equal. The difference wraps, so its sign gives the
// order only while the true difference fits 32 bits.
int32_t sint_cmp(GameLib&, std::span<const int16_t> sdat, int n, int32_t chk) {
  return static_cast<int32_t>(sint_raw(sdat, n) - static_cast<uint32_t>(chk));
}

int64_t slong_get(GameLib&, std::span<const int16_t> sdat, int n) {
  return static_cast<int64_t>(slong_raw(sdat, n));
}

void slong_set(GameLib&, std::span<int16_t> sdat, int n, int64_t value) {
  const auto v = static_cast<uint64_t>(value);
  put_word(sdat, n, static_cast<uint32_t>(v));
  put_word(sdat, int64_t{n} + 1, static_cast<uint32_t>(v >> 16));
  put_word(sdat, int64_t{n} + 2, static_cast<uint32_t>(v >> 32));
}

void slong_add(GameLib& app, std::span<int16_t> sdat, int n, int32_t add) {
  // The addend is sign-extended; unsigned arithmetic gives the wrap for free.
  const uint64_t sum = (slong_raw(sdat, n) + static_cast<uint64_t>(int64_t{add})) & kMask48;
  slong_set(app, sdat, n, static_cast<int64_t>(sum));
}

// Bits count from 1, and len is the set's length in words; a bit beyond it is ignored even if the
// span goes on. Example: b = 17 gives word n + 1, mask 1.
void sint_bit_set(GameLib&, std::span<int16_t> sdat, int n, int len, int b, int set) {
  if (b < 1) return;
  const int64_t w = (int64_t{b} - 1) / 16;
  if (w > int64_t{len} - 1) return;
  const int64_t i = int64_t{n} + w;
  const uint32_t mask = 1u << ((b - 1) % 16);
  const uint32_t old = word(sdat, i);
  put_word(sdat, i, set != 0 ? old | mask : old & ~mask);
}

int sint_bit_get(GameLib&, std::span<const int16_t> sdat, int n, int len, int b) {
  if (b < 1) return 0;
  const int64_t w = (int64_t{b} - 1) / 16;
  if (w > int64_t{len} - 1) return 0;
  return (word(sdat, int64_t{n} + w) >> ((b - 1) % 16)) & 1;
}

// Unlike the word sets, bits here count from 0: b = 9 is bit 1 of byte n + 1.
void byte_bit_set(GameLib&, std::span<int8_t> bdat, int n, int len, int b, int set) {
  if (b < 0) return;
  const int64_t w = b / 8;
  if (w > int64_t{len} - 1) return;
  const int64_t i = int64_t{n} + w;
  const uint32_t mask = 1u << (b % 8);
  const uint32_t old = byte(bdat, i);
  put_byte(bdat, i, set != 0 ? old | mask : old & ~mask);
}

int byte_bit_get(GameLib&, std::span<const int8_t> bdat, int n, int len, int b) {
  if (b < 0) return 0;
  const int64_t w = b / 8;
  if (w > int64_t{len} - 1) return 0;
  return (byte(bdat, int64_t{n} + w) >> (b % 8)) & 1;
}

void data_move_byte2byte(GameLib&, std::span<int8_t> dst, std::span<const int8_t> src, int dst_ofs,
                         int src_ofs, int size) {
  // All or nothing: a range that does not fit copies no bytes at all.
  if (size <= 0 || !range_inside(dst, dst_ofs, size) || !range_inside(src, src_ofs, size)) return;
  // Both spans may view the same array.
  std::memmove(dst.data() + dst_ofs, src.data() + src_ofs, static_cast<size_t>(size));
}

// size counts shorts, so 2 x size bytes are read, low byte first: 0x34, 0x12 become 0x1234.
void data_move_byte2short(GameLib&, std::span<int16_t> dst, std::span<const int8_t> src, int dst_idx,
                          int src_ofs, int size) {
  if (size <= 0 || !range_inside(dst, dst_idx, size) || !range_inside(src, src_ofs, 2 * int64_t{size}))
    return;
  for (int64_t i = 0; i < size; ++i) {
    const int64_t o = src_ofs + 2 * i;
    put_word(dst, dst_idx + i, uint32_t{byte(src, o)} | (uint32_t{byte(src, o + 1)} << 8));
  }
}

// The reverse of data_move_byte2short; size again counts shorts, and dst needs room for twice as
// many bytes.
void data_move_short2byte(GameLib&, std::span<int8_t> dst, std::span<const int16_t> src, int dst_ofs,
                          int src_idx, int size) {
  if (size <= 0 || !range_inside(dst, dst_ofs, 2 * int64_t{size}) || !range_inside(src, src_idx, size))
    return;
  for (int64_t i = 0; i < size; ++i) {
    const uint32_t v = word(src, src_idx + i);
    put_byte(dst, dst_ofs + 2 * i, v);
    put_byte(dst, dst_ofs + 2 * i + 1, v >> 8);
  }
}

int32_t hensu_get(const GameLib& app, int n) {
  if (n < 0 || n >= static_cast<int>(app.scr_hensu.size())) return 0;
  return app.scr_hensu[static_cast<size_t>(n)];
}

// Keeps the low 16 bits without clamping: 40,000 reads back as -25,536.
void hensu_set(GameLib& app, int n, int64_t v) {
  if (n < 0 || n >= static_cast<int>(app.scr_hensu.size())) return;
  app.scr_hensu[static_cast<size_t>(n)] = static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF));
}

int32_t hensu32_get(const GameLib& app, int n) {
  // hensu_get returns a signed value; without the 16-bit cast a negative low word would overwrite
  // the high half with ones.
  const auto lo = static_cast<uint32_t>(static_cast<uint16_t>(hensu_get(app, n)));
  const auto hi = static_cast<uint32_t>(static_cast<uint16_t>(hensu_get(app, n + 1)));
  return static_cast<int32_t>(lo | (hi << 16));
}

void hensu32_set(GameLib& app, int n, int64_t v) {
  const auto u = static_cast<uint32_t>(v & 0xFFFFFFFF);
  hensu_set(app, n, u & 0xFFFF);
  hensu_set(app, n + 1, u >> 16);
}

}  // namespace game
