#include "field/map/overlays.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/codes/screen.h"
#include "base/draw_work.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/map_display_tables.h"
#include "graphics/draw.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "state/save_map.h"

namespace game {

namespace {

// Positions and speeds are kept in 1/65535 of a pixel.
constexpr int32_t kSubPixel = 65535;
constexpr int32_t kHalfPixel = 32767;
constexpr int8_t kFree = -1;  // 255 as the slot's byte
constexpr int32_t kCloud = 0, kFlake = 1, kMist = 2, kMistBright = 3;
constexpr int32_t kMakeEvery = 600, kFlakeEvery = 20;
constexpr size_t kMistRows = 8, kMistBrightRows = 16;  // the first rows of the mist kinds
constexpr int32_t kBigFlake = 9998, kSmallFlake = 9999;
constexpr int32_t kGone = 960;  // screen y from which an object has fallen away
constexpr int32_t kWindField = 5, kWindWorldOnFoot = 4, kWindWorldVehicle = 8;
constexpr int32_t kCloudScale = 200;
// The sideways shiver of a falling flake.
constexpr std::array<int32_t, 3> kShiver{-kHalfPixel, 0, kHalfPixel};

// The weather's own random numbers: the overlays are only looks, so they
// never draw from the game's stream (a battle retry or a replay must roll
// the same whatever the field showed).  Seeded afresh each call from the
// step and the making counter, so a run shows the same weather every time.
struct LookRandom {
  uint64_t s;
  LookRandom(const GameLib& app, int32_t map)
      : s(static_cast<uint64_t>(static_cast<uint32_t>(app.sysTim)) << 32 ^
          static_cast<uint64_t>(static_cast<uint16_t>(app.map_top_obj_make_time)) << 8 ^
          static_cast<uint64_t>(static_cast<uint8_t>(map))) {}
  // 0 to 2^31 - 1, as the game's generator gives.
  int32_t next() {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<int32_t>((z ^ (z >> 31)) >> 33);
  }
  int32_t operator()(int32_t n) { return next() % n; }
};

int32_t current_map(const GameLib& app) {
  return app.scr_hensu[save_var::kMapNumber];
}

bool world_map(int32_t map) {
  return map == 0 || map == 33;
}

bool zoomed(const gameSystem& gs) {
  return gs.layer_zoom[1] != 1.0f || gs.zoom_normal_flg != 0;
}

// A pixel value in the objects' fixed point; far-off values wrap as the
// 32-bit store would, never overflow.
int32_t sub(int64_t px) {
  return static_cast<int32_t>(static_cast<uint32_t>(px * kSubPixel));
}

int32_t add(int32_t a, int64_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Map 1-32's row of the area table; empty for the world maps and for a
// map number outside the table (a damaged save).
std::span<const int16_t> area_row(int32_t map) {
  if (map < 1 || map > static_cast<int32_t>(top_obj_make_area_tbl.size())) return {};
  return top_obj_make_area_tbl[static_cast<size_t>(map - 1)];
}

// Where a new drifting object starts across the view: row `r`'s offset and
// some jitter; `drop` is how far above the view it begins.
void make_drifting(gameSystem& gs, GameLib& app, int32_t kind, size_t r, int32_t ptn, int32_t drop,
                   LookRandom& rnd) {
  const auto& row = top_obj_make_tbl[r];
  int64_t x = 0, y = 0;
  if (zoomed(gs)) {
    x = int64_t{app.scr_x} - gs.screen_width / 2 + 2 * int64_t{row[0]} + rnd(120);
    y = int64_t{app.scr_y} - 320 - drop;
  } else {
    x = int64_t{app.scr_x} + row[0] + rnd(120);
    y = int64_t{app.scr_y} - drop;
  }
  map_top_obj_make(gs, app, kind, sub(x - 60), sub(y), ptn, row[2], row[3]);
}

void make_objects(gameSystem& gs, GameLib& app, LookRandom& rnd) {
  // A short counter: past 32767 it runs on from -32768, still a multiple
  // of the interval now and then.
  const int32_t t = app.map_top_obj_make_time;
  switch (app.map_top_obj_type) {
    case kCloud: {
      if (t % kMakeEvery != 0) return;
      const auto r = static_cast<size_t>(rnd.next() & 7);
      const int32_t ptn = top_obj_make_tbl[r][1] + rnd(3);
      make_drifting(gs, app, kCloud, r, ptn, 2 * get_ptn_height(gs, app, ptn), rnd);
      return;
    }
    case kFlake: {
      if (t % kFlakeEvery != 0) return;
      const bool z = zoomed(gs);
      // One flake every 80 units across the screen: 12, 13 or 14 of them.
      const int32_t n = gs.screen_width / 80 * (z ? 2 : 1);
      for (int32_t k = 1; k <= n; ++k) {
        int64_t x = int64_t{80} * k - gs.screen_ofx - rnd(70);
        if (z) x -= gs.screen_width / 2;
        const int64_t y = rnd(30) - (z ? 360 : 40);
        const int32_t ptn = (rnd.next() & 1) != 0 ? kSmallFlake : kBigFlake;
        map_top_obj_make(gs, app, kFlake, sub(x), sub(y), ptn, 0, (2 + rnd(3)) * kSubPixel);
      }
      return;
    }
    case kMist:
    case kMistBright: {
      if (t % kMakeEvery != 0) return;
      const size_t first = app.map_top_obj_type == kMist ? kMistRows : kMistBrightRows;
      const size_t r = first + static_cast<size_t>(rnd.next() & 7);
      const int32_t ptn = top_obj_make_tbl[r][1];
      const int32_t pulse = rnd.next() & 7;
      make_drifting(gs, app, app.map_top_obj_type, r, ptn | pulse << 24, get_ptn_height(gs, app, ptn), rnd);
      return;
    }
    default:
      return;
  }
}

// A triangle wave between a and b over `period` steps.
int32_t pulse_value(const std::array<int32_t, 3>& w, int32_t time) {
  const int32_t a = w[0], b = w[1], period = std::max(w[2], 2);
  const int32_t half = period / 2;
  const int32_t phase = time % period;
  if (phase < half) return a + phase * (b - a) / half;
  return b + (phase - half) * (a - b) / half;
}

void draw_mist(gameSystem& gs, GameLib& app, size_t i, int32_t sx, int32_t sy) {
  const int32_t ptn = app.map_top_obj_ptn[i] & 0xFFFFFF;
  const auto pulse = static_cast<size_t>(app.map_top_obj_ptn[i] >> 24 & 7);
  const auto& waves = kumo2_ctrl_tbl[app.map_top_obj_use[i] == kMist ? pulse : pulse + 8];
  const int32_t time = std::max(app.map_top_obj_time[i], 0);
  const int32_t alpha = pulse_value(waves[0], time);
  const int32_t v = pulse_value(waves[1], time);
  const int32_t h = pulse_value(waves[2], time);
  const PtnPicture pic = ptn_picture(gs, app, ptn);
  if (pic.tex < 0) return;
  const int32_t map = current_map(app);
  const bool tinted = map >= 1 && map <= static_cast<int32_t>(kumo2_col_tbl.size());
  const int32_t rgb = tinted ? kumo2_col_tbl[static_cast<size_t>(map - 1)] : 0xFFFFFF;
  SprReqSubRGB(gs, pic.tex, sx - pic.w * h / 200, sy - pic.h * v / 200, pic.x, pic.y, pic.w, pic.h, 0, 0,
               static_cast<float>(h) / 100.0f, static_cast<float>(v) / 100.0f, 0, 0, 0, alpha, rgb);
}

// Moves a flake by its fall, a shiver and the wind; the wind carries a flake
// that leaves one side of the display round to the other.
void move_flake(const gameSystem& gs, GameLib& app, size_t i, LookRandom& rnd) {
  int32_t& x = app.map_top_obj_x[i];
  int32_t& y = app.map_top_obj_y[i];
  x = add(x, kShiver[static_cast<size_t>(rnd(3))]);
  y = add(y, int64_t{rnd(3)} * kSubPixel + app.map_top_obj_spdy[i]);
  const int32_t left = -gs.screen_ofx, right = gs.screen_ofx + screen::kWidth;
  const int32_t sx = x / kSubPixel;
  if (sx >= left && sx < right) x = add(x, int64_t{app.map_top_obj_wind} * kSubPixel);
  if (app.map_top_obj_wind == 0) return;
  const int32_t now = x / kSubPixel;
  if (now >= right && now < right + 10) {
    x = sub(left);
  } else if (now < left && now > left - 10) {
    x = sub(right - 1);
  }
}

}  // namespace

int32_t map_stop_area_chk(gameSystem& /*gs*/, GameLib& app, int32_t x, int32_t y) {
  // The count comes from the map's file: never past the table.
  const int32_t n = std::clamp<int32_t>(app.scr_stop_cnt, 0, static_cast<int32_t>(app.scr_stop.size()));
  for (int32_t i = 0; i < n; ++i) {
    const auto& r = app.scr_stop[static_cast<size_t>(i)];
    if (r[0] <= x && x < r[2] && r[1] <= y && y < r[3]) return i;
  }
  return 0;
}

void map_top_obj_init(gameSystem& gs, GameLib& app) {
  app.map_top_obj_type = 0;
  app.map_top_obj_make_time = 0;
  app.map_top_obj_on = 0;
  app.map_top_obj_use.fill(kFree);
  app.map_top_obj_x.fill(0);
  app.map_top_obj_y.fill(0);
  app.map_top_obj_ptn.fill(-1);
  map_top_obj_chk(gs, app);
}

void map_top_obj_chk(gameSystem& gs, GameLib& app) {
  const int32_t map = current_map(app);
  if (world_map(map)) {
    app.map_top_obj_type = kCloud;
    app.map_top_obj_on = 1;
    return;
  }
  app.map_top_obj_on = 0;
  const std::span<const int16_t> row = area_row(map);
  if (row.size() < 2) return;
  const int32_t ply = app.plyIdx;
  if (ply < 0 || static_cast<size_t>(ply) >= app.gchr_x.size()) return;
  const auto p = static_cast<size_t>(ply);
  const int32_t area = map_stop_area_chk(gs, app, app.gchr_x[p], app.gchr_y[p]);
  if (std::find(row.begin() + 1, row.end(), area) == row.end()) return;
  app.map_top_obj_type = row[0];
  app.map_top_obj_on = 1;
}

void map_top_obj_make(gameSystem& /*gs*/, GameLib& app, int32_t kind, int32_t x, int32_t y, int32_t ptn,
                      int32_t spdx, int32_t spdy) {
  const auto it = std::find(app.map_top_obj_use.begin(), app.map_top_obj_use.end(), kFree);
  if (it == app.map_top_obj_use.end()) return;
  const auto i = static_cast<size_t>(it - app.map_top_obj_use.begin());
  app.map_top_obj_use[i] = static_cast<int8_t>(kind);
  app.map_top_obj_x[i] = x;
  app.map_top_obj_y[i] = y;
  app.map_top_obj_ptn[i] = ptn;
  app.map_top_obj_spdx[i] = spdx;
  app.map_top_obj_spdy[i] = spdy;
  app.map_top_obj_time[i] = 0;
}

void map_top_obj_wind_set(gameSystem& /*gs*/, GameLib& app, int32_t direction) {
  app.map_top_obj_wind = 0;
  if (direction != 0 && direction != 2) return;
  int32_t amount = kWindField;
  if (world_map(current_map(app)))
    amount = app.scr_flg[save_flag::kTravel] != 0 ? kWindWorldVehicle : kWindWorldOnFoot;
  // The flakes blow against the player's walk.
  app.map_top_obj_wind = static_cast<int8_t>(direction == 0 ? -amount : amount);
}

void map_top_obj_ofs_add(gameSystem& /*gs*/, GameLib& app, int32_t dx, int32_t dy) {
  if (!world_map(current_map(app)) || app.map_top_obj_on == 0) return;
  for (size_t i = 0; i < app.map_top_obj_use.size(); ++i) {
    if (app.map_top_obj_use[i] != kCloud) continue;
    app.map_top_obj_x[i] = add(app.map_top_obj_x[i], int64_t{dx} * kSubPixel);
    app.map_top_obj_y[i] = add(app.map_top_obj_y[i], int64_t{dy} * kSubPixel);
  }
}

void map_top_obj_draw(gameSystem& gs, GameLib& app) {
  if (app.map_top_obj_on == 0) return;
  // The conversation log holds the weather still, but it stays in sight.
  const bool paused = app.rireki_disp_flg != 0;
  LookRandom rnd(app, current_map(app));
  if (!paused) {
    ++app.map_top_obj_make_time;
    make_objects(gs, app, rnd);
  }

  gs.req_col2 = {1, 1, 1, 1};
  const bool clipped = gs.clip_enable_flg;
  gs.clip_enable_flg = false;
  for (size_t i = 0; i < app.map_top_obj_use.size(); ++i) {
    const int32_t kind = app.map_top_obj_use[i];
    if (kind == kFree) continue;
    int32_t sx = 0, sy = 0;
    if (kind == kFlake) {
      if (!paused) move_flake(gs, app, i, rnd);
      sx = app.map_top_obj_x[i] / kSubPixel;
      sy = app.map_top_obj_y[i] / kSubPixel;
    } else {
      if (!paused) {
        app.map_top_obj_x[i] = add(app.map_top_obj_x[i], app.map_top_obj_spdx[i]);
        app.map_top_obj_y[i] = add(app.map_top_obj_y[i], app.map_top_obj_spdy[i]);
      }
      sx = app.map_top_obj_x[i] / kSubPixel - app.scr_x;
      sy = app.map_top_obj_y[i] / kSubPixel - app.scr_y;
    }
    if (!paused) ++app.map_top_obj_time[i];
    if (sy >= kGone) {
      app.map_top_obj_use[i] = kFree;
      continue;
    }
    const int32_t ptn = app.map_top_obj_ptn[i];
    if (ptn < 0) continue;
    switch (kind) {
      case kCloud:
        draw_ptn_sub(gs, app, ptn, sx, sy, kCloudScale, kCloudScale, 0);
        break;
      case kFlake:
        if (ptn == kBigFlake || ptn == kSmallFlake) {
          const int32_t side = ptn == kBigFlake ? 5 : 3;
          fillRectRGB(gs, app, sx, sy, side, side, 0xFFFFFFFFu, 0, 0);
        } else {
          draw_ptn_sub(gs, app, ptn, sx, sy, 100, 100, 0);
        }
        break;
      case kMist:
      case kMistBright:
        draw_mist(gs, app, i, sx, sy);
        break;
      default:
        break;
    }
  }
  // Put back as the view had it: a zoomed view draws unclipped throughout.
  gs.clip_enable_flg = clipped;
}

}  // namespace game
