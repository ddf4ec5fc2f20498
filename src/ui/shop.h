// The shops that scripts ask for.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Builds the goods of shop request `num` (save variable 301): 1 the items
// of shop `shop_no`, 2 the held items for selling.  The shop screen is not
// in yet: only the request is kept.
void shop_menu_make(gameSystem& gs, GameLib& app, int32_t num, int32_t shop_no);

// One step of the shop screen that save variable 301 asks for.  The shop
// screen is not in yet: the shop closes at once, so the field goes on.
void select_shop_item(gameSystem& gs, GameLib& app);
// One step of a shop facility (kind 1) while its request runs.  The shop
// screen is not in yet: the request is over at once.
void shop_facility_step(gameSystem& gs, GameLib& app);
// The shop screen, under layer 0x1000.  Not drawn yet.
void cock_shop_draw(gameSystem& gs, GameLib& app);

}  // namespace game
