#include "battle/rule_services.h"

namespace game {

// Stands in until the pad's button mapping lands: no button is marked.
void xplay_btn_act_req(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*key*/, int32_t /*type*/) {}

}  // namespace game
