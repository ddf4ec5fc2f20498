#include "battle/scene/escape.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/effects.h"
#include "battle/rules/gauges.h"
#include "battle/rules/message_log.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/motion_queues.h"
#include "graphics/model3d.h"
#include "state/save_map.h"
#include "ui/widgets/chr_names.h"

namespace game {

namespace {

// Enemy levels weigh more on the harder difficulties (percent, EASY to HELL).
constexpr std::array<int32_t, 4> kLevelFactor{75, 100, 125, 150};

constexpr int32_t kNoEscapeFormation = 11;  // a formation that never lets the party flee
constexpr int32_t kSureChance = 100;
constexpr int32_t kEvenChance = 80;

constexpr int32_t kFledTrust = -10;
constexpr int32_t kMsgTime = 30;
constexpr int8_t kFleeFrames = 24;
constexpr float kStepOff = 5.0f;
constexpr int32_t kStepOffFrames = 10;

int32_t difficulty(const GameLib& app) {
  return std::clamp<int32_t>(app.scr_flg[at(save_flag::kDifficulty)], 0, 3);
}

// The chance in percent that actor `a` gets away.
int32_t escape_chance(const GameLib& app, int32_t a) {
  if (app.btl_jinkei_type == kNoEscapeFormation) return 0;
  if (app.sensei_flg && app.btl_chr_turn[at(a)] == 1) return kSureChance;
  // With no enemy left there is nobody to flee from.
  if (app.btl_emy_max <= 0) return kSureChance;
  int32_t sum = 0;
  const int32_t n = std::min<int32_t>(app.btl_emy_max, static_cast<int32_t>(app.btl_emy_lv.size()));
  for (int32_t e = 0; e < n; ++e) sum += app.btl_emy_lv[at(e)];
  const int32_t emy_lv = sum * kLevelFactor[at(difficulty(app))] / 100 / app.btl_emy_max;
  const int32_t c = btl_ply_chr_no(app, a);
  const int32_t lv = c >= 0 ? app.scr_hensu[at(save_var::kLevel + c)] : 0;
  return emy_lv < lv ? kSureChance : kEvenChance;
}

void drop_rewards(GameLib& app) {
  app.get_item_cnt = 0;
  app.btl_mst_max = 0;
  app.btl_get_skill_point_bonus = 0;
  app.btl_get_exp = 0;
  app.btl_get_gold = 0;
  app.btl_get_exp_bonus = 0;
  app.btl_get_gold_bonus = 0;
}

// Combatant `q` is done with the battle: its battle flags go; a party
// member's lasting statuses are kept and it turns its back (unless fallen)
// and walks off.
void leave_one(gameSystem& gs, GameLib& app, int32_t q) {
  const auto i = at(q);
  app.btl_chr_flg[i] = 0;
  app.btl_chr_flg2[i] &= flg2_kept_on_flight;
  if (q >= app.btl_ply_max) return;
  const int32_t c = btl_ply_chr_no(app, q);
  if (c >= 0)
    app.scr_hensu[at(save_var::kKeptStatus + c)] =
        static_cast<int16_t>(app.btl_chr_stat[i] & stat_persisting);
  if (app.btl_chr_hp[i] > 0) btl_chr_turn_away(gs, app, q);
  const Vec3 from = btl_chr_model_pos(gs, app, q);
  btl_chr_trans_req_set_sub(app, q, Vec3{from.x - kStepOff, from.y, from.z}, 0, kStepOffFrames, 0, 0);
}

// The party turns its back and walks off: every combatant the queue holds,
// once each (entries behind the active part may repeat one), then those a
// fall took out of the list.
void leave_field(gameSystem& gs, GameLib& app) {
  std::array<bool, kBtlChrSlots> done{};
  const int32_t n = std::min<int32_t>(app.btl_chr_max, kBtlChrSlots);
  for (int32_t k = 0; k < n; ++k) {
    const int32_t q = app.btl_act_que_tbl[at(k)];
    if (!btl_chr_idx_ok(q) || q >= n || done[at(q)]) continue;
    done[at(q)] = true;
    leave_one(gs, app, q);
  }
  for (int32_t q = 0; q < n; ++q)
    if (!done[at(q)]) leave_one(gs, app, q);
}

void fled_message(gameSystem& gs, GameLib& app, int32_t a) {
  const int32_t c = btl_ply_chr_no(app, a);
  std::string who = c >= 0 ? get_chr_name(gs, app, c) : std::string{};
  if (app.btl_ply_max == 1)
    who += gs.japan ? "は" : " ";
  else
    who += gs.japan ? "たちは" : " and party ";
  btl_msg_log_set(gs, app, who, gs.japan ? "逃げ出した" : "fled the battle!", kMsgTime);
}

void first_step(gameSystem& gs, GameLib& app, int32_t a) {
  const int32_t chance = escape_chance(app, a);
  // The draw is made even where the battle cannot be fled.
  const int32_t r = srnd(app) % 100;
  if (r < chance && app.btl_esc_flg) {
    drop_rewards(app);
    leave_field(gs, app);
    app.btl_chr_flg[at(a)] |= flg_fled;
    fled_message(gs, app, a);
    efe_all_reset(gs, 0, 0);
    app.battle_flg = false;
    app.sftKeyChg2 = soft::kNone;
    app.sftKeyChg = soft::kNone;
    tr_gauge_add(gs, app, a, kFledTrust);
    app.btlaniTime = kFleeFrames;
    app.moji_time = kFleeFrames;
    return;
  }
  app.btlaniTime = 0;
  app.btl_chr_flg[at(a)] |= flg_escape_failed;
  btl_msg_log_set(gs, app, "", gs.japan ? "まわりこまれた！" : "Cut off in escape!", kMsgTime);
  app.btlaniTime = static_cast<int8_t>(app.moji_time - 1);
  app.moji_time = app.btlaniTime;
}

void later_step(gameSystem& gs, GameLib& app, int32_t a) {
  const bool fled = (app.btl_chr_flg[at(a)] & flg_fled) != 0;
  app.btlaniTime = static_cast<int8_t>(app.btlaniTime - 1);
  if (app.btlaniTime <= 0) {
    app.btlaniTime = 0;
    if (fled) {
      app.btl_pha = bpha::kExit;
    } else {
      app.btl_pha = bpha::kAftermath;
      app.btl_chr_flg[at(a)] &= ~(flg_escape_failed | flg_chosen);
    }
  }
  if (!fled) return;
  // Full at 24 frames left, gone at 12, and gone to the end.
  const float alpha = std::max(0.0f, 1.0f + static_cast<float>(48 - 2 * app.btlaniTime) * (-1.0f / 24.0f));
  for (int32_t i = 0; i < app.btl_ply_max && i < kBtlPlySlots; ++i) {
    const auto& col = app.btl_chr_col[at(i)];
    g3d_col_set_chr_sub(gs, app, i, col[0], col[1], col[2], alpha, 0, 0);
  }
}

}  // namespace

void btl_escape_set(gameSystem& gs, GameLib& app) {
  const int32_t a = app.btl_act_que_tbl[0];
  if (!btl_chr_in_battle(app, a)) return;
  if ((app.btl_chr_flg[at(a)] & (flg_fled | flg_escape_failed)) == 0)
    first_step(gs, app, a);
  else
    later_step(gs, app, a);
}

}  // namespace game
