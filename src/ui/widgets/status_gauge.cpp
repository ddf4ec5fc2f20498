#include "ui/widgets/status_gauge.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "graphics/sprites.h"

namespace game {

namespace {

constexpr uint32_t kParamPairs[] = {0x11, 0x22, 0x44, 0x88};
constexpr uint32_t kAilmentBits = 0x200 | 0x400 | 0x800 | 0x2000 | 0x1000 | 0x10000 | 0x100 | 0x8000 | 0x4000;

// Battle gauge kinds: frame and fill.
struct GaugeKind {
  int32_t frame, fill;
};
constexpr std::array<GaugeKind, 2> kBattleGauges{{{409, 410}, {409, 411}}};
// Menu gauge kinds: HP, MP, the battle-skill gauge and the affection value.
constexpr std::array<GaugeKind, 4> kMenuGauges{{{250, 251}, {250, 252}, {387, 386}, {385, 384}}};
constexpr int32_t kCutGauge = 3;  // the affection gauge is cut, not stretched
constexpr int64_t kUnit = 65536;  // 16.16 steps of the cut width
constexpr int32_t kSliver = 2;    // the least a value above 0 shows

// The ailments a member keeps after a battle and their icons, in drawing order.
struct KeptAilment {
  uint32_t bit;
  int32_t ptn;
};
constexpr std::array<KeptAilment, 3> kKeptAilments{{{0x200, 253}, {0x400, 255}, {0x4000, 256}}};
constexpr int32_t kIconSize = 32;  // units an icon takes at 100 %

constexpr int32_t kMinusFirst = 144;  // colour 0's minus glyph
constexpr int32_t kDigitColours = 6, kDigitRun = 15;

// The frame, then the fill stretched to the share of the maximum: the
// share in single precision, the small lift and the percent in double, so
// 1 of 1,000 already shows and 899 of 900 fills the bar.  A value above the
// maximum runs past the frame.
void scaled_gauge(gameSystem& gs, GameLib& app, const GaugeKind& kind, bool fill, int32_t num,
                  int32_t num_max, int32_t x, int32_t y) {
  draw_ptn_sub(gs, app, kind.frame, x, y, 100, 100, 0);
  if (num_max < 1 || !fill) return;
  const float share = static_cast<float>(num) / static_cast<float>(num_max);
  const double percent = (static_cast<double>(share) + 0.009) * 100.0;
  if (!(percent >= 1.0)) return;
  // A damaged save can hold a value millions of times its maximum: the bar
  // then stretches as far as a scale can say, never to a wrapped number.
  const auto p = static_cast<int32_t>(std::min(percent, static_cast<double>(INT32_MAX)));
  draw_ptn_sub(gs, app, kind.fill, x + 2, y + 2, p, 100, 0);
}

// The frame, then the left part of the bar, as wide as the share of its
// width (at least a sliver for a value above 0, all of it at the maximum).
void cut_gauge(gameSystem& gs, GameLib& app, const GaugeKind& kind, int32_t num, int32_t num_max, int32_t x,
               int32_t y) {
  draw_ptn_sub(gs, app, kind.frame, x, y, 100, 100, 0);
  if (num_max < 1) return;
  const int64_t w = get_ptn_width(gs, app, kind.fill);
  const int64_t step = w * kUnit / num_max;
  const int64_t share = int64_t{num} * step;
  int64_t width = 0;
  if (num >= 1 && share < kUnit) {
    width = kSliver;
  } else if (num == num_max) {
    width = w;
  } else {
    width = share / kUnit;
  }
  if (num == 0 || width < 1) return;
  draw_ptn_sub2(gs, app, kind.fill, x + 2, y + 4, 100, 100, 0, 100, 100, 0, 0,
                static_cast<int32_t>(width - w), 0, 0, 0);
}

}  // namespace

int32_t st_icon_draw_num_get(int32_t stat, int32_t mode) {
  const auto s = static_cast<uint32_t>(stat);
  if (mode == 0) {
    int32_t n = 0;
    for (uint32_t pair : kParamPairs) n += (s & pair) != 0 ? 1 : 0;
    return n;
  }
  return std::popcount(s & kAilmentBits);
}

void stat_gage_draw2(gameSystem& gs, GameLib& app, int32_t value, int32_t max, int32_t x, int32_t y,
                     int32_t col) {
  const bool known = col >= 0 && col < static_cast<int32_t>(kBattleGauges.size());
  scaled_gauge(gs, app, kBattleGauges[known ? static_cast<size_t>(col) : 0], known, value, max, x, y);
}

int32_t sys_stat_ico_draw_sub(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t stat, int32_t mode,
                              int32_t scale) {
  const int32_t step = scale * kIconSize / 100;
  int32_t n = 0;
  for (const KeptAilment& a : kKeptAilments) {
    if ((static_cast<uint32_t>(stat) & a.bit) == 0) continue;
    draw_ptn_sub(gs, app, a.ptn, x, y, scale, scale, 0);
    if (mode == 0) {
      x += step;
    } else {
      y += step;
    }
    ++n;
  }
  return n;
}

void minus_draw_sub(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t num, int32_t col,
                    int32_t scale, int32_t img_size) {
  if (col < 0 || col >= kDigitColours) return;
  const int32_t ptn = kMinusFirst + kDigitRun * col;
  for (int32_t i = 0; i < num; ++i) draw_ptn_sub(gs, app, ptn, x - img_size * i, y, scale, scale, 0);
}

void stat_gage_draw(gameSystem& gs, GameLib& app, int32_t num, int32_t num_max, int32_t col, int32_t x,
                    int32_t y) {
  if (col < 0 || col >= static_cast<int32_t>(kMenuGauges.size())) return;
  const GaugeKind& kind = kMenuGauges[static_cast<size_t>(col)];
  if (col == kCutGauge) {
    cut_gauge(gs, app, kind, num, num_max, x, y);
  } else {
    scaled_gauge(gs, app, kind, true, num, num_max, x, y);
  }
}

void minus_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t num, int32_t col,
                int32_t img_no) {
  if (img_no == 0) {
    minus_draw_sub(gs, app, x, y, num, col, 50, 11);
  } else if (img_no == 1) {
    minus_draw_sub(gs, app, x, y, num, col, 40, 14);
  }
}

}  // namespace game
