// Touches read once a step into the touch event queue and replayed into the
// virtual keys; the position sets of the drags and the two-finger pinch.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;

// The tap particle's effect template.
inline constexpr std::string_view kTapParticle = "efe/tap";

// Device keys and touches of this step: the back key, else the menu key,
// else the game pad; then up to three touches as down, move and up events.
void onTouchEvent(gameSystem& gs);
// Pointer number for a logical position: a held pointer within
// ofs + ofs_add on both axes, else (ofs 0) the nearest held one or (ofs not
// 0) the lowest free one; -1 for none and always at (0, 0).
int32_t getPointerId(gameSystem& gs, int32_t x, int32_t y, int32_t ofs, int32_t ofs_add);
// One event of pointer idx: ev 0 down, 2 move, 1 up.
void onTouchEventSub(gameSystem& gs, int32_t idx, int32_t x, int32_t y, int32_t ev);

// Current, first and last touch position of pointer idx, clamped to the display.
void set_touch_pos(gameSystem& gs, int32_t idx, int32_t x, int32_t y);
void set_first_touch_pos(gameSystem& gs, int32_t idx, int32_t x, int32_t y);
void set_last_touch_pos(gameSystem& gs, int32_t idx, int32_t x, int32_t y);
void touch_pos_clr(gameSystem& gs);

// Swaps the queue halves and replays the finished one into the keys.
void sys_touch_ctrl(gameSystem& gs);
// 1 when a pointer was believed down in this or the previous call.
int32_t touch_posi_ctrl(gameSystem& gs);
void key_old_posi_work_init(gameSystem& gs);
void touch_ctrl_init(gameSystem& gs);

}  // namespace game
