#include "battle/pass_services.h"

#include "data/game_lib.h"

namespace game {

namespace {

constexpr int32_t kPhaActEnd = 32;

}  // namespace

void btl_stat_ptn_draw(gameSystem&, GameLib&, int32_t /*mode*/) {}

void emy_hp_bar_draw(gameSystem&, GameLib&, int32_t /*idx*/, int32_t /*x*/, int32_t /*y*/) {}

void skill_effect_draw_end(gameSystem&, GameLib& app, int32_t /*idx*/) {
  app.btl_pha = kPhaActEnd;
}

void stat_chg_draw(gameSystem&, GameLib& app, int32_t /*idx*/) {
  app.btl_pha = kPhaActEnd;
}

}  // namespace game
