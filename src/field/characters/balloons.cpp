/*
 * Runs the icon balloons over field characters in two halves that share the gchr_fuk arrays:
 * fukidasi_ctrl ages or removes them, and fukidasi_draw paints them for living slots on screen.
 * check_up_ptn picks the icon, a balloon set on the slot going before the one the save holds for
 * its event. Both kinds of balloon use gchr_fuk_move_cnt: fukidasi_ctrl counts it down for a set
 * icon, while the drawing itself advances it for the near balloon.
 */
#include "field/characters/balloons.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/capacities.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "field/characters/char_draw.h"
#include "field/characters/characters.h"
#include "graphics/sprites.h"

namespace game {

namespace {

constexpr int32_t kFrameBase = 276;  // frames 0-4: 276-280
constexpr int32_t kIconBase = 280;   // icon i: 280 + i
constexpr int32_t kLastIcon = 8;     // blinks between 288 and 289
constexpr int32_t kNearIcon = 290;
constexpr int32_t kPopIn = 12;
constexpr int32_t kEventIcons = 60;  // save variable 60 + e: the standing icon of event e
constexpr int64_t kNearSq = 120 * 120;
constexpr int8_t kUntilPage = -2, kUntilMessageEnd = -3;

bool slot_ok(int32_t num) {
  return in_range(num, cap::kFieldChars);
}

// The balloon's frame for its pop-in counter: 0 up to 3 while it counts down
// from 12, then idling between 3 and 4.
int32_t balloon_frame(const GameLib& app, int32_t cnt) {
  // Count 12 gives frame 0, 11 to 8 give 1, 7 to 4 give 2 and 3 to 1 give 3.
  if (cnt > 0) return 3 - (cnt / 4) % 4;
  return (app.sysTim / 4) % 2 != 0 ? 4 : 3;
}

void draw_frame(gameSystem& gs, GameLib& app, int32_t f, int32_t sx, int32_t sy) {
  draw_ptn(gs, app, kFrameBase + f, sx, sy - 60 - (f == 2 ? 4 : 0));
}

// Whether the player stands within 120 pixels of slot `s`.
bool player_near(const GameLib& app, size_t s) {
  if (!slot_ok(app.plyIdx)) return false;
  const auto p = static_cast<size_t>(app.plyIdx);
  // Widened to 64 bits before subtracting, so the squares of far-apart positions cannot overflow.
  const int64_t dx = int64_t{app.gchr_x[p]} - app.gchr_x[s];
  const int64_t dy = int64_t{app.gchr_y[p]} - app.gchr_y[s];
  return dx * dx + dy * dy <= kNearSq;
}

void draw_one(gameSystem& gs, GameLib& app, int32_t num) {
  const auto s = static_cast<size_t>(num);
  const int32_t sx = app.gchr_x[s] + app.map_write_ofx + app.map_stop_err_ofx - app.scr_x - gs.screen_ofx;
  const int32_t sy = app.gchr_y[s] + app.map_write_ofy - app.scr_y - app.gchr_z[s] / 4096;

  if (app.gchr_image_num[s] != 0) {
    const int32_t icon = check_up_ptn(gs, app, num);
    // A value from a script or the save that names no icon shows nothing.
    if (icon >= 0 && icon <= kLastIcon) {
      const int32_t cnt = app.gchr_fuk_move_cnt[s];
      const int32_t f = balloon_frame(app, cnt);
      draw_frame(gs, app, f, sx, sy);
      // The icon waits for frame 3, which the pop-in reaches at count 3.
      if (f >= 3 || cnt == 0) {
        const int32_t blink = icon == kLastIcon && (app.sysTim / 4) % 2 != 0 ? 1 : 0;
        draw_ptn(gs, app, kIconBase + icon + blink, sx, sy - 60);
      }
    }
  }

  if ((app.gchr_flg[s] & gchr::kNearBalloon) == 0) return;
  int8_t& cnt = app.gchr_fuk_move_cnt[s];
  if (!player_near(app, s)) {
    cnt = 0;
    return;
  }
  // 0 means the player was away, so the pop-in starts; -1 marks it finished and keeps it from
  // starting again until the player leaves.
  if (cnt == 0) {
    cnt = kPopIn;
  } else if (cnt > 0) {
    --cnt;
    if (cnt == 0) cnt = -1;
  }
  const int32_t f = balloon_frame(app, cnt);
  draw_frame(gs, app, f, sx, sy);
  if (f >= 3 || cnt < 1) draw_ptn(gs, app, kNearIcon, sx, sy - 60);
}

}  // namespace

void fukidasi_ctrl(gameSystem&, GameLib& app, int32_t mode) {
  // Narrowed to the width of the stored mode, so that 254 matches -2 and 253 matches -3.
  const auto m8 = static_cast<int8_t>(mode);
  for (size_t s = 0; s < cap::kFieldChars; ++s) {
    int8_t& fuk = app.gchr_fuk[s];
    int8_t& fmode = app.gchr_fuk_mode[s];
    int8_t& cnt = app.gchr_fuk_move_cnt[s];
    if (mode == -1 || m8 == fmode) {
      fuk = -1;
      cnt = 0;
    } else if (mode == 100 && fuk != -1 && fmode <= 99) {
      if (fmode != kUntilPage && fmode != kUntilMessageEnd) {
        // Counted in full width so that -128 ends here instead of wrapping.
        const int32_t left = fmode - 1;
        // A mode of 2 goes to 1, then 0, and the third tick removes the balloon.
        if (left < 0) {
          fmode = -1;
          fuk = -1;
        } else {
          fmode = static_cast<int8_t>(left);
        }
      }
      if (cnt > 0) --cnt;
    }
  }
}

void fukidasi_draw(gameSystem& gs, GameLib& app) {
  const int32_t n = std::clamp<int32_t>(app.eveChrCnt, 0, cap::kFieldChars);
  for (int32_t num = n - 1; num >= 0; --num) {
    const auto s = static_cast<size_t>(num);
    if (!gchr_chk_life(gs, app, num)) continue;
    if (!chk_scr_area(gs, app, num, app.gchr_x[s], app.gchr_y[s], 0)) continue;
    if ((app.gchr_flg[s] & gchr::kHidden) != 0) continue;
    draw_one(gs, app, num);
  }
}

int32_t check_up_ptn(gameSystem&, GameLib& app, int32_t chr_num) {
  if (!slot_ok(chr_num)) return -1;
  const auto s = static_cast<size_t>(chr_num);
  // Here -1 is the empty mark and 0 is an icon; in the save variable below, 0 means no icon.
  if (app.gchr_fuk[s] != -1) return app.gchr_fuk[s];
  const int32_t e = app.gchr_eve[s];
  if (e == 0) return -1;
  const int32_t v = kEventIcons + e;
  if (v < 0 || v >= static_cast<int32_t>(app.scr_hensu.size())) return -1;
  const int32_t icon = app.scr_hensu[static_cast<size_t>(v)];
  return icon != 0 ? icon : -1;
}

}  // namespace game
