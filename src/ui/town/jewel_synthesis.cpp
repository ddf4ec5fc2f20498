#include "ui/town/jewel_synthesis.h"

namespace game {

void jewel_gousei_draw(gameSystem&, GameLib&) {}

}  // namespace game
