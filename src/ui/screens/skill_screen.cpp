#include "ui/screens/skill_screen.h"

namespace game {

void chr_skill_draw(gameSystem&, GameLib&, int32_t) {}

}  // namespace game
