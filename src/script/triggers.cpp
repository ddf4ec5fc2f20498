#include "script/triggers.h"

#include "data/game_lib.h"
#include "field/field_events.h"
#include "script/messages.h"
#include "state/save_map.h"

namespace game {

namespace {
constexpr int kEventMessageBase = 306;  // where a map's event labels are searched from
}

int32_t eve_msg_go_chk_sub(gameSystem& gs, GameLib& app, int32_t ev_num) {
  auto& request = app.scr_hensu[save_var::kEventMessage];
  if (ev_num == 9999 || chk_scr_msg(app, app.scr_hensu[kEventMessageBase], ev_num + 10000) < 0) {
    request = 9999;
    return 0;
  }
  request = static_cast<int16_t>(ev_num + 10000);
  scr_msg_clr(gs, app);
  return 1;
}

int32_t eve_msg_go_chk(gameSystem& gs, GameLib& app) {
  const int32_t ev = chk_event(gs, app, 0, app.scr_hensu[save_var::kMapNumber]);
  app.scr_hensu[save_var::kScriptMessageJump] = static_cast<int16_t>(ev);
  app.map_msg_eve = ev;
  return eve_msg_go_chk_sub(gs, app, ev);
}

int32_t get_top_msg_idx2(gameSystem&, GameLib& app) {
  for (size_t i = 0; i < app.top_msg.size(); ++i) {
    if (app.top_msg[i].empty()) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace game
