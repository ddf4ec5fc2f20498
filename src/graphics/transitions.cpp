/*
 * Runs the full-screen transitions, one at a time, from state kept in GameLib. efe_set stores the
 * kind and length and works out strip, band or zoom steps; efe_draw paints the current step from
 * them; disp_efe_ctrl counts the steps down and does the work due at the end. efe_set has to come
 * first, because the drawers divide by the length without checking it. After the last step the
 * kind carries kEfeEnded and efe_draw paints nothing, so a screen that must stay covered is handed
 * over to the kScreenFill flag.
 */
#include "graphics/transitions.h"

#include <algorithm>
#include <array>

#include "base/codes/capacities.h"
#include "base/codes/game_phase.h"
#include "base/codes/screen.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/random_math.h"
#include "base/shared_data.h"
#include "data/tables/host_tables.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kEncounterWipeImage = 39;  // image slot of the encounter wipe's sheet
constexpr int32_t kBgFromSaveVar = 9;        // `bg` 9 reads save variable 1090
constexpr int kBgSaveVar = 1090;

bool one_of(int32_t kind, std::initializer_list<int32_t> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Kinds whose length or speed is divided by the step count.
bool divides_by_time(int32_t kind) {
  // A kind whose setup or drawing divides by the length must be listed here, or a time of 0
  // reaches that division. Kinds 11 and 12 are absent because efe_set guards their division
  // itself.
  return one_of(kind, {4, 5, 8, 9, 13, 14, 15, 16, 17, 18, 19, 20, 21});
}
// These begin on a covered screen: disp_efe_ctrl lifts the screen fill at their first step, and
// their own drawing covers the screen from there.
bool reveals(int32_t kind) {
  return one_of(kind, {2, 4, 8, 11, 13, 15, 19});
}
bool covers_black(int32_t kind) {
  return one_of(kind, {3, 5, 6, 9, 12, 14, 20, 22});
}

// The widened screen and the step counters of the running transition.
struct Step {
  int32_t sx, W, R;  // left edge, width and right edge of the screen
  int32_t T, r, e;   // length, steps remaining, steps elapsed
};

// Needs the state left by efe_set. With screen_ofx 40 and screen_width 320 the screen runs from
// -40 to 280.
Step step_of(const gameSystem& gs, const GameLib& app) {
  Step s{};
  s.sx = -gs.screen_ofx;
  s.W = gs.screen_ofx != 0 ? gs.screen_width : screen::kWidth;
  s.R = s.sx + s.W;
  s.T = app.efe_draw_st_time;
  s.r = app.efe_draw_time;
  s.e = s.T - s.r;
  return s;
}

int32_t height_or_full(int32_t bg) {
  return bg == 0 ? screen::kHeight : bg;
}

void black(gameSystem& gs) {
  setColor(gs, 0, 0, 0);
}

void fill(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h) {
  _fillRect(gs, app, x, y, w, h);
}

// A fill of (x, y, w, h) at opacity o (0-255) in 0xRRGGBB: normal blending,
// or additive for white light.
void tint(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb, int32_t o,
          bool additive) {
  // Opacity goes into the top byte, so it must fit: 300 unclamped would wrap to 44.
  const auto a = static_cast<uint32_t>(std::clamp(o, 0, 255));
  gs.shared_data->alpha_mode = additive ? 1 : 2;
  fillRectRGB(gs, app, x, y, w, h, (a << 24) | (static_cast<uint32_t>(rgb) & 0xffffffu), 0, 0);
  gs.shared_data->alpha_mode = 0;
}

void draw_arrows_out(gameSystem& gs, GameLib& app, const Step& s) {  // kind 4
  static constexpr std::array<int32_t, 7> kFront{8, 16, 24, 32, 24, 16, 8};
  for (int k = 0; k < static_cast<int>(cap::kEffectSlides); ++k) {
    const int32_t y0 = 8 * k;
    // Speeds are in 1/32 units per step; multiplying before dividing keeps the fraction. The body
    // below reaches from the front `c` to the right edge, hence the width W - b.
    const int32_t b = app.efe_draw_slide_x[k] + (s.e * app.efe_draw_slide_spd[k]) / 32;
    const int32_t c = s.sx + b;
    for (int j = 0; j < 7; ++j) fill(gs, app, c - kFront[j], y0 + j, kFront[j], 1);
    fill(gs, app, c, y0, std::max(0, s.W - b), 8);
  }
}

void draw_arrows_in(gameSystem& gs, GameLib& app, const Step& s) {  // kind 5
  // Each entry is row offset, length and height; the heights add up to the 20 rows of a strip. The
  // tip starts at `c`, exactly where the body ends.
  static constexpr std::array<std::array<int32_t, 3>, 7> kFront{
      {{0, 8, 2}, {2, 16, 3}, {5, 24, 3}, {8, 32, 4}, {12, 24, 3}, {15, 16, 3}, {18, 8, 2}}};
  for (int k = 0; k < static_cast<int>(cap::kEffectSlides); ++k) {
    const int32_t y0 = 20 * k;
    const int32_t d = (s.e * app.efe_draw_slide_spd[k]) / 32;
    const int32_t c = s.sx + 8 + app.efe_draw_slide_x[k] + d;
    for (const auto& f : kFront) fill(gs, app, c, y0 + f[0], f[1], f[2]);
    fill(gs, app, s.sx + app.efe_draw_slide_x[k], y0, d + 8, 20);
  }
}

void draw_blinds(gameSystem& gs, GameLib& app, const Step& s) {  // kind 6
  // Band k starts at step k and grows by two rows a step up to 20, while all bands slide up by at
  // most 14. From step 25 on the two sets fill rows 0-319 and 320-639 without a gap.
  const int32_t m = std::min(s.e, 14);
  for (int32_t k = 0; k < 16 && k <= s.e; ++k) {
    const int32_t h = std::min(2 * (s.e - k) + 1, 20);
    fill(gs, app, s.sx, 20 * k + 14 - m, s.W, h);
    fill(gs, app, s.sx, 634 - 20 * k - m, s.W, h);
  }
}

void draw_frame(gameSystem& gs, GameLib& app, const Step& s, int32_t n) {  // kinds 8, 9
  // 7864320 is 120 * 65536, so the border grows to about 120 as n goes from 0 to T: with T = 20, n
  // = 5 it is 30.
  const int32_t t = (n * (7864320 / s.T)) / 65536;
  fill(gs, app, s.sx, 0, s.W, t);
  fill(gs, app, s.sx, screen::kHeight - t, s.W, t);
  fill(gs, app, s.sx, t, t, screen::kHeight - 2 * t);
  fill(gs, app, s.R - t, t, t, screen::kHeight - 2 * t);
}

void draw_point_frame(gameSystem& gs, GameLib& app, const Step& s, int32_t b) {  // kinds 11, 12
  std::array<int32_t, 4> band{};
  for (size_t i = 0; i < band.size(); ++i) {
    band[i] = static_cast<int32_t>(static_cast<int64_t>(b) * app.efe_para_fix[i] / 4096);
  }
  fill(gs, app, s.sx, 0, s.W, band[0]);
  fill(gs, app, s.sx, screen::kHeight - band[1], s.W, band[1]);
  fill(gs, app, s.sx, 0, band[2], screen::kHeight);
  fill(gs, app, s.R - band[3], 0, band[3], screen::kHeight);
}

// One stepped stripe of kinds 19 and 20, row band k: three rows `len`,
// `len` + 4 and `len` + 8 long, the longest on top in the upper half of the
// screen and at the bottom in the lower half.  Even bands grow from the left
// edge, odd ones from the right.
void stripe(gameSystem& gs, GameLib& app, const Step& s, int k, int32_t len) {
  struct Row {
    int32_t dy, h, extra;
  };
  static constexpr std::array<Row, 3> kUpper{{{0, 7, 8}, {7, 7, 4}, {14, 6, 0}}};
  static constexpr std::array<Row, 3> kLower{{{0, 6, 0}, {6, 7, 4}, {13, 7, 8}}};
  const int32_t y0 = 20 * k;
  const int32_t x = app.efe_draw_slide_x[k];
  // Both tables add up to 20 rows, so neighbouring bands touch.
  for (const Row& row : k <= 15 ? kUpper : kLower) {
    const int32_t w = len + row.extra;
    fill(gs, app, k % 2 == 0 ? s.sx + x : s.R - x - w, y0 + row.dy, w, row.h);
  }
}

void draw_stripes_out(gameSystem& gs, GameLib& app, const Step& s) {  // kind 19
  for (int k = 0; k < static_cast<int>(cap::kEffectSlides); ++k) {
    // The extra 120 makes up for the start beyond the edge, which is up to 128 for bands 0-31.
    const int32_t B = s.W + 120 - s.e * app.efe_draw_slide_spd[k];
    stripe(gs, app, s, k, k % 2 == 0 ? B : B - 8);
  }
}

void draw_stripes_in(gameSystem& gs, GameLib& app, const Step& s) {  // kind 20
  for (int k = 0; k < static_cast<int>(cap::kEffectSlides); ++k)
    stripe(gs, app, s, k, (s.e + 1) * app.efe_draw_slide_spd[k]);
}

void draw_encounter_wipe(gameSystem& gs, GameLib& app, const Step& s) {  // kind 22
  const int32_t h = s.e / 2;
  // Two steps per picture: steps 0, 1, 4 and 5 are white, 2 and 3 leave the scene visible.
  if (s.e <= 5) {
    if (h % 2 != 0) return;
    setColor(gs, 255, 255, 255);
    fill(gs, app, 0, 0, screen::kWidth, screen::kHeight);
  } else if (s.e <= 21) {
    // Eight pictures in two columns: step 13 gives f = 3, cut at (256, 128). The scale makes each
    // two pixels wider than the screen and 642 high.
    const int32_t f = h - 3;
    const int32_t tex = gs.shared_data->all_img[kEncounterWipeImage];
    SprReqSubF(gs, tex, s.sx, 0, 256 * (f % 2), 128 * (f / 2), 256, 128, 0, 0,
               static_cast<float>(s.W + 2) / 256.0f, 5.015625f, 0, 0, 0, 100, 100);
  } else {
    black(gs);
    fill(gs, app, 0, 0, screen::kWidth, screen::kHeight);
  }
}

}  // namespace

// `spd` and `bg` change meaning with the kind: flash period and colour index for 1 and 10, width
// step and height for 2 and 3, a point for 11 and 12, peak opacity and colour for 17, target zoom
// in percent (`spd`) for 21.
void efe_set(gameSystem& gs, GameLib& app, int32_t flg, int32_t time, int32_t spd, int32_t bg,
             int32_t key_wait) {
  if (flg == 11 || flg == 12) {
    if (spd == 9999) spd = screen::kCentreX;  // the centre of the screen
    if (bg == 9999) bg = screen::kCentreY;
  }
  // A length or flash period of 0 would divide by zero: such a transition
  // runs as the shortest of its kind instead (one time unit, period 1).
  if (divides_by_time(flg)) time = std::max(time, 1);
  if (flg == 1 || flg == 10) spd = std::max(spd, 1);

  const int32_t T = 2 * time;
  app.efe_draw_time = app.efe_draw_st_time = T;
  app.efe_draw_flg = flg;
  app.efe_draw_spd = spd;
  app.efe_draw_next_bg = bg == kBgFromSaveVar ? app.scr_hensu[kBgSaveVar] : bg;
  app.efe_draw_key_wait = key_wait;

  switch (flg) {
    case 4:
    case 5:
      // Every strip reaches 1048 units in T steps, counted in 1/32 units.
      for (size_t i = 0; i < cap::kEffectSlides; ++i) {
        const int32_t x = -40 - 5 * (srnd(app) % 30);
        app.efe_draw_slide_x[i] = static_cast<int16_t>(x);
        // With x = -40 and T = 32 this is 1088, or 34 units a step. T is at least 2 here, which
        // keeps the value within 16 bits.
        app.efe_draw_slide_spd[i] = static_cast<int16_t>((33536 - 32 * x) / T);
      }
      break;
    case 11:
    case 12: {
      // Four bands in 20.12 that meet at the point (spd, bg).
      app.efe_draw_spd = 0;
      app.efe_draw_next_bg = 0;
      const int64_t t = std::max(T, 1);
      // Distance from the point to the right edge: width 320, offset 40 and spd 120 give 160.
      const int32_t right = gs.screen_ofx != 0 ? gs.screen_width - spd - gs.screen_ofx : screen::kWidth - spd;
      app.efe_para_fix[0] = static_cast<int32_t>(int64_t{bg} * 4096 / t);
      app.efe_para_fix[1] = static_cast<int32_t>(int64_t{screen::kHeight - bg} * 4096 / t);
      app.efe_para_fix[2] = static_cast<int32_t>(int64_t{spd} * 4096 / t);
      app.efe_para_fix[3] = static_cast<int32_t>(int64_t{right} * 4096 / t);
      break;
    }
    case 19:
    case 20:
      for (size_t i = 0; i < cap::kEffectSlides; ++i) {
        const auto k = static_cast<int32_t>(i);
        app.efe_draw_slide_x[i] = static_cast<int16_t>(i < 16 ? -8 * k : 8 * k - 256);
        app.efe_draw_slide_spd[i] = static_cast<int16_t>(1440 / T);
      }
      break;
    case 21: {
      // Zoom step and start of camera layer 1 in 16.16.
      const float z = gs.layer_zoom[1];
      // From zoom 1 to 150 percent in 20 steps this is 1638, cut from 1638.4; disp_efe_ctrl
      // therefore sets the exact target at the end.
      app.efe_draw_next_bg =
          static_cast<int32_t>((static_cast<float>(spd) / 100.0f - z) * 65536.0f / static_cast<float>(T));
      app.efe_para_fix[0] = static_cast<int32_t>(z * 65536.0f);
      break;
    }
    default:
      break;
  }
}

int32_t disp_efe_ctrl(gameSystem& gs, GameLib& app) {
  const int32_t kind = app.efe_draw_flg;
  if (app.efe_draw_time == app.efe_draw_st_time && reveals(kind)) app.scr_flg[save_flag::kScreenFill] = 0;

  const int32_t before = app.efe_draw_time--;
  // Only the call that takes the counter from 1 to 0 goes on to the end work.
  if (before != 1) return 0;

  if (covers_black(kind)) {
    app.scr_flg[save_flag::kScreenFill] = 1;
    app.not_flip_cnt = 1;
  } else if (kind == 16) {
    app.scr_flg[save_flag::kScreenFill] = 3;
    app.not_flip_cnt = 1;
  } else if (kind == 21) {
    gs.layer_zoom[1] = static_cast<float>(app.efe_draw_spd) / 100.0f;
  }
  app.efe_draw_flg |= kEfeEnded;

  if (app.game_end_flg != 0) return 1;

  if (app.efe_wait_pha == 3) {
    // The opening after a warp is over: back to idle.
    app.efe_draw_flg = 0;
    app.efe_wait_pha = 0;
  } else if (app.efe_wait_pha == 1) {
    // The screen is closed: the field makes the kept warp now and opens it
    // again.
    app.efe_wait_pha = 2;
    if (gs.warp_closed != nullptr) gs.warp_closed(gs, app);
  }

  // -1 marks a phase already entered in this step; the phase switch puts
  // it back to 0.
  if (app.efe_end_next_pha > pha::kNoNextPhase) {
    set_phase(app.gamPha, app.efe_end_next_pha);
    app.efe_end_next_pha = pha::kNextPhaseEntered;
    // The fade to black is followed by a ten-step fade back in, but only when a next phase was
    // waiting. `kind` still holds the value from before the ended bit.
    if (kind == 14) efe_set(gs, app, 13, 5, 0, 0, 0);
  }
  return 1;
}

void efe_draw(gameSystem& gs, GameLib& app) {
  const int32_t kind = app.efe_draw_flg;
  if (kind == 0 || (kind & kEfeEnded) != 0 || kind == 7) return;
  const Step s = step_of(gs, app);
  const int32_t bg = app.efe_draw_next_bg;
  const int32_t spd = app.efe_draw_spd;
  if (one_of(kind, {1, 2, 3, 8, 9, 10})) app.map_rewrite_flg = 1;
  black(gs);

  switch (kind) {
    case 1:
    case 10: {
      // With spd = 3 the colour shows for 4 steps out of 12. The count runs down, so the last
      // steps are coloured.
      const int32_t phase = (s.r / 2) % (2 * std::max(spd, 1));
      if ((phase == 0 || phase == 1) && bg >= 0 && bg < static_cast<int32_t>(col_tbl.size())) {
        setColor(gs, col_tbl[static_cast<size_t>(bg)]);
        fill(gs, app, s.sx, 0, s.W, screen::kHeight);
      }
      break;
    }
    case 2: {
      // Twelve columns 20 apart, each shrinking towards its right side; kind 3 grows them from the
      // left.
      const int32_t w = std::max(0, s.W / 12 - 2 - spd * s.e);
      for (int32_t k = 0; k < 12; ++k) fill(gs, app, s.sx + 20 * k + 20 - w, 0, w, height_or_full(bg));
      break;
    }
    case 3: {
      const int32_t w = std::min(s.W / 12, spd * s.e + 2);
      for (int32_t k = 0; k < 12; ++k) fill(gs, app, s.sx + 20 * k, 0, w, height_or_full(bg));
      break;
    }
    case 4:
      draw_arrows_out(gs, app, s);
      break;
    case 5:
      draw_arrows_in(gs, app, s);
      break;
    case 6:
      draw_blinds(gs, app, s);
      break;
    case 8:
      draw_frame(gs, app, s, s.r);
      break;
    case 9:
      draw_frame(gs, app, s, s.e);
      break;
    case 11:
      draw_point_frame(gs, app, s, s.r + 1);
      break;
    // The last step drawn has e = T - 1, so the + 1 lets the bands reach full size.
    case 12:
      draw_point_frame(gs, app, s, s.e + 1);
      break;
    case 13:
      // Whole division comes first: T = 20 gives 12 per step, so the fade starts from at most 240.
      tint(gs, app, s.sx, 0, s.W, height_or_full(bg), 0x000000, s.r * (255 / s.T), false);
      break;
    case 14:
      tint(gs, app, s.sx, 0, s.W, height_or_full(bg), 0x000000, std::min(255, (255 / s.T) * s.e), false);
      break;
    case 15:
      tint(gs, app, s.sx, 0, s.W, height_or_full(bg), 0xffffff, s.r * (255 / s.T), true);
      break;
    case 16:
      tint(gs, app, s.sx, 0, s.W, height_or_full(bg), 0xffffff, std::min(255, (255 / s.T) * s.e), true);
      break;
    case 17:
    case 18: {
      // Half a sine wave: with T = 20 the angle moves 9 a step and peaks at 90 in step 10, where
      // the opacity is `spd`.
      const int32_t o = static_cast<int32_t>(int64_t{spd} * sin_get(gs, (180 / s.T) * s.e) / 65536);
      tint(gs, app, s.sx, 0, s.W, screen::kHeight, kind == 17 ? bg : 0xffffff, o, kind == 18);
      break;
    }
    case 19:
      draw_stripes_out(gs, app, s);
      break;
    case 20:
      draw_stripes_in(gs, app, s);
      break;
    case 21:
      // For this kind `bg` holds the zoom step and efe_para_fix[0] the starting zoom, both from
      // efe_set.
      gs.layer_zoom[1] = static_cast<float>(bg) / 65536.0f * static_cast<float>(s.e) +
                         static_cast<float>(app.efe_para_fix[0]) / 65536.0f;
      break;
    case 22:
      draw_encounter_wipe(gs, app, s);
      break;
    default:
      break;
  }
}

}  // namespace game
