// New game, load and continue, and the save slots' summaries.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// A new game in the save arrays: gold 300, character 0 alone in the party,
// the first map, difficulty NORMAL, and the default names.
void game_data_init(gameSystem& gs, GameLib& app);
// Loads slot 0-2, or 3 the continue slot, and restarts the field there.
void game_load(gameSystem& gs, GameLib& app, int32_t slot);
// The common tail of every load; `q` is set for the continue slot.
void load_set(gameSystem& gs, GameLib& app, bool q);
// 1 when the system record says the continue slot exists, else 0.
int32_t quick_save_chk(const GameLib& app);
// The summaries of the three save slots, read from their records.
void save_item_make(gameSystem& gs, GameLib& app);

}  // namespace game
