#include "battle/flow_services.h"

#include "battle/command_bar.h"
#include "data/game_lib.h"

namespace game {

namespace {

constexpr int32_t kPhaAfter = 5;
constexpr int32_t kPhaTurnStart = 26;

}  // namespace

// The changed-monster and treasure-foe charts come first, each the first
// time its foes appear; a chart on show ends the step and the check runs
// again when it closes.  Battle events and enemy event rules stand in until
// they land: none fires; a party wholly down goes to the aftermath, which
// sees the wipe.
void btl_event_chk_step(gameSystem& gs, GameLib& app) {
  if (app.emy_heni_flg && btl_chart_draw_chk(gs, app, kChartVariant) != 0) return;
  if (app.emy_taru_iwa_flg && btl_chart_draw_chk(gs, app, kChartTreasure) != 0) return;
  bool party_down = app.btl_ply_max > 0;
  for (int32_t i = 0; i < app.btl_ply_max && i < static_cast<int32_t>(app.btl_chr_hp.size()); ++i) {
    if (app.btl_chr_hp[static_cast<size_t>(i)] >= 1) party_down = false;
  }
  app.btl_pha = party_down ? kPhaAfter : kPhaTurnStart;
}

// Stands in until enemy event rules land: back to the turn.
void btl_emy_event_step(gameSystem& /*gs*/, GameLib& app) {
  app.btl_pha = kPhaTurnStart;
}

}  // namespace game
