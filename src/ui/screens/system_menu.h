// The system menu (save, load, return to title, results, options, bestiary)
// and the results screen.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

void menu_sys_ctrl(gameSystem& gs, GameLib& app);
void menu_sys_draw(gameSystem& gs, GameLib& app);
void menu_sys_ret(gameSystem& gs, GameLib& app);
void menu_rireki_init(gameSystem& gs, GameLib& app);
void menu_rireki_ctrl(gameSystem& gs, GameLib& app);
void menu_rireki_draw(gameSystem& gs, GameLib& app);
void menu_rireki_ret(gameSystem& gs, GameLib& app);

}  // namespace game
