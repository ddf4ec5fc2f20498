// The compositor of the 2D layers over the field and the battle: the layer
// word of the step taken, every asked-for layer drawn in its fixed order,
// the layers not drawn asked for again, then the screen fills, the running
// transition, the on-screen pad, the map-name banner and the top notices.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Once a step, after the phase's own picture.
void cock_disp(gameSystem& gs, GameLib& app);
// Draws the layers of `flg`; the bits drawn, with those the drawers consumed.
int32_t cock_wrt(gameSystem& gs, GameLib& app, int32_t flg);

}  // namespace game
