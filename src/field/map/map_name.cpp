/*
 * Decides whether a place name is announced and draws one frame of its plate. map_name_chk sets
 * the starting values in GameLib, and map_name_draw only reads them, so the fading and spreading
 * come from changes made to those fields between frames.
 */
#include "field/map/map_name.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "base/codes/screen.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/texts/option_texts.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/shapes.h"
#include "script/text_codes.h"

namespace game {

namespace {

constexpr int32_t kWorldMap = 33;
constexpr int32_t kNameY = 230;
constexpr int32_t kLowerBar = 36;  // the lower bar below the upper one
constexpr int32_t kShadow = 2;
constexpr int32_t kBarHeight = 2;
constexpr int32_t kFullSpread = 14;
constexpr int32_t kCentredOutlined = 5;
constexpr int32_t kAdvanceJa = 24, kAdvanceEn = 14;
// Longer names than any place has are cut here.
constexpr size_t kMaxLetters = 48;

// Each bar is two halves that meet at the centre, so an odd width loses one: 301 draws 150 on each
// side.
void bars(gameSystem& gs, GameLib& app, int32_t width, int32_t y, uint32_t col) {
  const int32_t half = width / 2;
  for (const int32_t by : {y, y + kLowerBar}) {
    fillRectRGB(gs, app, screen::kCentreX - half, by, half, kBarHeight, col, 0, 0);
    fillRectRGB(gs, app, screen::kCentreX, by, half, kBarHeight, col, 0, 0);
  }
}

}  // namespace

void map_name_chk(gameSystem&, GameLib& app, int32_t idx) {
  // The cancel flag is used up by this one check, and idx is still recorded, so asking for the
  // same place again stays silent.
  if (idx == app.map_name_idx || app.map_name_cancel != 0) {
    app.map_name_idx = idx;
    app.map_name_cancel = 0;
    app.map_name_pha = 0;
    return;
  }
  app.map_name_idx = idx;
  if (idx < 1 || idx == kWorldMap) {
    app.map_name_pha = 0;
    return;
  }
  app.map_name_pha = 1;
  app.map_name_cnt = 48;
  app.map_name_x = 79;
  app.map_name_pos_x = screen::kCentreX;
  app.map_name_y = 226;
  app.map_disp_col_time = 0;
  app.map_disp_col = 0;
  app.map_name_alpha = 0;
}

void map_name_draw(gameSystem& gs, GameLib& app, int32_t idx, int32_t width, int32_t, int32_t y) {
  // Opacity runs from 0 to 100 and is scaled to the top byte of the colour: 50 gives 50 * 255 /
  // 100 = 127.
  const auto alpha = static_cast<uint32_t>(std::clamp<int32_t>(app.map_name_alpha, 0, 100) * 255 / 100);
  bars(gs, app, width, y, alpha << 24 | 0xFFFFFFu);
  bars(gs, app, width, y + kShadow, alpha << 24);

  if (app.map_name_cnt < 1) return;
  const std::string_view name = text_of(gs.japan, map_str, e_map_str, idx);
  if (name.empty()) return;
  __setColor(gs, app, app.map_disp_col);
  setHutiColor(gs, app, 0x000000);
  const int32_t spread = app.map_disp_col_time;
  if (gs.japan && spread >= kFullSpread) {
    drawString_sub(gs, app, name, screen::kCentreX, kNameY, kCentredOutlined);
    return;
  }

  // Letter by letter, flying out from the centre.
  std::array<size_t, kMaxLetters + 1> at{};
  size_t n = 0;
  for (size_t pos = 0; pos < name.size() && n < kMaxLetters;) {
    at[n++] = pos;
    utf8_next(name, pos);
    // The end of the last letter is stored too, because letter k is cut from at[k] to at[k + 1];
    // this is why the array has one spare entry.
    at[n] = pos;
  }
  const int32_t adv = gs.japan ? kAdvanceJa : kAdvanceEn;
  const auto letters = static_cast<int32_t>(n);
  // Five letters with an advance of 14 put letter 0 at -28 from the centre when fully spread, and
  // at -28 * 7 / 14 = -14 when spread is 7.
  auto letter = [&](size_t k) {
    const int32_t x =
        screen::kCentreX + (static_cast<int32_t>(k) * adv - (letters - 1) * (adv / 2)) * spread / kFullSpread;
    drawString_sub(gs, app, name.substr(at[k], at[k + 1] - at[k]), x, kNameY, kCentredOutlined);
  };
  // In pairs from both ends inward, an odd name's middle letter last.
  for (size_t lo = 0, hi = n; lo < hi;) {
    // Five letters are drawn in the order 0, 4, 1, 3, 2.
    letter(lo++);
    if (lo < hi) letter(--hi);
  }
}

}  // namespace game
