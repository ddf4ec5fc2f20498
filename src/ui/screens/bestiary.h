// The bestiary: every monster met, under the headings of its name, with
// its model, element, values, home and drops.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Builds the list and opens the screen (the system menu's entry).
void menu_zukan_init(gameSystem& gs, GameLib& app);
// One step of input, the drawing and the back key of the open screen.
void menu_zukan_ctrl(gameSystem& gs, GameLib& app);
void menu_zukan_draw(gameSystem& gs, GameLib& app);
void menu_zukan_ret(gameSystem& gs, GameLib& app);

// The bestiary number of list row `row`: the row less the headings at or
// above it in the list of the game's language, counted from 1.
int32_t zukan_no_get(const gameSystem& gs, int32_t row);
// The list row the heading jump goes to from `row` in a list of `count`
// rows: the next heading below, or the first heading after the last one.
// The Trial Tower heading counts only with `tower`.
int32_t zukan_jump_target(const gameSystem& gs, int32_t row, int32_t count, bool tower);

// The values shown for monster `mon` from its battle row (row 0 of
// monster_dat_tbl) on the difficulty of the save: HP x 100 (a number from
// -99 to 99 is shown as "∞", else divided by 100), experience and gold.
int64_t zukan_mon_hp(const GameLib& app, int32_t mon);
int64_t zukan_mon_exp(const GameLib& app);
int64_t zukan_mon_gold(const GameLib& app);

// Loads the model of monster model value `value` into model slot 8 + `slot`.
void zukan_mon_img_get(gameSystem& gs, GameLib& app, int32_t value, int32_t slot);
// Removes the model of model slot 8 + `slot` and its texture.
void zukan_mon_img_del(gameSystem& gs, GameLib& app, int32_t slot);

}  // namespace game
