// The jewel synthesis counter (facility kind 3): two held jewels picked,
// the jewel they make and the fee shown, one new jewel made.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The facility's start: the list of jewels that can be picked.
void jewel_gousei_init(gameSystem& gs, GameLib& app);
// One step while the facility runs; requests layer 0x20000.
void jewel_gousei_ctrl(gameSystem& gs, GameLib& app);
// The synthesis screen, layer 0x20000.
void jewel_gousei_draw(gameSystem& gs, GameLib& app);

}  // namespace game
