// The item screen of the battle: a plain two-column list of the items the
// battle's item command listed (have_item_list), with their names and
// counts, moved by the pad, taps and drags.  A chosen item goes to the
// target choice.  The camp menu's own item screen is still to come.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// One step of the list's control in battle phase 8: the cursor, and on the
// decide key or a tap on the row under the cursor the item's hand-over to
// the target choice (refused items stay).  Nothing outside a battle.
void menu_item_ctrl(gameSystem& gs, GameLib& app);
// The item list, drawn under layer 0x4.
void menu_item_draw(gameSystem& gs, GameLib& app);

// ---------------------------------------------- shared with the skill list
// One cursor step of a battle list (have_item_list, itemIdx, itemIdxSta on
// drag list 0): direction keys, drags and taps.  True when the row under the
// cursor was decided (the decide key, or a tap on that row).
bool battle_list_ctrl(gameSystem& gs, GameLib& app);

// What a row shows: its name, the text on its right and whether it is
// greyed (cannot be chosen now).
struct BattleListRow {
  std::string_view name;
  std::string_view right;
  bool dim = false;
};
using BattleListRowFn = BattleListRow (*)(gameSystem& gs, GameLib& app, int32_t entry, char* buf,
                                          int32_t len);
// Draws the battle list with its drag area, rows from `row_of`, the cursor
// row lit, and `empty` over an empty list.
void battle_list_draw(gameSystem& gs, GameLib& app, BattleListRowFn row_of, std::string_view empty);

}  // namespace game
