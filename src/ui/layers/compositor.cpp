#include "ui/layers/compositor.h"

namespace game {

// Stand-ins until the compositor lands.
void cock_disp(gameSystem&, GameLib&) {}
int32_t cock_wrt(gameSystem&, GameLib&, int32_t flg) { return flg; }

}  // namespace game
