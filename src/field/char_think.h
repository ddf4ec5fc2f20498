// The per-step thinking and walking of the field characters.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One step of field character `num`'s own thinking: non-zero when it has
// moved by itself this step.  The characters do not think yet: 0.
int32_t gchr_think(gameSystem& gs, GameLib& app, int32_t num);
// Walks character `num` `dis` units in direction code `cod` at speed `spd`.
// The characters do not walk yet: nothing moves.
void gchr_move(gameSystem& gs, GameLib& app, int32_t num, int32_t cod, int32_t dis, int32_t mode, int32_t spd,
               int32_t flg);

}  // namespace game
