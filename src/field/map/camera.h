// The field camera: the target each view aims at, the scroll step of the
// drawn position toward it, and the dead zone that re-anchors it.  All of it
// works on the live camera registers of GameLib (scr_now_x, scr_x, scr_min_x,
// ...), which the field views load and store around each view's pass.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Recomputes the current view's camera target from the position (xpos, ypos)
// of the view's character, for a view of ssizex x ssizey units: centred on
// the character's cell (or the view-lock position), kept inside the limits,
// an area narrower than the view centred in it.  On a world map the player
// is wrapped to the far side instead.  sofsx, sofsy and mode are not used.
void gctrl_scroll_map(gameSystem& gs, GameLib& app, int32_t xpos, int32_t ypos, int32_t sofsx, int32_t sofsy,
                      int32_t ssizex, int32_t ssizey, int32_t mode);

// One scroll step of the current view's drawn position (scr_x, scr_y)
// toward its target: a jump while next_sroll_init counts, after a warp or
// for more than 300 units, else 15 or 30 units a step by axis.
void gctrl_scroll_step(gameSystem& gs, GameLib& app);

// Re-anchors the camera target on (xpos, ypos) with a dead zone of half a
// cell either side of the view's centre line.
void gctrl_scroll_base_pos_get(gameSystem& gs, GameLib& app, int32_t xpos, int32_t ypos);

// The same dead zone applied to the drawn position.
void scroll_base_pos_get(gameSystem& gs, GameLib& app, int32_t xpos, int32_t ypos);

// 1 when the player may move fast (the fast-move setting, boots that
// protect him, or the boss fight's speed pick-up), else 0.
int32_t speed_max_chk(gameSystem& gs, GameLib& app);

}  // namespace game
