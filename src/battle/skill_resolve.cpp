#include "battle/skill_resolve.h"

#include "battle/skill_steps.h"
#include "data/game_lib.h"

namespace game {

namespace {

constexpr int32_t kPhaActEnd = 32;

}  // namespace

// Stands in until skills resolve: the skill's effect is over at once.
void skill_effect_draw_end(gameSystem&, GameLib& app, int32_t /*idx*/) {
  app.btl_pha = kPhaActEnd;
}

}  // namespace game
