// The option screen and the on-screen pad settings, from the title and the
// system menu.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// The system menu's Options entry.
void menu_option_init(gameSystem& gs, GameLib& app);
// Game phases 17 and 19 of the title path: the options, with the pad
// settings while `sub_menu_flg` is set.
void title_option_phase(gameSystem& gs, GameLib& app);

}  // namespace game
