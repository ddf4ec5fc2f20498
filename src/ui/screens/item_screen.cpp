#include "ui/screens/item_screen.h"

namespace game {

void menu_item_draw(gameSystem&, GameLib&) {}

}  // namespace game
