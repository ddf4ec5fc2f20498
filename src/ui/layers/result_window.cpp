#include "ui/layers/result_window.h"

namespace game {

void cock_result_window_draw(gameSystem&, GameLib&) {}

}  // namespace game
