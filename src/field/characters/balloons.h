// The balloon icons over field characters: the timers of the balloons that
// messages put up, the icons the save attaches to event numbers, and the
// balloon that pops up while the player stands near a marked character.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// For every slot: -1 removes the balloon, a mode equal to the balloon's mode
// removes it, 100 also ticks the timers.
void fukidasi_ctrl(gameSystem& gs, GameLib& app, int32_t mode);

// Draws the balloons of the current view.
void fukidasi_draw(gameSystem& gs, GameLib& app);

// The icon a character shows, or -1.
int32_t check_up_ptn(gameSystem& gs, GameLib& app, int32_t chr_num);

}  // namespace game
