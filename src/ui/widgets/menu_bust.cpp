#include "ui/widgets/menu_bust.h"

namespace game {

void menu_bup_draw_sub(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

}  // namespace game
