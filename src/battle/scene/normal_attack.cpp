/*
 * Plays a normal attack or counter one frame at a time, resolving each blow on the frame it lands.
 * btl_efe_draw settles who strikes whom, handles the critical flash and sounds, and calls land_hit
 * on the last frame or an extra-hit frame. land_hit then runs damage, knock-out, damage number,
 * added spell, weapon effects and ailments in that order, because later steps read what earlier
 * ones leave in all_damage_point, btl_com_dat and the target list. Whether a blow connects is
 * already in nor_atk_hit_flg when it lands; each landing before the last frame rolls that flag for
 * the next one.
 */
#include "battle/scene/normal_attack.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/random_math.h"
#include "base/sound.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/damage_corrections.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/hit_rules.h"
#include "battle/rules/item_use.h"
#include "battle/rules/knock_out.h"
#include "battle/rules/message_log.h"
#include "battle/rules/param_changes.h"
#include "battle/rules/status_counters.h"
#include "battle/rules/status_rules.h"
#include "battle/rules/targets.h"
#include "battle/scene/combos.h"
#include "battle/scene/motion_queues.h"
#include "graphics/model3d.h"
#include "input/vibration.h"
#include "platform/scene3d.h"
#include "state/equipment.h"
#include "state/system_record.h"

namespace game {

namespace {

// Shown over a target an enemy's blow missed until the blow lands.
constexpr int32_t kFlg2SpellMark = static_cast<int32_t>(0x80000000u);
// Status counter slot that weapon_spell starts together with kFlg2SpellMark.
constexpr int kStatSlotSpellMark = 16;

constexpr int32_t kStIdle = 8, kStPoison = 9, kStParalysis = 10, kStSleep = 11, kStFever = 12,
                  kStConfusion = 13, kStFatigue = 16;
// Effect numbers matching the statuses above. The pairing is kept by hand, so a branch that
// inflicts a new status must also name its effect.
constexpr int32_t kEfePoison = 267, kEfeParalysis = 268, kEfeSleep = 269, kEfeConfusion = 270,
                  kEfeFever = 271, kEfeFatigue = 272, kEfeIdle = 274;

constexpr int32_t kViolenceGear = 8;  // formation: a member's counter hits half again as hard
// Both combo counters are cut to this before they are narrowed to 16 bits.
constexpr int32_t kComboMax = 999;
// Percent, compared with a roll of 0-99, so 0-32 passes. land_hit passes 0 instead to switch the
// weapon's ailments off.
constexpr int32_t kAilmentChance = 33;
constexpr int8_t kDrawPositions = 7;

// One jewel's row: the item looked for on the attacker, the status handed to inflict and the
// effect shown for it.
struct Striker {
  int32_t jewel, stat, efe;
};
// Rolled in this order, one number each, worn or not.
constexpr std::array<Striker, 6> kStrikers{{{jwl_poison_striker, kStPoison, kEfePoison},
                                            {jwl_sleep_striker, kStSleep, kEfeSleep},
                                            {jwl_paralysis_striker, kStParalysis, kEfeParalysis},
                                            {jwl_confusion_striker, kStConfusion, kEfeConfusion},
                                            {jwl_fever_striker, kStFever, kEfeFever},
                                            {jwl_fatigue_striker, kStFatigue, kEfeFatigue}}};

// Also the index guard for the party tables: -1, an enemy or a party count larger than the slots
// gives false, never an index out of range.
bool is_party(const GameLib& app, int32_t idx) {
  return idx >= 0 && idx < app.btl_ply_max && idx < kBtlPlySlots;
}

// Enemies get 0, so the jewel tests below need no check of the attacker's side.
int32_t jewels(const GameLib& app, int32_t idx, int32_t item) {
  return is_party(app, idx) ? ace_soubi_chk(app, idx, item) : 0;
}

// Such a target is exempt from the instant knock-outs, the parameter decreases and the ailments,
// but still takes damage. The index must be a valid combatant.
bool hard(const GameLib& app, int32_t idx) {
  return app.btl_chr_def[at(idx)] == kBtlHardTargetDef;
}

// The battle can be fled, or the target is one of the party.
bool allowed(const GameLib& app, int32_t tag) {
  return app.btl_esc_flg || is_party(app, tag);
}

// How low a parameter decrease may take the target.
int32_t down_limit(const GameLib& app, int32_t tag) {
  // Only an enemy in a battle that cannot be fled gets the tighter limit of -25.
  return allowed(app, tag) ? -50 : -25;
}

// Cycles through 0-6, so 6 is followed by 0.
void advance_draw_position(GameLib& app) {
  const int32_t p = app.dam_draw_position + 1;
  app.dam_draw_position = static_cast<int8_t>(p >= kDrawPositions ? 0 : p);
}

// Call it after the hit has been added to dam_keep_tbl. With 100 HP, hits of 60 and 50 bring the
// sum to 110, so the second one counts, and so does each later hit that leaves the sum at 100 or
// more.
void count_overkill(GameLib& app, int32_t tag) {
  const auto t = at(tag);
  if (app.btl_chr_hp[t] <= app.dam_keep_tbl[t])
    app.over_kill_num[t] = static_cast<int8_t>(app.over_kill_num[t] + 1);
}

// Inflicts a status and answers whether it took.
bool inflict(gameSystem& gs, GameLib& app, int32_t tag, int32_t stat, int32_t chance) {
  // The flag also carries hit rolls, so it is cleared first; otherwise a true left by the blow
  // would read as a status that took. Callers that still need the old value must set it again.
  app.attack_hit_flg = false;
  kyoutuu_stat_set(gs, app, tag, stat, 0, chance, 0, 0);
  return app.attack_hit_flg;
}

// battle_efe_idx keeps only the latest request, so after several calls it refers to the last
// effect.
void effect(gameSystem& gs, GameLib& app, int32_t atk, int32_t tag, int32_t efe, int32_t wait) {
  app.battle_efe_idx = static_cast<int16_t>(btl_effect_set(gs, app, atk, tag, efe, wait, 0));
}

// Step 5: the damage of this hit.
int32_t hit_damage(gameSystem& gs, GameLib& app, int32_t atk, int32_t tag, bool counter) {
  // Worked out before the miss test, so this call runs for a blow that missed as well.
  int32_t d = btl_damage_get(gs, app, atk, tag, 0);
  const auto t = at(tag);
  if (!app.nor_atk_hit_flg[t] || (app.btl_chr_flg[t] & flg_out_of_fight) != 0) return 0;
  if (d <= 0) {
    // A blow that connects does at least 1. A damage of 1 also skips the corrections and the
    // counter bonus below.
    d = 1;
  } else if (d != 1) {
    d = nor_atk_dam_chk_chk(gs, app, atk, tag, d);
    // May pass the cap: the damage text caps what it applies.
    if (counter && is_party(app, atk) && app.btl_jinkei_type == kViolenceGear) d += d / 2;
  }
  // Replaces whatever was worked out, bonus included, but a miss has already returned 0 above.
  if (jewels(app, atk, jwl_twenty) != 0) d = 20;
  return d;
}

// Step 7: weapons that knock the target out at once; true when one did.
bool instant_death(gameSystem& gs, GameLib& app, int32_t atk, int32_t tag) {
  int32_t wep = -1;
  if (chr_wep_chk(app, atk, wep_durandal) || chr_wep_chk(app, atk, wep_double_stinger)) {
    // Drawn before the target is looked at, so the random sequence advances by one even where a
    // knock-out is ruled out. 0-32 passes, 33 in 100.
    const bool roll = srnd(app) % 100 <= 32;
    if (roll && allowed(app, tag) && !hard(app, tag))
      wep = chr_wep_chk(app, atk, wep_double_stinger) ? wep_double_stinger : wep_durandal;
  } else if (chr_wep_chk(app, atk, wep_sleipnir)) {
    // No roll here: a sleeping target that may be knocked out always is. The weapon is looked at
    // only when neither of the two above is held.
    if ((app.btl_chr_stat[at(tag)] & stat_sleep) != 0 && allowed(app, tag) && !hard(app, tag))
      wep = wep_sleipnir;
  }
  if (wep < 0) return false;
  btl_death_set(gs, app, tag, 0);
  item_kouka_msg_set(gs, app, wep, 0);
  return true;
}

// Step 8: the damage number(s) of this hit.
void queue_damage(gameSystem& gs, GameLib& app, int32_t atk, int32_t tag, int32_t d, int32_t w,
                  int32_t kind) {
  // This jewel hands the whole damage to plu_hit_dam_set and returns, so the bookkeeping further
  // down covers the single number only. A damage of 3 or less is turned into 0 first.
  if (jewels(app, atk, jwl_quadrupler) != 0) {
    if (d < 4) {
      d = 0;
      app.btl_damage_point = 0;
    }
    plu_hit_dam_set(gs, app, tag, d, w, 4, 1, atk, kind);
    return;
  }
  int32_t w2 = w;
  const int32_t e = btl_chr_emy_slot(app, atk);
  // The later wait applies to this number alone; the caller's w, which times the weapon effects,
  // is unchanged.
  if (e >= 0 && (app.btl_emy_no[at(e)] == 3 || app.btl_emy_no[at(e)] == 4)) w2 += 30;
  const int32_t r = dam_draw_req_sub(gs, app, tag, d, w2, kind);
  // The request answers a signed HP change. A return of -120 stores 120 as the damage, and
  // subtracting it below adds 120 to dam_keep_tbl.
  app.btl_damage_point = app.all_damage_point = -r;
  // Nothing was taken off, so the hit counts neither towards overkill nor the combo.
  if (r == 0) return;
  app.dam_keep_tbl[at(tag)] -= r;
  count_overkill(app, tag);
  skl_combo_num_add(gs, app, atk);
}

// Step 9: the spell some weapons add to the blow.
void weapon_spell(gameSystem& gs, GameLib& app, int32_t atk, int32_t tag, int32_t w) {
  // Used up here, so the next landing does not cast the spell again unless the flag is raised
  // anew.
  app.fa_tuika_dam_flg = false;
  // The loop below reuses btl_damage_point for each spell target; the blow's own value is put back
  // at the end.
  const int32_t kept = app.btl_damage_point;
  btl_target_reset(gs, app);
  // Makes the action a spell while its damage is worked out. It has to be set back before
  // returning, since land_hit runs the weapon effects and ailments only for kAttack.
  app.btl_com_dat = btl_act::kMagic;
  int32_t range = -1, extra = 0;
  if (chr_wep_chk(app, atk, wep_cosmic_whip)) {
    range = 6;
    extra = 45;
  } else if (chr_wep_chk(app, atk, wep_maidnic_whip) || chr_wep_chk(app, atk, wep_black_lotus)) {
    range = 15;
    extra = 90;
  } else if (chr_wep_chk(app, atk, wep_ultimate_fan)) {
    range = 15;
    extra = 60;
  }
  // With none of the weapons above, range stays -1 and no new targets are chosen. The extra wait
  // puts the spell after the blow: with w at 8, the Ultimate Fan's numbers wait 68.
  if (range >= 0) skl_target_set(gs, app, tag, range, app.area_check);
  // The blow's critical marks must not carry over to the spell. land_hit has already turned them
  // into its number's kind and wait.
  app.other_flg = static_cast<int16_t>(app.other_flg & ~other::kCritical);
  app.renkei_atk_clr_flg[at(atk)] = false;
  advance_draw_position(app);

  const SkillRow& row = btl_skill_row(app);
  // The stored count is cut to the table's size before it bounds the loop.
  const int32_t n =
      std::clamp<int32_t>(app.tag_set_idx_max, 0, static_cast<int32_t>(app.btl_tag_set_tbl.size()));
  for (int32_t i = 0; i < n; ++i) {
    const int32_t v = app.btl_tag_set_tbl[at(i)];
    if (!btl_chr_idx_ok(v)) continue;
    const int32_t d2 = btl_damage_get(gs, app, atk, v, 1);
    app.btl_damage_point = d2;
    dam_draw_req_sub(gs, app, v, d2, w + extra, 0);
    if (d2 == 0) continue;
    app.dam_keep_tbl[at(v)] += d2;
    count_overkill(app, v);
    // A hard target is tested first and draws no random number.
    if (!hard(app, v) && srnd(app) % 100 <= 32) {
      // The conditions run left to right: poison is tried only if paralysis was tried and took.
      if (row[9] == 10 && inflict(gs, app, v, kStParalysis, 100) && row[8] == 9)
        inflict(gs, app, v, kStPoison, 200);
      skl_combo_num_add(gs, app, atk);
      if ((app.btl_chr_flg2[at(v)] & flg2_mon_trait) != 0) {
        app.btl_chr_flg2[at(v)] |= kFlg2SpellMark;
        stat_counter_set(app, v, kStatSlotSpellMark, 3, 3);
      }
    }
  }
  app.btl_com_dat = btl_act::kAttack;
  // The inflict calls above may have left this false although the blow itself connected.
  app.attack_hit_flg = true;
  btl_target_reset(gs, app);
  // Puts the struck target back in the list in place of the spell's. hop_back counts this list and
  // would not move the member if several spell targets were still in it.
  skl_target_set(gs, app, tag, 0, app.area_check);
  app.btl_damage_point = kept;
}

// Step 11: drains, combo count and parameter decreases of the weapon.
// Answers the effect wait the ailments start at.
int32_t weapon_effects(gameSystem& gs, GameLib& app, int32_t atk, int32_t tag, int32_t w) {
  // land_hit calls this only for a damage other than 0. The drains still need their minimum of 1,
  // as a damage of 1 halves to 0.
  const int32_t D = app.all_damage_point;
  // On the last frame the drain numbers come 14 later: with w at 8 the wait is 23 instead of 9.
  const int32_t f = w + 1 + (app.btlaniTime == 0 ? 14 : 0);
  if (chr_wep_chk(app, atk, wep_blood_sword)) {
    dam_draw_req(gs, app, atk, std::max(1, D / 2), 0, 14, f);
  } else if (chr_wep_chk(app, atk, wep_fluffy_tail)) {
    // Each standing member gets a tenth of the damage, one step of wait apart by slot.
    for (int32_t m = 0; m < app.btl_ply_max && m < kBtlPlySlots; ++m)
      if (app.btl_chr_hp_write[at(m)] > 0) dam_draw_req(gs, app, m, std::max(1, D / 10), 0, 14, f + m);
  } else if (chr_wep_chk(app, atk, wep_service_parasol)) {
    // The last two digits of the damage go to the combo: 1234 adds 34, and a combo of 980 then
    // stops at 999.
    const int32_t t = D % 100;
    app.skl_combo_num = static_cast<int16_t>(std::min(app.skl_combo_num + t, kComboMax));
    app.skl_combo_draw_num_sub = static_cast<int16_t>(std::min(app.skl_combo_draw_num_sub + t, kComboMax));
    const std::string n = std::to_string(t);
    btl_msg_log_set2(gs, app, gs.japan ? n + "回コンボ数が増加!!" : n + "-hit combo increased!", 12);
    // Like the drains, this branch works on a hard target too; only the branches after it exclude
    // one.
    app.skl_combo_num_flg = true;
  } else if (!hard(app, tag)) {
    const int32_t lim = down_limit(app, tag);
    const int32_t e = btl_chr_emy_slot(app, tag);
    if (chr_wep_chk(app, atk, wep_shadow_slayer)) {
      // The roll is drawn only against an enemy of element kind 1, and sleep is tried only once
      // paralysis has taken.
      if (e >= 0 && app.btl_mst_zoku[at(e)] == 1 && srnd(app) % 100 <= 59 &&
          inflict(gs, app, tag, kStParalysis, 100)) {
        inflict(gs, app, tag, kStSleep, 200);
        effect(gs, app, atk, tag, kEfeParalysis, 0);
        effect(gs, app, atk, tag, kEfeSleep, 10);
        // The two effects take waits 0 and 10, so the jewels' ailments start at 20.
        return 20;
      }
    } else if (chr_wep_chk(app, atk, wep_double_winder)) {
      para_chg_dat_set(gs, app, tag, -25, w + 1, 4, 5, 8, dam_kind::kDownFirst, lim, 1);
    } else if (chr_wep_chk(app, atk, wep_brisk_fan)) {
      para_chg_dat_set(gs, app, tag, -25, w + 1, 4, 5, 8, dam_kind::kDownFirst, lim, 1);
      // The second decrease follows the first by 6.
      para_chg_dat_set(gs, app, tag, -25, w + 7, 6, 5, 8, dam_kind::kDownFirst + 2, lim, 1);
    } else if (chr_wep_chk(app, atk, wep_scorpion_tail)) {
      const int32_t r = srnd(app) % 100;
      // Four equal quarters. The parameter and the number's kind move together by k: a roll of 60
      // gives k = 2, parameter 6 and kDownFirst + 2.
      const int32_t k = r < 25 ? 0 : r < 50 ? 1 : r < 75 ? 2 : 3;  // speed, attack, defence, mind
      para_chg_dat_set(gs, app, tag, -btl_skill_row(app)[11], w + 1, 4 + k, 5, 8, dam_kind::kDownFirst + k,
                       lim, 1);
    }
  }
  return 0;
}

// Step 12: the striker jewels' ailments, then the weapon's.
void ailments(gameSystem& gs, GameLib& app, int32_t atk, int32_t tag, int32_t chance, int32_t o) {
  for (const Striker& s : kStrikers) {
    // Each jewel adds 20 points: a result of 2 passes on rolls 0-39, 5 passes on every roll, and 0
    // never passes although its number is still drawn.
    if (srnd(app) % 100 >= 20 * jewels(app, atk, s.jewel)) continue;
    inflict(gs, app, tag, s.stat, 100);
    effect(gs, app, atk, tag, s.efe, o);  // shown whether it took or not
    // Each jewel that goes off pushes the next effect back. Starting from 20, two of them show at
    // 20 and 30 and the weapon's effect starts at 40.
    o += 10;
  }
  // A chance of 0, set after an instant knock-out, ends here on any roll, but the number is drawn
  // all the same.
  if (srnd(app) % 100 >= chance) return;
  if (chr_wep_chk(app, atk, wep_brave_saber)) {
    // Fatigue is the gate: if it does not take, the second status is not tried and no effect is
    // shown.
    if (!inflict(gs, app, tag, kStFatigue, 100)) return;
    inflict(gs, app, tag, kStIdle, 200);
    effect(gs, app, atk, tag, kEfeFatigue, o);
    effect(gs, app, atk, tag, kEfeIdle, o + 10);
  } else if (chr_wep_chk(app, atk, wep_tempting_tail)) {
    if (!inflict(gs, app, tag, kStFatigue, 100)) return;
    inflict(gs, app, tag, kStConfusion, 200);
    effect(gs, app, atk, tag, kEfeFatigue, o);
    effect(gs, app, atk, tag, kEfeConfusion, o + 10);
  } else if (chr_wep_chk(app, atk, wep_ender_fan)) {
    if (!inflict(gs, app, tag, kStFatigue, 100)) return;
    // Once fatigue has taken, all four are tried independently, and their effects are shown
    // whatever the outcome.
    for (int32_t st : {kStPoison, kStParalysis, kStFever, kStIdle}) inflict(gs, app, tag, st, 200);
    effect(gs, app, atk, tag, kEfePoison, o);
    effect(gs, app, atk, tag, kEfeParalysis, o + 10);
    effect(gs, app, atk, tag, kEfeFever, o + 20);
    effect(gs, app, atk, tag, kEfeIdle, o + 30);
  } else if (chr_wep_chk(app, atk, wep_flame_slaughter) || chr_wep_chk(app, atk, wep_sunshine_parasol)) {
    inflict(gs, app, tag, kStFever, 100);
    effect(gs, app, atk, tag, kEfeFever, o);
  } else if (chr_wep_chk(app, atk, wep_queen_bee) || chr_wep_chk(app, atk, wep_call_me_queen)) {
    inflict(gs, app, tag, kStConfusion, 100);
    effect(gs, app, atk, tag, kEfeConfusion, o);
  }
}

// Counts filled entries, not different combatants: one listed twice counts as two.
int32_t target_count(const GameLib& app) {
  const int32_t n =
      std::clamp<int32_t>(app.tag_set_idx_max, 0, static_cast<int32_t>(app.btl_tag_set_tbl.size()));
  int32_t c = 0;
  for (int32_t i = 0; i < n; ++i)
    if (app.btl_tag_set_tbl[at(i)] != -1) ++c;
  return c;
}

// Step 15's hop: a member that struck a lone enemy springs back to its place.
void hop_back(gameSystem& gs, GameLib& app, int32_t tag) {
  const int32_t m = app.btl_act_que_tbl[0];
  // Order matters: is_party vets the queue head before it is used to look up the member. On a
  // counter the target is the queue head itself, which cannot be both enemy and member, so nobody
  // hops.
  if (!btl_chr_is_emy(app, tag) || target_count(app) != 1 || !is_party(app, m) || btl_ply_chr_no(app, m) == 1)
    return;
  const auto& row = app.btl_chr_pos_dat[at(m)];
  const Vec3 home{row[0], row[1], row[2]};
  // Without a model the path starts and ends at home.
  Vec3 cur = home;
  const platform::ObjectId o = model_object(gs, btl_chr_model_slot(app, m));
  if (o != 0) {
    const platform::V3 p = gs.host.pf.scene.position(o);
    cur = {p.x, p.y, p.z};
  }
  // Halfway home and 0.5 higher, which gives the hop its arc: from x = 4 to a home at x = 0 it
  // passes x = 2.
  const Vec3 mid{cur.x + (home.x - cur.x) / 2, cur.y + (home.y - cur.y) / 2 + 0.5f,
                 cur.z + (home.z - cur.z) / 2};
  btl_chr_trans_req_set_sub(app, m, mid, 20, 5, 0, 0);
  btl_chr_trans_req_set_sub(app, m, home, 20, 5, 5, 0);
  btl_chr_trans_req_set_sub(app, m, {0, -0.5f, 0}, 20, 5, 0, 1);
  btl_chr_trans_req_set_sub(app, m, {0, 0, 0}, 20, 5, 5, 1);
}

// Steps 5-16: a hit lands.
void land_hit(gameSystem& gs, GameLib& app, int32_t atk, int32_t tag, bool counter) {
  const auto t = at(tag);
  // Must come before the roll near the end of this function, which overwrites the hit flag this
  // damage depends on.
  const int32_t d = hit_damage(gs, app, atk, tag, counter);
  int32_t w = app.keep_atk_wait;
  int32_t kind = dam_kind::kAttack;
  if ((app.other_flg & other::kCritical) != 0 || app.renkei_atk_clr_flg[at(atk)]) {
    kind = dam_kind::kCriticalAttack;
    w += 8;
  }
  int32_t chance = kAilmentChance;
  if (instant_death(gs, app, atk, tag)) {
    // The knock-out replaces the damage number and the spell. Only the weapon's ailment roll is
    // switched off; the striker jewels keep their own chances.
    chance = 0;
  } else {
    queue_damage(gs, app, atk, tag, d, w, kind);
    if (app.fa_tuika_dam_flg) weapon_spell(gs, app, atk, tag, w);
    advance_draw_position(app);
  }
  if (app.btl_com_dat == btl_act::kAttack && app.all_damage_point != 0) {
    const int32_t o = weapon_effects(gs, app, atk, tag, w);
    if (!hard(app, tag)) ailments(gs, app, atk, tag, chance, o);
  }
  // Only a target whose written HP is still above 0 can receive the random ailment, and only then
  // does the number position go back to the start.
  if (app.btl_chr_hp_write[t] >= 1) {
    if (app.nor_atk_hit_flg[t] && !hard(app, tag)) {
      if ((app.btl_chr_flg2[at(atk)] & flg2_hit_ailment) != 0)
        rand_ijyou_set(gs, app, tag);
      else if (is_party(app, atk))
        app.attack_hit_flg = false;
    }
    app.dam_draw_position = 0;
  }
  // More of the animation is left, so the next hit is rolled now. atk_hit_chk answers through
  // attack_hit_flg, which is copied to where the next landing looks for it.
  if (app.btlaniTime != 0) {
    app.dam_draw_position = 1;
    atk_hit_chk(gs, app, atk, tag, 1);
    app.nor_atk_hit_flg[t] = app.attack_hit_flg;
  } else {
    if ((app.btl_chr_flg2[at(atk)] & flg2_combo_joined) != 0) renkei_dam_set(gs, app, tag, atk);
    hop_back(gs, app, tag);
  }
  app.Attack_Target = static_cast<int16_t>(tag);
  // Turns the combatant index into an enemy slot: with 3 party members, combatant 5 becomes 2.
  if (btl_chr_is_emy(app, tag)) app.selUse = tag - app.btl_ply_max;
}

}  // namespace

void btl_efe_draw(gameSystem& gs, GameLib& app, int32_t idx) {
  const int32_t kind = app.btl_effect;
  // Item use has its own frame logic, including everything that follows here, so it returns at
  // once.
  if (kind == btl_anim::kItem) {
    btl_item_efe_draw(gs, app, idx);
    return;
  }
  if (kind != btl_anim::kPartyAttack && kind != btl_anim::kEnemyAttack) return;

  const bool counter = (app.other_flg & other::kCounter) != 0;
  const int32_t head = app.btl_act_que_tbl[0];
  if (counter && app.Attack_Target != app.btl_counter_use_idx) return;
  const int32_t atk = counter ? app.Attack_Target : head;
  const int32_t tag = counter ? head : idx;
  if (!btl_chr_idx_ok(atk) || !btl_chr_idx_ok(tag)) {
    // Nobody to resolve: the action still ends on its last frame.
    if (app.btlaniTime == 0) app.btl_pha = bpha::kActEnd;
    return;
  }
  const auto t = at(tag);

  // While btlemyTime runs, an enemy's attack on an already fallen enemy does nothing, not even end
  // the phase. Auto battle or switched-off effects skip this wait.
  if (app.btlemyTime != 0 && btl_chr_is_emy(app, head) && btl_chr_is_emy(app, tag) &&
      app.btl_chr_hp_write[t] <= 0 && !app.btl_auto_flg && app.sys_save[sys_byte::kBattleEffects] != 0)
    return;
  // Cleared on each frame and raised again only at a critical's hit moment, so the flash does not
  // linger.
  app.other_flg = static_cast<int16_t>(app.other_flg & ~other::kFlash);

  const bool hit_frame = app.atk_hit_draw_flg || app.atk_hit_draw_flg2;
  // For an enemy attacker the moment can also come from the countdown, at 6 frames left.
  if (hit_frame || (btl_chr_is_emy(app, atk) && app.btlaniTime == 6)) {
    if ((app.other_flg & other::kCritical) != 0) {
      app.other_flg = static_cast<int16_t>(app.other_flg | other::kFlash);
      vib_time_set(gs, app, 3);
      if (is_party(app, atk)) app.atk_critical_flg = false;
    }
  }

  if (app.btlaniTime == 0 || app.atk_hit_draw_flg2) land_hit(gs, app, atk, tag, counter);

  if (kind == btl_anim::kPartyAttack) {
    if (app.nor_atk_hit_flg[t] && hit_frame) snd_req_sub(gs, app, se::kHit, 1);
  } else if (!app.nor_atk_hit_flg[t]) {
    // An enemy's miss marks the target as evading while the animation runs; the last frame takes
    // the mark off again below.
    app.btl_chr_flg[t] |= flg_evaded;
  }

  if (app.btlaniTime != 0) return;
  app.btl_chr_flg[t] &= ~flg_evaded;
  // An enemy's hit sounds on the last frame, whereas a party attack sounded on its hit frame
  // above.
  if (kind == btl_anim::kEnemyAttack && app.nor_atk_hit_flg[t]) snd_req_sub(gs, app, se::kHit, 1);
  app.btl_pha = bpha::kActEnd;
}

}  // namespace game
