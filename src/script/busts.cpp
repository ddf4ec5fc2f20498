#include "script/busts.h"

namespace game {

void bup_set(gameSystem&, GameLib&, int32_t, int32_t) {}
void bup_init(gameSystem&, GameLib&) {}
void msg_bup_draw(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

}  // namespace game
