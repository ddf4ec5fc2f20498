/*
 * Brings a fallen combatant back into the battle or throws one out of it, keeping the action
 * queue, the death counts and the models in step. The first btl_chr_max - btl_chr_death queue
 * entries are the active ones, and in_line decides by that border whether a combatant still has to
 * be counted. Both entry points therefore take that answer before they change the queue or the
 * counts, and repeating a call does not count anyone twice.
 */
#include "battle/scene/revival.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/effect_slots.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/message_log.h"
#include "battle/scene/action_queue.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/motion_queues.h"
#include "graphics/model3d.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

constexpr int32_t kPlainRevivalHp = 12'000;  // what a revival of 0 percent gives
constexpr int32_t kRevivedTimes = 20;        // standard action times before a revived one acts
constexpr int32_t kColZoku = 14;             // element kind of a monster row

// Mask of the second flag word's bits that survive being knocked out of the battle; the others are
// cleared.
constexpr int32_t flg2_kept_on_knock_back = static_cast<int32_t>(0xEFEF94D7u);
constexpr float kKnockOff = 5.0f;
constexpr int32_t kKnockFrames = 10;
constexpr int32_t kMsgTime = 30;

// Whether combatant `idx` stands in the active part of the queue.
bool in_line(const GameLib& app, int32_t idx) {
  // With 8 combatants and 2 down, positions 0-5 are active.
  return que_tbl_pos_get(app, idx) < app.btl_chr_max - app.btl_chr_death;
}

int32_t revived_hp(const GameLib& app, int32_t idx, int32_t dat) {
  // Widened because HP times percent can pass 32 bits: 30,000,000 at 100 percent is 3,000,000,000
  // before the division.
  const int64_t max = app.btl_chr_hp_max[at(idx)];
  if (dat >= 1) return static_cast<int32_t>(max * dat / 100);
  // A plain revival gives 12,000 but never more than the maximum: a maximum of 9,000 gives 9,000.
  return static_cast<int32_t>(std::min<int64_t>(kPlainRevivalHp, max));
}

// Back in line behind every standing combatant.
void rejoin_queue(GameLib& app, int32_t idx) {
  // Taken before the count drops, this is the first entry behind the active ones. With 8
  // combatants and 2 down it is 6, and lowering the count to 1 makes 0-6 active.
  const int32_t pos = app.btl_chr_max - app.btl_chr_death;
  app.btl_chr_death = static_cast<int16_t>(app.btl_chr_death - 1);
  if (pos < 0 || pos >= kQueSlots) return;
  app.btl_act_que_tbl[at(pos)] = static_cast<int16_t>(idx);
  // Both queue tables get the entry so that they agree on the newcomer.
  app.btl_act_que_tbl_back[at(pos)] = static_cast<int16_t>(idx);
}

}  // namespace

void revival_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t dat) {
  if (!btl_chr_in_battle(app, idx)) return;
  const auto i = at(idx);
  const int32_t hp = revived_hp(app, idx, dat);
  // Both HP values are set, the current one and the written one that other battle code tests for
  // life.
  app.btl_chr_hp[i] = hp;
  app.btl_chr_hp_write[i] = hp;
  app.btl_chr_flg[i] = 0;
  app.btl_chr_flg3[i] = 0;
  app.btl_chr_stat[i] = 0;
  app.btl_chr_flg2[i] &= flg2_clear_keep;
  app.btl_act_que_time_cnt[i] = app.btl_act_stn_time * kRevivedTimes;
  // Counted and put in line once: one still in line would stand there twice.
  const bool down = !in_line(app, idx) && app.btl_chr_death > 0;
  // Changes what in_line answers, so the counts below rely on the saved result.
  if (down) rejoin_queue(app, idx);
  btl_chr_turn_back(gs, app, idx);
  if (btl_chr_is_ply(app, idx)) {
    const int32_t c = btl_ply_chr_no(app, idx);
    // Each member's HP takes two save variables, hence 2 * c: member 3 starts at kHp + 6.
    if (c >= 0) sint_set(app, app.scr_hensu, save_var::kHp + 2 * c, hp);
    if (down) app.btl_ply_death = static_cast<int16_t>(app.btl_ply_death - 1);
  } else {
    const int32_t e = btl_chr_emy_slot(app, idx);
    if (e >= 0) {
      if (down) app.btl_mst_max = static_cast<int16_t>(app.btl_mst_max + 1);
      app.btl_chr_death_turn[at(e)] = 0;
      // The element kind is taken from the monster's row again, replacing whatever it was when the
      // enemy fell.
      app.btl_mst_zoku[at(e)] = static_cast<int8_t>(app.monster_dat_tbl[at(e)][kColZoku]);
    }
  }
  jskill_chk(app, idx);
}

void jyogai_set(gameSystem& gs, GameLib& app, int32_t idx) {
  if (!btl_chr_in_battle(app, idx)) return;
  const auto i = at(idx);
  // The held effect is ended before its slot number is overwritten with -1, which would lose track
  // of it.
  efe_kill(gs, app, app.edri_efe_buf_keep[i]);
  app.edri_efe_buf_keep[i] = -1;
  app.btl_chr_hp[i] = 0;
  // Counted once: one already out of line was counted when it fell.
  const bool counted = !in_line(app, idx);
  if (!counted) {
    btl_que_chr_del(app, idx);
    // Grows with the removal from the queue, which keeps the active border right.
    app.btl_chr_death = static_cast<int16_t>(app.btl_chr_death + 1);
  }
  // The throw starts from where the model stands now: party members go 5 units towards lower x,
  // enemies 5 towards higher x.
  const Vec3 from = btl_chr_model_pos(gs, app, idx);
  if (btl_chr_is_ply(app, idx)) {
    if (!counted) app.btl_ply_death = static_cast<int16_t>(app.btl_ply_death + 1);
    btl_chr_trans_req_set(app, idx, Vec3{from.x - kKnockOff, from.y, from.z}, 0, kKnockFrames, 0);
    app.btl_chr_col[i] = {1.0f, 1.0f, 1.0f};
    g3d_col_set_chr_sub(gs, app, idx, 1.0f, 1.0f, 1.0f, 1.0f, 0, 0);
  } else {
    if (!counted) app.btl_mst_max = static_cast<int16_t>(app.btl_mst_max - 1);
    btl_chr_trans_req_set(app, idx, Vec3{from.x + kKnockOff, from.y, from.z}, 0, kKnockFrames, 0);
  }
  // The old flags are masked first and the exclusion added after, so the mark is set whatever the
  // mask keeps.
  app.btl_chr_flg[i] = (app.btl_chr_flg[i] & flg_kept_on_knock_back) | flg_excluded;
  app.btl_chr_flg2[i] &= flg2_kept_on_knock_back;
  app.bcombo_ply_flg = false;
  btl_msg_log_set2(gs, app, gs.japan ? "弾き飛ばされた！" : "Deflected!", kMsgTime);
}

}  // namespace game
