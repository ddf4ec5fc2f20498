// The equipment screen: a member's weapon, armour and rubix beside the owned
// items that fit, with a live comparison of the parameters, a member switch
// and the strongest-equipment command for the member or the whole party.
// menu_soubi_init (camp menu entry) is declared with the other entries in
// ui/menu/menu_entries.h.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The menu stack's handlers.
void menu_soubi_ctrl(gameSystem& gs, GameLib& app);
void menu_soubi_draw(gameSystem& gs, GameLib& app);
void menu_soubi_ret(gameSystem& gs, GameLib& app);

// How many jewels character `chr` has placed: its entries up to the first
// empty one, 0-12; 0 for a character without a jewel board.
int32_t get_equ_jewel_num(const GameLib& app, int32_t chr);

}  // namespace game
