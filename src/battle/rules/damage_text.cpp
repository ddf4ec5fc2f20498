/*
 * Turns HP and MP changes into rows of a fixed table of damage texts, after the target's reactions
 * have altered the value. Hits from the damage rules first get a kind and a flipped sign, then
 * join the direct requests, which cap the value, run the reactions and take the first free row. A
 * hit that is turned back makes the request call itself for the attacker, and the target keeps 0.
 * Rows are filled here but not freed.
 */
#include "battle/rules/damage_text.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/battle_codes.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/message_log.h"
#include "battle/rules/param_changes.h"
#include "state/equipment.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kPonchoTurnBackWait = 19;  // the poncho's turned-back number comes later
constexpr int32_t kPainJewelCap = 10'000;
constexpr int32_t kDressBuff = 25, kDressBuffMax = 50, kDressWordWait = 6;
constexpr int32_t kGoldenChance = 24;  // srnd % 100 at most this cancels the hit

// The armours that may cancel a hit, in the order their announcement picks.
constexpr int32_t kGoldenArmours[] = {amr_golden_headband, amr_optimus_vest, amr_optimus_armor,
                                      amr_cinched_bustier};

constexpr int32_t kBattle192 = 192;
constexpr int32_t kNoOverkillMonster = 314;

// -x without the overflow of the lowest int.
int32_t neg(int32_t x) {
  return x == INT32_MIN ? INT32_MAX : -x;
}

int16_t to_short(int32_t v) {
  return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

bool is_enemy(const GameLib& app, int32_t idx) {
  return btl_chr_is_emy(app, idx);
}

int32_t credited_attacker(const GameLib& app) {
  // The queue head is credited unless a counter is running; a turned-back hit lands on this same
  // index.
  return (app.other_flg & other::kCounter) != 0 ? app.Attack_Target : app.btl_act_que_tbl[0];
}

// The jewel that raises the wearer's additions when it is struck.
void pain_jewel(GameLib& app, int32_t idx) {
  const size_t i = at(idx);
  auto grow = [](int16_t& add, int16_t base) {
    // Each blow adds a twentieth of the base, whole points only: a base of 300 gives 15, one below
    // 20 gives nothing. The sum is capped in 32 bits before it is narrowed.
    add = static_cast<int16_t>(std::min<int32_t>(add + base / 20, kPainJewelCap));
  };
  grow(app.btl_chr_atk2[i], app.btl_chr_str[i]);
  grow(app.btl_chr_mnd2[i], app.btl_chr_mnd[i]);
  grow(app.btl_chr_mdef2[i], app.btl_chr_mdef[i]);
}

// The dress that raises one parameter, chosen at random, when struck.
void slitted_dress(gameSystem& gs, GameLib& app, int32_t idx, int32_t wait) {
  const int32_t r = srnd(app) % 100;
  const int32_t mode = r < 25 ? 0 : r < 50 ? 1 : r < 75 ? 2 : 3;
  para_chg_dat_set(gs, app, idx, kDressBuff, wait + kDressWordWait, mode, 5, 8, 11 + mode, kDressBuffMax, 1);
}

// The damage-time reactions of target `idx` to damage v (below 0).  Sets
// `turned`, and `turn_wait` to the wait of the turned-back number, when the
// hit goes back to the attacker.
int32_t reactions(gameSystem& gs, GameLib& app, int32_t idx, int32_t v, int32_t kind, int32_t wait,
                  bool& turned, int32_t& turn_wait) {
  const size_t i = at(idx);
  const bool enemy = is_enemy(app, idx);
  const int32_t flg2 = app.btl_chr_flg2[i];
  const int32_t leader = btl_leader_kouka_get(app);
  bool physical = false;
  switch (app.btl_com_dat) {
    case btl_act::kAttack:
      // Excluding kTurnedBack keeps two reflecting combatants from passing a hit back and forth
      // without end. When the poncho acts, physical stays false and the shared physical rules
      // below are skipped.
      if (kind != dam_kind::kTurnedBack && chr_amr_chk(app, idx, amr_colorful_poncho)) {
        turned = true;
        turn_wait = wait + kPonchoTurnBackWait;
      } else {
        physical = true;
      }
      break;
    case btl_act::kBattleSkill:
      physical = true;
      break;
    case btl_act::kMagic:
      if (leader == leader_mag_dmg_zero && enemy) {
        v = 0;
      } else if ((flg2 & flg2_magic_minimum) != 0) {
        // For magic the minimum is tested before the turning back, for physical hits after it:
        // with both flags of its sort set, a spell costs 1 while a blow goes back whole.
        v = -1;
      } else if (kind != dam_kind::kTurnedBack && (flg2 & flg2_magic_turn_back) != 0) {
        turned = true;
        turn_wait = wait;
      }
      break;
    default:
      break;
  }
  if (physical) {
    if (kind != dam_kind::kTurnedBack && (flg2 & flg2_phys_turn_back) != 0) {
      turned = true;
      turn_wait = wait;
    } else if ((flg2 & flg2_phys_minimum) != 0) {
      v = -1;
    } else if (leader == leader_phys_dmg_zero && enemy) {
      v = 0;
    } else if (app.btl_com_dat == btl_act::kAttack) {
      // The jewel and the dress answer only a normal attack that was neither turned back, reduced
      // to 1 nor zeroed above; battle skills never reach them.
      if (ace_soubi_chk(app, idx, jwl_pain) != 0) pain_jewel(app, idx);
      if (chr_amr_chk(app, idx, amr_slitted_dress)) slitted_dress(gs, app, idx, wait);
    }
  }
  return v;
}

// Whether v stands after the last reactions: the combatant's own flags and
// the armours that cancel a hit a quarter of the time.  The armours roll
// only while there is still damage to cancel, so a hit already turned back
// or brought to 0 draws nothing and announces nothing.
int32_t last_reactions(gameSystem& gs, GameLib& app, int32_t idx, int32_t v) {
  const int32_t flg = app.btl_chr_flg[at(idx)];
  if ((flg & flg_damage_one) != 0) v = -1;
  // Tested last so that it overrides the single point above when both flags are set.
  if ((flg & flg_invulnerable) != 0) v = 0;
  if (v >= 0) return v;
  for (int32_t amr : kGoldenArmours) {
    if (!chr_amr_chk(app, idx, amr)) continue;
    if (srnd(app) % 100 <= kGoldenChance) {
      item_kouka_msg_set(gs, app, amr, 0);
      return 0;
    }
    break;
  }
  return v;
}

}  // namespace

int32_t damage_bunkai_set(GameLib& app, int32_t slot, int32_t value) {
  if (slot < 0 || slot >= kDamSlots || value == 0) return 0;
  auto& rec = app.btl_dam_moji[at(slot)];
  uint32_t v = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  int32_t n = 0;
  for (; v != 0; v /= 10, ++n) {
    if (n >= kDamDigits) continue;
    // For 1234 the records hold 4, 3, 2, 1 with delays -1, 0, 1, 2; the ones digit's delay is set
    // to 0 after the loop, where it also starts at frame 1.
    rec[at(n)] = {static_cast<int8_t>(v % 10), 0, static_cast<int8_t>(n - 1)};
  }
  rec[0][dam_digit::kFrame] = 1;
  rec[0][dam_digit::kDelay] = 0;
  return n;
}

int32_t dam_draw_req(gameSystem& gs, GameLib& app, int32_t idx, int32_t damage, int32_t kind, int32_t time,
                     int32_t wait) {
  if (!btl_chr_idx_ok(idx)) return 0;
  const int32_t attacker = credited_attacker(app);
  int32_t v = damage;
  if (v > 0) {
    v = std::min(v, kDamValueMax);
    if (kind != dam_kind::kSilent && app.heal_chansel_flg) v = 1;
  } else if (v < 0 && kind != dam_kind::kNoFall && kind != dam_kind::kSilent && kind != dam_kind::kItemHit) {
    // kNoFall, kSilent and kItemHit skip this whole branch and keep their value.
    const int64_t size = -static_cast<int64_t>(v);
    v = -static_cast<int32_t>(std::clamp<int64_t>(size, 1, kDamValueMax));
    // A guarding enemy's hit shrinks to 1 before the reactions, so only that 1 can be turned back.
    if (is_enemy(app, idx) && (app.btl_chr_flg[at(idx)] & flg_guard) != 0) v = -1;
    int32_t turn_wait = 0;
    bool turned = false;
    v = reactions(gs, app, idx, v, kind, wait, turned, turn_wait);
    if (turned) {
      // The attacker's own reactions run on the returned hit, and its result is dropped: the
      // caller learns the target's 0.
      dam_draw_req(gs, app, attacker, v, dam_kind::kTurnedBack, time, turn_wait);
      v = 0;
    }
    v = last_reactions(gs, app, idx, v);
  }

  int32_t slot = -1;
  for (int32_t s = 0; s < kDamSlots; ++s) {
    if (app.req_dam_tbl[at(s)][dam_col::kChr] == -1) {
      slot = s;
      break;
    }
  }
  if (slot < 0) return v;

  auto& row = app.req_dam_tbl[at(slot)];
  // The sign is judged after the target's own offset is added: a wait of -10 with an offset of 4
  // gives -6, held as 3 frames in auto battle and 6 otherwise. Zero or more becomes 0 in auto
  // battle.
  int32_t w = wait + app.btl_req_wait_time[at(idx)];
  int32_t t = time;
  if (app.btl_auto_flg) {
    w = w < 0 ? -(w / 2) : 0;
    t -= 2;
  } else {
    w = w < 0 ? neg(w) : w;
    if (kind != dam_kind::kSilent) {
      const int32_t n = damage_bunkai_set(app, slot, v);
      // Longer numbers stay up longer, as their digits start one after another: five digits turn
      // 14 frames into 17.
      if (n >= 4) t += n - 2;
    }
  }
  row[dam_col::kChr] = static_cast<int16_t>(idx);
  row[dam_col::kAttacker] = to_short(attacker);
  row[dam_col::kKind] = to_short(kind);
  row[dam_col::kTime] = to_short(t);
  row[dam_col::kWait] = to_short(w);
  row[dam_col::kPos] = app.dam_draw_position;
  row[dam_col::kState] = 0;
  app.req_dam_tbl_num[at(slot)] = v;
  // One past the highest row used; a reused lower row must not shrink it, since dam_draw_now_chk
  // scans up to it.
  app.dam_req_idx_max = std::max<int16_t>(app.dam_req_idx_max, static_cast<int16_t>(slot + 1));
  return v;
}

int32_t dam_draw_req_sub(gameSystem& gs, GameLib& app, int32_t idx, int32_t dam, int32_t wait,
                         int32_t dam_flg) {
  if (!btl_chr_idx_ok(idx)) return 0;
  if (dam >= 1 && app.over_kill_num[at(idx)] != 0) {
    bool marker = !is_enemy(app, idx);
    if (!marker) {
      const int32_t e = btl_chr_emy_slot(app, idx);
      marker = app.scr_hensu[at(save_var::kFacilityParam)] != kBattle192 && e >= 0 &&
               app.btl_emy_no[at(e)] != kNoOverkillMonster;
    }
    if (marker) {
      dam_draw_req(gs, app, idx, 0, dam_kind::kOverkill, 10, wait);
      // The number follows the marker by 4 frames and takes kDamage whatever dam_flg says.
      return dam_draw_req(gs, app, idx, neg(dam), dam_kind::kDamage, 14, wait + 4);
    }
  }
  int32_t kind = 0;
  if (dam >= 0) {
    kind = dam_flg == 0 ? dam_kind::kDamage : dam_flg;
  } else {
    // Healing keeps no requested kind but kSilent.
    kind = dam_flg == dam_kind::kSilent ? dam_kind::kSilent : dam_kind::kPlain;
  }
  return dam_draw_req(gs, app, idx, neg(dam), kind, 14, wait);
}

int32_t dam_draw_now_chk(gameSystem&, GameLib& app, int32_t idx) {
  if (!btl_chr_idx_ok(idx) || app.btl_chr_hp[at(idx)] < 1 || app.dam_req_idx_max < 1) return 0;
  const int32_t n = std::min<int32_t>(app.dam_req_idx_max, kDamSlots);
  for (int32_t s = 0; s < n; ++s) {
    const auto& row = app.req_dam_tbl[at(s)];
    // The row must be running, past its wait and below 0: healing and cancelled hits do not count.
    if (row[dam_col::kChr] == idx && row[dam_col::kTime] != -1 && row[dam_col::kWait] == 0 &&
        app.req_dam_tbl_num[at(s)] < 0) {
      return 1;
    }
  }
  return 0;
}

}  // namespace game
