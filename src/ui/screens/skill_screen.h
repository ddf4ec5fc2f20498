// The skill screen of the camp menu and of the battle.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The skill list in mode `mode`, drawn under layer 0x4.  Not drawn yet.
void chr_skill_draw(gameSystem& gs, GameLib& app, int32_t mode);

}  // namespace game
