// The on-screen controls drawn over the field.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// The controls are shown faded while a direction is held, whole otherwise.
void cock_half_wait_init(gameSystem& gs, GameLib& app);

}  // namespace game
