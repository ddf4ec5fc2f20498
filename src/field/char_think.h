// The per-step thinking and walking of the field characters.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One step of field character `num`'s own thinking: non-zero when it has
// moved by itself this step (255 on its way, 2 arriving).  For now a
// character only walks on toward its target; hops, spins, fades, scripted
// moves and pushes come with the scripted moves.
int32_t gchr_think(gameSystem& gs, GameLib& app, int32_t num);

}  // namespace game
