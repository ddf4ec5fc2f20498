#include "ui/widgets/party_panel.h"

namespace game {

void ply_stat_one_draw_sub(gameSystem&, GameLib&, int32_t, int32_t, int32_t) {}

}  // namespace game
