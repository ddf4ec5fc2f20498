// The item screen: the party's items in four tabs (use items, equipment,
// jewels, key items) as a two-column list on drag list 0 with a two-line
// description.  In the field it is the camp menu's first entry and hands a
// chosen use item to the target choice, the gift gauge or the warp item
// screen; in battle the item command runs the same control and draw on the
// battle's own list and turns a choice into the target choice.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Opens the screen on the use items tab (camp menu entry 0).
void menu_item_init(gameSystem& gs, GameLib& app);
// One step of input: tabs, scroll bar, drag, taps and keys, and the use of
// the chosen item.  Nothing while a target choice or the gift gauge is open.
void menu_item_ctrl(gameSystem& gs, GameLib& app);
// The screen, with the warp item screen over it while that is open.
void menu_item_draw(gameSystem& gs, GameLib& app);
// The back key: from the list (device back key) to the tab row, otherwise
// the screen closes.
void menu_item_ret(gameSystem& gs, GameLib& app);

}  // namespace game
