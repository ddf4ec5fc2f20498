#include "ui/menu/top_page.h"

namespace game {

void menu_main_draw(gameSystem&, GameLib&, int32_t, int32_t) {}
void time_gold_draw(gameSystem&, GameLib&, int64_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

}  // namespace game
