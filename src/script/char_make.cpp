#include "script/char_make.h"

namespace game {

void char_make_ctrl(gameSystem&, GameLib&) {}

}  // namespace game
