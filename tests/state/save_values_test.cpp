// Values kept in the save arrays: two- and three-short numbers at their wrap
// points, the two bit numbering schemes, the byte copies, and indexes that
// point outside the array.
#include "state/save_values.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "base/game_lib.h"

namespace {

using Shorts = std::vector<int16_t>;
using Bytes = std::vector<int8_t>;

constexpr int64_t k2p48 = int64_t{1} << 48;
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();

TEST(SaveValues, TwoShortValuesSplitLowWordFirst) {
  auto app = std::make_unique<game::GameLib>();
  struct Case {
    int32_t value;
    int16_t lo, hi;
  };
  const Case cases[] = {
      {0, 0, 0},
      {-1, -1, -1},      // 0xFFFF in both words
      {70000, 4464, 1},  // 70,000 = 65,536 + 4,464
      {65535, -1, 0},    // the low word is taken unsigned
      {65536, 0, 1},
      {99999999, -7937, 0x05F5},  // gold cap: 0xE0FF, 0x05F5
      {kMax32, -1, 0x7FFF},
      {kMin32, 0, -0x8000},
  };
  for (const auto& c : cases) {
    Shorts s(6, 77);
    game::sint_set(*app, s, 2, c.value);
    EXPECT_EQ(s[2], c.lo) << c.value;
    EXPECT_EQ(s[3], c.hi) << c.value;
    EXPECT_EQ(s[1], 77) << "neighbours untouched";
    EXPECT_EQ(s[4], 77) << "neighbours untouched";
    EXPECT_EQ(game::sint_get(*app, s, 2), c.value);
  }
  // Any index serves, odd ones too.
  Shorts s(4, 0);
  game::sint_set(*app, s, 1, -123456);
  EXPECT_EQ(game::sint_get(*app, s, 1), -123456);
  EXPECT_EQ(s[0], 0);
}

TEST(SaveValues, TwoShortAddWrapsAndCompareSubtracts) {
  auto app = std::make_unique<game::GameLib>();
  struct Case {
    int32_t start, add, want;
  };
  const Case cases[] = {
      {65535, 1, 65536},   // carries into the high word
      {65536, -1, 65535},  // borrows from it
      {-1, 1, 0},           {0, -1, -1},
      {kMax32, 1, kMin32},                             // no cap: two's complement wrap
      {kMin32, -1, kMax32}, {99999999, 1, 100000000},  // callers cap, not the helper
  };
  for (const auto& c : cases) {
    Shorts s(2);
    game::sint_set(*app, s, 0, c.start);
    game::sint_add(*app, s, 0, c.add);
    EXPECT_EQ(game::sint_get(*app, s, 0), c.want) << c.start << " + " << c.add;
  }

  Shorts s(2);
  game::sint_set(*app, s, 0, 500);
  EXPECT_EQ(game::sint_cmp(*app, s, 0, 500), 0);
  EXPECT_EQ(game::sint_cmp(*app, s, 0, 501), -1);
  EXPECT_EQ(game::sint_cmp(*app, s, 0, 499), 1);
  EXPECT_EQ(game::sint_cmp(*app, s, 0, -70000), 70500);
}

TEST(SaveValues, ThreeShortValuesAreUnsigned48Bit) {
  auto app = std::make_unique<game::GameLib>();
  struct Case {
    int64_t start;
    int32_t add;
    int64_t want;
  };
  const Case cases[] = {
      {0xFFFFFFFF, 1, int64_t{1} << 32},   // carry out of the low two words
      {int64_t{1} << 32, -1, 0xFFFFFFFF},  // borrow from the third word
      {k2p48 - 1, 1, 0},                   // modulo 2^48
      {0, -1, k2p48 - 1},                  // below zero: 2^48 minus the shortfall
      {5, -10, k2p48 - 5},
      {0, kMin32, k2p48 - (int64_t{1} << 31)},
      {0x123456789AB, kMax32, 0x123456789AB + kMax32},
  };
  for (const auto& c : cases) {
    Shorts s(3);
    game::slong_set(*app, s, 0, c.start);
    game::slong_add(*app, s, 0, c.add);
    EXPECT_EQ(game::slong_get(*app, s, 0), c.want) << c.start << " + " << c.add;
  }

  // The words after adding 1 to 0xFFFF_FFFF.
  Shorts s(5, 9);
  game::slong_set(*app, s, 1, 0xFFFFFFFF);
  EXPECT_EQ(s[3], 0);
  game::slong_add(*app, s, 1, 1);
  EXPECT_EQ(s[1], 0);
  EXPECT_EQ(s[2], 0);
  EXPECT_EQ(s[3], 1);
  EXPECT_EQ(s[0], 9);
  EXPECT_EQ(s[4], 9);

  // Only the low 48 bits are stored; all-ones words read as 2^48 - 1.
  game::slong_set(*app, s, 0, -1);
  EXPECT_EQ(game::slong_get(*app, s, 0), k2p48 - 1);
  game::slong_set(*app, s, 0, k2p48 + 7);
  EXPECT_EQ(game::slong_get(*app, s, 0), 7);
}

TEST(SaveValues, WordBitSetsCountFromOne) {
  auto app = std::make_unique<game::GameLib>();
  // Three variables from 312, as the visited warp points.
  struct Case {
    int b;
    int word;  // -1: outside the set
    int16_t mask;
  };
  const Case cases[] = {
      {1, 312, 0x0001},   {16, 312, -0x8000}, {17, 313, 0x0001}, {33, 314, 0x0001},
      {48, 314, -0x8000}, {49, -1, 0},        {0, -1, 0},        {-15, -1, 0},
  };
  for (const auto& c : cases) {
    Shorts s(320, 0);
    game::sint_bit_set(*app, s, 312, 3, c.b, 1);
    for (int i = 0; i < 320; ++i) EXPECT_EQ(s[i], i == c.word ? c.mask : 0) << "b " << c.b << " at " << i;
    EXPECT_EQ(game::sint_bit_get(*app, s, 312, 3, c.b), c.word < 0 ? 0 : 1) << c.b;
    game::sint_bit_set(*app, s, 312, 3, c.b, 0);
    EXPECT_EQ(game::sint_bit_get(*app, s, 312, 3, c.b), 0) << c.b;
    for (int i = 0; i < 320; ++i) EXPECT_EQ(s[i], 0) << "cleared, b " << c.b;
  }
  // The length test, not the array, decides: bit 49 reads 0 even when the
  // variable after the set has every bit on.
  Shorts s(320, 0);
  s[315] = -1;
  EXPECT_EQ(game::sint_bit_get(*app, s, 312, 3, 49), 0);
  EXPECT_EQ(game::sint_bit_get(*app, s, 312, 4, 49), 1);
  // Clearing one bit keeps the others.
  s[312] = -1;
  game::sint_bit_set(*app, s, 312, 3, 5, 0);
  EXPECT_EQ(s[312], static_cast<int16_t>(0xFFEF));
  // Any non-zero `set` sets.
  game::sint_bit_set(*app, s, 312, 3, 5, -7);
  EXPECT_EQ(s[312], -1);
}

TEST(SaveValues, ByteBitSetsCountFromZero) {
  auto app = std::make_unique<game::GameLib>();
  struct Case {
    int b;
    int byte;  // -1: outside the set
    int8_t mask;
  };
  const Case cases[] = {
      {0, 10, 0x01}, {7, 10, -0x80}, {8, 11, 0x01}, {15, 11, -0x80}, {16, -1, 0}, {-1, -1, 0},
  };
  for (const auto& c : cases) {
    Bytes d(14, 0);
    game::byte_bit_set(*app, d, 10, 2, c.b, 1);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(d[i], i == c.byte ? c.mask : 0) << "b " << c.b << " at " << i;
    EXPECT_EQ(game::byte_bit_get(*app, d, 10, 2, c.b), c.byte < 0 ? 0 : 1) << c.b;
    game::byte_bit_set(*app, d, 10, 2, c.b, 0);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(d[i], 0) << "cleared, b " << c.b;
  }
  // b = 8 x len is past the set even when the next byte is full.
  Bytes d(14, 0);
  d[12] = -1;
  EXPECT_EQ(game::byte_bit_get(*app, d, 10, 2, 16), 0);
  EXPECT_EQ(game::byte_bit_get(*app, d, 10, 3, 16), 1);
}

TEST(SaveValues, ByteMovesAreLittleEndian) {
  auto app = std::make_unique<game::GameLib>();
  const Bytes src = {0x34, 0x12, -1, -1, 0x00, -0x80};
  Shorts s(4, 5);
  game::data_move_byte2short(*app, s, src, 1, 0, 3);
  EXPECT_EQ(s, (Shorts{5, 0x1234, -1, -0x8000}));

  Bytes back(8, 3);
  game::data_move_short2byte(*app, back, s, 2, 1, 3);
  EXPECT_EQ(back, (Bytes{3, 3, 0x34, 0x12, -1, -1, 0x00, -0x80}));

  // A whole save array through bytes and back, at offsets.
  Shorts h(2000);
  for (int i = 0; i < 2000; ++i) h[i] = static_cast<int16_t>(i * 37 - 31000);
  Bytes buf(6000, 0);
  game::data_move_short2byte(*app, buf, h, 2000, 0, 2000);
  Shorts again(2000, 0);
  game::data_move_byte2short(*app, again, buf, 0, 2000, 2000);
  EXPECT_EQ(again, h);

  // Byte copies; the same array may be both ends.
  Bytes d = {1, 2, 3, 4, 5, 6};
  game::data_move_byte2byte(*app, d, d, 1, 0, 4);
  EXPECT_EQ(d, (Bytes{1, 1, 2, 3, 4, 6}));
  game::data_move_byte2byte(*app, d, d, 0, 2, 4);
  EXPECT_EQ(d, (Bytes{2, 3, 4, 6, 4, 6}));
  const Bytes before = d;
  game::data_move_byte2byte(*app, d, src, 0, 0, 0);
  game::data_move_byte2byte(*app, d, src, 0, 0, -3);
  game::data_move_byte2short(*app, s, src, 0, 0, 0);
  EXPECT_EQ(d, before) << "size 0 or less copies nothing";
}

TEST(SaveValues, IndexesOutsideTheArrayAreHarmless) {
  auto app = std::make_unique<game::GameLib>();
  constexpr int kBig = std::numeric_limits<int>::max();
  constexpr int kSmall = std::numeric_limits<int>::min();
  const Shorts start = {11, 22, 33, 44};
  Shorts s = start;

  for (int n : {-3, 4, 100, kBig, kSmall}) {
    EXPECT_EQ(game::sint_get(*app, s, n), 0) << n;
    EXPECT_EQ(game::slong_get(*app, s, n), 0) << n;
    EXPECT_EQ(game::sint_bit_get(*app, s, n, 3, 1), 0) << n;
    game::sint_set(*app, s, n, -1);
    game::sint_add(*app, s, n, 5);
    game::slong_set(*app, s, n, -1);
    game::slong_add(*app, s, n, 5);
    game::sint_bit_set(*app, s, n, 3, 1, 1);
    EXPECT_EQ(s, start) << n;
  }
  // A bit far past the start cannot reach past the array either.
  game::sint_bit_set(*app, s, 0, kBig, kBig, 1);
  EXPECT_EQ(game::sint_bit_get(*app, s, 0, kBig, kBig), 0);
  EXPECT_EQ(s, start);

  // Straddling the end: the part inside is read and written, the rest is 0
  // and dropped.
  EXPECT_EQ(game::sint_get(*app, s, 3), 44);
  EXPECT_EQ(game::sint_get(*app, s, -1), 11 << 16);
  game::sint_set(*app, s, 3, 0x10007);
  EXPECT_EQ(s, (Shorts{11, 22, 33, 7}));

  Bytes b = {1, 2, 3, 4};
  const Bytes b0 = b;
  for (int n : {-1, 4, kBig, kSmall}) {
    EXPECT_EQ(game::byte_bit_get(*app, b, n, 1, 0), 0) << n;
    game::byte_bit_set(*app, b, n, 1, 0, 1);
  }
  game::byte_bit_set(*app, b, 3, kBig, kBig, 1);
  EXPECT_EQ(b, b0);

  // Moves that would leave either array copy nothing at all.
  struct Move {
    int dst, src, size;
  };
  const Move moves[] = {{3, 0, 2}, {0, 3, 2}, {-1, 0, 2}, {0, -1, 2}, {0, 0, 5}, {kBig, 0, 2}, {0, 0, kBig}};
  for (const auto& m : moves) {
    Bytes d = b0;
    game::data_move_byte2byte(*app, d, b0, m.dst, m.src, m.size);
    EXPECT_EQ(d, b0) << m.dst << " " << m.src << " " << m.size;
    Shorts sh = start;
    game::data_move_byte2short(*app, sh, b0, m.dst, m.src, m.size);  // reads 2 x size bytes
    game::data_move_short2byte(*app, d, start, m.dst, m.src, m.size);
    EXPECT_EQ(sh, start) << m.dst << " " << m.src << " " << m.size;
    EXPECT_EQ(d, b0) << m.dst << " " << m.src << " " << m.size;
  }
  // Two shorts need four bytes: from byte 1 they are not there.
  Shorts sh = start;
  game::data_move_byte2short(*app, sh, b0, 0, 1, 2);
  EXPECT_EQ(sh, start);
  game::data_move_byte2short(*app, sh, b0, 2, 0, 2);
  EXPECT_EQ(sh, (Shorts{11, 22, 0x0201, 0x0403}));
}

}  // namespace
