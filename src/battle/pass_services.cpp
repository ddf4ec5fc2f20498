#include "battle/pass_services.h"

#include "data/game_lib.h"

namespace game {

namespace {

constexpr int32_t kPhaActEnd = 32;

}  // namespace

// Stands in until skill effects land: the skill's effect is over at once.
void skill_effect_draw_end(gameSystem&, GameLib& app, int32_t /*idx*/) {
  app.btl_pha = kPhaActEnd;
}

}  // namespace game
