// Icons of the menus.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The icon pattern of the item's number range, -1 when none.  The menu
// icons are not drawn yet: -1.
int32_t get_item_icon(gameSystem& gs, GameLib& app, int32_t item);

}  // namespace game
