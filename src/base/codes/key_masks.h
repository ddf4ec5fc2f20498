// Keys: the key numbers screens register touch keys under, and the bits of the
// key masks (joyDat held, joyTrg pressed this step, joyCnt with repeat, joyUp
// released).  Bit n of a mask is key number n: _KEY_DIR_SELECT is
// 1 << KEY_DIR_SELECT.  Soft key 1 is the back key, soft key 2 the other
// labelled key; the device's back key arrives as soft key 1.
#pragma once

#include <cstdint>

namespace game {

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
// The key numbers of the masks _KEY_WAZA ... _KEY_DIR_ITEM below.
inline constexpr int32_t KEY_WAZA = 9;
inline constexpr int32_t KEY_PAUSE = 24;
inline constexpr int32_t KEY_LADDER = 22;
inline constexpr int32_t KEY_MANUVA = 23;
inline constexpr int32_t KEY_MODE_CHG = 25;
inline constexpr int32_t KEY_DIR_ITEM = 42;
inline constexpr int32_t SYS_TOUCH_MAX = 150;  // length of one touch event list
inline constexpr int32_t TOUCH_CTRL_MAX = 3;   // pointers tracked at once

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
inline constexpr int64_t DEF_KEY_MOVE = _KEY_DIR_UP | _KEY_DIR_DOWN | _KEY_DIR_RIGHT | _KEY_DIR_LEFT;  // 201
inline constexpr int64_t _KEY_WAZA = 0x200;
inline constexpr int64_t _KEY_PAUSE = 1LL << 24;
inline constexpr int64_t _KEY_LADDER = 1LL << 22;
inline constexpr int64_t _KEY_MANUVA = 1LL << 23;
inline constexpr int64_t _KEY_MODE_CHG = 1LL << 25;

}  // namespace game

// Masks that many screens test alike.
namespace game::keys {

inline constexpr int64_t kDirs = DEF_KEY_MOVE;  // any direction, 0xC9
// The keys a held press repeats on: the four directions and select.
inline constexpr int64_t kHeld = kDirs | _KEY_DIR_SELECT;
inline constexpr int64_t kBack = _KEY_DIR_SOFT1;  // the back key, and soft key 1
// Screen button n (0-31), the touch keys a screen registers from KEY_DIR_0.
constexpr int64_t button(int32_t n) {
  return _KEY_DIR_0 << n;
}

}  // namespace game::keys
