// The pad cursor that moves between the registered buttons.  Each step the
// numbered buttons of the last drawing are laid out as a grid of rows (same
// y / 4) and columns (by x / 4); the pad's directions move the cursor cell by
// cell with repeat and its decide button presses the button under it.
// Screens steer it with the request number and tag of a registration.
#pragma once

#include <cstdint>

#include "base/codes/sound.h"

namespace game {

struct gameSystem;
struct GameLib;

inline constexpr int kDimCols = 10;
inline constexpr int kDimRows = 10;

// Tags of a registration that the cursor reads.
inline constexpr int32_t TAG_CSR = 1;       // a cursor target
inline constexpr int32_t TAG_STOP = 5;      // stops a cursor press at a point already pressed
inline constexpr int32_t TAG_MOVE_PAD = 6;  // the on-screen move pad
inline constexpr int32_t TAG_DIR_UP = 7;    // pressed by the pad's up, right, down, left
inline constexpr int32_t TAG_DIR_RIGHT = 8;
inline constexpr int32_t TAG_DIR_DOWN = 9;
inline constexpr int32_t TAG_DIR_LEFT = 10;
inline constexpr int32_t TAG_DIR_TRG = 11;     // direction presses reported in icade_btn_num_trg
inline constexpr int32_t TAG_OPT_CHG = 12;     // a pad button pressed here is re-assigned
inline constexpr int32_t TAG_PAGE_RIGHT = 13;  // right stops; a right wrap gives the right key
inline constexpr int32_t TAG_PAGE_LEFT = 14;   // left stops; a left wrap gives the left key
inline constexpr int32_t TAG_BLOCK_DOWN = 15;
inline constexpr int32_t TAG_BLOCK_UP = 16;

// Sound of a cursor move.
inline constexpr int32_t kCursorSound = se::kMove;

// Per step, after the key masks: the grid and a requested placement, then
// the pad applied to keys and cursor.
void check_dim_key_get(gameSystem& gs);
void dim_key_move_ctrl(gameSystem& gs);
// Both in one.
void icade_key_ctrl(gameSystem& gs);

// The next cursor target after slot idx in grid order (-1: the first), or -1.
int32_t chk_dim_near_idx(gameSystem& gs, int32_t idx);
void dim_key_csr_move(gameSystem& gs, int32_t addx, int32_t addy);
// The selection numbers follow the button at cell (x, y); sound when snd.
void icade_csr_move_num_set(gameSystem& gs, int32_t x, int32_t y, int32_t snd);
// Request number of the button at a cell, or -1.
int32_t icade_pos_num_get(gameSystem& gs, int32_t x, int32_t y);
// Slot at a cell, or -1 (also for cells outside the grid).
int32_t dim_key_cell_slot(const gameSystem& gs, int32_t x, int32_t y);

void btntrg_tag_typ_set(gameSystem& gs);
// Key mask of the tag 7-10 buttons whose pad direction is held, for the tag
// bits 0x80 up, 0x100 right, 0x200 down, 0x400 left.
int64_t dim_key_tag_dir_btn_get(gameSystem& gs, int32_t tagFlg);
// Key mask of the first numbered slot with that tag; 0 for none or tag 0.
int64_t dim_key_tag_joy_get(gameSystem& gs, int32_t tag);
// First numbered slot whose column typ holds dat, or -1.
int32_t sys_button_key_idx_get(gameSystem& gs, int32_t typ, int64_t dat);

// Places the cursor on request number csr the first time (while the
// selection is -1) and returns the selection.
int32_t icade_key_csr_get(gameSystem& gs, int32_t csr);
void icade_key_csr_set(gameSystem& gs, int32_t csr);
void icade_key_csr_init(gameSystem& gs);
void check_dem_key_csr_pos_set(gameSystem& gs, int32_t num, int32_t wait);
// Request number under the cursor, or -1.
int32_t check_dim_csr_idx(gameSystem& gs);

// Set-up and resets.
void dim_key_work_init(gameSystem& gs);
void check_dim_key_init(gameSystem& gs);
void check_dim_key_csr_init(gameSystem& gs);
void dim_key_reset(gameSystem& gs);

// The list cursor of the screens.
void sel_ctrl_init(gameSystem& gs, GameLib& app, int32_t vec, int32_t sel, int32_t max);

// Blinking text colour of the chosen cell, and a pulsing scale 100-105 %.
int32_t icade_fnt_col_get(gameSystem& gs);
int32_t icade_csr_zoom_get(gameSystem& gs);

}  // namespace game
