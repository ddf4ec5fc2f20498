#include "ui/widgets/party_panel.h"

namespace game {

void ply_stat_one_draw(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void ply_stat_one_draw_sub(gameSystem&, GameLib&, int32_t, int32_t, int32_t) {}
void party_stat_draw(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t) {}

}  // namespace game
