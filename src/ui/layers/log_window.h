// The conversation log window: the logged lines of event text over the
// field while rireki_disp_flg is set (the message step's History key opens
// it).  The field's scene waits meanwhile; closing the window lets the
// message go on where it was.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Lines the window shows at once and their pitch; itemIdxSta is the scroll
// offset in units of the pitch (the History key puts the last page in view).
inline constexpr int32_t kLogRows = 17;
inline constexpr int32_t kLogRowPitch = 32;

// The window's step, run by the field step while the log is shown: up and
// down scroll a line, a finger drags the lines, and the back key, the
// History key, cancel or a tap close it (rireki_disp_flg 0).
void log_window_ctrl(gameSystem& gs, GameLib& app);

// Draws the window while the log is shown: a dark panel with the lines,
// speaker lines in the speaker's name colour and the text lines indented
// in white, and a scroll bar when the log is longer than the window.
// Registers drag area 0 over the screen for the window's step.
void log_window_draw(gameSystem& gs, GameLib& app);

}  // namespace game
