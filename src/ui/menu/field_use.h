// The field use of an item or a skill on the party: the target windows that
// the item and skill screens open over the party panels, stepped by the camp
// menu instead of the screen while they are up.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// One step of the item target window (mnuFlg 0x80) or the gift gauge
// (0x8000000): the target cursor, Max use, the use with its effect, message,
// sound and consumption, the run-out wait and the gift's affection gauge.
void menu_item_use_ctrl(gameSystem& gs, GameLib& app);
// One step of the skill target window (mnuFlg 0x2000): heals, cures and
// the float toggle on one member or the party, paid from the caster's MP.
void menu_skill_use_ctrl(gameSystem& gs, GameLib& app);

}  // namespace game
