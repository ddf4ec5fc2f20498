// A decided normal attack or item use set going: the attack's targets by
// weapon, the hit rolls and the spell weapons' draws, the step up to a lone
// enemy; the item spent, its heal amount by grade, its effect delay.
#include "battle/scene/attack_setup.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effect_slots.h"
#include "battle/rules/equip_effects.h"
#include "battle/scene/motion_queues.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/jewel_tables.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/battle_party.h"
#include "support/headless_game.h"
#include "support/scripted_srnd.h"

namespace {

namespace sv = game::save_var;
namespace bpha = game::bpha;
using game::GameLib;

using game::at;

// Two members against three enemies (test::two_against_three), member 0
// (character 0) at the head of the queue, battle effects on.
struct Turn {
  Turn() {
    auto& a = app();
    test::two_against_three(a);
    a.btl_emy_max = 3;
    for (size_t c = 0; c < 5; ++c) a.btl_chr_hp[c] = 1000;
    game::btl_chr_motion_req_reset(a);
    a.btl_act_que_tbl.fill(-1);
    a.btl_act_que_tbl[0] = 0;
    a.area_check = 9;
    a.sys_save[game::sys_byte::kBattleEffects] = 1;
  }
  game::gameSystem& gs() { return g.gs(); }
  GameLib& app() { return g.app(); }
  int16_t& var(int n) { return app().scr_hensu[at(n)]; }
  void weapon(int chr, int32_t wep) { var(sv::kWeapon + chr) = static_cast<int16_t>(wep); }
  std::vector<int16_t> targets() {
    return {app().btl_tag_set_tbl.begin(), app().btl_tag_set_tbl.begin() + app().tag_set_idx_max};
  }
  // The move requests queued for combatant `c`.
  std::vector<size_t> moves_of(int c) {
    std::vector<size_t> rows;
    for (size_t r = 0; r < app().btl_chr_trans_req.size(); ++r)
      if (app().btl_chr_trans_req[r][0] == c) rows.push_back(r);
    return rows;
  }
  int16_t attack(int32_t tag) {
    game::btl_attack_dat_set(gs(), app());
    return game::nor_atk_tag_set(gs(), app(), 0, tag);
  }

  test::HeadlessGame g;
};

// A hit draws the miss roll, the critical roll and the spell weapons' roll;
// a miss draws the miss roll only.
TEST(AttackSetup, TheWholeSideWhipRollsEveryEnemyFromItsPlace) {
  Turn s;
  s.weapon(0, game::wep_call_me_queen);
  test::ScriptedSrnd r(s.app(), {99, 99, 99, 0, 99, 99, 99});
  EXPECT_EQ(s.attack(2), 2);
  EXPECT_TRUE(r.all_drawn());
  EXPECT_EQ(s.targets(), (std::vector<int16_t>{2, 3, 4}));
  EXPECT_TRUE(s.app().nor_atk_hit_flg[2]);
  EXPECT_FALSE(s.app().nor_atk_hit_flg[3]);
  EXPECT_TRUE(s.app().nor_atk_hit_flg[4]);
  EXPECT_EQ(s.app().atk_btl_wait, 0);
  EXPECT_TRUE(s.moves_of(0).empty());
  EXPECT_EQ(s.app().btl_pha, bpha::kAction);
  EXPECT_EQ(s.app().btl_effect, 13);
  EXPECT_EQ(s.app().btl_com_dat, 1);
  EXPECT_NE(s.app().btl_chr_flg[0] & game::flg_stepped_forward, 0);
}

TEST(AttackSetup, AMemberStepsUpToALoneEnemyButCharacterOneStrikesFromAfar) {
  const struct {
    const char* what;
    int chr;
    bool automatic;
    bool moves;
    int time;
  } cases[] = {
      {"character 0 steps up over the attack's step time", 0, false, true, 5},
      {"in auto battle it is there at once", 0, true, true, 0},
      {"character 1 stays", 1, false, false, 0},
  };
  for (const auto& c : cases) {
    Turn s;
    auto& a = s.app();
    s.var(sv::kPartyOrder) = static_cast<int16_t>(c.chr);
    s.var(sv::kPartyOrder + 1) = c.chr == 0 ? 1 : 0;
    a.btl_auto_flg = c.automatic;
    a.btl_chr_img_no[2] = 2;  // a box 100 wide: 105 with the margin
    a.btl_chr_def_trans[0] = {-3, 0, 2};
    a.btl_chr_def_trans[2] = {4, 0.5f, 6};
    test::ScriptedSrnd r(a, {99, 99, 99});
    s.attack(2);
    EXPECT_TRUE(r.all_drawn()) << c.what;
    const auto rows = s.moves_of(0);
    ASSERT_EQ(rows.size(), c.moves ? 1u : 0u) << c.what;
    if (!c.moves) continue;
    const auto& row = a.btl_chr_trans_req[rows[0]];
    EXPECT_EQ(row[1], c.time) << c.what;
    EXPECT_EQ(row[2], 0) << c.what;
    const game::Vec3 goal = a.btl_chr_trans_reqf[rows[0]][0];
    EXPECT_FLOAT_EQ(goal.x, 4 - 1.525f) << c.what;
    EXPECT_FLOAT_EQ(goal.y, 0.5f) << c.what;
    EXPECT_FLOAT_EQ(goal.z, 3.5f) << c.what;
  }
}

TEST(AttackSetup, SpellWeaponsAddTheirSpellOnAThirdOfTheHits) {
  const struct {
    const char* what;
    int32_t wep;
    bool confused, lunatic;
    std::vector<int32_t> draws;
    bool spell;
    int skill;
  } cases[] = {
      {"Cosmic Whip at 32", game::wep_cosmic_whip, false, false, {99, 99, 32}, true, 33},
      {"Cosmic Whip at 33", game::wep_cosmic_whip, false, false, {99, 99, 33}, false, 0},
      {"Maidnic Whip", game::wep_maidnic_whip, false, false, {99, 99, 0}, true, 59},
      {"Black Lotus", game::wep_black_lotus, false, false, {99, 99, 0}, true, 37},
      {"Ultimate Fan", game::wep_ultimate_fan, false, false, {99, 99, 0}, true, 54},
      {"a miss rolls no spell", game::wep_cosmic_whip, false, false, {0}, false, 0},
      {"any weapon rolls, none casts", -1, false, false, {99, 99, 0}, false, 0},
      // The confusion roll (0: the target stays) comes between the jewel and the hit.
      {"the lunatic jewel rolls before the hit", -1, false, true, {49, 0, 99, 99, 99}, false, 0},
      {"a confused member draws no jewel roll", -1, true, true, {0, 99, 99, 99}, false, 0},
  };
  for (const auto& c : cases) {
    Turn s;
    auto& a = s.app();
    s.weapon(0, c.wep);
    if (c.confused) a.btl_chr_stat[0] = game::stat_confusion;
    if (c.lunatic)
      s.var(game::jewel_equ_idx_tbl[0]) = static_cast<int16_t>((game::jwl_lunatic - 264) << 6 | 1 << 13);
    game::SrndScript script;
    script.values = c.draws.data();
    script.count = c.draws.size();
    a.srnd_script = &script;
    s.attack(2);
    a.srnd_script = nullptr;
    EXPECT_EQ(script.next, c.draws.size()) << c.what;
    EXPECT_EQ(script.overrun, 0) << c.what;
    EXPECT_EQ(a.fa_tuika_dam_flg, c.spell) << c.what;
    EXPECT_EQ(a.skillIdxSta, c.skill) << c.what;
    EXPECT_EQ(a.btl_com_dat, 1) << c.what;
    // The spell's targets give way to the attack's own again.
    EXPECT_EQ(s.targets(), (std::vector<int16_t>{2})) << c.what;
  }
}

// ----------------------------------------------------------------- items

// Item `n` held `count` times, first in the owned-item list and in the
// battle item list.
void hold(Turn& s, int n, int count) {
  s.app().scr_flg[at(game::save_flag::kItemHeld + n)] = static_cast<int8_t>(count);
  s.var(sv::kItemListLength) = 2;
  s.var(sv::kItemList) = static_cast<int16_t>(n);
  s.var(sv::kItemList + 1) = 1;
  s.app().scr_flg[at(game::save_flag::kItemHeld + 1)] = 3;
  s.app().have_item_list[0] = static_cast<int16_t>(n);
}

TEST(ItemSetup, TheLastUnitLeavesTheOwnedItemListAtOnce) {
  for (int count : {1, 2}) {
    Turn s;
    hold(s, 0, count);
    game::btl_item_use_dat_set(s.gs(), s.app(), 0, 1, 0);
    EXPECT_EQ(s.app().scr_flg[at(game::save_flag::kItemHeld)], count - 1);
    EXPECT_EQ(s.var(sv::kItemListLength), count == 1 ? 1 : 2) << count;
    EXPECT_EQ(s.var(sv::kItemList), count == 1 ? 1 : 0) << count;
    EXPECT_NE(s.app().btl_chr_flg[0] & game::flg_item_used, 0);
    EXPECT_EQ(s.app().btl_pha, bpha::kAction);
    EXPECT_EQ(s.app().btl_effect, 14);
    EXPECT_EQ(s.app().btl_com_dat, 3);
  }
}

TEST(ItemSetup, HealAmountsFollowTheItemsGrade) {
  const struct {
    int item;
    int32_t amount;
  } cases[] = {
      {0, 200},  {2, 2100}, {4, 14000},  // HP
      {5, 100},  {7, 500},  {9, 1500},   // MP
      {10, 200}, {11, 500}, {12, 1200},  // both: the MP part
      {16, -1},  {21, -1},               // a revival and a remedy heal nothing
  };
  for (const auto& c : cases) {
    Turn s;
    hold(s, c.item, 5);
    game::btl_item_use_dat_set(s.gs(), s.app(), 0, 1, 0);
    EXPECT_EQ(s.app().btl_damage_point, c.amount) << c.item;
    EXPECT_EQ(s.targets(), (std::vector<int16_t>{0})) << c.item;
    EXPECT_EQ(s.app().Attack_Target, 0) << c.item;
  }
}

TEST(ItemSetup, TheEffectWaitsOnlyWhenBattleEffectsShow) {
  const struct {
    const char* what;
    int8_t effects;
    bool automatic;
    int8_t wait;
  } cases[] = {
      {"effects on", 1, false, 32},
      {"effects off", 0, false, 0},
      {"auto battle", 1, true, 0},
  };
  for (const auto& c : cases) {
    Turn s;
    s.app().sys_save[game::sys_byte::kBattleEffects] = c.effects;
    s.app().btl_auto_flg = c.automatic;
    hold(s, 0, 5);
    game::btl_item_use_dat_set(s.gs(), s.app(), 0, 1, 0);
    EXPECT_EQ(s.app().btl_acm_mov_wait, c.wait) << c.what;
  }
}

TEST(ItemSetup, AListPlaceOrItemFromNowhereSpendsNothingAndTargetsNobody) {
  for (int32_t i_idx : {-1, 450, 100000}) {
    Turn s;
    hold(s, 0, 5);
    game::btl_item_use_dat_set(s.gs(), s.app(), i_idx, 1, 0);
    EXPECT_EQ(s.app().scr_flg[at(game::save_flag::kItemHeld)], 5) << i_idx;
    EXPECT_EQ(s.app().tag_set_idx_max, 0) << i_idx;
    EXPECT_EQ(s.app().btl_pha, bpha::kAction) << i_idx;
  }
  for (int16_t n : {int16_t{-1}, int16_t{435}, int16_t{30000}}) {
    Turn s;
    s.app().have_item_list[0] = n;
    game::btl_item_use_dat_set(s.gs(), s.app(), 0, 0, 0);
    EXPECT_EQ(s.app().tag_set_idx_max, 0) << n;
  }
}

// A stone that casts an attacking skill (kind 1) strikes its skill's hit
// count on the first target: each hit a 1-point item hit five frames after
// the one before, 35, 40, ... (its effect a frame earlier), the draw
// position running 0-6 and round again, and once the queued points reach
// the target's HP each further hit carries the over-kill mark (kind 19) with
// a plain damage number four frames after it.  Without effects on screen
// the hits are queued all the same (in auto battle with no wait).  The table's own stones cast skills of
// kind 0, which deal no such hits.
TEST(ItemSetup, AStoneCastingAnAttackingSkillStrikesItsHitsOnTheFirstTarget) {
  constexpr int32_t kEffect = 237;
  constexpr int32_t kUltimateEdge = 96;  // kind 1, nine hits
  const int32_t edge_row[] = {kEffect, 0, 0x40, 0, kUltimateEdge};
  using Req = std::tuple<int, int, int, int32_t>;  // kind, wait, position, value
  const std::vector<Req> nine_hits = {
      {23, 35, 0, -1}, {23, 40, 1, -1}, {23, 45, 2, -1}, {23, 50, 3, -1}, {23, 55, 4, -1}, {23, 60, 5, -1},
      {23, 65, 6, -1}, {19, 70, 0, 0},  {20, 74, 0, -1}, {19, 75, 1, 0},  {20, 79, 1, -1},
  };
  // Auto battle shows every number at once.
  const std::vector<Req> nine_hits_at_once = {
      {23, 0, 0, -1}, {23, 0, 1, -1}, {23, 0, 2, -1}, {23, 0, 3, -1}, {23, 0, 4, -1}, {23, 0, 5, -1},
      {23, 0, 6, -1}, {19, 0, 0, 0},  {20, 0, 0, -1}, {19, 0, 1, 0},  {20, 0, 1, -1},
  };
  const std::vector<int> nine_waits = {34, 39, 44, 49, 54, 59, 64, 69, 74};
  const struct {
    const char* what;
    std::span<const int32_t> row;
    int8_t effects;
    bool automatic;
    std::vector<Req> hits;
    std::vector<int> effect_waits;
    int keep, over_kill, position;
  } cases[] = {
      {"effects on", edge_row, 1, false, nine_hits, nine_waits, 9, 3, 2},
      {"effects off", edge_row, 0, false, nine_hits, {}, 9, 3, 2},
      {"auto battle", edge_row, 1, true, nine_hits_at_once, {}, 9, 3, 2},
      {"the table's light stone (kind 0)", game::item_effect_no_tbl[41], 1, false, {}, {0}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Turn s;
    auto& a = s.app();
    game::efe_all_reset(s.gs(), 0, 0);
    for (auto& row : a.req_dam_tbl) row[game::dam_col::kChr] = -1;  // every damage slot free
    a.sys_save[game::sys_byte::kBattleEffects] = c.effects;
    a.btl_auto_flg = c.automatic;
    a.btl_chr_hp[2] = 7;  // the seventh point reaches it
    a.dam_draw_position = 0;
    hold(s, 41, 5);
    game::btl_item_use_dat_set(s.gs(), a, 0, 0, 2, c.row);

    std::vector<Req> hits;
    for (size_t r = 0; r < a.req_dam_tbl.size(); ++r) {
      const auto& row = a.req_dam_tbl[r];
      if (row[game::dam_col::kChr] != 2) continue;
      hits.emplace_back(row[game::dam_col::kKind], row[game::dam_col::kWait], row[game::dam_col::kPos],
                        a.req_dam_tbl_num[r]);
    }
    EXPECT_EQ(hits, c.hits) << c.what;
    EXPECT_EQ(a.dam_keep_tbl[2], c.keep) << c.what;
    EXPECT_EQ(a.over_kill_num[2], c.over_kill) << c.what;
    EXPECT_EQ(a.dam_draw_position, c.position) << c.what;

    std::vector<int> waits;
    for (size_t e = 0; e < s.gs().shared_data->efe_buff_data_efe_no.size(); ++e)
      if (s.gs().shared_data->efe_buff_data_efe_no[e] == kEffect)
        waits.push_back(s.gs().efe_buff_data_mk_wait[e]);
    EXPECT_EQ(waits, c.effect_waits) << c.what;
    EXPECT_EQ(a.skl_effect_on, !c.effect_waits.empty()) << c.what;
  }
}

}  // namespace
