#include "ui/layers/target_windows.h"

namespace game {

void cock_target_window_draw(gameSystem&, GameLib&) {}

}  // namespace game
