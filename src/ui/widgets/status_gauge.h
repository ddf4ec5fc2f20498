// The small status widgets the menus and the battle share: the HP gauge
// and the count of status icons a combatant shows.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Mode 0: how many of the four parameter pairs (0x11, 0x22, 0x44, 0x88)
// have a bit set in `stat`; mode 1: how many ailment bits are set (Poison,
// Paralysis, Sleep, Confusion, Fever, Fatigue, Idle, Rage, Float); any
// other mode 0.
int32_t st_icon_draw_num_get(int32_t stat, int32_t mode);
// The gauge frame (pattern 409) at (x, y) and, when `max` is 1 or more,
// its fill (410) two units in, as wide as value / max of it.  `mode` is
// not used.
void stat_gage_draw2(gameSystem& gs, GameLib& app, int32_t value, int32_t max, int32_t x, int32_t y,
                     int32_t mode);

}  // namespace game
