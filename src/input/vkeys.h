// Virtual keys: the touch buttons that screens register while they draw.
// A registration lives for the step it is made in; touches replayed into
// the keys press, slide along and release them.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;

// Key numbers; a key number is also its slot of the key table.
inline constexpr int32_t KEY_DIR_UP = 0;
inline constexpr int32_t KEY_DIR_UP_R = 1;
inline constexpr int32_t KEY_DIR_UP_L = 2;
inline constexpr int32_t KEY_DIR_DOWN = 3;
inline constexpr int32_t KEY_DIR_DOWN_R = 4;
inline constexpr int32_t KEY_DIR_DOWN_L = 5;
inline constexpr int32_t KEY_DIR_RIGHT = 6;
inline constexpr int32_t KEY_DIR_LEFT = 7;
inline constexpr int32_t KEY_DIR_SOFT1 = 8;
inline constexpr int32_t KEY_DIR_SOFT2 = 9;
inline constexpr int32_t KEY_DIR_SELECT = 10;
inline constexpr int32_t KEY_DIR_CANCEL = 11;
inline constexpr int32_t KEY_DIR_0 = 12;  // screen buttons 0-31 are 12-43
inline constexpr int32_t KEY_DIR_31 = 43;
inline constexpr int32_t KEY_DIR_SC_UP = 44;
inline constexpr int32_t KEY_DIR_SC_DN = 45;
inline constexpr int32_t KEY_DIR_MENU = 46;
inline constexpr int32_t KEY_DIR_ASTER = 47;
inline constexpr int32_t KEY_DIR_SHARP = 48;
inline constexpr int32_t KEY_DIR_MOVE = 49;  // the on-screen move pad
inline constexpr int32_t KEY_DIR_ANA_ALL = 50;
inline constexpr int32_t KEY_DIR_ANA_ALL2 = 51;
inline constexpr int32_t KEY_DIR_ANA_ALL3 = 52;
inline constexpr int32_t KEY_DIR_ANA_ALL4 = 53;
inline constexpr int32_t KEY_SENSOR_INIT = 54;
inline constexpr int32_t KEY_DIR_ALL = 55;
inline constexpr int32_t KEY_DIR_MAX = 56;        // key numbers screens register: 0-55
inline constexpr int32_t KEY_ALL_WORK_IDX = 120;  // rows of the key table

// Key masks.
inline constexpr int64_t _KEY_DIR_UP = 0x1;
inline constexpr int64_t _KEY_DIR_UP_R = 0x2;
inline constexpr int64_t _KEY_DIR_UP_L = 0x4;
inline constexpr int64_t _KEY_DIR_DOWN = 0x8;
inline constexpr int64_t _KEY_DIR_DOWN_R = 0x10;
inline constexpr int64_t _KEY_DIR_DOWN_L = 0x20;
inline constexpr int64_t _KEY_DIR_RIGHT = 0x40;
inline constexpr int64_t _KEY_DIR_LEFT = 0x80;
inline constexpr int64_t _KEY_DIR_SOFT1 = 0x100;
inline constexpr int64_t _KEY_DIR_SOFT2 = 0x200;
inline constexpr int64_t _KEY_DIR_SELECT = 0x400;
inline constexpr int64_t _KEY_DIR_CANCEL = 0x800;
inline constexpr int64_t _KEY_DIR_0 = 1LL << 12;  // screen button n: 1 << (12 + n)
inline constexpr int64_t _KEY_DIR_31 = 1LL << 43;
inline constexpr int64_t _KEY_DIR_SC_UP = 1LL << 44;
inline constexpr int64_t _KEY_DIR_SC_DN = 1LL << 45;
inline constexpr int64_t _KEY_DIR_MENU = 1LL << 46;
inline constexpr int64_t _KEY_DIR_ASTER = 1LL << 47;
inline constexpr int64_t _KEY_DIR_SHARP = 1LL << 48;
inline constexpr int64_t _KEY_DIR_MOVE = 1LL << 49;
inline constexpr int64_t _KEY_DIR_ANA_ALL = 1LL << 50;
inline constexpr int64_t _KEY_DIR_ANA_ALL2 = 1LL << 51;
inline constexpr int64_t _KEY_DIR_ANA_ALL3 = 1LL << 52;
inline constexpr int64_t _KEY_DIR_ANA_ALL4 = 1LL << 53;
inline constexpr int64_t _KEY_SENSOR_INIT = 1LL << 54;
inline constexpr int64_t _KEY_DIR_NUM = 0xFFF000;  // screen buttons 0-11
inline constexpr int64_t _KEY_DIR_ITEM = 1LL << 42;
inline constexpr int64_t DEF_KEY_UP = 1;
inline constexpr int64_t DEF_KEY_DOWN = 8;
inline constexpr int64_t DEF_KEY_RIGHT = 64;
inline constexpr int64_t DEF_KEY_LEFT = 128;
inline constexpr int64_t DEF_KEY_MOVE = 201;  // any direction
inline constexpr int64_t _KEY_WAZA = 0x200;
inline constexpr int64_t _KEY_PAUSE = 1LL << 24;
inline constexpr int64_t _KEY_LADDER = 1LL << 22;
inline constexpr int64_t _KEY_MANUVA = 1LL << 23;
inline constexpr int64_t _KEY_MODE_CHG = 1LL << 25;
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
