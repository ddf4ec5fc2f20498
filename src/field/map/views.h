// The field views: one view filling the screen or two side by side, each
// following a field character with its own camera registers, and the field
// draw pass that shows them.  The layout lives in the save (variable 290 the
// number of views - 1, 291 and 292 the slots they follow); the registers of
// each view (v2_scr_...) are work state rebuilt at every map load.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The field draw pass, once a frame: for every view its camera, map layers,
// characters, mark, balloons and overlays; the divider between two views;
// then the requests go into the current camera layer and the next layer is
// opened.
void gctrl_v2_ctrl_draw(gameSystem& gs, GameLib& app);

// Loads view idx's registers into the live camera registers, and stores
// them back.  Nothing for a view other than 0 or 1.
void v2_scr_push(gameSystem& gs, GameLib& app, int32_t idx);
void v2_scr_pop(gameSystem& gs, GameLib& app, int32_t idx);

// The map load's load of view idx: its saved position becomes the camera
// target and the drawn position starts at (0, 0).
void gctrl_v2_scr_push(gameSystem& gs, GameLib& app, int32_t idx);

// Number of views - 1, kept as one bit.
void v2_scr_cnt_set(gameSystem& gs, GameLib& app, int32_t cnt);

// The map load's set-up of view idx following slot chr.  The slot, sizes and
// corner are kept as they were when the views survive a load (status bit
// 0x800) outside a continue; the saved position always becomes slot chr's.
void gctrl_v2_scr_data_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t chr, int32_t ofs_x,
                           int32_t ofs_y, int32_t put_x, int32_t put_y, int32_t put_dot_x, int32_t put_dot_y);

// The text codes' set-up of view idx: slot chr, put_x x put_y cells, corner
// (ofs_x, ofs_y).
void v2_scr_data_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t chr, int32_t ofs_x, int32_t ofs_y,
                     int32_t put_x, int32_t put_y);

// View idx's scroll limits.
void gctrl_v2_scr_stop_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t min_x, int32_t min_y,
                           int32_t max_x, int32_t max_y);

// The view-character code's limits: as gctrl_v2_scr_stop_set, and an area
// narrower than the screen's whole cells shifts the characters to its middle
// (map_stop_err_ofx).
void v2_scr_stop_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t min_x, int32_t min_y, int32_t max_x,
                     int32_t max_y);

// Moves the view that follows slot num onto it: the scroll-stop area at its
// position becomes the limits, the target is re-anchored with the dead zone,
// and the next five scroll steps jump.
void gctrl_char_view_change(gameSystem& gs, GameLib& app, int32_t num);

// The view that follows slot chr: 0, 1 (only while there are two views), or
// -1 when none does.
int32_t v2_chr_view_chk(gameSystem& gs, GameLib& app, int32_t chr);

// The first view whose shown area (widened by a cell up and to the left)
// touches slot chr's box, or -1.
int32_t gctrl_v2_chr_view_idx_area_get(gameSystem& gs, GameLib& app, int32_t chr);

}  // namespace game
