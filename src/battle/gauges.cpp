#include "battle/gauges.h"

#include "data/game_lib.h"

namespace game {

// These stand in until the gauges are built: no gauge moves yet.
void tr_gauge_add(gameSystem&, GameLib&, int32_t, int32_t) {}
void bskill_gauge_add(gameSystem&, GameLib&, int32_t, int32_t) {}
void bskill_bonus(gameSystem&, GameLib&) {}

}  // namespace game
