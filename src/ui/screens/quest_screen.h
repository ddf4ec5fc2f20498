// The quest hub of the camp menu, its quest log and its page of the
// mission board.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// The camp menu's Quest entry.
void menu_memo_init(gameSystem& gs, GameLib& app);

}  // namespace game
