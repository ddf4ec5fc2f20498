// Drag areas and the lists scrolled on them.  A screen registers drag area 0
// (item lists, the conversation log) or 1 (the jewel board) every step while
// it draws; a finger that goes down inside it drags once it is 15 units
// away, or taps one of the area's cells.  A drag-scrolled list moves its
// first visible item by whole cells with the finger and, on release, snaps
// to the nearest cell 10 units a step.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

inline constexpr int kDragAreas = 2;

// Results of drag_ctrl.
inline constexpr int32_t DRAG_NONE = 0;
inline constexpr int32_t DRAG_MOVING = 1;
inline constexpr int32_t DRAG_FLICK_RIGHT = 2;
inline constexpr int32_t DRAG_FLICK_UP = 3;
inline constexpr int32_t DRAG_FLICK_LEFT = 4;
inline constexpr int32_t DRAG_FLICK_DOWN = 5;
inline constexpr int32_t DRAG_TAP = 6;
inline constexpr int32_t DRAG_CANCEL = 7;  // a direction key

// Both areas cleared, with their start-up wait (input set-up).
void drag_area_init(gameSystem& gs);
// Start of a step: every area is to go unless registered again.
void drag_area_reset(gameSystem& gs);
// End of a step: the areas not registered again are cleared.
void drag_area_clr(gameSystem& gs);
// Registers area drag_id at (x, y, wh, ht) in drawing coordinates, with
// key_area_max tap cells, key_area_xlen a row, the first at (ofx, ofy) from
// the corner, each width x height and addx / addy apart.
void drag_area_set(gameSystem& gs, int32_t drag_id, int32_t x, int32_t y, int32_t wh, int32_t ht,
                   int32_t key_area_ofx, int32_t key_area_ofy, int32_t key_area_max, int32_t key_area_xlen,
                   int32_t key_area_width, int32_t key_area_height, int32_t key_area_addx,
                   int32_t key_area_addy);
void drag_ctrl_wait_set(gameSystem& gs, int32_t drag_id, int32_t wait);

// One drag test of area drag_id: the move since the drag was taken up, the
// tapped cell and the finger's offset in the area; returns a DRAG_ result.
int32_t drag_ctrl(gameSystem& gs, int32_t drag_id, int32_t& move_add_pos_x, int32_t& move_add_pos_y,
                  int32_t& key_on_area, int32_t& move_ofs_x, int32_t& move_ofs_y, int32_t flick_on);
// Re-anchors a drag under way at the finger's current position.
void drag_ctrl_start_pos_set(gameSystem& gs, int32_t drag_id);

// A list on area drag_id: mode 0 scrolls by columns, 1 by rows; cells of
// width x height, list_all_num items, dsp_max visible rows (or items of a
// horizontal list), retu items a row, first visible item idx.
void drag_button_init(gameSystem& gs, int32_t drag_id, int32_t mode, int32_t width, int32_t height,
                      int32_t list_all_num, int32_t dsp_max, int32_t retu, int32_t idx);
// 1 while the list on area drag_id is in motion: its area is registered and
// a finger drags it or it is still snapping to a cell; else 0.
int32_t drag_button_stat_chk(gameSystem& gs, int32_t drag_id);
// Scrolls the list on area drag_id so that item `idx` is the first shown
// (a list moved by keys rather than the finger); nothing while the list is
// in motion, so that keys never fight a moving finger.
void drag_button_idx_chk(gameSystem& gs, int32_t drag_id, int32_t idx);
// One scroll step: updates the first visible item and the selection; the
// tapped cell (0 = first visible item) or -1.
int32_t drag_button_ctrl(gameSystem& gs, int32_t drag_id, int32_t& list_start, int32_t& list_idx,
                         int32_t flick_on);
// 1 when the list is to be drawn moved: offsets added to x, y and the first
// item shown in list_start.
int32_t drag_button_draw_ctrl(gameSystem& gs, int32_t drag_id, int32_t& x, int32_t& y, int32_t& list_start);

// The vertical scroll bar of a list, with its knob as key 52 when the content
// is longer than the view.
void draw_item_bar_analog(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t all_ht, int32_t base_ht,
                          int32_t disp_ht, int32_t now_pos);

// 1 when a held pointer's latest position lies in sx <= x < ex, sy <= y < ey.
int32_t last_move_chk(gameSystem& gs, int32_t sx, int32_t sy, int32_t ex, int32_t ey);

// The older one-finger flick test over flick slots 0-3 (key_idx 50-53): a
// release within 9 steps more than 20 units from where the finger went down
// in the start rectangle gives 0 right, 1 up, 2 left, 3 down; else -1.
int32_t flick_chk(gameSystem& gs, int32_t key_idx, int32_t x, int32_t y, int32_t wh, int32_t ht, int32_t st_x,
                  int32_t st_y, int32_t st_wh, int32_t st_ht);

}  // namespace game
