#include "ui/widgets/status_gauge.h"

#include <bit>
#include <cmath>

#include "graphics/sprites.h"

namespace game {

namespace {

constexpr uint32_t kParamPairs[] = {0x11, 0x22, 0x44, 0x88};
constexpr uint32_t kAilmentBits = 0x200 | 0x400 | 0x800 | 0x2000 | 0x1000 | 0x10000 | 0x100 | 0x8000 | 0x4000;
constexpr int32_t kGaugeFrame = 409;
constexpr int32_t kGaugeFill = 410;

}  // namespace

int32_t st_icon_draw_num_get(int32_t stat, int32_t mode) {
  const auto s = static_cast<uint32_t>(stat);
  if (mode == 0) {
    int32_t n = 0;
    for (uint32_t pair : kParamPairs) n += (s & pair) != 0 ? 1 : 0;
    return n;
  }
  if (mode == 1) return std::popcount(s & kAilmentBits);
  return 0;
}

void stat_gage_draw2(gameSystem& gs, GameLib& app, int32_t value, int32_t max, int32_t x, int32_t y,
                     int32_t /*mode*/) {
  draw_ptn_sub(gs, app, kGaugeFrame, x, y, 100, 100, 0);
  if (max < 1) return;
  const double share = static_cast<double>(value) / static_cast<double>(max) + 0.009;
  const auto w = static_cast<int32_t>(std::floor(share * 100.0));
  if (w > 0) draw_ptn_sub(gs, app, kGaugeFill, x + 2, y + 2, w, 100, 0);
}

}  // namespace game
