#include "battle/scene/battle_background.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <span>

#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/random_math.h"
#include "battle/scene/battle_models.h"
#include "data/tables/battle_layout_tables.h"
#include "graphics/pictures.h"
#include "graphics/sprites.h"
#include "graphics/textures.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kWorldMapA = 0, kWorldMapB = 33;
constexpr int32_t kShipBg = 13, kAirshipBg = 14;
constexpr int32_t kTrioBg = 6;   // a requested background 6 always shows its first layout
constexpr int32_t kBossBg = 15;  // background 15 shows its second layout for a few battles
constexpr int32_t kTravelShip = 1, kTravelAirship = 2;
constexpr std::array<int32_t, 5> kSecondLayoutGroups{123, 125, 132, 139, 140};
constexpr int32_t kShakeShift = 5;
constexpr int32_t kDimFrames = 10;  // frames of the dimming and of the brightening back

int32_t var(const GameLib& app, int32_t n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

// A random entry of a layout list; -1 for an empty list (no draw then).
int32_t random_entry(GameLib& app, std::span<const int16_t> list) {
  if (list.empty()) return -1;
  return list[static_cast<size_t>(srnd(app)) % list.size()];
}

// The player character's field position; false when plyIdx names no
// character slot.
bool player_pos(const GameLib& app, int32_t& x, int32_t& y) {
  if (app.plyIdx < 0 || app.plyIdx >= static_cast<int32_t>(app.gchr_x.size())) return false;
  x = app.gchr_x[static_cast<size_t>(app.plyIdx)];
  y = app.gchr_y[static_cast<size_t>(app.plyIdx)];
  return true;
}

// The first of the map's scroll-stop rectangles that holds the player; -1
// for none.
int32_t player_stop_rect(const GameLib& app) {
  int32_t x = 0, y = 0;
  if (!player_pos(app, x, y)) return -1;
  const int32_t n = std::clamp<int32_t>(app.scr_stop_cnt, 0, static_cast<int32_t>(app.scr_stop.size()));
  for (int32_t k = 0; k < n; ++k) {
    const auto& r = app.scr_stop[static_cast<size_t>(k)];
    if (r[0] <= x && x < r[2] && r[1] <= y && y < r[3]) return k;
  }
  return -1;
}

}  // namespace

int32_t btl_map_num_set(gameSystem&, GameLib& app, int32_t i) {
  if (i < 0 || i >= kBtbgMaps) return -1;
  const int32_t base = btl_btbg_tbl[static_cast<size_t>(i)];
  const std::span<const int8_t> list = btl_btbg_chg_tbl[static_cast<size_t>(i)];
  if (list.empty() || list[0] < 0) return base;
  const int32_t k = player_stop_rect(app);
  if (k < 0) return base;
  // Groups {background, rectangle, ..., -1} one after the other.
  size_t pos = 0;
  while (pos < list.size()) {
    const int32_t bg = list[pos++];
    if (bg < 0) break;
    while (pos < list.size() && list[pos] >= 0) {
      if (list[pos] == k) return bg;
      ++pos;
    }
    ++pos;  // the group's end mark
  }
  return base;
}

int32_t btl_btbg_tile_get(int32_t tile) {
  if (tile < 44) return 3;
  if (tile <= 85) return 1;
  if (tile <= 94) return 4;
  if (tile <= 124) return 2;
  // Above that, three runs of the tile sheet are sand and the rest meadow.
  if ((tile >= 136 && tile <= 143) || (tile >= 155 && tile <= 162) || (tile >= 174 && tile <= 181)) return 2;
  return 1;
}

int32_t btl_btbg_world_get(gameSystem&, GameLib& app) {
  const int32_t travel = app.scr_flg[save_flag::kTravel];
  if (travel == kTravelShip) return kShipBg;
  if (travel == kTravelAirship) return kAirshipBg;
  int32_t tile = 0;
  int32_t x = 0, y = 0;
  if (player_pos(app, x, y) && x >= 0 && y >= 0) {
    const auto cx = static_cast<size_t>(x / grid::kCell), cy = static_cast<size_t>(y / grid::kCell);
    if (cx < app.map_data_put.size() && cy < app.map_data_put[0].size())
      tile = static_cast<int32_t>(static_cast<uint32_t>(app.map_data_put[cx][cy]) & 0xFFFFu);
  }
  return btl_btbg_tile_get(tile);
}

void btl_btbg_choice_set(gameSystem& gs, GameLib& app) {
  const bool retry = app.btl_retry_flg != 0;
  const int32_t request = app.scr_btl_field;
  if (request >= 0) app.scr_btl_field = -1;
  app.btbg_act_koma.fill(0);
  // A retry shows the first attempt's background again, without drawing for it.
  if (retry) return;

  int32_t bg = -1, layout = -1;
  const int32_t map = var(app, save_var::kMapNumber);
  if (request >= 0) {
    const std::span<const int16_t> list = bt_map_kousei_bg_list(request);
    // A request for a background the game does not have is no background.
    if (!list.empty()) bg = request;
    if (bg == kTrioBg) {
      layout = list[0];
    } else if (bg == kBossBg && list.size() >= 2) {
      const int32_t group = var(app, save_var::kFacilityParam);
      const bool second = std::find(kSecondLayoutGroups.begin(), kSecondLayoutGroups.end(), group) !=
                          kSecondLayoutGroups.end();
      layout = list[second ? 1 : 0];
    } else {
      layout = random_entry(app, list);
    }
  } else if (map != kWorldMapA && map != kWorldMapB) {
    // The map's own layouts, even where a region gives it another sheet.
    bg = btl_map_num_set(gs, app, map - 1);
    if (bg >= 0) layout = random_entry(app, bt_map_kousei_map_list(map));
  } else {
    bg = btl_btbg_world_get(gs, app);
    layout = random_entry(app, bt_map_kousei_bg_list(bg));
  }
  app.keep_btl_field = static_cast<int16_t>(bg);
  app.btbg_kousei_tbl_idx = static_cast<int8_t>(layout);
  btl_chr_img_init(gs, app);
  btl_map_png_set(gs, app, bg);
}

void btl_map_png_set(gameSystem& gs, GameLib& app, int32_t field_num) {
  const std::span<const std::array<int16_t, 4>> rects = btbg_ptn_get(field_num);
  if (rects.empty()) return;
  // The loader takes the rectangles as one run of shorts.
  std::array<int16_t, 4 * 32> flat{};
  const size_t n = std::min(rects.size(), flat.size() / 4);
  for (size_t i = 0; i < n; ++i) std::copy(rects[i].begin(), rects[i].end(), flat.begin() + 4 * i);
  image_ptn_set_name_png(gs, app, "set", kBtbgImageSlot, std::span<const int16_t>(flat.data(), 4 * n),
                         kBtbgPtnFirst, kBtbgPictureSetBase + field_num, kNoPalette);
}

int32_t btl_map_shake_ofs(const gameSystem& gs, int32_t ofs_x) {
  if (!gs.cam_shake_flg) return ofs_x;
  switch ((gs.cam_shake_time >> 1) & 3) {
    case 0:
      return kShakeShift;
    case 2:
      return ofs_x - kShakeShift;
    default:
      return ofs_x;
  }
}

bool btl_map_piece_place(std::span<const int16_t> p, int32_t koma, BtbgPiecePlace& out) {
  if (p.size() != static_cast<size_t>(kBtbgPieceValues)) return false;
  const int32_t period = std::abs(static_cast<int32_t>(p[kBtbgPeriod]));
  if (koma >= period - 1) {
    out.x = p[kBtbgX1];
    out.y = p[kBtbgY1];
  } else {
    // Single floats, as the pieces have always slid.
    const float t = static_cast<float>(period), k = static_cast<float>(koma);
    out.x = p[kBtbgX0] + static_cast<int32_t>(static_cast<float>(p[kBtbgX1] - p[kBtbgX0]) / t * k);
    out.y = p[kBtbgY0] + static_cast<int32_t>(static_cast<float>(p[kBtbgY1] - p[kBtbgY0]) / t * k);
  }
  out.ptn = p[kBtbgPattern];
  const int32_t frames = p[kBtbgFrames], step = p[kBtbgStep];
  // A piece of no frames does not cycle (and takes no modulo by 0).
  if (step != 0 && frames > 0) out.ptn += (koma / step) % frames;
  return true;
}

void btl_map_draw(gameSystem& gs, GameLib& app, int32_t ofs_x, int32_t ab_col, int32_t mode) {
  if (mode != 0 && mode != 1) return;
  const int32_t layout = app.btbg_kousei_tbl_idx;
  const int32_t s = btl_map_shake_ofs(gs, ofs_x);
  const int32_t n =
      std::min<int32_t>(bt_map_kousei_count(layout), static_cast<int32_t>(app.btbg_act_koma.size()));
  for (int32_t r = 0; r < n; ++r) {
    int16_t& koma = app.btbg_act_koma[static_cast<size_t>(r)];
    const std::span<const int16_t> p = bt_map_kousei_piece(layout, r);
    const bool front = p[kBtbgPeriod] < 0;
    BtbgPiecePlace at;
    if (front == (mode == 1) && btl_map_piece_place(p, koma, at)) {
      const PtnPicture pic = ptn_picture(gs, app, at.ptn);
      if (pic.tex >= 0 && tex_getWidth(gs, pic.tex) > 0) {
        for (int32_t i = 0; i < p[kBtbgRepeat]; ++i)
          SprReqSub(gs, pic.tex, s + at.x + i * pic.w, at.y, pic.x, pic.y, pic.w, pic.h, 0, 0, 100, 100, 0, 0,
                    0, 100, ab_col);
      }
    }
    if (mode == 1) {
      const int32_t period = std::abs(static_cast<int32_t>(p[kBtbgPeriod]));
      koma = static_cast<int16_t>(koma + 1 >= period ? 0 : koma + 1);
    }
  }
}

int32_t btl_map_brightness_step(GameLib& app) {
  const int32_t t = std::clamp<int32_t>(app.ambient_light_chg_tim, 0, kDimFrames);
  int32_t col = 100;
  if (app.skl_effect_on) {
    col = 100 - 7 * (kDimFrames - t);
  } else if (t > 0) {
    col = 30 + 7 * (kDimFrames - t);
  } else {
    app.ambient_light_chg_tim = 0;
    return col;
  }
  app.ambient_light_chg_tim = static_cast<int8_t>(std::max(t - 1, 0));
  return col;
}

}  // namespace game
