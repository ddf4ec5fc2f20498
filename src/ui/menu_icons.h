// Icons of the menus.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The icon pattern of the item's number range (use items, the weapon
// kinds, armour, boards and jewels, key items), -1 outside 0-434.
int32_t get_item_icon(gameSystem& gs, GameLib& app, int32_t item);

// Icon pattern `ptn` at (x, y) at `scale` % and brightness `bright` %; when
// `key` is not 0 it is also that touch key over the icon, grown by (ofx,
// ofy, ofw, ofh).
void draw_menu_icon_button(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t scale,
                           int32_t key, int32_t bright, int32_t ofx, int32_t ofy, int32_t ofw, int32_t ofh);

}  // namespace game
