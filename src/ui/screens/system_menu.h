// The system menu (save, load, return to title, results, options, bestiary)
// and the results screen.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// menu_sys_init, the camp menu's System entry, lives with the other entries.
void menu_sys_ctrl(gameSystem& gs, GameLib& app);
void menu_sys_draw(gameSystem& gs, GameLib& app);
void menu_sys_ret(gameSystem& gs, GameLib& app);
// True while the place forbids saving: Save is skipped and not a button.
bool menu_sys_save_barred(const GameLib& app);

// The options and bestiary screens are not in yet: they refuse (sound 22)
// and the system menu stays.
void menu_option_init(gameSystem& gs, GameLib& app);
void menu_zukan_init(gameSystem& gs, GameLib& app);

void menu_rireki_init(gameSystem& gs, GameLib& app);
void menu_rireki_ctrl(gameSystem& gs, GameLib& app);
void menu_rireki_draw(gameSystem& gs, GameLib& app);
void menu_rireki_ret(gameSystem& gs, GameLib& app);
// The value of results row `row` (0-11) as stored; 0 outside the rows.
int64_t menu_rireki_value(GameLib& app, int32_t row);

}  // namespace game
