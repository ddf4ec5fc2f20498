// The formation screen: the party's models on the 3 x 3 grid of ranks, and
// later in the story the learned formations beside it.
// menu_narabi_init (camp menu entry) is declared with the other entries in
// ui/menu/menu_entries.h; the moves themselves are the party model's
// (state/formation.h: party_pos_chg, now_jinkei_pos_chg, back_jinkei_pos).
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The screen's handlers on the menu stack.
void menu_narabi_ctrl(gameSystem& gs, GameLib& app);
void menu_narabi_draw(gameSystem& gs, GameLib& app);
void menu_narabi_ret(gameSystem& gs, GameLib& app);

// Puts the model of each party member on its cell: layout 0 the grid
// alone, 1 beside the formation list.  A member without a cell, or
// without a model, is not placed.
void narabi_work_pos_chg(gameSystem& gs, GameLib& app, int32_t layout);

}  // namespace game
