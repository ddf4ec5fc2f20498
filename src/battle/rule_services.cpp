#include "battle/rule_services.h"

#include <cstddef>

#include "battle/combatants.h"
#include "data/game_lib.h"
#include "host/game_system.h"
#include "state/save_map.h"

namespace game {

namespace {

// The status bit of status number `flg`, 0 for a number that is none.
int32_t stat_bit(int32_t flg) {
  switch (flg) {
    case 8:
      return stat_idle;
    case 9:
      return stat_poison;
    case 10:
      return stat_paralysis;
    case 11:
      return stat_sleep;
    case 12:
      return stat_fever;
    case 13:
      return stat_confusion;
    case 15:
      return stat_rage;
    case 16:
      return stat_fatigue;
    default:
      return 0;
  }
}

}  // namespace

// Stands in until the status rules land: a sure status (chance 100+) sets its plain bit, no draw;
// attack_hit_flg tells whether a bit was set.
void kyoutuu_stat_set(gameSystem& /*gs*/, GameLib& app, int32_t tag, int32_t flg, int32_t /*num*/,
                      int32_t rnd, int32_t /*wait*/, int32_t /*miss_flg*/) {
  app.attack_hit_flg = false;
  if (!btl_chr_idx_ok(tag) || rnd < 100 || stat_bit(flg) == 0) return;
  app.btl_chr_stat[static_cast<size_t>(tag)] |= stat_bit(flg);
  app.attack_hit_flg = true;
}

// Stands in until the buff rules land: changes nothing.
void para_chg_dat_set(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*idx*/, int32_t /*chg_num*/,
                      int32_t /*wait*/, int32_t /*mode*/, int32_t /*s_tim*/, int32_t /*e_tim*/,
                      int32_t /*d_flg*/, int32_t /*max*/, int32_t /*miss_flg*/) {}

// Stands in until the buff rules land: changes nothing.
void para_all_down_set(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*idx*/, int32_t /*dat*/,
                       int32_t /*rnd*/, int32_t /*wait*/, int32_t /*mode*/) {}

// Stands in until the status rules land: no ailment.
void rand_ijyou_set(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*tag*/) {}

// Stands in until the status rules land: the plain bits go, nothing else.
void btl_statu_reset(gameSystem& /*gs*/, GameLib& app, int32_t idx, int32_t mask) {
  if (!btl_chr_idx_ok(idx)) return;
  app.btl_chr_stat[static_cast<size_t>(idx)] &= ~mask;
}

// Stands in until the status rules land: no enemy flies into a rage.
void ikari_set(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*idx*/, int32_t /*chance*/) {}

// Stands in until the pad's button mapping lands: no button is marked.
void xplay_btn_act_req(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*key*/, int32_t /*type*/) {}

// ------------------------------------------------------- the command menu

void para_all_up_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t dat, int32_t wait) {
  constexpr int32_t kFirstCheck = 5, kSureEnd = 8, kFirstText = 11, kLimit = 50;
  for (int32_t kind = 0; kind < 4; ++kind)
    para_chg_dat_set(gs, app, idx, dat, wait + 6 * kind, kind, kFirstCheck, kSureEnd, kFirstText + kind, kLimit, 1);
}

}  // namespace game
