// New game, load and continue, and the save slots' summaries.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// A new game in the save arrays: the eight characters from their start
// rows, gold 300, character 0 alone in the party, the first map, difficulty
// NORMAL, and the default names.
void game_data_init(gameSystem& gs, GameLib& app);
// A name into the ten name slots of character 0-4, and back into
// ply_name_tbl; characters a name cannot hold are skipped.
void name_data_set(GameLib& app, std::string_view name, int32_t c);
void name_str_set(GameLib& app, int32_t c);
// Saves the game with play time `t` (ms) to slot 0-2, or 3 the continue
// slot; the bytes written, or -1 when the write failed.
int32_t game_save(gameSystem& gs, GameLib& app, uint64_t t, int32_t slot);
// The quick copy of the save arrays in memory, with the player standing at
// (x, y) facing `muki`.
void q_save(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t muki);
// The clear data: the state of the last save with the bestiary as it is now,
// placed before the last battle.
void clear_save_make(GameLib& app);
// Loads slot 0-2, or 3 the continue slot, and restarts the field there.  A
// slot that is missing, damaged or holds no game that can be entered is
// refused: false, and the game goes on as it was.
bool game_load(gameSystem& gs, GameLib& app, int32_t slot);
// Whether slot 0-3 holds a game that game_load would enter.
bool save_slot_usable(gameSystem& gs, GameLib& app, int32_t slot);
// The common tail of every load; `q` is set for the continue slot.
void load_set(gameSystem& gs, GameLib& app, bool q);
// 1 when the system record says the continue slot exists, else 0.
int32_t quick_save_chk(const GameLib& app);
// The summaries of the three save slots, read from their records.
void save_item_make(gameSystem& gs, GameLib& app);

}  // namespace game
