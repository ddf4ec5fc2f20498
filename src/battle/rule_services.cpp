#include "battle/rule_services.h"

#include <cstddef>

#include "battle/action_queue.h"
#include "battle/combatants.h"
#include "battle/enemy_grid.h"
#include "data/game_lib.h"
#include "host/game_system.h"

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

// Stands in until the knock-out rules land: HP 0, knock-out mark, out of queue and grid; no rewards.
void btl_death_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t /*mode*/) {
  if (!btl_chr_idx_ok(idx) || idx >= app.btl_chr_max) return;
  const auto c = static_cast<size_t>(idx);
  app.btl_chr_hp[c] = 0;
  app.btl_chr_hp_write[c] = 0;
  app.btl_chr_flg[c] |= flg_dying;
  if (btl_chr_is_emy(app, idx)) area_data_del(gs, app, idx);
  // Counted once: only while it still stands in the active part of the queue.
  if (que_tbl_pos_get(app, idx) >= app.btl_chr_max - app.btl_chr_death) return;
  btl_que_chr_del(app, idx);
  ++app.btl_chr_death;
}

// Stands in until the battle flow lands: nothing is left over from an action yet.
void btl_data_ini(gameSystem& /*gs*/, GameLib& /*app*/) {}

// Stands in until the treasure rules land: the box holds nothing.
void get_kibako_item_set(gameSystem& /*gs*/, GameLib& app, int32_t e) {
  if (e < 0 || e >= kBtlEmySlots) return;
  app.takara_item_idx[static_cast<size_t>(e)] = -1;
}

// Stands in until the confusion rules land: every command may change sides.
int32_t tag_emy_chr_chg_chk(gameSystem& /*gs*/, GameLib& /*app*/) {
  return 1;
}

// Stands in until the combo rules land: nobody joins.
bool renkei_set(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*tag*/) {
  return false;
}

// Stands in until the combo rules land: the count stays.
void skl_combo_num_add(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*idx*/) {}

// Stands in until the status rules land: no ailment.
void rand_ijyou_set(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*tag*/) {}

// Stands in until the combo rules land: nobody strikes.
bool renkei_dam_set(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*tag*/, int32_t /*act_idx*/) {
  return false;
}

// Stands in until the action effects land: nothing is queued.
int32_t btl_effect_set(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*use_idx*/, int32_t /*tag_idx*/,
                       int32_t /*efe_no*/, int32_t /*wait*/, int32_t /*mode*/) {
  return -1;
}

}  // namespace game
