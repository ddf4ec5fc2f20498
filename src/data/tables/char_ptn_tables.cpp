/*
 * Builds the tables that lead from a character image to the rectangle cut from its sheet. An image
 * names either a pattern set or one fixed pattern, a set turns facing and frame into a pattern
 * number, and that number selects six values in chr_ptn. The regular parts are computed in loops
 * and the irregular ones written out by number, so the builders depend on each other's numbering.
 * A separate small table gives the hop speeds.
 */
#include "data/tables/char_ptn_tables.h"

#include <cstddef>

namespace game {

namespace {

using PtnRow = std::array<int16_t, 6>;
using SetRow = std::array<int16_t, 16>;
using Frames = std::array<int16_t, 4>;

// The patterns cut off the grid's twelve rows of sixteen are listed one by one.
constexpr int kGridPatterns = 192;
// The grid ends at pattern 191, and the gap of four up to here belongs to the fixed patterns of
// images 54-57.
constexpr int kFirstListed = 196;

// Row k is pattern 196 + k, so {192, 182, 120, 60, 30, -10} at k = 4 is pattern 200. Inserting or
// removing a row in the middle renumbers all later patterns, which the sets and images below name
// by number. Heights go up to 180, which fits an unsigned byte but not a signed one.
constexpr std::array<PtnRow, kChrPtnCount - kFirstListed> listed_ptn = {{
    {250, 428, 60, 60, 0, 0},  {312, 428, 60, 60, 0, 0},     {188, 244, 60, 60, 0, 0},
    {249, 244, 60, 60, 0, 0},  {192, 182, 120, 60, 30, -10}, {311, 246, 60, 60, 0, 0},
    {1, 283, 60, 100, 0, 40},  {125, 182, 60, 100, 0, 40},   {1, 182, 60, 100, 0, 40},
    {63, 182, 60, 100, 0, 40}, {63, 283, 60, 100, 0, 40},    {125, 283, 60, 100, 0, 40},
    {1, 385, 60, 60, 0, 0},    {1, 447, 60, 60, 0, 0},       {63, 385, 60, 60, 0, 0},
    {63, 447, 60, 60, 0, 0},   {125, 385, 60, 60, 0, 0},     {125, 447, 60, 60, 0, 0},
    {188, 428, 60, 60, 0, 0},  {188, 366, 60, 60, 0, 0},     {250, 366, 60, 60, 0, 0},
    {312, 366, 60, 60, 0, 0},  {187, 305, 60, 60, 0, 0},     {249, 305, 60, 60, 0, 0},
    {366, 1, 142, 76, 0, 0},   {366, 78, 142, 76, 0, 0},     {366, 155, 142, 76, 0, 0},
    {386, 232, 60, 90, 0, 30}, {447, 232, 60, 90, 0, 30},    {386, 414, 60, 90, 0, 30},
    {447, 414, 60, 90, 0, 30}, {386, 323, 60, 90, 0, 30},    {447, 323, 60, 90, 0, 30},
    {1, 1, 120, 180, 30, 120}, {243, 1, 120, 180, 30, 120},  {122, 1, 120, 180, 30, 120},
    {322, 320, 18, 15, 0, 0},  {336, 338, 19, 14, 0, 0},     {1, 1, 120, 60, 0, 0},
    {122, 1, 60, 60, 0, 0},    {184, 1, 120, 120, 0, 0},     {305, 1, 60, 120, 0, 60},
    {366, 1, 60, 60, 0, 0},    {427, 1, 60, 60, 0, 0},       {1, 62, 60, 60, 0, 0},
    {62, 62, 60, 60, 0, 0},    {123, 62, 60, 60, 0, 0},      {1, 123, 60, 60, 0, 0},
    {62, 123, 60, 60, 0, 0},   {123, 123, 60, 60, 0, 0},     {184, 123, 60, 60, 0, 0},
    {245, 123, 60, 60, 0, 0},  {306, 123, 60, 60, 0, 0},     {1, 184, 60, 60, 0, 0},
    {62, 184, 60, 60, 0, 0},   {123, 184, 60, 60, 0, 0},     {184, 184, 60, 60, 0, 0},
    {245, 184, 60, 60, 0, 0},  {306, 184, 60, 60, 0, 0},     {366, 62, 60, 60, 0, 0},
    {427, 62, 60, 60, 0, 0},
}};

constexpr std::array<int16_t, kChrPtnCount * 6> make_chr_ptn() {
  std::array<int16_t, kChrPtnCount * 6> t{};
  for (int i = 0; i < kGridPatterns; ++i) {
    const auto p = static_cast<size_t>(i) * 6;
    // Cells of 60 x 80 lie 62 apart across and 82 down, starting at 1. Pattern 17 is column 1 of
    // row 1, so its cut begins at (63, 83).
    t[p] = static_cast<int16_t>(1 + 62 * (i % 16));
    t[p + 1] = static_cast<int16_t>(1 + 82 * (i / 16));
    t[p + 2] = 60;
    t[p + 3] = 80;
    t[p + 4] = 0;
    t[p + 5] = 30;
  }
  // Patterns 192-195 stay empty: the map monsters draw from their own rows.
  for (size_t k = 0; k < listed_ptn.size(); ++k)
    for (size_t e = 0; e < 6; ++e) t[(kFirstListed + k) * 6 + e] = listed_ptn[k][e];
  return t;
}

// Braced lists of int16_t reject a computed int as a narrowing conversion, hence the explicit
// cast.
constexpr int16_t s16(int v) {
  return static_cast<int16_t>(v);
}

// Facings right, up, left, down; left repeats right (it is drawn mirrored).
constexpr SetRow facings(const Frames& right, const Frames& up, const Frames& down) {
  // Each facing fills four consecutive entries, matching the index facing * 4 + frame.
  SetRow r{};
  for (size_t f = 0; f < 4; ++f) {
    r[f] = right[f];
    r[4 + f] = up[f];
    r[8 + f] = right[f];
    r[12 + f] = down[f];
  }
  return r;
}

constexpr SetRow every_facing(const Frames& fr) {
  return facings(fr, fr, fr);
}

constexpr std::array<SetRow, kChrPtnSets> make_chr_ptn_tbl() {
  std::array<SetRow, kChrPtnSets> t{};
  // The ordinary sheets' walking sets: six patterns a row.
  for (int r = 0; r < 32; ++r) {
    // The 32 sets use up the 192 grid patterns exactly. Set 4 has b = 24: down shows 24 and 25,
    // right 26 and 27, up 28 and 29. Later sets use some of the same numbers again, since a
    // pattern is only a rectangle and the image slot decides which sheet it is cut from.
    const int b = 6 * r;
    t[static_cast<size_t>(r)] =
        facings({s16(b + 2), s16(b + 3), s16(b + 2), s16(b + 3)},
                {s16(b + 4), s16(b + 5), s16(b + 4), s16(b + 5)}, {s16(b), s16(b + 1), s16(b), s16(b + 1)});
  }
  // Objects and special poses.
  t[32] = every_facing({160, 161, -1, -1});
  t[33] = every_facing({170, 171, 172, -1});
  t[34] = facings({177, 178, -1, -1}, {179, 180, -1, -1}, {175, 176, -1, -1});
  t[35] = facings({156, -1, -1, -1}, {157, -1, -1, -1}, {157, -1, -1, -1});
  t[36] = every_facing({164, 165, 166, -1});
  t[37] = facings({247, 248, 247, 248}, {245, 246, 245, 246}, {243, 244, 243, 244});
  t[38] = facings({253, 254, 253, 254}, {251, 252, 251, 252}, {249, 250, 249, 250});
  // Copies the finished row, so set 38 has to be filled first.
  t[39] = t[38];
  t[40] = every_facing({181, 182, 183, -1});
  // The two markers, 257 and 258, lie just past the last pattern, 256, so they cannot be mistaken
  // for one. They must be recognised before the value is used as an index into chr_ptn.
  t[41] = every_facing({200, kChrPtnDim70, kChrPtnDim40, kChrPtnDim70});
  t[42] = facings({225, 226, -1, -1}, {227, 228, -1, -1}, {223, 224, -1, -1});
  t[43] = every_facing({201, kChrPtnDim70, kChrPtnDim40, kChrPtnDim70});
  t[44] = every_facing({218, 219, -1, -1});
  t[45] = every_facing({220, 221, 222, -1});
  t[46] = every_facing({215, 216, 217, -1});
  t[47] = every_facing({158, 159, -1, -1});
  t[48] = every_facing({162, 163, -1, -1});
  t[49] = every_facing({167, 168, 169, -1});
  // The party members, twelve patterns each: walking, then resting ten rows on.
  for (int m = 0; m < 10; ++m) {
    // Walking puts the resting picture between the two steps. Member 1 has b = 12: facing down,
    // set 51 runs 12, 18, 13, 18, and resting set 61 alternates 18 and 19.
    const int b = 12 * m;
    t[static_cast<size_t>(50 + m)] = facings({s16(b + 2), s16(b + 8), s16(b + 3), s16(b + 8)},
                                             {s16(b + 4), s16(b + 10), s16(b + 5), s16(b + 10)},
                                             {s16(b), s16(b + 6), s16(b + 1), s16(b + 6)});
    t[static_cast<size_t>(60 + m)] = facings({s16(b + 8), s16(b + 9), s16(b + 8), s16(b + 9)},
                                             {s16(b + 10), s16(b + 11), s16(b + 10), s16(b + 11)},
                                             {s16(b + 6), s16(b + 7), s16(b + 6), s16(b + 7)});
  }
  return t;
}

// A fixed pattern in place of a set.
constexpr int16_t fixed(int p) {
  // The flag is the sign bit of an int16_t, so the stored value is negative: pattern 173 becomes
  // -32595. Masking with 0x7FFF gives 173 back.
  return static_cast<int16_t>(kChrPtnFixed | p);
}

constexpr std::array<std::array<int16_t, 2>, kChrImageCount> make_chr_ptn_idx_tbl() {
  std::array<std::array<int16_t, 2>, kChrImageCount> t{};
  // An image number left out of the calls below would silently keep {0, 0}, which means set 0 in
  // slot 0.
  auto set = [&t](int n, int16_t ptn, int16_t slot) { t[static_cast<size_t>(n)] = {ptn, slot}; };
  set(0, 0, 0);
  set(1, 50, 0);
  // The party sheet: the leader's image and the members 0-7.
  for (int n = 2; n <= 9; ++n) set(n, s16(48 + n), 0);
  set(10, 50, 12);
  set(11, 51, 12);
  for (int n = 12; n <= 33; ++n) set(n, s16(n - 8), 12);
  set(34, 31, 12);
  set(35, 42, 11);
  set(36, 35, 12);
  set(37, 47, 12);
  set(38, 32, 12);
  set(39, 48, 12);
  set(40, 36, 12);
  set(41, 49, 12);
  set(42, 33, 12);
  set(43, fixed(173), 12);
  set(44, fixed(174), 12);
  set(45, 34, 12);
  set(46, 40, 12);
  set(47, 8, 12);
  set(48, 9, 12);
  set(49, 10, 12);
  set(50, 4, 12);
  set(51, 11, 12);
  set(52, 12, 12);
  set(53, 13, 11);
  // The map monsters: their rows come from the map, not from here.
  for (int n = 54; n <= 57; ++n) set(n, fixed(192 + n - 54), 0);
  for (int n = 58; n <= 61; ++n) set(n, fixed(196 + n - 58), 11);
  set(62, 41, 11);
  set(63, 43, 11);
  // Images 64-76 take patterns 202-214; 200 and 201 are skipped because images 62 and 63 reach
  // them through their sets.
  for (int n = 64; n <= 76; ++n) set(n, fixed(202 + n - 64), 11);
  set(77, 46, 11);
  set(78, fixed(218), 11);
  set(79, 44, 11);
  set(80, 45, 11);
  for (int n = 81; n <= 83; ++n) set(n, fixed(229 + n - 81), 11);
  for (int n = 84; n <= 92; ++n) set(n, fixed(234 + n - 84), 11);
  // The ship and the airship.
  set(93, 37, 11);
  set(94, 38, 11);
  return t;
}

}  // namespace

const std::array<int16_t, kChrPtnCount* 6> chr_ptn = make_chr_ptn();

const std::array<SetRow, kChrPtnSets> chr_ptn_tbl = make_chr_ptn_tbl();

// A full look-up: image 20 has set 12, whose entry for facing up, frame 1 (1 * 4 + 1 = 5) is
// pattern 77, cut at (807, 329).
const std::array<std::array<int16_t, 2>, kChrImageCount> chr_ptn_idx_tbl = make_chr_ptn_idx_tbl();

// In whole units the first row starts at 9 and loses 4 a step, and the last starts at 63.5 and
// loses 28. Speed is a little over twice the slow-down in each row, so higher rows hop higher in
// about the same number of steps.
const std::array<std::array<int32_t, 2>, 5> pyon_spd_tbl = {{
    {36864, 16384},
    {73728, 32768},
    {112640, 51200},
    {149504, 67584},
    {260096, 114688},
}};

}  // namespace game
