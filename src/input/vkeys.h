// Virtual keys: the touch buttons that screens register while they draw.
// A registration lives for the step it is made in; touches replayed into
// the keys press, slide along and release them.
#pragma once

#include <cstdint>

#include "base/codes/key_masks.h"

namespace game {

struct gameSystem;

inline constexpr int32_t KEY_WAZA = 9;
inline constexpr int32_t KEY_PAUSE = 24;
inline constexpr int32_t KEY_LADDER = 22;
inline constexpr int32_t KEY_MANUVA = 23;
inline constexpr int32_t KEY_MODE_CHG = 25;
inline constexpr int32_t KEY_DIR_ITEM = 42;

// Key procedures, drawing procedures and press states.
inline constexpr int32_t KEY_ON_PROC_MENU = 1;
inline constexpr int32_t KEY_ON_PROC = 2;
inline constexpr int32_t KEY_ON_PROC_ANA = 3;
inline constexpr int32_t KEY_DRAW_PROC = 1;
inline constexpr int32_t KEY_DRAW_PROC2 = 2;
inline constexpr int32_t SYS_KEY_BUTTON_RELEASE = -1;
inline constexpr int32_t SYS_KEY_BUTTON_ON = 256;
inline constexpr int32_t SYS_KEY_BUTTON_OFF = 512;
inline constexpr int32_t SYS_KEY_BUTTON_MOVE = 768;
inline constexpr int32_t SYS_KEY_BUTTON_MOVE_END = 1024;

// Registers key `key_dir` (0-55) for this step at (x, y, szx, szy), or with
// all four -1 releases it.  -2 marks every key for release at the end of the
// step, -3 releases every key still marked; another negative number applies
// to all keys 0-55 (-5 releasing without touching the held keys).  Numbers
// beyond the key table are ignored.
void sys_key_req(gameSystem& gs, int32_t key_dir, int32_t x, int32_t y, int32_t szx, int32_t szy,
                 int32_t draw_prog, int32_t proc_prog);
void sys_key_req_sub(gameSystem& gs, int32_t key_dir, int32_t x, int32_t y, int32_t szx, int32_t szy,
                     int32_t ana_x, int32_t ana_y, int32_t draw_prog, int32_t proc_prog);
void sys_key_req_ana(gameSystem& gs, int32_t key_dir, int32_t x, int32_t y, int32_t szx, int32_t szy,
                     int32_t ana_x, int32_t ana_y, int32_t draw_prog, int32_t proc_prog);
// sys_key_req with position and size doubled.
void sys_key_reqS(gameSystem& gs, int32_t key_dir, int32_t x, int32_t y, int32_t szx, int32_t szy,
                  int32_t draw_prog, int32_t proc_prog);
// The request number and tag of the next registration only.
void sys_key_req_num_tag(gameSystem& gs, int32_t num, int32_t tag);

// Press, slide and lift at a logical position (mode 1; the probing mode 0
// does nothing).
void sys_key_button_on(gameSystem& gs, int32_t x, int32_t y, int32_t mode);
void sys_key_button_move(gameSystem& gs, int32_t x, int32_t y, int32_t mode);
void sys_key_button_off(gameSystem& gs, int32_t x, int32_t y, int32_t mode);

// The first slot containing the point (edges inclusive), or -1.
int32_t touch_posi_key_chk(gameSystem& gs, int32_t x, int32_t y);
// 1 unless the first slot at the point is slot 49.
int32_t touch_posi_idx_chk(gameSystem& gs, int32_t x, int32_t y, int32_t mode);
// The lowest screen button (0-31) in `key`, or -1.
int32_t get_sc_key_idx(int64_t key);

// The pad cursor's press: every numbered slot at the point (upper edges
// outside), actions 1 and 3 pressing.
void sys_key_chk(gameSystem& gs, int32_t x, int32_t y, int32_t action);
// Grows numbered slots by up to 15 units a side into free space.
void sys_key_resize(gameSystem& gs);

void sys_key_release(gameSystem& gs, int32_t key_dir);
void sys_key_time_chk(gameSystem& gs);

// Key procedures: gauges, the move pad's direction, and the empty one.
void key_on_proc(gameSystem& gs, int32_t key_idx, int32_t key_mode);
void key_on_proc_ana(gameSystem& gs, int32_t key_idx, int32_t key_mode);
void key_on_proc_menu(gameSystem& gs, int32_t key_idx, int32_t key_mode);
// The move pad lets go of its direction.
void clear_analog_dir(gameSystem& gs);

// Clears: every slot and the buffers; only the held state; the whole input set-up.
void sys_key_work_init(gameSystem& gs);
void sys_key_req_init(gameSystem& gs);
void sys_key_init(gameSystem& gs, int32_t sx, int32_t sy);

// The key mask of slot i; 0 for slots without one.
int64_t key_idx_flg(int32_t i);
// The touch state, the touch-key buffers and every slot cleared, as the key
// work set-up does.
void sys_key_touch_clear(gameSystem& gs);

}  // namespace game
