// The help screen: nine topics, each a page of text with pictures, from the
// title and the camp menu.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// The camp menu's Help entry.
void menu_help_init(gameSystem& gs, GameLib& app);
// Game phases 14 and 18 of the title path: the help screen.
void title_help_phase(gameSystem& gs, GameLib& app);

}  // namespace game
