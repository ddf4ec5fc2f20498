// The system menu (save, load, return to title, results, options, bestiary)
// and the results screen.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// menu_sys_init, the camp menu's System entry, lives with the other entries.
void menu_sys_ctrl(gameSystem& gs, GameLib& app);
void menu_sys_draw(gameSystem& gs, GameLib& app);
void menu_sys_ret(gameSystem& gs, GameLib& app);
// The system menu's grid cursor on entry selSys (0 when outside the grid),
// and its title, as the menu opens and as its sub-screens hand it back.
void menu_sys_sel_init(GameLib& app);
std::string_view menu_sys_title(const gameSystem& gs);
// True while the place forbids saving: Save is skipped and not a button.
bool menu_sys_save_barred(const GameLib& app);

// The bestiary is in ui/screens/bestiary.h, the options screen in
// ui/screens/option_screen.h.

void menu_rireki_init(gameSystem& gs, GameLib& app);
void menu_rireki_ctrl(gameSystem& gs, GameLib& app);
void menu_rireki_draw(gameSystem& gs, GameLib& app);
void menu_rireki_ret(gameSystem& gs, GameLib& app);
// The value of results row `row` (0-11) as stored; 0 outside the rows.
int64_t menu_rireki_value(GameLib& app, int32_t row);

}  // namespace game
