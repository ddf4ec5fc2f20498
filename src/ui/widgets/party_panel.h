// The party members' status panels of the menus, the shops and the battle.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The battle's party strip from x, y in panel mode `mode`.  Not drawn yet.
void ply_stat_one_draw_sub(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t mode);

}  // namespace game
