#include "ui/town/arena.h"

namespace game {

void tougijyou_draw(gameSystem&, GameLib&) {}

}  // namespace game
