// The save and load screens with their three slots, on the camp menu's
// stack or run by the title's phases.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

void menu_load_init(gameSystem& gs, GameLib& app);
void menu_load_ctrl(gameSystem& gs, GameLib& app);
void menu_load_draw(gameSystem& gs, GameLib& app);
void menu_load_ret(gameSystem& gs, GameLib& app);
// Opens the save screen (the system menu, the field's save shortcut, the
// point shop, the ending's clear data).
void menu_save_init(gameSystem& gs, GameLib& app);
void menu_save_ctrl(gameSystem& gs, GameLib& app);
void menu_save_draw(gameSystem& gs, GameLib& app);
void menu_save_ret(gameSystem& gs, GameLib& app);
// Slot panel `idx` at (x, y); `sel` the cursor's slot, whose party shows.
void save_item_draw(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t sel);

}  // namespace game
