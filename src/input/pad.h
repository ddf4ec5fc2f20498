// Game pads: keyboard-style pads, held-key pads and the actions the player
// assigns.  iCade-style pads send one letter when a button goes down and
// another when it comes up; other pads arrive as held keys (arrows, joystick
// buttons 0-3, the shift keys).  Twelve pad buttons: 0 up, 1 right, 2 down,
// 3 left, 4-11 the action buttons A-H, which the player gives to seven
// actions kept in system record bytes 102-108.
#pragma once

#include <cstdint>
#include <span>

namespace game {

struct gameSystem;
struct GameLib;

// The pad key list (index 0-40): went down, went up, is held this frame;
// false for any other index.
bool key_code_event_down_chk(gameSystem& gs, int32_t idx);
bool key_code_event_up_chk(gameSystem& gs, int32_t idx);
bool key_code_event_now_chk(gameSystem& gs, int32_t idx);

// No button held, no pad press going on.
void icade_init(gameSystem& gs);
// Applies the first pad key event of this frame (the touch reader calls it
// when neither the back nor the menu key went down), and holds the arrow
// keys' directions pressed in the same frame; with none, releases held-key
// buttons whose key is no longer held.
void icade_key_event_chk(gameSystem& gs);
// First row of the key event table whose event happened this frame, or -1.
int32_t icade_key_idx_get(gameSystem& gs);
// The pad button of a row (through the system record for configured
// buttons), or -1.
int32_t icade_key_code_idx_get(gameSystem& gs, int32_t id);
// First row of the key event table for a pad key index, or -1.
int32_t icade_key_code_tbl_idx_get(int32_t keyCode);
// Press (state 1) or release (0) of the button whose bit is `button`.
void icade_setState(gameSystem& gs, int32_t state, int32_t button);
void icade_key_err_release_chk(gameSystem& gs);

// Key mask of held button btnNum (0-11), of all held buttons (12 or more),
// or 0 (negative); the back and menu actions set code_escape_on and
// code_menu_on instead.
int64_t icade_joy_data_get(gameSystem& gs, int32_t btnNum);
// The action mask of button idx this step.
int64_t icase_joy_act_chk(gameSystem& gs, int32_t idx);
// The screen chooses mask `type` for this step: by action byte (102-108) or
// by button (4-11).
void icase_joy_act_req(gameSystem& gs, int32_t idx, int32_t type);
void icase_joy_act_req_set(gameSystem& gs, int32_t idx, int32_t type);
void icase_joy_act_clr(gameSystem& gs);
// The buttons' mask rows and choice flags from bytes 102-108.
void icade_joy_data_work_set(gameSystem& gs);
// The default assignment into bytes 102-108; 1 when one of them is unset.
void icade_btn_data_init(gameSystem& gs, GameLib& app);
int32_t icade_btn_data_init_chk(gameSystem& gs);
// 1 while a direction button is held.
int32_t icade_move_key_on(gameSystem& gs);

// Pad mode into byte 31 each step; the phone's own pad is never there.
void xplay_ctrl(gameSystem& gs);
int32_t xplay_chk(gameSystem& gs);
int32_t xplay_key_chk(gameSystem& gs);
void xplay_ctrl_init(gameSystem& gs);

// The on-screen pad toggle button (screen button 21).
void pad_chg_chk(gameSystem& gs, GameLib& app);
void pad_chg_draw(gameSystem& gs, GameLib& app, int32_t alpha);

// The pad option screen: rows of option cells (idx_cnt_tbl cells a row),
// the system record byte of each row (ended by 0) and 1 for rows that
// assign a pad button.
void icade_opt_chk(gameSystem& gs, std::span<const int8_t> idx_cnt_tbl,
                   std::span<const int8_t> syssave_idx_tbl, std::span<const int8_t> typ_tbl);
void selOpt_selOptNum_set(gameSystem& gs, GameLib& app, int32_t selOption, int32_t bseidx,
                          std::span<const int8_t> idx_cnt_tbl, std::span<const int8_t> syssave_idx_tbl);

// A sound effect the pad cursor and the pad screens ask for, played as the
// player's volume settings allow; the last one asked is kept in pad_snd_last
// and every one counted in pad_snd_cnt.
void icade_snd_req(gameSystem& gs, int32_t no);

}  // namespace game
