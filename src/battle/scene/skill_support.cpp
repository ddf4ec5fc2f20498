// The recovery skills (kind 6: cures, Float, healing) and the support
// codes of kind 7: raises, revival, shields, resistances, gauges, turn
// order, devouring, growth, the enemy's wanted item and calls for allies.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/enemy_name.h"
#include "battle/rules/hit_rules.h"
#include "battle/rules/knock_out.h"
#include "battle/rules/message_log.h"
#include "battle/rules/param_changes.h"
#include "battle/rules/skill_steps.h"
#include "battle/rules/status_counters.h"
#include "battle/rules/status_rules.h"
#include "battle/scene/motion_queues.h"
#include "battle/scene/revival.h"
#include "data/tables/enemy_call_tables.h"
#include "data/texts/text_tables.h"
#include "graphics/model3d.h"
#include "state/equipment.h"
#include "state/save_map.h"

namespace game {

namespace {

// Applies a recovery or support skill to one target, through two entry points. skl_recovery_step
// chooses by the first code column alone; skl_support_loop runs support_code on the first and then
// the second. Loop and codes talk through app.attack_hit_flg: the loop clears it before a code,
// and a code that leaves it clear gets a plain 0 drawn on the target and the phase set to kActEnd.
// The wait e passes from the first code to the second, so that what the second shows can come
// later.
constexpr int32_t kMarkTime = 14;
constexpr int32_t kMsgTime = 30;
constexpr int32_t kNextWait = 8;    // the extra wait after a code that showed something
constexpr int32_t kWordStep = 6;    // between the words of a group of raises
constexpr int32_t kDevourStep = 4;  // between the numbers of a devouring
constexpr int32_t kFloatMarkWait = 7;
constexpr int32_t kGaugeMax = 900;
constexpr int32_t kGaugeUnit = 100;
constexpr int32_t kDevourRefused = 168;  // the battle in which nothing is devoured

constexpr int32_t kMojiHeld = moji::kHeld | moji::kCallShown;

// Slots of the status counters, as stat_counter_set_sub takes them; downs_remove uses slots 9 to
// 12 the same way.
constexpr int32_t kSlotReflect = 8, kSlotTurnBack = 18, kSlotResist = 20, kSlotBerserk = 24;
constexpr int32_t kSlotGuard10 = 29, kSlotGuard20 = 30, kSlotGuard8 = 26;

struct Text {
  std::string_view ja, en;
};

constexpr Text kMagicDamage{"魔法攻撃ダメージを", "Magical damage "};
constexpr Text kPhysDamage{"物理攻撃ダメージを", "Physical damage "};
constexpr Text kReflected{"しばらく反射するようになった！", "will be temporarily reflected!"};
constexpr Text kCountered{"しばらく反射するようになった！", "will be temporarily countered!"};
constexpr Text kMagicStrong{"魔法攻撃に強くなったようだ", "Strengthened against magical attacks!"};
constexpr Text kPhysStrong{"物理攻撃に強くなったようだ", "Strengthened against physical attacks!"};
// Logged as the second part after the combatant's name, hence the leading space in the English;
// the same goes for kWants after an item name.
constexpr Text kLostReason{"は理性を失った･･", " lost their sense of reason..."};
constexpr Text kGrew{"体が少し大きくなった", "Grew in size!"};
constexpr Text kNoHold{"うまく捕らえられなかった･･･", " could not get a hold of it..."};
constexpr Text kWants{"を欲しがっているようだ", " appears to be desirable..."};

int32_t col(const SkillHit& h, size_t c) {
  return (*h.row)[c];
}

std::string_view pick(const gameSystem& gs, Text t) {
  return gs.japan ? t.ja : t.en;
}

// The mark of a code without effect is a plain damage number of 0.
void mark(gameSystem& gs, GameLib& app, int32_t idx, int32_t wait) {
  dam_draw_req(gs, app, idx, 0, dam_kind::kPlain, kMarkTime, wait);
}

// Saturates instead of wrapping: 32760 + 50 gives 32767, not a negative parameter.
int16_t clamp16(int32_t v) {
  return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

// The battle-skill gauge of party combatant `idx`, nullptr for an enemy.
int16_t* gauge_of(GameLib& app, int32_t idx) {
  if (idx < 0 || idx >= app.btl_ply_max) return nullptr;
  const int32_t c = btl_ply_chr_no(app, idx);
  if (c < 0) return nullptr;
  // The slot goes by character number, not by place in the battle. The pointer leads straight into
  // the script variables, so a write through it changes the stored gauge at once.
  return &app.scr_hensu[at(save_var::kSkillGauge + c)];
}

// Raise kind `mode` (0-3) by `a` with its word after `wait`.
void raise(gameSystem& gs, GameLib& app, int32_t idx, int32_t a, int32_t wait, int32_t mode) {
  // The mode also picks the word: kUpFirst + mode relies on the words standing in the order AGL,
  // STR, DEF, MND.
  para_chg_dat_set(gs, app, idx, a, wait, mode, 5, 8, dam_kind::kUpFirst + mode, kParaUpLimit, 1);
}

// AGL, STR, DEF and MND up by `a`, a word every 6 frames from `wait`.
void raise_all(gameSystem& gs, GameLib& app, int32_t idx, int32_t a, int32_t wait) {
  // With a wait of 8 the words come at 8, 14, 20 and 26.
  for (int32_t k = 0; k < 4; ++k) raise(gs, app, idx, a, wait + kWordStep * k, para_agl_up + k);
}

// Every parameter down of combatant `idx` goes, with its duration.
void downs_remove(GameLib& app, int32_t idx) {
  const auto i = at(idx);
  struct Down {
    int32_t bit;
    int16_t* value;
    int32_t slot;
  };
  const Down downs[] = {{0x20, &app.btl_chr_add_str[i], 9},
                        {0x10, &app.btl_chr_add_agl[i], 11},
                        {0x40, &app.btl_chr_add_def[i], 10},
                        {0x80, &app.btl_chr_add_mnd[i], 12}};
  for (const Down& d : downs) {
    // A parameter that isn't down is skipped, so a raise on it survives the cure.
    if ((app.btl_chr_stat[i] & d.bit) == 0) continue;
    *d.value = 0;
    // A last argument of 1 takes the status off and 0 puts it on, as the Float branch of
    // skl_recovery_step shows.
    btl_stat_flg_set(app, idx, d.bit, 1);
    stat_counter_set_sub(app, idx, d.slot, 0, 0, 0);
  }
  // MDEF has no status bit in the table above, so the sign of its change tells a down from a
  // raise.
  if (app.btl_chr_add_mdef[i] < 0) app.btl_chr_add_mdef[i] = 0;
}

void turn_back_shield(gameSystem& gs, GameLib& app, int32_t idx, bool magic) {
  ref_ere_del(app, idx);
  auto& f2 = app.btl_chr_flg2[at(idx)];
  if (magic)
    f2 = (f2 & ~flg2_phys_turn_back) | flg2_magic_turn_back;
  else
    f2 |= flg2_phys_turn_back;
  // Both shields count down in the same slot, so a new one of either kind restarts the duration.
  stat_counter_set_sub(app, idx, kSlotTurnBack, 3, 5, 0);
  btl_msg_log_set(gs, app, pick(gs, magic ? kMagicDamage : kPhysDamage), "", kMsgTime);
  btl_msg_log_set2(gs, app, pick(gs, magic ? kReflected : kCountered), kMsgTime);
  app.attack_hit_flg = true;
}

void revive(gameSystem& gs, GameLib& app, const SkillHit& h) {
  const int32_t idx = h.idx;
  // Set before the checks, so a living target, or an enemy aimed at by a party member, is passed
  // over without a mark. Only a cancelled revival clears it again and gets one.
  app.attack_hit_flg = true;
  if (app.btl_chr_hp[at(idx)] > 0) return;
  if (idx >= app.btl_ply_max && h.user < app.btl_ply_max) return;
  if (app.revival_cancel_flg) {
    app.attack_hit_flg = false;
    return;
  }
  revival_set(gs, app, idx, col(h, skl::kPower));
  // The raised combatant ends the action here: the phase, the log and the animation time are reset
  // together, so the next phase starts from time 0 with an empty log.
  app.btl_pha = bpha::kActEnd;
  btl_msg_log_clear(gs, app);
  app.btlaniTime = 0;
  if (col(h, skl::kParam3) == skl::kStrong) {
    app.btl_act_que_time_cnt[at(idx)] = 0;
    app.subsuteyu_flg = true;
  }
}

void resist(gameSystem& gs, GameLib& app, const SkillHit& h) {
  auto& f2 = app.btl_chr_flg2[at(h.idx)];
  const int32_t r13 = col(h, skl::kParam3);
  app.attack_hit_flg = true;
  // Drawn even when column kParam3 settles the kind, so the number of random draws doesn't depend
  // on the row.
  const int32_t r = srnd(app);
  // kOther forces magic and kStrong forces physical; otherwise a remainder of 50 to 99 gives magic
  // and 0 to 49 physical. One flag replaces the other, so the two resistances don't add up, and
  // they share one counter slot.
  const bool magic = (r % 100 > 49 && r13 != skl::kStrong) || r13 == skl::kOther;
  if (magic)
    f2 = (f2 & ~flg2_phys_minimum) | flg2_magic_minimum;
  else
    f2 = (f2 & ~flg2_magic_minimum) | flg2_phys_minimum;
  btl_msg_log_set(gs, app, pick(gs, magic ? kMagicStrong : kPhysStrong), "", kMsgTime);
  stat_counter_set_sub(app, h.idx, kSlotResist, 99, 99, 0);
  app.moji_time = kMsgTime;
}

// Moves gauge from the user to the target. The giver pays the full amount even if the target's
// gauge is capped: 300 given to a gauge of 800 leaves 900. When user and target are the same, the
// amount goes out and comes back.
void gauge_gift(GameLib& app, const SkillHit& h) {
  int16_t* to = gauge_of(app, h.idx);
  if (to == nullptr) return;  // an enemy has no gauge
  app.attack_hit_flg = true;
  int16_t* from = gauge_of(app, h.user);
  // The gift is limited to what the user has: power 3 asks for 300, but a gauge of 250 gives 250.
  // A user without a gauge counts as 0.
  const int32_t a = std::min<int32_t>(col(h, skl::kPower) * kGaugeUnit, from == nullptr ? 0 : *from);
  // This return also covers a null `from`, which is why the lines below may dereference it.
  if (a <= 0) {
    app.attack_hit_flg = false;
    return;
  }
  *from = static_cast<int16_t>(*from - a);
  *to = static_cast<int16_t>(std::min(*to + a, kGaugeMax));
}

// The clamp works at both ends: 850 with power 1 stops at 900, and a negative power can't take the
// gauge below 0.
void gauge_gain(GameLib& app, const SkillHit& h) {
  int16_t* to = gauge_of(app, h.idx);
  if (to == nullptr) return;
  app.attack_hit_flg = true;
  *to = static_cast<int16_t>(std::clamp(*to + col(h, skl::kPower) * kGaugeUnit, 0, kGaugeMax));
}

// The user swallows the target whole: its HP, MP and a fifth of its
// parameters go to the user.
void devour(gameSystem& gs, GameLib& app, const SkillHit& h, int32_t& e) {
  const int32_t idx = h.idx, user = h.user;
  // Only an enemy other than the user can be swallowed, and only by a valid combatant. A refusal
  // leaves attack_hit_flg clear.
  if (idx == user || idx < app.btl_ply_max || !btl_chr_idx_ok(user) ||
      app.scr_hensu[at(save_var::kFacilityParam)] == kDevourRefused) {
    btl_msg_log_set(gs, app, pick(gs, kNoHold), "", kMsgTime);
    return;  // the loop's mark
  }
  const auto t = at(idx), u = at(user);
  // A user who has fallen gains nothing, but the target is still removed below.
  if (app.btl_chr_hp[u] > 0) {
    if (app.btl_chr_hp[t] > 0) {
      dam_draw_req(gs, app, user, app.btl_chr_hp[t], dam_kind::kPlain, kMarkTime, e + h.w0);
      // The MP number waits only if an HP number was shown. With e at 0 and h.w0 at 10 they come
      // at 10 and 14, and e leaves as 8 for the next code.
      e += kDevourStep;
    }
    if (app.btl_chr_sp[t] > 0) {
      dam_draw_req(gs, app, user, app.btl_chr_sp[t], dam_kind::kMp, kMarkTime, e + h.w0);
      e += kDevourStep;
    }
    // Integer division drops the rest: a target STR of 123 adds 24. The gain goes to the second
    // set of parameters, with STR feeding atk2.
    app.btl_chr_atk2[u] = clamp16(app.btl_chr_atk2[u] + app.btl_chr_str[t] / 5);
    app.btl_chr_def2[u] = clamp16(app.btl_chr_def2[u] + app.btl_chr_def[t] / 5);
    app.btl_chr_agl2[u] = clamp16(app.btl_chr_agl2[u] + app.btl_chr_agl[t] / 5);
    app.btl_chr_mnd2[u] = clamp16(app.btl_chr_mnd2[u] + app.btl_chr_mnd[t] / 5);
    app.btl_chr_mdef2[u] = clamp16(app.btl_chr_mdef2[u] + app.btl_chr_mdef[t] / 5);
  }
  // Raised only around btl_death_set, so this death can be told from others; left on, it would
  // mark later deaths too. The target's values have to be taken before this point.
  app.hoshoku_flg = true;
  btl_death_set(gs, app, idx, 0);
  app.hoshoku_flg = false;
  app.attack_hit_flg = true;
}

// The enemy names a use item it wants; once named, it keeps wanting it.
void wanted_item(gameSystem& gs, GameLib& app, int32_t idx) {
  const int32_t e = btl_chr_emy_slot(app, idx);
  if (e < 0) return;  // the mark
  // A reference into the enemy's slot, so the item drawn below is kept and the next use finds it
  // instead of drawing again.
  int16_t& item = app.emy_req_use_item[at(e)];
  if (choudai_get_item(item) == kNoWish) item = static_cast<int16_t>(choudai_item_draw(app, srnd));
  const auto& names = gs.japan ? item_nam_tbl : e_item_nam_tbl;
  btl_msg_log_set(gs, app, names[at(item)], pick(gs, kWants), 60);
  app.attack_hit_flg = true;
}

void call_allies(gameSystem& gs, GameLib& app, int32_t code) {
  // Cleared before the check, so the held message is let go even when the call fails.
  app.btl_moji_flg &= ~kMojiHeld;
  if (code != skl::kCallAllyAtOnce && (app.other_flg & other::kCallReady) == 0) return;  // the mark
  // The readiness is used up by either code, also by kCallAllyAtOnce, which doesn't ask for it.
  app.other_flg = static_cast<int16_t>(app.other_flg & ~other::kCallReady);
  app.btl_pha = bpha::kAftermath;
  app.btlaniTime = 0;
  btl_msg_log_clear(gs, app);
  // Needed to keep the new phase: with the flag clear, the loop would overwrite kAftermath with
  // kActEnd.
  app.attack_hit_flg = true;
}

// One support code, from column `c`; `e` is the running extra wait.
void support_code(gameSystem& gs, GameLib& app, SkillHit& h, size_t c, int32_t& e) {
  const int32_t idx = h.idx;
  const auto i = at(idx);
  const int32_t code = col(h, c);
  const int32_t r7 = col(h, skl::kPower), r11 = col(h, skl::kParam1), r13 = col(h, skl::kParam3);
  const int32_t w = e + h.w0;
  switch (code) {
    case skl::kAglUp:
    case skl::kStrUp:
    case skl::kDefUp: {
      // AGL takes column 11 only as the second code; STR and DEF in either.
      const bool alt = r13 == skl::kStrong && (code != skl::kAglUp || c == skl::kCode2);
      // The code itself is passed as the mode, so the AGL, STR and DEF codes must keep the same
      // numbers as the para_ modes.
      raise(gs, app, idx, alt ? r11 : r7, w, code);
      app.attack_hit_flg = true;
      e = kNextWait;
      break;
    }
    case skl::kMndUp:
      raise(gs, app, idx, r7, w, para_mnd_up);
      if (r13 == skl::kStrong) btl_statu_reset(gs, app, idx, stat_all_ailments);
      app.attack_hit_flg = true;
      e = kNextWait;
      break;
    case skl::kMultiUp:
      // Variant 1 trades DEF for speed and strength: power 25 gives AGL +25, STR +25 and DEF -12.
      // Variant 2 is the full raise plus full HP, MP and gauge and a cure. Other values change
      // nothing, yet count as a hit.
      if (r11 == 1) {
        raise(gs, app, idx, r7, w, para_agl_up);
        raise(gs, app, idx, r7, w + kWordStep, para_str_up);
        para_chg_dat_set(gs, app, idx, -(r7 / 2), w + 2 * kWordStep, para_def_down, 5, 8,
                         dam_kind::kDownFirst + 2, -kParaUpLimit, 1);
      } else if (r11 == 0 || r11 == 2) {
        raise_all(gs, app, idx, r7, w);
        if (r11 == 2) {
          // The last word of raise_all comes at w + 18, so the HP number follows it by 6 frames.
          dam_draw_req(gs, app, idx, app.btl_chr_hp_max[i], dam_kind::kPlain, 20, w + 24);
          dam_draw_req(gs, app, idx, app.btl_chr_sp_max[i], dam_kind::kMp, 20, w + 35);
          if (int16_t* g = gauge_of(app, idx)) *g = kGaugeMax;
          btl_statu_reset(gs, app, idx, stat_all_ailments);
        }
      }
      app.attack_hit_flg = true;
      break;
    case skl::kAllUp: {
      raise_all(gs, app, idx, r7, w);
      // Only the raises decide whether this code counts. The flag is kept here and put back at the
      // end, so that whatever the numbers and the cure do to it has no say.
      const bool last_raise = app.attack_hit_flg;
      // Three tenths rounded down: a maximum of 999 gives 299.
      const int32_t hp = r13 == skl::kStrong ? app.btl_chr_hp_max[i] * 3 / 10 : app.btl_chr_hp_max[i];
      dam_draw_req(gs, app, idx, hp, dam_kind::kPlain, 20, w + 24);
      if (r13 == skl::kOther) dam_draw_req(gs, app, idx, app.btl_chr_sp_max[i], dam_kind::kMp, 20, w + 44);
      btl_statu_reset(gs, app, idx, stat_all_ailments);
      app.attack_hit_flg = last_raise;
      break;
    }
    case skl::kHealPercent:
      skl_heal_percent(gs, app, h, e);
      break;
    case skl::kRevive:
      revive(gs, app, h);
      break;
    case skl::kAutoRevive:
      if ((app.btl_chr_flg[i] & flg_self_revive) == 0) btl_chr_flg_set(app, idx, flg_self_revive);
      break;
    case skl::kActNext:
      // The user can't move itself forward; aimed at itself, the code gets the mark.
      if (idx != h.user) {
        app.attack_hit_flg = true;
        app.btlaniTime = 0;
        app.btl_act_que_time_cnt[i] = 0;
      }
      break;
    case skl::kReflect:
      app.attack_hit_flg = true;
      btl_chr_flg_set(app, idx, flg_reflect);
      stat_counter_set_sub(app, idx, kSlotReflect, 3, 5, 0);
      break;
    case skl::kDamageCut:
      app.attack_hit_flg = true;
      btl_chr_flg_set(app, idx, r11 != 0 ? flg_damage_one : flg_invulnerable);
      break;
    case skl::kGuardFlag10:
    case skl::kGuardFlag20:
    case skl::kGuardFlag8: {
      // The flag and its counter slot are chosen by two parallel chains; a new code needs an entry
      // in both, or it falls to the last one.
      const int32_t bit = code == skl::kGuardFlag10   ? flg2_regeneration
                          : code == skl::kGuardFlag20 ? flg2_half_charge
                                                      : flg2_avoided;
      const int32_t slot = code == skl::kGuardFlag10   ? kSlotGuard10
                           : code == skl::kGuardFlag20 ? kSlotGuard20
                                                       : kSlotGuard8;
      app.attack_hit_flg = true;
      btl_chr_flg_set2(app, idx, bit);
      stat_counter_set_sub(app, idx, slot, 3, 5, 0);
      break;
    }
    case skl::kMagicMirror:
      turn_back_shield(gs, app, idx, true);
      break;
    case skl::kCounterShield:
      turn_back_shield(gs, app, idx, false);
      break;
    case skl::kResist:
      resist(gs, app, h);
      break;
    case skl::kCalm:
      app.attack_hit_flg = true;
      btl_stat_flg_set(app, idx, stat_rage_idle, 1);
      if (app.btl_chr_flg2[i] & flg2_shrunk) {
        app.btl_chr_flg2[i] &= ~flg2_shrunk;
        // The request takes percent: a kept scale of 1.0 asks for 100, which undoes the shrinking.
        btl_chr_scale_req_set(app, idx, static_cast<int32_t>(app.btl_chr_scale_kp[i][0] * 100.0f), 30, 10);
      }
      break;
    case skl::kBerserk: {
      app.attack_hit_flg = true;
      auto& f2 = app.btl_chr_flg2[i];
      f2 = (f2 & ~flg2_acts_alone) | (r11 != 0 ? flg2_berserk4 : flg2_berserk2);
      stat_counter_set_sub(app, idx, kSlotBerserk, 99, 99, 0);
      // Worked out from the base AGL, so a repeated use doesn't compound: AGL 80 with power 150
      // gives 120 each time.
      app.btl_chr_agl2[i] = clamp16(app.btl_chr_agl[i] * r7 / 100);
      btl_msg_log_set(gs, app, emy_name_get(gs, app, idx), pick(gs, kLostReason), 24);
      break;
    }
    case skl::kBoost:
      app.attack_hit_flg = true;
      app.btl_chr_flg2[i] |= flg2_quick;
      // The colour is stored for the combatant and also set on the model; both must get the same
      // yellow.
      app.btl_chr_col[i] = {1.0f, 1.0f, 0.0f};
      g3d_col_set_chr_sub(gs, app, idx, 1.0f, 1.0f, 0.0f, 1.0f, 0, 0);
      break;
    case skl::kSkillCount:
      app.attack_hit_flg = true;
      // Added in 32 bits and then clamped, so 120 + 10 stays at 127 instead of turning negative.
      app.skl_count[i] = static_cast<int8_t>(std::clamp<int32_t>(app.skl_count[i] + r7, INT8_MIN, INT8_MAX));
      break;
    case skl::kGrow:
      app.attack_hit_flg = true;
      // Starts from the present scale, so uses add up: 1.0 asks for 120 percent, and there is no
      // upper limit here.
      btl_chr_scale_req_set(app, idx, static_cast<int32_t>((app.btl_chr_scale[i][0] + 0.2f) * 100.0f), 20, 0);
      btl_msg_log_set(gs, app, pick(gs, kGrew), "", 20);
      break;
    case skl::kGaugeGift:
      gauge_gift(app, h);
      break;
    case skl::kGaugeGain:
      gauge_gain(app, h);
      break;
    case skl::kDevour:
      devour(gs, app, h, e);
      break;
    case skl::kWantItem:
      wanted_item(gs, app, idx);
      break;
    case skl::kCallAlly:
    case skl::kCallAllyAtOnce:
      call_allies(gs, app, code);
      break;
    default:  // no rule: the mark, unless none
      break;
  }
}

}  // namespace

void skl_recovery_step(gameSystem& gs, GameLib& app, SkillHit& h) {
  const int32_t idx = h.idx;
  if (!btl_chr_idx_ok(idx)) return;
  const auto i = at(idx);
  switch (col(h, skl::kCode1)) {
    case skl::kCure:
      btl_statu_reset(gs, app, idx, stat_all_ailments);
      // Power 1 makes the cure take the parameter downs as well as the ailments.
      if (col(h, skl::kPower) == 1) downs_remove(app, idx);
      break;
    case skl::kFloat:
      // Float is a toggle. The flg2 bit and the status bit must change together; a floating target
      // that fly_down_chk won't bring down keeps both and gets the mark.
      if (app.btl_chr_flg2[i] & flg2_float) {
        if (fly_down_chk(app, idx)) {
          app.btl_chr_flg2[i] &= ~flg2_float;
          btl_stat_flg_set(app, idx, stat_float, 1);
        } else {
          mark(gs, app, idx, h.w0 + kFloatMarkWait);
        }
      } else {
        app.btl_chr_flg2[i] |= flg2_float;
        btl_stat_flg_set(app, idx, stat_float, 0);
        stat_counter_set_sub(app, idx, kStatSlotFloat, 5, 5, 0);
      }
      break;
    default:
      skl_heal_step(gs, app, h);
      break;
  }
}

void skl_support_loop(gameSystem& gs, GameLib& app, SkillHit& h) {
  if (!btl_chr_idx_ok(h.idx)) return;
  if (btl_chr_idx_ok(h.user)) {
    // The user's flags go once per call, before any code runs, and only for a valid index, since
    // the user may be none.
    app.btl_chr_flg[at(h.user)] &= ~flg_chosen;
    app.btl_chr_flg2[at(h.user)] &= ~flg2_turn_mark;
  }
  int32_t e = 0;
  for (const size_t c : {skl::kCode1, skl::kCode2}) {
    // Cleared for each code, so a hit by the first can't hide a second one that did nothing.
    app.attack_hit_flg = false;
    const int32_t code = col(h, c);
    support_code(gs, app, h, c, e);
    // An empty column and kFlowRead230 pass silently. Otherwise a first code without effect draws
    // its mark at h.w0 and sets e to 8, so a raise as the second code shows its word at h.w0 + 8.
    if (!app.attack_hit_flg && code != skl::kNoCode && code != skl::kFlowRead230) {
      app.btl_pha = bpha::kActEnd;
      mark(gs, app, h.idx, e + h.w0);
      e = kNextWait;
    }
  }
}

}  // namespace game
