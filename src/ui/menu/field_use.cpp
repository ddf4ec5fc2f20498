#include "ui/menu/field_use.h"

namespace game {

void menu_item_use_ctrl(gameSystem&, GameLib&) {}
void menu_skill_use_ctrl(gameSystem&, GameLib&) {}

}  // namespace game
