// The effect an action shows: a normal attack's hit effect by weapon type,
// flying from the attacker; a combatant's effect position and size factor;
// the shares a drain shows on the user's side; and the spell that does not
// reach a guarded or set-aside combatant.
#include "battle/rules/effect_choice.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effect_slots.h"
#include "data/tables/skill_data.h"
#include "state/system_record.h"
#include "support/battle_party.h"

namespace {

using game::at;

// Characters 2, 7 and 5 as combatants 0-2 (areas 0, 4 and 8), three
// enemies as 3-5 in areas 9, 10 and 11, all of size class 0; every slot
// free.
struct Rig : test::BattleParty {
  // Members and enemies are placed first, then their areas and positions are overwritten with
  // fixed values that the expected coordinates and size columns are worked out from.
  Rig() {
    member(0, 2);
    member(1, 7);
    member(2, 5);
    enemies(3);
    auto& a = app();
    const std::array<int16_t, 6> areas{0, 4, 8, 9, 10, 11};
    for (int i = 0; i < 6; ++i) a.btl_chr_area[at(i)] = areas[at(i)];
    for (int i = 0; i < 3; ++i)
      a.btl_chr_pos_dat[at(i)] = {-6.7f - static_cast<float>(i), 1.4f, 0.1f, 0, 0, 0};
    // Nobody is acting until a test puts a combatant in the first entry.
    a.btl_act_que_tbl.fill(-1);
    a.skillIdxSta = 0;
    game::efe_all_reset(gs(), 0, 0);
    // The search for an effect slot starts at 0, which is why the tests can read the first
    // request's data from index 0.
    gs().req_efe_idx = 0;
  }
  std::array<int32_t, 3> pos(int idx) {
    // Seeded with 7 so that a coordinate efe_pos_set left unwritten would show up, notably for the
    // indexes that must give zeros.
    int32_t p[3] = {7, 7, 7};
    game::efe_pos_set(gs(), app(), idx, 0, p);
    return {p[0], p[1], p[2]};
  }
  float size(int idx) { return game::btl_efe_size_get(gs(), app(), idx); }
};

TEST(EffectChoice, ANormalAttackShowsItsWeaponsEffectFlyingToTheTarget) {
  struct Case {
    int16_t use, tag;
    int32_t efe, wait;
  };
  // atk_btl_wait is 6: members wait 16, enemies 10.
  const Case cases[] = {
      {0, 3, 6, 16},  // character 2, weapon type 2
      {1, 4, 4, 16},  // character 7, weapon type 0
      {2, 5, 2, 16},  // character 5, weapon type 5
      {4, 0, 2, 10},  // an enemy
  };
  for (const Case& c : cases) {
    Rig r;
    r.app().atk_btl_wait = 6;
    // Targets are passed one-based, and the effect's mode field keeps that form, so combatant 3 is
    // stored as 4.
    const int32_t s = game::btl_nor_atk_efe_set(r.gs(), r.app(), c.use, c.tag + 1);
    ASSERT_EQ(s, 0) << c.use;
    EXPECT_EQ(r.gs().shared_data->efe_buff_data_efe_no[0], c.efe) << c.use;
    EXPECT_EQ(r.gs().efe_buff_data_mk_wait[0], c.wait) << c.use;
    EXPECT_EQ(r.gs().efe_buff_data_mode[0], c.tag + 1);
    const auto to = r.pos(c.tag), from = r.pos(c.use);
    EXPECT_EQ(r.gs().shared_data->efe_buff_data_x[0], to[0]);
    // efe_pos_set answers in whole hundredths, while the launch and target points are floats in
    // world units, hence the division by 100.
    EXPECT_FLOAT_EQ(r.gs().efe_buff_hatudou_pos[0].x, static_cast<float>(from[0]) / 100) << c.use;
    EXPECT_FLOAT_EQ(r.gs().efe_buff_target_pos[0].y, static_cast<float>(to[1]) / 100) << c.use;
  }
}

TEST(EffectChoice, AnEffectThatDoesNotFlyHasNoLaunchOrTargetPoint) {
  Rig r;
  ASSERT_EQ(game::btl_effect_set(r.gs(), r.app(), 0, 3, 12, 14, 0), 0);
  EXPECT_FLOAT_EQ(r.gs().efe_buff_hatudou_pos[0].x, 0);
  EXPECT_FLOAT_EQ(r.gs().efe_buff_target_pos[0].x, 0);
  // Slot 0 is still held by effect 12 from the call above, so the list cannot start there.
  EXPECT_EQ(game::btl_effect_set(r.gs(), r.app(), 0, 3, 400, 0, 0), 2);  // a list takes a slot per effect
  // An effect number that cannot be shown answers -1 instead of a slot.
  EXPECT_EQ(game::btl_effect_set(r.gs(), r.app(), 0, 3, 999, 0, 0), -1);
}

TEST(EffectChoice, WeaponTypesOutsideTheTableShowThePlainBlow) {
  // The two ends of the range that follows the 4 + type rule are 0 and 4. Types -1 and 6 lie
  // outside the table and fall back to effect 2, the same one type 5 has.
  EXPECT_EQ(game::get_btl_atk_efe_no(0), 4);
  EXPECT_EQ(game::get_btl_atk_efe_no(4), 8);
  EXPECT_EQ(game::get_btl_atk_efe_no(-1), 2);
  EXPECT_EQ(game::get_btl_atk_efe_no(6), 2);
}

TEST(EffectChoice, EffectPositionsOfMembersAndEnemies) {
  Rig r;
  r.app().btl_chr_pos[0] = 1;  // one row back stands half a unit deeper
  // The rig puts member 0 at (-6.7, 1.4, 0.1). The row adds 0.5 to the depth, and 0.6 in
  // hundredths is 60.
  EXPECT_EQ(r.pos(0), (std::array<int32_t, 3>{-670, 140, 60}));
  r.app().btl_chr_pos_ofsz[3] = 0.5f;
  r.app().btl_emy_no[0] = 5;
  EXPECT_EQ(r.pos(3), (std::array<int32_t, 3>{-520, 100, 120}));
  r.app().btl_emy_no[0] = 4;  // drawn off its foot point
  // Against the position above, monster 4 is moved by -160 across and +230 up, with the depth
  // unchanged.
  EXPECT_EQ(r.pos(3), (std::array<int32_t, 3>{-680, 330, 120}));
  // Both indexes lie outside the combatants and give the origin, not the 7s the array was seeded
  // with.
  EXPECT_EQ(r.pos(-1), (std::array<int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(r.pos(11), (std::array<int32_t, 3>{0, 0, 0}));
}

TEST(EffectChoice, SizeFactorsBySizeClassAndBattleSkill) {
  struct Case {
    int32_t skill;
    int16_t actor;
    int idx;
    int16_t size_class;
    bool big;
    float factor;
  };
  // The big-enemy flag is no single multiplier: class 2 goes from 2.0 to 2.4 and class 7 from 1.0
  // to 1.4, but class 1 only from 1.25 to 1.5. A member keeps 1.0 whatever its class and the flag.
  // The columns fit the user's area modulo 3: areas 0, 4 and 8 give 0, 1 and 2.
  const Case cases[] = {
      {0, 0, 3, 2, false, 2.0f},
      {0, 0, 3, 2, true, 2.4f},
      {0, 0, 3, 7, false, 1.0f},
      {0, 0, 3, 7, true, 1.4f},
      {0, 0, 3, 4, false, 1.5f},
      {0, 0, 3, 1, false, 1.25f},
      {0, 0, 3, 1, true, 1.5f},
      {0, 0, 0, 2, true, 1.0f},
      {0, 0, 11, 2, false, 1.0f},
      // battle skill 126: the user's character and column, on anyone
      {126, 0, 3, 2, false, 0.94f},  // character 2, column 0
      {126, 0, 1, 0, false, 0.94f},
      {126, 1, 3, 2, false, 1.0f},   // character 7 sizes as character 0, column 1
      {126, 2, 3, 2, false, 1.06f},  // character 5 likewise, column 2
      {126, 4, 3, 2, false, 1.0f},   // an enemy uses it
      {84, 0, 3, 2, false, 0.94f},
      {153, 0, 3, 2, false, 0.94f},
      {154, 0, 3, 2, false, 2.0f},
  };
  for (const Case& c : cases) {
    Rig r;
    r.app().skillIdxSta = c.skill;
    r.app().btl_act_que_tbl[0] = c.actor;
    // Index 11 is one of the cases and has no entry in the size array, so the write is skipped for
    // it.
    if (game::btl_chr_idx_ok(c.idx)) r.app().btl_chr_size[at(c.idx)] = c.size_class;
    r.app().big_emy_flg = c.big;
    EXPECT_FLOAT_EQ(r.size(c.idx), c.factor)
        << "skill " << c.skill << " actor " << c.actor << " on " << c.idx << " class " << c.size_class;
  }
}

TEST(EffectChoice, BattleSkillSizesFollowTheUsersCharacter) {
  Rig r;
  r.member(0, 3);
  r.app().skillIdxSta = 126;
  r.app().btl_act_que_tbl[0] = 0;
  EXPECT_FLOAT_EQ(r.size(3), 0.88f);  // character 3, column 0
  // The same factor on a fellow member as on the enemy: for these skills the target's own size
  // plays no part.
  EXPECT_FLOAT_EQ(r.size(1), 0.88f);
  r.member(0, 4);
  // 5 modulo 3 is 2, the column the expected factor belongs to.
  r.app().btl_chr_area[0] = 5;
  EXPECT_FLOAT_EQ(r.size(3), 1.12f);  // character 4, column 2
}

TEST(EffectChoice, EffectTwelveOnABigEnemyIsTwiceAsBig) {
  Rig r;
  r.app().btl_chr_size[3] = 2;
  ASSERT_EQ(game::btl_effect_set(r.gs(), r.app(), 0, 3, 12, 14, 0), 0);
  // The slot receives the target's factor for size class 2, the 2.0 of the size table.
  EXPECT_FLOAT_EQ(r.gs().efe_buff_data_size[0], 2.0f);
}

// Characters 0-3 as combatants 0-3 and two enemies as 4 and 5, everyone at
// 500 HP (shown and real), combatant 0 acting with skill 125 (drain mode 4)
// after draining 300, in a manual battle with battle effects on, on the
// status display's frame; every effect and damage-text slot free.
struct DrainRig : test::BattleParty {
  // Several starting values exist only to be seen changing: phase 33, animation time 5 and
  // Attack_Target 5 all differ from what stat_chg_draw leaves after a drain, so a step that did
  // nothing would be noticed.
  DrainRig() {
    for (int i = 0; i < 4; ++i) member(i, i);
    enemies(2);
    auto& a = app();
    // Real, shown and maximum HP start equal. Tests lower them separately, because the share count
    // and the choice of recipients look at different ones.
    for (size_t c = 0; c < 6; ++c) a.btl_chr_hp[c] = a.btl_chr_hp_write[c] = a.btl_chr_hp_max[c] = 500;
    a.btl_act_que_tbl.fill(-1);
    // Must follow the fill, which would otherwise wipe out the acting combatant.
    a.btl_act_que_tbl[0] = 0;
    a.skillIdxSta = 125;
    a.btl_damage_point = -300;
    a.btl_pha = 33;
    a.btlaniTime = 5;
    a.Attack_Target = 5;
    a.btl_auto_flg = false;
    a.sys_save[game::sys_byte::kBattleEffects] = 1;
    a.dam_req_idx_max = 0;
    for (auto& row : a.req_dam_tbl) {
      row.fill(0);
      // -1 in the combatant column marks a free row, and numbers() relies on it to skip rows not
      // in use.
      row[game::dam_col::kChr] = row[game::dam_col::kTime] = -1;
    }
    game::efe_all_reset(gs(), 0, 0);
    gs().req_efe_idx = 0;
  }

  // A queued damage text as (combatant, value, kind, time, wait).
  struct Number {
    int32_t chr, value, kind, time, wait;
    // Lets EXPECT_EQ compare whole vectors of numbers; PrintTo makes a mismatch readable.
    bool operator==(const Number&) const = default;
    friend void PrintTo(const Number& n, std::ostream* os) {
      *os << "{chr " << n.chr << ", value " << n.value << ", kind " << n.kind << ", time " << n.time
          << ", wait " << n.wait << "}";
    }
  };
  // Returned in slot order, so the expected lists also fix the order of queueing. The value lies
  // in an array of its own, matched to the row by slot.
  std::vector<Number> numbers() {
    std::vector<Number> out;
    for (size_t s = 0; s < app().req_dam_tbl.size(); ++s) {
      const auto& row = app().req_dam_tbl[s];
      if (row[game::dam_col::kChr] == -1) continue;
      out.push_back({row[game::dam_col::kChr], app().req_dam_tbl_num[s], row[game::dam_col::kKind],
                     row[game::dam_col::kTime], row[game::dam_col::kWait]});
    }
    return out;
  }
  // The targets of the drain sparkles (effect 12) requested, each checked
  // for its start wait of 14.
  std::vector<int32_t> sparkles() {
    std::vector<int32_t> out;
    for (size_t s = 0; s < gs().shared_data->efe_buff_data_efe_no.size(); ++s) {
      if (gs().shared_data->efe_buff_data_efe_no[s] != 12) continue;
      EXPECT_EQ(gs().efe_buff_data_mk_wait[s], 14);
      // The mode field holds the target plus one.
      out.push_back(gs().efe_buff_data_mode[s] - 1);
    }
    return out;
  }
};

TEST(EffectChoice, ADrainSharesTheAmountOutAmongTheUsersStandingSide) {
  using N = DrainRig::Number;
  struct Case {
    const char* what;
    int32_t skill;
    int16_t mode;  // drain mode patched into a copy of the row; 0 keeps the table's
    int32_t point;
    int living;  // members 0 to living - 1 stand, the rest have fallen
    // The member given the flag below, or -1 for none.
    int flagged;
    int32_t flag;
    bool auto_battle, effects_on;
    int16_t actor;
    std::vector<N> want;
    bool sparkle;
  };
  // Each share is the amount divided by the standing members: 300 among four is 75, among three
  // 100. A share below 1 becomes 1, yet a drain of 0 stays 0. Skill 132 divides by 3 first, so 300
  // gives 100 and then 25 each as kind 1. Mode 6 adds a quarter of the share as a second number 10
  // frames later: 75 gives 18 at wait 34. A set-aside member is still counted, sparkles and shows
  // 0, so the others keep 75.
  const Case cases[] = {
      {"skill 125, four standing",
       125,
       0,
       -300,
       4,
       -1,
       0,
       false,
       true,
       0,
       {{0, 75, 0, 20, 24}, {1, 75, 0, 20, 24}, {2, 75, 0, 20, 24}, {3, 75, 0, 20, 24}},
       true},
      {"three standing",
       125,
       0,
       -300,
       3,
       -1,
       0,
       false,
       true,
       0,
       {{0, 100, 0, 20, 24}, {1, 100, 0, 20, 24}, {2, 100, 0, 20, 24}},
       true},
      {"a share below 1",
       125,
       0,
       -2,
       4,
       -1,
       0,
       false,
       true,
       0,
       {{0, 1, 0, 20, 24}, {1, 1, 0, 20, 24}, {2, 1, 0, 20, 24}, {3, 1, 0, 20, 24}},
       true},
      {"skill 132 shares a third as MP",
       132,
       0,
       -300,
       4,
       -1,
       0,
       false,
       true,
       0,
       {{0, 25, 1, 20, 24}, {1, 25, 1, 20, 24}, {2, 25, 1, 20, 24}, {3, 25, 1, 20, 24}},
       true},
      {"drain mode 6 adds a quarter as MP",
       125,
       6,
       -300,
       4,
       -1,
       0,
       false,
       true,
       0,
       {{0, 75, 0, 20, 24},
        {0, 18, 1, 20, 34},
        {1, 75, 0, 20, 24},
        {1, 18, 1, 20, 34},
        {2, 75, 0, 20, 24},
        {2, 18, 1, 20, 34},
        {3, 75, 0, 20, 24},
        {3, 18, 1, 20, 34}},
       true},
      {"drain mode 6, a share of 2 still gives 1 MP",
       125,
       6,
       -8,
       4,
       -1,
       0,
       false,
       true,
       0,
       {{0, 2, 0, 20, 24},
        {0, 1, 1, 20, 34},
        {1, 2, 0, 20, 24},
        {1, 1, 1, 20, 34},
        {2, 2, 0, 20, 24},
        {2, 1, 1, 20, 34},
        {3, 2, 0, 20, 24},
        {3, 1, 1, 20, 34}},
       true},
      // the knocked-out mark: neither sparkle nor number, but still counted
      {"knocked-out member",
       125,
       0,
       -300,
       4,
       1,
       0x80000,
       false,
       true,
       0,
       {{0, 75, 0, 20, 24}, {2, 75, 0, 20, 24}, {3, 75, 0, 20, 24}},
       true},
      {"set-aside member",
       125,
       0,
       -300,
       4,
       2,
       0x1000000,
       false,
       true,
       0,
       {{0, 75, 0, 20, 24}, {1, 75, 0, 20, 24}, {2, 0, 0, 20, 24}, {3, 75, 0, 20, 24}},
       true},
      {"nothing drained", 125, 0, 0, 2, -1, 0, false, true, 0, {{0, 0, 0, 20, 24}, {1, 0, 0, 20, 24}}, true},
      // an auto battle's numbers show at once and two frames shorter
      {"auto battle", 125, 0, -300, 2, -1, 0, true, true, 0, {{0, 150, 0, 18, 0}, {1, 150, 0, 18, 0}}, false},
      {"battle effects off",
       125,
       0,
       -300,
       2,
       -1,
       0,
       false,
       false,
       0,
       {{0, 150, 0, 20, 24}, {1, 150, 0, 20, 24}},
       false},
      {"an enemy drains into its own side",
       132,
       0,
       -300,
       4,
       -1,
       0,
       false,
       true,
       4,
       {{4, 50, 1, 20, 24}, {5, 50, 1, 20, 24}},
       true},
      {"drain mode 3 or less shares nothing", 32, 0, -300, 4, -1, 0, false, true, 0, {}, false},
  };
  for (const Case& c : cases) {
    DrainRig r;
    auto& a = r.app();
    a.skillIdxSta = c.skill;
    a.btl_damage_point = c.point;
    // Both values go to 0, so a fallen member neither receives a number nor counts in the
    // division.
    for (int i = c.living; i < 4; ++i) a.btl_chr_hp[at(i)] = a.btl_chr_hp_write[at(i)] = 0;
    if (c.flagged >= 0) a.btl_chr_flg[at(c.flagged)] = c.flag;
    a.btl_auto_flg = c.auto_battle;
    a.sys_save[game::sys_byte::kBattleEffects] = c.effects_on ? 1 : 0;
    a.btl_act_que_tbl[0] = c.actor;
    if (c.mode != 0) {
      // A copy, so the patched drain mode does not reach the shared skill table or the later
      // cases. The patched row is handed over directly, since stat_chg_draw looks the row up by
      // skill number.
      auto row = game::skill_data_tbl[at(c.skill)];
      row[11] = c.mode;
      game::stat_chg_draw_row(r.gs(), a, &row);
    } else {
      game::stat_chg_draw(r.gs(), a, 3, 999);
    }
    EXPECT_EQ(r.numbers(), c.want) << c.what;
    std::vector<int32_t> lit;
    // The expected sparkles come from the expected numbers. Mode 6 queues two numbers in a row for
    // one member but a single sparkle, so a repeated combatant is taken once.
    if (c.sparkle) {
      for (const N& n : c.want)
        if (lit.empty() || lit.back() != n.chr) lit.push_back(n.chr);
    }
    EXPECT_EQ(r.sparkles(), lit) << c.what;
    if (c.sparkle) {
      EXPECT_NE(a.battle_efe_idx, -1) << c.what;
    }
    // The target becomes the acting combatant even for skill 32, which shares nothing. Phase,
    // drained amount and animation time are likewise reset in all these cases, so the action ends
    // and the amount cannot be shared out twice.
    EXPECT_EQ(a.Attack_Target, c.actor) << c.what;
    EXPECT_EQ(a.btl_pha, 32) << c.what;
    EXPECT_EQ(a.btl_damage_point, 0) << c.what;
    EXPECT_EQ(a.btlaniTime, 0) << c.what;
  }
}

TEST(EffectChoice, ASideWhoseMembersAllStandToFallCountsAsOne) {
  // Everyone still stands but their shown HP has run out: no share of
  // nobody, each is shown the whole amount.
  DrainRig r;
  auto& a = r.app();
  // Only the shown HP is cleared. Recipients are chosen by the real HP, still 500, while the
  // divisor counts shown HP above 0 and would be 0 here without the floor of one.
  for (size_t c = 0; c < 4; ++c) a.btl_chr_hp_write[c] = 0;
  // Below zero must be treated like zero, not as standing.
  a.btl_chr_hp_write[2] = -40;
  game::stat_chg_draw(r.gs(), a, 3);
  EXPECT_EQ(r.numbers(),
            (std::vector<DrainRig::Number>{
                {0, 300, 0, 20, 24}, {1, 300, 0, 20, 24}, {2, 300, 0, 20, 24}, {3, 300, 0, 20, 24}}));
  EXPECT_EQ(r.sparkles(), (std::vector<int32_t>{0, 1, 2, 3}));

  DrainRig mp;
  for (size_t c = 0; c < 4; ++c) mp.app().btl_chr_hp_write[c] = 0;
  mp.app().skillIdxSta = 132;
  game::stat_chg_draw(mp.gs(), mp.app(), 3);
  ASSERT_EQ(mp.numbers().size(), 4u);
  // A third of 300 is 100, and dividing by the floor of one leaves it whole.
  EXPECT_EQ(mp.numbers()[0], (DrainRig::Number{0, 100, 1, 20, 24}));
}

TEST(EffectChoice, AStatusStepWithoutADrainOnlyEndsTheAction) {
  struct Case {
    const char* what;
    int32_t skill;
    int16_t actor;
  };
  const Case cases[] = {
      {"a skill of another code", 0, 0},
      {"a skill number outside the table", 304, 0},
      {"a negative skill number", -1, 0},
      {"a drain with nobody acting", 125, -1},
  };
  for (const Case& c : cases) {
    DrainRig r;
    auto& a = r.app();
    a.skillIdxSta = c.skill;
    a.btl_act_que_tbl[0] = c.actor;
    // Skill numbers 304 and -1 must be turned away before the table is read, and an actor of -1
    // before it is used to pick a side.
    game::stat_chg_draw(r.gs(), a, 3);
    EXPECT_TRUE(r.numbers().empty()) << c.what;
    EXPECT_TRUE(r.sparkles().empty()) << c.what;
    // Unlike a drain, these cases leave the target as the rig set it, while the phase still moves
    // to 32 and the amount is cleared.
    EXPECT_EQ(a.Attack_Target, 5) << c.what;
    EXPECT_EQ(a.btl_pha, 32) << c.what;
    EXPECT_EQ(a.btl_damage_point, 0) << c.what;
    EXPECT_EQ(a.btlaniTime, 0) << c.what;
  }
}

TEST(EffectChoice, ASpellDoesNotReachAGuardedOrSetAsideCombatant) {
  struct Case {
    int32_t com;
    int32_t flg;
    int32_t shaded;
  };
  // Only action kind 2 can be stopped, and 0x4000, 0x80000 or 0x1000000 alone is enough to do it.
  // The neighbouring bit 0x2000 is not one of them. The same flags under kinds 0, 1 and 3 give 0.
  const Case cases[] = {
      {2, 0x4000, 1}, {2, 0x80000, 1}, {2, 0x1000000, 1}, {2, 0x2000, 0}, {2, 0, 0},
      {0, 0x4000, 0}, {1, 0x80000, 0}, {3, 0x1000000, 0},  // an attack, an item, a battle skill
  };
  for (const Case& c : cases) {
    Rig r;
    r.app().btl_com_dat = c.com;
    r.app().btl_chr_flg[3] = c.flg;
    EXPECT_EQ(game::ace_shade_chk(r.gs(), r.app(), 3), c.shaded) << c.com << " " << c.flg;
  }
  Rig r;
  r.app().btl_com_dat = 2;
  // An index outside the combatants answers 0 even for a spell, without a flag to look at.
  EXPECT_EQ(game::ace_shade_chk(r.gs(), r.app(), 11), 0);
}

}  // namespace
