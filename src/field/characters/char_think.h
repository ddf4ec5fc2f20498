// The per-step thinking and walking of the field characters.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One step of field character `num`'s own thinking: non-zero when it has
// moved by itself this step (255 on its way, 2 arriving): the walk toward
// its target, its scripted moves, hops, spins, trembles, turns and pushes.
int32_t gchr_think(gameSystem& gs, GameLib& app, int32_t num);
// One think step of the controlled character (and, through it, the field
// characters the player step drives): non-zero while the player is busy.
int32_t gctrl_gchr_think(gameSystem& gs, GameLib& app, int32_t num);
// A standing moving floor whose switch flag has come on starts: 1.
int32_t mov_flor_flg_chk(gameSystem& gs, GameLib& app, int32_t num);

}  // namespace game
