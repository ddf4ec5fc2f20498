/*
 * Pays out a won battle and steps its result screen. btl_pha_result_ini_set works out the final
 * amounts, pays experience totals, items and gold, and only then lets btl_result_step count the
 * amounts down. From there result_phase leads through the count, the learned skills and the items
 * to the closing fade, passing over skills or items when there are none. The btl_get_ fields are
 * both the amounts won and the counters of the screen, so experience and skill points stand at 0
 * once the count is done. A key press that the count takes is not passed on to a page.
 */
#include "battle/flow/battle_results.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/shared_data.h"
#include "battle/rules/combatants.h"
#include "battle/rules/effects.h"
#include "battle/rules/gauges.h"
#include "battle/scene/attack_moves.h"
#include "graphics/transitions.h"
#include "input/vkeys.h"
#include "script/battle_events.h"
#include "state/equipment.h"
#include "state/items.h"
#include "state/levels.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"

namespace game {

namespace {

// Caps of the amounts paid.
constexpr int64_t kCapAmount = 9'999'999;
constexpr int64_t kCapBonus = 99'999'999;
constexpr int64_t kCapSkillPoints = 9'999;
// Tested before formation 13 doubles the bonus: 99,999,999 stays as it is, 100,000,000 drops to
// 9,999,999.
constexpr int64_t kBonusOverflow = 100'000'000;  // a bonus this high falls back to the amount cap
constexpr int64_t kCapTotalExp = 9'999'999'999;

// Formation 13 trades gold for experience.
constexpr int32_t kFormationExp = 13;
// Jewels that add 20 % a copy, and the key items that double.
constexpr int32_t kJewelExp = 364, kJewelSkillPoints = 365, kJewelGold = 366;
constexpr int32_t kKeyItemExp = 426, kKeyItemSkillPoints = 427, kKeyItemGold = 428;
constexpr int32_t kJewelPercent = 20;

constexpr int32_t kLastItemNo = 434;

// A tap on the result screen (screen button 0) or the select key.
constexpr int64_t kKeyConfirm = _KEY_DIR_SELECT | _KEY_DIR_0;

// result_wait climbs by one a step to this value and stays there until a key sets it to kCounting.
// Keys pressed during the climb do not start the count.
constexpr int8_t kWaitForKey = 5;
constexpr int8_t kCounting = 6;
constexpr int8_t kLvupShown = 8;  // a learned-skill message stands in its panel
constexpr int8_t kItemsOpen = 4;  // the items window is fully open
constexpr int8_t kItemWait = 6;
constexpr int8_t kCloseWait = 3;
constexpr int kPanelSlots = 5;  // the battle slots that have a panel

int32_t var(const GameLib& app, int n) {
  return app.scr_hensu[at(n)];
}

int32_t panel_slots(const GameLib& app) {
  return std::clamp<int32_t>(app.btl_ply_max, 0, kPanelSlots);
}

bool confirmed(const GameLib& app) {
  return (app.joyTrg & kKeyConfirm) != 0;
}

// A missing shared_data or a slot out of range counts as no effect, so the result screen is not
// kept waiting for one that does not exist.
bool effect_alive(const gameSystem& gs, const GameLib& app) {
  const int32_t s = app.battle_efe_idx;
  if (gs.shared_data == nullptr || s < 0 || at(s) >= gs.shared_data->efe_buff_data_efe_no.size())
    return false;
  return gs.shared_data->efe_buff_data_efe_no[at(s)] != -1;
}

// Copies add up and do not compound: 1,000 with three copies gives 1,600. The division drops
// fractions, so 1,003 with one copy gives 1,203.
int64_t plus_percent(int64_t v, int32_t copies) {
  return v + v * kJewelPercent * copies / 100;
}

// Counting speed: 6 below 200 experience, 22 below 2,000, 54 below 20,000,
// else 102.
int16_t count_speed(int32_t exp) {
  // k is the number of thresholds reached: 5,000 reaches three, which gives 8 * 3 * 2 + 6 = 54.
  // With none or one the product is 0, so the speed is 6 both below 20 and up to 199.
  int32_t k = 0;
  for (int32_t t : {20, 200, 2'000, 20'000})
    if (exp >= t) ++k;
  return static_cast<int16_t>(8 * k * (k - 1) + 6);
}

// The final amounts from what the battle gathered.
void final_amounts(GameLib& app) {
  // The two rates add up with one taken off: 2 and 3 give four times the amount, 1 and 1 leave it
  // unchanged. Widening first keeps a large product from overflowing before it is capped.
  int64_t e = int64_t{app.btl_get_exp} * (app.get_exp_late + app.get_exp_late2 - 1);
  int64_t g = int64_t{app.btl_get_gold} * (app.get_gold_late + app.get_gold_late2 - 1);
  int64_t s = app.btl_get_skill_point;
  int64_t xb = app.btl_get_exp_bonus;
  int64_t gb = app.btl_get_gold_bonus;
  int64_t sb = app.btl_get_skill_point_bonus;

  // Each raise is half of the multiplied amount before its cap, and it goes to the bonus; the base
  // amount stays the same.
  if (app.btl_exp_up_flg) xb += e / 2;
  if (app.btl_gold_up_flg) gb += g / 2;
  app.keep_get_sp = static_cast<int16_t>(s);
  if (app.btl_sp_up_flg) sb += s / 2;

  g = std::min(g, kCapAmount);
  e = std::min(e, kCapAmount);
  s = std::min(s, kCapSkillPoints);
  if (xb >= kBonusOverflow) xb = kCapAmount;
  if (gb >= kBonusOverflow) gb = kCapAmount;

  // Gold was capped before it is halved here, so 30,000,000 gold leaves this block as 4,999,999
  // and not as 9,999,999.
  if (app.btl_jinkei_type == kFormationExp) {
    e *= 2;
    xb *= 2;
    g /= 2;
    gb /= 2;
  }
  xb = std::min(xb, kCapBonus);
  g = std::min(g, kCapAmount);
  e = std::min(e, kCapAmount);
  sb = std::min(sb, kCapSkillPoints);

  const int32_t sp_jewels = all_ace_soubi_chk(app, kJewelSkillPoints, 1);
  s = plus_percent(s, sp_jewels);
  sb = plus_percent(sb, sp_jewels);
  const int32_t exp_jewels = all_ace_soubi_chk(app, kJewelExp, 1);
  e = std::min(plus_percent(e, exp_jewels), kCapAmount);
  xb = plus_percent(xb, exp_jewels);
  const int32_t gold_jewels = all_ace_soubi_chk(app, kJewelGold, 1);
  g = std::min(plus_percent(g, gold_jewels), kCapAmount);
  gb = plus_percent(gb, gold_jewels);
  s = std::min(s, kCapSkillPoints);
  gb = std::min(gb, kCapBonus);
  xb = std::min(xb, kCapBonus);
  sb = std::min(sb, kCapSkillPoints);

  // The key items double what the jewels have already raised: 1,000 experience with two jewels is
  // 1,400 and ends as 2,800.
  if (get_have_item_num(app, kKeyItemExp, 1) > 0) {
    e *= 2;
    xb *= 2;
  }
  if (get_have_item_num(app, kKeyItemSkillPoints, 1) > 0) {
    s *= 2;
    sb *= 2;
  }
  if (get_have_item_num(app, kKeyItemGold, 1) > 0) {
    g *= 2;
    gb *= 2;
  }

  // The last caps also make the narrowing fit: 9,999 fits an int16_t and 99,999,999 an int32_t.
  app.btl_get_gold = static_cast<int32_t>(std::min(g, kCapAmount));
  app.btl_get_exp = static_cast<int32_t>(std::min(e, kCapAmount));
  app.btl_get_skill_point = static_cast<int16_t>(std::min(s, kCapSkillPoints));
  app.btl_get_gold_bonus = static_cast<int32_t>(std::min(gb, kCapBonus));
  app.btl_get_exp_bonus = static_cast<int32_t>(std::min(xb, kCapBonus));
  app.btl_get_skill_point_bonus = static_cast<int16_t>(std::min(sb, kCapSkillPoints));
}

// What each member keeps: the lasting statuses and, standing and not
// removed from the battle, the experience in its total.
void pay_members(GameLib& app) {
  for (int32_t j = 0; j < save_var::kPartyOrderCount; ++j) {
    const int32_t c = var(app, save_var::kPartyOrder + j);
    if (c < 0 || c >= save_var::kCharacterCount) continue;
    const bool fights = j < app.btl_ply_max && j < kBtlChrSlots;
    if (fights) {
      app.btl_chr_flg2[at(j)] &= flg2_float;
      const int32_t stat = app.btl_chr_stat[at(j)] & stat_persisting;
      // Saved before the HP test below, so a fallen member's statuses are brought up to date as
      // well.
      app.scr_hensu[at(save_var::kKeptStatus + c)] = static_cast<int16_t>(stat);
      if ((stat & stat_poison) != 0)
        app.scr_hensu[at(save_var::kStatusCounter1 + c)] = app.btl_chr_stat_counter[at(j)][1];
      if ((stat & stat_paralysis) != 0)
        app.scr_hensu[at(save_var::kStatusCounter2 + c)] = app.btl_chr_stat_counter[at(j)][2];
    }
    if (sint_get(app, app.scr_hensu, save_var::hp(c)) < 1) continue;
    if (!fights || (app.btl_chr_flg[at(j)] & flg_excluded) != 0) continue;
    int64_t total = slong_get(app, app.scr_hensu, save_var::total_exp(c)) + app.btl_get_exp;
    if (app.btl_get_exp_bonus >= 1) total += app.btl_get_exp_bonus;
    slong_set(app, app.scr_hensu, save_var::total_exp(c), std::min(total, kCapTotalExp));
    if (sint_get(app, app.scr_hensu, save_var::exp_to_next(c)) < 0)
      sint_set(app, app.scr_hensu, save_var::exp_to_next(c), 0);
  }
}

// One of each item won, unless the party already has 99 of it.  Only the
// entries the list can hold count, and only real item numbers.
void pay_items(gameSystem& gs, GameLib& app) {
  const int32_t n = std::clamp<int32_t>(app.get_item_cnt, 0, static_cast<int32_t>(app.getItem.size()));
  for (int32_t k = 0; k < n; ++k) {
    const int32_t item = app.getItem[at(k)];
    if (item < 0 || item > kLastItemNo) continue;
    // Asked again for each entry: with 98 held and two copies won, the first is given and the
    // second is dropped.
    if (get_have_item_num(app, item, 0) >= kItemCountMax) continue;
    item_give(gs, app, item, 1);
  }
}

// Gives each panel the full drop, not a share: a count from 300 to 278 passes 22 to every panel.
// Equal values cause no call at all.
void hand_over(GameLib& app, int32_t old_v, int32_t new_v, bool exp) {
  if (old_v == new_v) return;
  for (int32_t i = 0; i < panel_slots(app); ++i) {
    if (exp)
      exp_dat_set(app, i, old_v - new_v);
    else
      skl_point_dat_set(app, i, old_v - new_v);
  }
}

// The count of experience, then of skill points; true when the key was
// taken by it.
bool count_step(GameLib& app, bool key) {
  if (app.result_wait < kWaitForKey) {
    ++app.result_wait;
    return false;
  }
  if (app.result_wait == kWaitForKey) {
    if (!key) return false;
    app.result_wait = kCounting;
    return true;
  }
  // The bonus drains first, and the base keeps this branch open meanwhile. With 300, a bonus of 50
  // and speed 22, the bonus takes three steps (28, 6, 0) and the base fourteen; a key empties both
  // at once.
  if (app.btl_get_exp >= 1) {
    if (key) {
      app.btl_get_exp_bonus = 0;
      app.btl_get_exp = 0;
    } else if (app.btl_get_exp_bonus >= 1) {
      app.btl_get_exp_bonus = std::max(0, app.btl_get_exp_bonus - app.loop_exp_point);
    } else {
      app.btl_get_exp = std::max(0, app.btl_get_exp - app.loop_exp_point);
    }
    return key;
  }
  // Skill points wait until every level-up has been shown.
  if ((app.result_phase & kResultCountSkillPoints) == 0) {
    // This change takes a step of its own; the skill points start to fall on the next one.
    if (party_lvup_ani_end_chk(app, -1) == 0) app.result_phase = kResultCountSkillPoints;
    return false;
  }
  if (key) {
    app.btl_get_skill_point_bonus = 0;
    app.btl_get_skill_point = 0;
  } else if (app.btl_get_skill_point_bonus >= 1) {
    --app.btl_get_skill_point_bonus;
  } else if (app.btl_get_skill_point >= 1) {
    --app.btl_get_skill_point;
  }
  return key;
}

// btl_result_step takes no key on the items page until btlaniTime has come to kItemsOpen, and
// final_step then waits for get_item_wait, so both are set anew on entry.
void to_items_page(GameLib& app) {
  app.result_phase = kResultItems;
  app.btlaniTime = 0;
  app.get_item_wait = kItemWait;
}

// The last page: a key closes it once the items are read and the action's
// effect is over.
void final_step(gameSystem& gs, GameLib& app, bool key) {
  bskill_bonus(gs, app);
  // Tested before the wait is lowered: a wait of 6 ignores keys for six steps, and the seventh can
  // take one.
  if (key && app.get_item_wait == 0 && !effect_alive(gs, app)) app.result_phase = kResultClosing;
  if (app.get_item_wait > 0) --app.get_item_wait;
}

bool all_skills_shown(const GameLib& app) {
  for (int32_t i = 0; i < panel_slots(app); ++i)
    if (app.get_skill_tbl_idx[at(i)] < now_get_skill_max(app, i)) return false;
  return true;
}

void skills_page(GameLib& app, bool key) {
  // One key moves every panel that shows its message on by one skill; panels in another state keep
  // their place and need a later key.
  if (key && party_skill_get_chk(app, 0) != 0 && party_lvup_ani_end_chk(app, kLvupShown) != 0) {
    for (int32_t i = 0; i < panel_slots(app); ++i) {
      auto& ani = app.lvup_ani[0][at(i)];
      if (ani != kLvupShown) continue;
      auto& shown = app.get_skill_tbl_idx[at(i)];
      shown = static_cast<int8_t>(std::min(shown + 1, now_get_skill_max(app, i)));
      ani = 0;
    }
  }
  if (!all_skills_shown(app)) return;
  app.not_flip_cnt = 0;
  if (app.get_item_cnt > 0) {
    to_items_page(app);
  } else {
    app.btlaniTime2 = kCloseWait;
    app.result_phase = kResultClosing;
  }
}

// After the count: the weapon skills the new levels reach, then the
// learned skills, the items or the last page.
void count_done_page(gameSystem& gs, GameLib& app, bool key) {
  if (app.btl_get_exp > 0 || app.btl_get_skill_point >= 1 || party_lvup_ani_end_chk(app, -1) != 0) return;
  for (int32_t i = 0; i < panel_slots(app); ++i) {
    const int32_t c = var(app, save_var::kPartyOrder + i);
    if (c < 0 || c >= save_var::kCharacterCount) continue;
    // The same test as in pay_members: fallen and excluded members are passed over.
    if (sint_get(app, app.scr_hensu, save_var::hp(c)) < 1 || (app.btl_chr_flg[at(i)] & flg_excluded) != 0)
      continue;
    bskill_master_chk(app, i, 0);
  }
  if (party_skill_get_chk(app, 0) != 0) {
    app.result_phase = kResultSkills;
  } else if (app.get_item_cnt > 0) {
    to_items_page(app);
  } else {
    final_step(gs, app, key);
  }
}

// Spread over many steps: the action's effect must end, btlaniTime2 runs out, the fade starts, and
// only the fade's end changes the game phase. An efe_draw_flg of 0 means that the fade has not
// started yet.
void closing_step(gameSystem& gs, GameLib& app) {
  if (app.efe_draw_flg != 0) disp_efe_ctrl(gs, app);
  if (effect_alive(gs, app)) return;
  if (app.btlaniTime2 > 0) {
    --app.btlaniTime2;
    return;
  }
  if (app.efe_draw_flg == 0) {
    efe_set(gs, app, 14, 5, 0, 0, 0);
    return;
  }
  if ((app.efe_draw_flg & kEfeEnded) == 0) return;
  set_phase(app.gamPha, pha::kBattleLeave);
  app.result_phase = 0;
  btl_end_fbx_mov(gs, app);
  efe_all_reset(gs, 0, 0);
  app.efe_draw_flg = 0;
  app.scr_flg[at(save_flag::kScreenFill)] = 0;
}

}  // namespace

// Must run once a battle: final_amounts writes its results back into the fields it reads, so a
// second run would multiply and pay again.
void btl_pha_result_ini_set(gameSystem& gs, GameLib& app) {
  app.btl_pha = bpha::kResult;
  app.sftKeyChg2 = soft::kNone;
  app.sftKeyChg = soft::kNone;
  btl_eve_work_init(gs, app);
  final_amounts(app);
  // Taken from the final experience and fixed for the whole count, bonus included; worked out anew
  // each step, it would slow down as the amount falls.
  app.loop_exp_point = count_speed(app.btl_get_exp);
  pay_members(app);
  pay_items(gs, app);
  hen_gold_add(app, app.btl_get_gold);
  hen_gold_add(app, app.btl_get_gold_bonus);
  app.btl_result_flg = true;
  app.result_phase = 0;
  app.genCnt = 0;
  app.btlaniTime2 = 0;
  app.result_skill_get_time = 0;
  btl_result_step(gs, app);
}

void btl_result_step(gameSystem& gs, GameLib& app) {
  app.sftKeyChg2 = soft::kNone;
  app.sftKeyChg = soft::kNone;
  app.cptDrw |= layer::kResult;
  if ((app.result_phase & kResultClosing) != 0) {
    closing_step(gs, app);
    return;
  }
  bool key = confirmed(app);
  // Kept from before count_step, which changes these fields; the differences are what hand_over
  // passes to the panels.
  const int32_t exp_bonus = app.btl_get_exp_bonus, exp = app.btl_get_exp;
  const int32_t sp_bonus = app.btl_get_skill_point_bonus, sp = app.btl_get_skill_point;
  // A key that started or cut the count is not also taken by a page.
  if ((exp > 0 || sp >= 1) && count_step(app, key)) key = false;
  hand_over(app, exp_bonus, app.btl_get_exp_bonus, true);
  hand_over(app, exp, app.btl_get_exp, true);
  hand_over(app, sp_bonus, app.btl_get_skill_point_bonus, false);
  hand_over(app, sp, app.btl_get_skill_point, false);

  switch (app.result_phase) {
    case kResultItems:
      if (app.btlaniTime == kItemsOpen) final_step(gs, app, key);
      break;
    case kResultSkills:
      skills_page(app, key);
      break;
    case kResultCountExp:
    case kResultCountSkillPoints:
      count_done_page(gs, app, key);
      break;
    default:
      break;
  }
}

}  // namespace game
