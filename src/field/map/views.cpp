/*
 * Keeps up to two camera views of the field and draws them each step. Each view's position,
 * limits, sizes and offsets rest in the v2_scr_* arrays, while the drawing works on one live set
 * of scr_* registers that the views share. Drawing therefore goes view by view: load the view into
 * the live set, scroll it towards its character, draw, and store the live set back before the next
 * view is loaded. The number of views and the characters they follow live in the save variables,
 * so they go with a saved game. The setters refuse a view index other than 0 or 1.
 */
#include "field/map/views.h"

#include <array>
#include <cstddef>

#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "field/characters/balloons.h"
#include "field/characters/char_draw.h"
#include "field/map/camera.h"
#include "field/map/map_draw.h"
#include "field/map/map_files.h"
#include "field/map/overlays.h"
#include "field/puzzles/tama_draw.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kMarkPattern = 67;  // the touch-move destination mark
constexpr int32_t kHideMark = 9999;   // ply_next_talk_id that hides it
constexpr uint32_t kOpaqueBlack = 0xFF000000u, kOpaqueWhite = 0xFFFFFFFFu;
// The top byte is the alpha: 0x7F of 0xFF lets about half of the view show through.
constexpr uint32_t kVeilColour = 0x7F335577u;

// Transparency of the destination mark in percent by sysTim / 4: it pulses
// between opaque and half transparent every 40 steps.
constexpr std::array<int32_t, 10> mark_alpha_tbl = {0, 10, 20, 30, 40, 50, 40, 30, 20, 10};

// Returns a reference, so the same helper reads and writes. There is no range check: callers pass
// a save_var constant, plus at most a view index of 0 or 1.
int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

bool view_ok(int32_t idx) {
  return idx == 0 || idx == 1;
}

bool slot_ok(const GameLib& app, int32_t n) {
  return n >= 0 && static_cast<size_t>(n) < app.gchr_x.size();
}

// A saved game may hold any value: every non-zero count means two views.
bool two_views(GameLib& app) {
  return var(app, save_var::kSplitViews) != 0;
}

// The two characters sit in neighbouring variables, view 1's right after view 0's, so idx must
// already be 0 or 1.
int32_t followed(GameLib& app, int32_t idx) {
  return var(app, save_var::kSplitViewCharacter + idx);
}

void set_followed(GameLib& app, int32_t idx, int32_t chr) {
  var(app, save_var::kSplitViewCharacter + idx) = static_cast<int16_t>(chr);
}

// The view's saved position becomes slot chr's; a slot that is no field
// character leaves it where it was.
void take_position(GameLib& app, size_t i, int32_t chr) {
  if (!slot_ok(app, chr)) return;
  // This is the character's own position, not a view corner centred on it; gctrl_char_view_change
  // stores the computed corner instead.
  app.v2_scr_x[i] = app.gchr_x[static_cast<size_t>(chr)];
  app.v2_scr_y[i] = app.gchr_y[static_cast<size_t>(chr)];
}

void live_limits_to(GameLib& app, size_t i) {
  app.v2_scr_min_x[i] = app.scr_min_x;
  app.v2_scr_min_y[i] = app.scr_min_y;
  app.v2_scr_max_x[i] = app.scr_max_x;
  app.v2_scr_max_y[i] = app.scr_max_y;
}

// Everything but the drawn position, from the view into the live registers.
void load_shape(GameLib& app, size_t i) {
  // The position is left to the callers because they put it in different registers: v2_scr_push in
  // scr_x and scr_y, gctrl_v2_scr_push in scr_now_x and scr_now_y.
  app.scr_min_x = app.v2_scr_min_x[i];
  app.scr_min_y = app.v2_scr_min_y[i];
  app.scr_max_x = app.v2_scr_max_x[i];
  app.scr_max_y = app.v2_scr_max_y[i];
  app.scr_put_size_x = app.v2_scr_put_size_x[i];
  app.scr_put_size_y = app.v2_scr_put_size_y[i];
  app.scr_put_dot_size_x = app.v2_scr_put_dot_size_x[i];
  app.scr_put_dot_size_y = app.v2_scr_put_dot_size_y[i];
  app.scr_ofs_x = app.v2_scr_ofs_x[i];
  app.scr_ofs_y = app.v2_scr_ofs_y[i];
}

bool field_zoomed(const gameSystem& gs) {
  return gs.layer_zoom[1] != 1.0f || gs.zoom_normal_flg != 0;
}

// The touch-move destination, pulsing, under the spot the player walks to.
void destination_mark(gameSystem& gs, GameLib& app, int32_t ox, int32_t oy) {
  // A negative coordinate on either axis means there is no destination to show.
  if (app.ply_next_pos_disp_x < 0 || app.ply_next_pos_disp_y < 0 || app.ply_next_talk_id == kHideMark) return;
  const int32_t x = app.ply_next_pos_disp_x - app.scr_x + app.map_stop_err_ofx - gs.screen_ofx + ox;
  const int32_t y = app.ply_next_pos_disp_y - app.scr_y + oy + 32;
  const int32_t n = static_cast<int32_t>(mark_alpha_tbl.size());
  // The second modulo keeps the index in 0 to 9 for a negative sysTim too: -4 / 4 gives -1, and
  // (-1 + 10) % 10 gives 9.
  const int32_t phase = ((app.sysTim / 4) % n + n) % n;
  // The table holds transparency but the draw call takes opacity: at sysTim 20 the phase is 5, the
  // entry 50 and the alpha 50; at sysTim 0 it is 100.
  const int32_t alpha = 100 - mark_alpha_tbl[static_cast<size_t>(phase)];
  draw_ptn_sub2(gs, app, kMarkPattern, x, y, 100, 100, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
}

// Everything of one view above its camera: map layers, characters,
// projectiles, mark, balloons, overlays and the area veil, in that order.
// A blast lies over the characters and the upper map parts it bursts over.
void draw_view(gameSystem& gs, GameLib& app, int32_t ox, int32_t oy) {
  // Map parts 0 and 2 go down before the characters and part 1 after them, so part 1 can cover a
  // character. Later calls paint over earlier ones, so moving a line changes what hides what.
  gctrl_scr_map_write(gs, app, ox, oy, 0);
  gctrl_scr_map_write(gs, app, ox, oy, 2);
  char_disp(gs, app);
  gctrl_scr_map_write(gs, app, ox, oy, 1);
  char_disp_sub(gs, app);
  tama_disp(gs, app);
  destination_mark(gs, app, ox, oy);
  fukidasi_draw(gs, app);
  // Must come right before the overlay drawing, which returns at once when this leaves
  // map_top_obj_on at 0. It goes by the player's position, not by the character this view follows.
  map_top_obj_chk(gs, app);
  map_top_obj_draw(gs, app);
  top_draw_chr_disp(gs, app);
  if (map_half_poly_chk(gs, app) != 0)
    fillRectRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, gs.screen_height, kVeilColour, 0, 0);
}

}  // namespace

// Makes view idx the live one. Changes made to the live registers afterwards reach the view only
// through v2_scr_pop with the same index; another push first would overwrite them.
void v2_scr_push(gameSystem& /*gs*/, GameLib& app, int32_t idx) {
  if (!view_ok(idx)) return;
  const auto i = static_cast<size_t>(idx);
  app.scr_x = app.v2_scr_x[i];
  app.scr_y = app.v2_scr_y[i];
  load_shape(app, i);
}

void v2_scr_pop(gameSystem& /*gs*/, GameLib& app, int32_t idx) {
  if (!view_ok(idx)) return;
  const auto i = static_cast<size_t>(idx);
  app.v2_scr_x[i] = app.scr_x;
  app.v2_scr_y[i] = app.scr_y;
  live_limits_to(app, i);
  app.v2_scr_put_size_x[i] = app.scr_put_size_x;
  app.v2_scr_put_size_y[i] = app.scr_put_size_y;
  app.v2_scr_put_dot_size_x[i] = app.scr_put_dot_size_x;
  app.v2_scr_put_dot_size_y[i] = app.scr_put_dot_size_y;
  app.v2_scr_ofs_x[i] = app.scr_ofs_x;
  app.v2_scr_ofs_y[i] = app.scr_ofs_y;
}

// Unlike v2_scr_push, the saved position becomes scr_now and the drawn position is zeroed.
void gctrl_v2_scr_push(gameSystem& /*gs*/, GameLib& app, int32_t idx) {
  if (!view_ok(idx)) return;
  const auto i = static_cast<size_t>(idx);
  app.scr_now_x = app.v2_scr_x[i];
  app.scr_now_y = app.v2_scr_y[i];
  app.scr_x = 0;
  app.scr_y = 0;
  load_shape(app, i);
}

void v2_scr_cnt_set(gameSystem& /*gs*/, GameLib& app, int32_t cnt) {
  // Only the lowest bit is kept: 1 gives two views, while 0 and 2 both give one.
  var(app, save_var::kSplitViews) = static_cast<int16_t>(cnt & 1);
}

void gctrl_v2_scr_data_set(gameSystem& /*gs*/, GameLib& app, int32_t idx, int32_t chr, int32_t ofs_x,
                           int32_t ofs_y, int32_t put_x, int32_t put_y, int32_t put_dot_x,
                           int32_t put_dot_y) {
  if (!view_ok(idx)) return;
  const auto i = static_cast<size_t>(idx);
  // With the keep bit set and map_continue_flg at 0, the view holds on to its saved character,
  // sizes and offsets. The position below is still refreshed, from the `chr` passed in.
  if (app.map_continue_flg != 0 || (var(app, save_var::kFieldPlayerBits) & ply_state::kKeepViews) == 0) {
    set_followed(app, idx, chr);
    app.v2_scr_put_size_x[i] = put_x;
    app.v2_scr_put_size_y[i] = put_y;
    app.v2_scr_put_dot_size_x[i] = put_dot_x;
    app.v2_scr_put_dot_size_y[i] = put_dot_y;
    app.v2_scr_ofs_x[i] = ofs_x;
    app.v2_scr_ofs_y[i] = ofs_y;
  }
  take_position(app, i, chr);
}

void v2_scr_data_set(gameSystem& /*gs*/, GameLib& app, int32_t idx, int32_t chr, int32_t ofs_x, int32_t ofs_y,
                     int32_t put_x, int32_t put_y) {
  if (!view_ok(idx)) return;
  const auto i = static_cast<size_t>(idx);
  set_followed(app, idx, chr);
  take_position(app, i, chr);
  app.v2_scr_put_size_x[i] = put_x;
  app.v2_scr_put_size_y[i] = put_y;
  // The pixel sizes are derived from the cell counts here, whereas gctrl_v2_scr_data_set takes
  // them from its caller.
  app.v2_scr_put_dot_size_x[i] = put_x * grid::kCell;
  app.v2_scr_put_dot_size_y[i] = put_y * grid::kCell;
  app.v2_scr_ofs_x[i] = ofs_x;
  app.v2_scr_ofs_y[i] = ofs_y;
}

void gctrl_v2_scr_stop_set(gameSystem& /*gs*/, GameLib& app, int32_t idx, int32_t min_x, int32_t min_y,
                           int32_t max_x, int32_t max_y) {
  if (!view_ok(idx)) return;
  const auto i = static_cast<size_t>(idx);
  app.v2_scr_min_x[i] = min_x;
  app.v2_scr_min_y[i] = min_y;
  app.v2_scr_max_x[i] = max_x;
  app.v2_scr_max_y[i] = max_y;
}

void v2_scr_stop_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t min_x, int32_t min_y, int32_t max_x,
                     int32_t max_y) {
  // These registers are shared by both views, so the latest call decides them, and they are
  // cleared first so that a wide area drops the shift of a narrow one.
  app.map_stop_err_ofx = 0;
  app.map_stop_err_flg = 0;
  // The screen's width in whole cells.
  const int32_t w = app.map_put_size_x * grid::kCell;
  const bool all_zero = min_x == 0 && min_y == 0 && max_x == 0 && max_y == 0;
  // An area narrower than the screen is centred by half the difference. With w 1200, min_x 300 and
  // max_x 1100 the area is 800 wide, the shift is 200 and the flag is 1, as min_x is not 0. Four
  // zeros are exempt and get no shift.
  if (!all_zero && max_x - min_x < w) {
    app.map_stop_err_flg = static_cast<int8_t>(min_x != 0 ? 1 : 2);
    app.map_stop_err_ofx = static_cast<int16_t>((w - (max_x - min_x)) / 2);
    app.map_stop_err_sizex = static_cast<int16_t>((gs.screen_width + 59) / grid::kCell);
  }
  gctrl_v2_scr_stop_set(gs, app, idx, min_x, min_y, max_x, max_y);
}

void gctrl_char_view_change(gameSystem& gs, GameLib& app, int32_t num) {
  if (!slot_ok(app, num)) return;
  const int32_t x = app.gchr_x[static_cast<size_t>(num)], y = app.gchr_y[static_cast<size_t>(num)];
  gctrl_map_stop_set(gs, app, x, y);
  int32_t view = -1;
  // A single view is handed to any valid slot. With two views num must already be followed by one
  // of them; otherwise view stays -1 and neither view's saved data changes.
  if (!two_views(app)) {
    view = 0;
    set_followed(app, 0, num);
  } else if (followed(app, 0) == num) {
    view = 0;
  } else if (followed(app, 1) == num) {
    view = 1;
  }
  if (view >= 0) {
    const auto i = static_cast<size_t>(view);
    // The results are read back from the live registers, so this call and gctrl_map_stop_set above
    // must both come before the copies below.
    gctrl_scroll_base_pos_get(gs, app, x, y);
    app.v2_scr_x[i] = app.scr_now_x;
    app.v2_scr_y[i] = app.scr_now_y;
    live_limits_to(app, i);
  }
  // Added even when no view follows num, and added rather than set, so repeated calls build up.
  app.next_sroll_init += 5;
}

int32_t v2_chr_view_chk(gameSystem& /*gs*/, GameLib& app, int32_t chr) {
  if (followed(app, 0) == chr) return 0;
  // The second variable counts only while there are two views; it may still name a character when
  // there is one.
  if (two_views(app) && followed(app, 1) == chr) return 1;
  return -1;
}

int32_t gctrl_v2_chr_view_idx_area_get(gameSystem& /*gs*/, GameLib& app, int32_t chr) {
  if (!slot_ok(app, chr)) return -1;
  const auto s = static_cast<size_t>(chr);
  const int32_t x = app.gchr_x[s], y = app.gchr_y[s];
  const int32_t w = app.gchr_atr_size_x[s], h = app.gchr_atr_size_y[s];
  const int32_t views = two_views(app) ? 2 : 1;
  for (int32_t v = 0; v < views; ++v) {
    const auto i = static_cast<size_t>(v);
    // The character's box is tested against the view widened by one cell on the left and top only.
    // With a view at x 600 and 480 wide, a character at x 1079 still counts and one at 1080 does
    // not. View 0 wins when both hold it.
    if (x + w > app.v2_scr_x[i] - grid::kCell && x < app.v2_scr_x[i] + app.v2_scr_put_dot_size_x[i] &&
        y + h > app.v2_scr_y[i] - grid::kCell && y < app.v2_scr_y[i] + app.v2_scr_put_dot_size_y[i])
      return v;
  }
  return -1;
}

void gctrl_v2_ctrl_draw(gameSystem& gs, GameLib& app) {
  app.top_draw_cnt = 0;
  const bool two = two_views(app);
  const int32_t views = two ? 2 : 1;
  for (int32_t idx = 0; idx < views; ++idx) {
    const int32_t chr = followed(app, idx);
    app.v2_scr_idx = idx;
    app.v2_scr_chr = chr;
    v2_scr_push(gs, app, idx);
    const bool zoomed = field_zoomed(gs);
    // A zoomed view is drawn unclipped from the scroll to the end of its drawing; clipping is
    // switched on again before the next view or the dividing line.
    if (zoomed) gs.clip_enable_flg = false;

    // A view following no field character (a damaged save) keeps its target.
    int32_t x = app.scr_now_x + app.scr_put_dot_size_x / 2 - grid::kCell / 2;
    // The reverse of centring: the middle of the view less half a cell is where a one-cell
    // character would stand, so the scroll target stays at the view's present place.
    int32_t y = app.scr_now_y + app.scr_put_dot_size_y / 2 - grid::kCell / 2;
    if (slot_ok(app, chr)) {
      x = app.gchr_x[static_cast<size_t>(chr)];
      y = app.gchr_y[static_cast<size_t>(chr)];
    }
    const int32_t ssizex = two ? gs.screen_width / 2 : gs.screen_width;
    gctrl_scroll_map(gs, app, x, y, 0, 0, ssizex, gs.screen_height, 0);

    // The scroll above has already run, so the camera keeps following while the fill replaces the
    // view's drawing.
    if (app.scr_flg[save_flag::kScreenFill] != 0) {
      fillRectRGB(gs, app, 0, 0, 1, 1, kOpaqueBlack, 0, 0);
    } else {
      const auto i = static_cast<size_t>(idx);
      draw_view(gs, app, app.v2_scr_ofs_x[i], app.v2_scr_ofs_y[i]);
    }

    if (zoomed) gs.clip_enable_flg = true;
    // Stores what the scroll changed. Without it the next push would bring back the old position,
    // and the second view's push would wipe the first view's result.
    v2_scr_pop(gs, app, idx);
  }
  if (two) {
    // Straddles the left edge of the second view.
    fillRectRGB(gs, app, app.v2_scr_ofs_x[1] - gs.screen_ofx - 1, app.v2_scr_ofs_y[1], 2,
                app.v2_scr_put_dot_size_y[1], kOpaqueWhite, 0, 0);
  }
  req_flush(gs, 1);
  g2d_req_init(gs, cam_layer_zoom(gs));
}

}  // namespace game
