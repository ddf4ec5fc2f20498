// The field use of an item or a skill on the party: the target windows that
// the item and skill screens open over the party panels, stepped by the camp
// menu instead of the screen while they are up.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// One step of the item target window (mnuFlg 0x80) or the gift gauge
// (0x8000000).  Not in yet: nothing happens.
void menu_item_use_ctrl(gameSystem& gs, GameLib& app);
// One step of the skill target window (mnuFlg 0x2000).  Not in yet:
// nothing happens.
void menu_skill_use_ctrl(gameSystem& gs, GameLib& app);

}  // namespace game
