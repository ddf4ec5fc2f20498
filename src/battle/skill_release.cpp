#include "battle/decision.h"

#include <cstddef>

#include "battle/combatants.h"
#include "data/game_lib.h"

namespace game {

namespace {

constexpr int32_t kPhaActEnd = 32;

size_t at(int32_t i) {
  return static_cast<size_t>(i);
}

int32_t actor_idx(const GameLib& app) {
  const int32_t a = app.btl_act_que_tbl[0];
  return btl_chr_in_battle(app, a) ? a : -1;
}

}  // namespace

// Stands in until skills are released: the charge is dropped and the turn
// ends.
void btl_skill_release(gameSystem&, GameLib& app) {
  const int32_t a = actor_idx(app);
  if (a >= 0) app.btl_chr_flg[at(a)] &= ~flg_chosen;
  app.btl_pha = kPhaActEnd;
}

}  // namespace game
