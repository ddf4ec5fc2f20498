// Constant tables of the game pads: the host keys a pad may send, the key
// events that press and release pad buttons, and the key masks of the pad's
// directions and of the seven actions the player assigns to its buttons.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace game {

// Pad key list: index 0-40 to the host key.  0-11 the iCade press letters,
// 12-23 the matching release letters, then arrows, joystick buttons 0-3,
// the shift keys, Return and F1-F6.
inline constexpr int kPadKeyCount = 41;
extern const std::array<platform::Key, kPadKeyCount> pad_key_code_tbl;

// Key event rows: {key index, 0 press / 1 release, pad button or 0x1000 + a
// system record byte, 0 on key-down / 1 on key-up, key type}; the last row
// starts with -1.
inline constexpr int kIcadeKeyRows = 45;
inline constexpr int16_t kIcadeSysByte = 0x1000;
extern const std::array<std::array<int16_t, 5>, kIcadeKeyRows> icade_key_code_tbl;

// Pad buttons: 0 up, 1 right, 2 down, 3 left, 4-11 the action buttons A-H.
inline constexpr int kPadButtons = 12;
inline constexpr int kPadActionFirst = 4;

// The key masks of the pad buttons' rows (icade_joy_tbl) are with the host
// tables: rows 0-3 the directions, 4 + j action j; -2 there is the back key,
// -3 the menu key, and rows 7-10 offer further masks the screen may choose
// (rows 9 and 10 the field's buttons: the separate button and the member
// switch; the lift buttons).
inline constexpr int64_t kJoyBackKey = -2;
inline constexpr int64_t kJoyMenuKey = -3;
inline constexpr int kIcadeJoyRows = 11;

// Actions 0-6 live in system record bytes 102-108.
inline constexpr int kPadActions = 7;
inline constexpr int kPadActionByte = 102;
// Default pad button of each action, and whether the screen chooses its mask.
inline constexpr std::array<int8_t, kPadActions> icade_btn_default{9, 11, 4, 8, 10, 7, 5};
inline constexpr std::array<int8_t, kPadActions> icade_act_chk_default{0, 0, 0, 1, 1, 1, 1};

}  // namespace game
