// The battle's action queue: who acts next.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// A scripted battle puts combatant `idx` at place `pos` of the queue.  The
// battle does not run yet: the place kept in btl_que_chr_pos_ini is all.
void btl_que_chr_pos_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t pos);

}  // namespace game
