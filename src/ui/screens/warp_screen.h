// The warp item's screen: the world map with the visited towns, a marker to
// tap for each, a question, and the party carried there.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// Opens the screen over the item screen (mnuFlg 0x100000 already set).
void menu_item_warp_init(gameSystem& gs, GameLib& app);
void menu_item_warp_ctrl(gameSystem& gs, GameLib& app);
void menu_item_warp_ret(gameSystem& gs, GameLib& app);
// The screen's overlay, drawn by the item screen while mnuFlg has 0x100000.
void menu_item_warp_draw(gameSystem& gs, GameLib& app);

}  // namespace game
