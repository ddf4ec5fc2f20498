// Treasure that stands on the battlefield as enemies: boxes (enemies
// 156-161), which spring open when struck, and dig spots (162-167), which
// yield an item or points when broken. The battle rules decide when; these
// announce the find in the battle message log and hand it to the party.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Treasure of enemy combatant `idx`: mode 0 marks it (battle flag 0x20000)
// for the battle flow to open later; mode 1 announces and gives what it held.
void get_takara_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t mode);
// Opens the treasure box of combatant `idx` when it is one and still closed:
// it plays its opening clip and takes its speed, so it joins the turn order.
void hako_break_chk(gameSystem& gs, GameLib& app, int32_t idx);

}  // namespace game
