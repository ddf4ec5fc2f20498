/*
 * Splits integers into decimal digits and draws them from the last digit leftwards, as numbered
 * patterns or as one-character strings. Most drawers hand their digit and minus drawing to
 * kazu_digits as callbacks, so padding and sign placement are settled there. draw_btl_kazu_img
 * runs its own loop, because it first works out a centred start from the digit count. Nothing is
 * kept between calls.
 */
#include "graphics/numbers.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "graphics/font.h"
#include "graphics/sprites.h"

namespace game {

namespace {

// Scale in percent and advance in units of one digit.
struct KazuSize {
  int32_t scale, advance;
};

// Indexed by img_no; the range checks use size(), so an added row becomes selectable at once.
constexpr std::array<KazuSize, 4> kKazuSize{{{50, 11}, {40, 11}, {81, 19}, {100, 22}}};
constexpr std::array<KazuSize, 2> kBtlKazuSize{{{100, 30}, {80, 20}}};
constexpr int32_t kKazuColours = 6;
constexpr int32_t kBtlKazuColours = 5;

// Colour 2 starts at 131 + 30 = 161: its digits are 161-170 and its minus sign is 174.
constexpr int32_t kazu_base(int32_t col) {
  return 131 + 15 * col;
}
constexpr int32_t kazu_minus(int32_t col) {
  return kazu_base(col) + 13;
}

constexpr std::array<std::string_view, 10> kDigitStr{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr int32_t kStrSubAdvance = 13;

int32_t keta(int64_t num) {
  // Negating in unsigned arithmetic keeps the lowest int64_t value defined, where a signed
  // negation would overflow.
  uint64_t v = num < 0 ? 0 - static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
  int32_t n = 0;
  for (; v != 0; v /= 10) ++n;
  return n;
}

// The right-to-left walk every number drawer shares: digit(d, x) for each
// digit from the last, `advance` units apart, padded with zeros to `zketa`
// digits, then minus(x) left of them for a negative number.
template <class Digit, class Minus>
void kazu_digits(int64_t data, int32_t zketa, int32_t psX, int32_t advance, Digit&& digit, Minus&& minus) {
  uint64_t v = data < 0 ? 0 - static_cast<uint64_t>(data) : static_cast<uint64_t>(data);
  int32_t x = psX, left = zketa;
  for (;;) {
    digit(static_cast<int32_t>(v % 10), x);
    if (left > 0) --left;
    x -= advance;
    // Tested before the division, so 0 still draws one digit. With data 7 and zketa 3, v becomes 0
    // after the first pass and the next two draw the padding zeros.
    if (v < 10 && left <= 0) break;
    v /= 10;
  }
  // x has already stepped past the leftmost digit, padding included, so the sign lands one advance
  // beyond it.
  if (data < 0) minus(x);
}

}  // namespace

void draw_kazu_img_sub(gameSystem& gs, GameLib& app, int64_t data, int32_t zketa, int32_t psX, int32_t psY,
                       int32_t scalex, int32_t scaley, int32_t col, int32_t img_no, int32_t w_size) {
  if (col < 0 || col >= kKazuColours || img_no < 0 || img_no >= static_cast<int32_t>(kKazuSize.size()))
    return;
  const KazuSize row = kKazuSize[static_cast<size_t>(img_no)];
  const int32_t sx = w_size != 0 ? scalex : row.scale;
  const int32_t sy = w_size != 0 ? scaley : row.scale;
  const int32_t advance = w_size != 0 ? w_size : row.advance;
  kazu_digits(
      data, zketa, psX, advance,
      [&](int32_t d, int32_t x) { draw_ptn_sub(gs, app, kazu_base(col) + d, x, psY, sx, sy, 0); },
      [&](int32_t x) { draw_ptn_sub(gs, app, kazu_minus(col), x, psY, row.scale, row.scale, 0); });
}

void draw_btl_kazu_img(gameSystem& gs, GameLib& app, int64_t data, int32_t zketa, int32_t psX, int32_t psY,
                       int32_t col, int32_t img_no, int32_t ofs_size) {
  // A negative value must stop here: v % 10 would be negative and pick a pattern below the
  // colour's base.
  if (data < 0 || col < 0 || col >= kBtlKazuColours || img_no < 0 ||
      img_no >= static_cast<int32_t>(kBtlKazuSize.size())) {
    return;
  }
  const int32_t a = kBtlKazuSize[static_cast<size_t>(img_no)].advance;
  const int32_t s = kBtlKazuSize[static_cast<size_t>(img_no)].scale;
  const int32_t o = ofs_size;
  // A lone 0 counts no digits and so sits half an advance further left.
  const int32_t n = keta(data) - 1;
  // For 123 in row 0 with no growth, n is 2 and x is psX + 30 - 15; the digits then start at psX +
  // 15, - 15 and - 45. Padding zeros are not counted, so they extend the number to the left.
  int32_t x = psX + ((n * a) >> 1) - (a >> 1) + (n - 1) * ((a * o) / 2);
  // The other digits step from x, so the limit shifts the whole number left.
  x = std::min(x, gs.screen_width - 10);
  for (int64_t v = data;;) {
    draw_ptn_sub(gs, app, kazu_base(col) + static_cast<int32_t>(v % 10), x, psY, s + o, s + o, 0);
    x -= a * (o + 1);
    if (zketa > 0) --zketa;
    const int64_t before = v;
    v /= 10;
    if (before < 10 && zketa <= 0) break;
  }
}

void draw_kazu(gameSystem& gs, GameLib& app, int64_t data, int32_t zketa, int32_t psX, int32_t psY) {
  // The two 100s have no effect: w_size 0 takes scale 50 and advance 11 from the row.
  draw_kazu_img_sub(gs, app, data, zketa, psX, psY, 100, 100, 0, 0, 0);
}

void draw_kazu_img(gameSystem& gs, GameLib& app, int64_t data, int32_t zketa, int32_t psX, int32_t psY,
                   int32_t col, int32_t img_no) {
  draw_kazu_img_sub(gs, app, data, zketa, psX, psY, 100, 100, col, img_no, 0);
}

void draw_kazu_str(gameSystem& gs, GameLib& /*app*/, int64_t data, int32_t zketa, int32_t psX, int32_t psY) {
  // The advance is measured on each call, so it follows the font in use.
  kazu_digits(
      data, zketa, psX, str_getWidth(gs, "1"),
      [&](int32_t d, int32_t x) { _drawString(gs, kDigitStr[static_cast<size_t>(d)], x, psY); },
      [&](int32_t x) { _drawString(gs, "-", x, psY); });
}

void draw_kazu_str_sub(gameSystem& gs, GameLib& app, int64_t data, int32_t zketa, int32_t psX, int32_t psY,
                       int32_t type) {
  kazu_digits(
      data, zketa, psX, kStrSubAdvance,
      [&](int32_t d, int32_t x) { drawString_sub(gs, app, kDigitStr[static_cast<size_t>(d)], x, psY, type); },
      [&](int32_t x) { drawString_sub(gs, app, "-", x, psY, type); });
}

void draw_kazu_big(gameSystem& gs, GameLib& app, int64_t data, int32_t zketa, int32_t psX, int32_t psY) {
  constexpr int32_t kBigAdvance = 14;
  kazu_digits(
      data, zketa, psX, kBigAdvance,
      [&](int32_t d, int32_t x) { draw_ptn_sub(gs, app, d, x, psY, 100, 100, 0); }, [](int32_t) {});
}

// Returns 0 for 0 although the drawers show one digit, which matters when reserving width.
int32_t kazu_keta_get(gameSystem& /*gs*/, GameLib& /*app*/, int64_t num) {
  return keta(num);
}

}  // namespace game
