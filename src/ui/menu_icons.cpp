#include "ui/menu_icons.h"

namespace game {

int32_t get_item_icon(gameSystem&, GameLib&, int32_t) { return -1; }

}  // namespace game
