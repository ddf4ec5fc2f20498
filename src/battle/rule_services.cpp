#include "battle/rule_services.h"

#include <cstddef>

#include "battle/combatants.h"
#include "data/game_lib.h"
#include "host/game_system.h"
#include "state/save_map.h"

namespace game {

// Stands in until the confusion rules land: every command may change sides.
int32_t tag_emy_chr_chg_chk(gameSystem& /*gs*/, GameLib& /*app*/) {
  return 1;
}

// Stands in until the confusion rules land: the target stays.
int16_t konran_skl_tag_chk(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*idx*/, int32_t tag,
                           int32_t /*mode*/) {
  return static_cast<int16_t>(tag);
}

// Stands in until the pad's button mapping lands: no button is marked.
void xplay_btn_act_req(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*key*/, int32_t /*type*/) {}

}  // namespace game
