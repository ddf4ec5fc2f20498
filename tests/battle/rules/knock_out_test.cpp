// A combatant falling: an enemy's rewards and drops, treasure enemies that
// open instead, a party member's fall, the group that falls with its boss,
// and indexes that are no combatant.
#include "battle/rules/knock_out.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/scene/effect_place.h"
#include "data/tables/battle_scene_tables.h"
#include "platform/stores.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/battle_party.h"
#include "support/scripted_srnd.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;

// Enemies follow the five members in the combatant arrays. Arrays kept for enemies alone, such as
// btl_emy_no, start again at 0: combatant 6 is enemy slot 1 there.
constexpr int kFirstEnemy = 5;

using game::at;

// Five members (characters 0-4) as combatants 0-4, three enemies as 5-7, all
// at 100 HP and in the queue in index order; the story far enough for trust.
// The enemies are monster 100 of 10 experience and 20 gold, speed 100, with
// nothing to drop.
struct Rig : test::BattleParty {
  // Members and enemies are placed first, because the loop below gives values to the combatants up
  // to btl_chr_max.
  Rig() {
    for (int i = 0; i < 5; ++i) member(i, i);
    enemies(3);
    auto& a = app();
    a.btl_emy_max = 3;
    a.btl_mst_max = 3;
    a.btl_chr_death = 0;
    // Entries past the eight combatants stay -1, so the queue has no stray index 0, which would be
    // the first member.
    a.btl_act_que_tbl.fill(-1);
    a.btl_act_que_tbl_back.fill(-1);
    for (int i = 0; i < a.btl_chr_max; ++i) {
      const auto c = at(i);
      a.btl_act_que_tbl[c] = static_cast<int16_t>(i);
      a.btl_chr_hp[c] = a.btl_chr_hp_write[c] = a.btl_chr_hp_max[c] = 100;
      a.btl_chr_agl[c] = a.btl_chr_agl_keep[c] = 100;
      a.edri_efe_buf_keep[c] = -1;
    }
    a.btl_act_que_tbl[0] = 0;
    for (int e = 0; e < 3; ++e) {
      a.btl_emy_no[at(e)] = 100;
      auto& row = a.monster_dat_tbl[at(e)];
      row.fill(0);
      // Columns 4, 17 and 18 are the jewel, the normal item and the rare item. They need -1 for
      // nothing to drop, which the zero fill does not give them.
      row[4] = row[17] = row[18] = -1;
      row[15] = 10;
      row[16] = 20;
    }
    a.tokkou_exec_idx.fill(-1);
    // With fleeing allowed an enemy with nothing to drop costs two draws, without it one. Tests
    // that keep this setting therefore script {99, 99}.
    a.btl_esc_flg = true;
    a.get_item_cnt = 0;
    var(sv::kBattleDisplayMode) = 160;
    // Mission 0 exists, so -1 is what keeps the kills here from counting for one.
    var(sv::kMission) = -1;
    // A saved HP value takes two entries of scr_hensu, hence the step of 2: character 1 is at kHp
    // + 2.
    for (int c = 0; c < 5; ++c) game::sint_set(a, a.scr_hensu, sv::kHp + 2 * c, 100);
  }
  int16_t& trust() { return var(sv::kTrustGauge); }
  std::array<int32_t, 22>& row(int e) { return app().monster_dat_tbl[at(e)]; }
  // Copies the first get_item_cnt entries, so whatever lies behind the count in getItem does not
  // disturb a comparison.
  std::vector<int16_t> drops() {
    const auto& a = app();
    return {a.getItem.begin(), a.getItem.begin() + a.get_item_cnt};
  }
  // Mode 0 is the ordinary fall, in which a closed treasure enemy opens instead. Mode 1 is the
  // shortcut that fells it at once.
  void fell(int idx, int mode = 0) { game::btl_death_set(gs(), app(), idx, mode); }
};
// The fixture is itself a Rig, so a test of one scene uses its members directly. Tests that run a
// table build a new Rig for each row and leave this one alone.
struct KnockOut : ::testing::Test, Rig {};

// Flag 0x800 makes rewards ten times as large and difficulty 2 one and a half times, so 10
// experience becomes 10 x 10 x 1.5 = 150. Overkill adds its bonus in separate fields: a count of 3
// gives 10 on 100 experience and 20 on 200 gold, and the smallest bonus is 1.
TEST_F(KnockOut, AnEnemyBooksRewardsByDifficultyVariantAndLeader) {
  struct Case {
    const char* what;
    bool esc;
    int diff, flg2, flags, mon, agl, size, overkill;
    bool devoured;
    int exp, gold, exp_bonus, gold_bonus, sp, sp_bonus, trust;
  };
  constexpr int giant = game::flg2_big, leader = game::flg2_leader;
  const Case cases[] = {
      {"plain, speed 100", true, 0, 0, 0, 100, 100, 0, 0, false, 10, 20, 0, 0, 2, 0, 1},
      {"difficulty 3, giant leader", true, 3, giant | leader, 0, 100, 100, 0, 0, false, 60, 120, 0, 0, 72, 0,
       3},
      {"variants count only where one may flee", false, 0, giant | leader, 0, 100, 100, 0, 0, false, 10, 20,
       0, 0, 15, 0, 5},
      {"difficulty 2 with rewards x 10, no escape", false, 2, 0, 0x800, 100, 100, 0, 0, false, 150, 300, 0, 0,
       22, 0, 5},
      {"skill class 0x2 at top speed", true, 0, 0, 0x2, 100, 250, 0, 0, false, 10, 20, 0, 0, 50, 0, 1},
      {"a monster below 30, slow", true, 0, 0, 0, 29, 69, 0, 0, false, 10, 20, 0, 0, 30, 0, 1},
      {"size class 2 and the extra point", true, 0, 0x400, 0, 100, 190, 2, 0, false, 10, 20, 0, 0, 21, 0, 1},
      {"size class 4", true, 0, 0, 0, 100, 130, 4, 0, false, 10, 20, 0, 0, 9, 0, 1},
      {"three overkill hits", true, 0, 0, 0x800, 100, 100, 0, 3, false, 100, 200, 10, 20, 2, 2, 1},
      {"one overkill hit: bonus at least 1", true, 0, 0, 0, 100, 100, 0, 2, false, 10, 20, 1, 1, 2, 1, 1},
      {"devoured: nothing, not even trust", true, 3, giant, 0, 100, 100, 0, 0, true, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // Rewards, deaths and the trust gauge add up over falls, so each row starts from a new battle.
    Rig f;
    auto& a = f.app();
    a.btl_esc_flg = k.esc;
    a.scr_flg[sf::kDifficulty] = static_cast<int8_t>(k.diff);
    const auto c = at(kFirstEnemy);
    a.btl_chr_flg2[c] = k.flg2;
    // Column 21 holds the monster's flags: 0x800 for larger rewards, 0x2 for the skill class, and
    // 0x100 for a treasure enemy in the tests further down.
    a.monster_dat_tbl[0][21] = k.flags;
    a.btl_emy_no[0] = static_cast<int16_t>(k.mon);
    // Skill points follow this kept speed. btl_chr_agl stays at 100 in every row, and still a kept
    // speed of 250 earns 50 points.
    a.btl_chr_agl_keep[c] = static_cast<int16_t>(k.agl);
    a.btl_chr_size[c] = static_cast<int16_t>(k.size);
    a.over_kill_num[c] = static_cast<int8_t>(k.overkill);
    a.hoshoku_flg = k.devoured;
    // Nothing to drop: where one may flee the first roll and the rare chance
    // draw; otherwise only the rare chance.
    std::initializer_list<int32_t> none{99, 99};
    // A braced list cannot be an operand of ?:, so the three lists get names. Being named also
    // keeps their numbers alive until the end of the loop body.
    std::initializer_list<int32_t> one{99};
    std::initializer_list<int32_t> zero{};
    test::ScriptedSrnd draws(a, k.devoured ? zero : k.esc ? none : one);
    f.fell(kFirstEnemy);
    // The number of draws is part of the rule: a roll added or left out would shift the random
    // numbers of everything after it.
    EXPECT_TRUE(draws.all_drawn());
    EXPECT_EQ(a.btl_get_exp, k.exp);
    EXPECT_EQ(a.btl_get_gold, k.gold);
    EXPECT_EQ(a.btl_get_exp_bonus, k.exp_bonus);
    EXPECT_EQ(a.btl_get_gold_bonus, k.gold_bonus);
    EXPECT_EQ(a.btl_get_skill_point, k.sp);
    EXPECT_EQ(a.btl_get_skill_point_bonus, k.sp_bonus);
    EXPECT_EQ(f.trust(), k.trust);
    // A devoured enemy falls without being counted as defeated, although btl_chr_death below goes
    // up for it too.
    EXPECT_EQ(f.var(1099), k.devoured ? 0 : 1);  // defeated enemies
    // Entry 1010 gains one less than the overkill count: 3 books 2, 2 books 1, and 0 books
    // nothing.
    EXPECT_EQ(f.var(1010), k.overkill >= 2 ? k.overkill - 1 : 0);
    // Devoured or not, it falls and fades.
    EXPECT_EQ(a.btl_chr_hp[c], 0);
    EXPECT_EQ(a.btl_chr_flg[c] & game::flg_dying, game::flg_dying);
    EXPECT_EQ(a.btldeathTime, 21);
    EXPECT_EQ(a.btl_mst_max, 2);
    EXPECT_EQ(a.btl_chr_death, 1);
    // The count is used up by the fall, so it cannot give a second bonus.
    EXPECT_EQ(a.over_kill_num[c], 0);
  }
}

// A first roll of 9 hits and 10 misses. After a hit, 50 gives the normal item and 49 tries for the
// rare one, which again needs 9 or less. The rare chance is drawn while nothing has dropped yet:
// {9, 50} is finished after two draws, but {9, 49, 10, 99} needs a fourth. When the rare chance
// hits, 74 gives the normal item and 75 the rare one.
TEST_F(KnockOut, DropsFollowTheirRollsAndStopAtEighteenListed) {
  struct Case {
    const char* what;
    bool esc;
    int listed, item, rare, jewel, rare_up;
    std::vector<int32_t> draws;
    std::vector<int16_t> dropped;  // after the ones listed before
  };
  const Case cases[] = {
      {"first roll, normal item", true, 0, 300, 301, -1, 0, {9, 50}, {300}},
      {"first roll misses, rare chance misses", true, 0, 300, 301, -1, 0, {10, 0}, {}},
      {"first roll, rare item", true, 0, 300, 301, -1, 0, {9, 49, 9}, {301}},
      {"first roll, rare draw misses", true, 0, 300, 301, -1, 0, {9, 49, 10, 99}, {}},
      {"no normal item to give", true, 0, -1, 301, -1, 0, {9, 50, 99}, {}},
      {"raised rare chance, normal", true, 0, 300, 301, -1, 50, {99, 49, 74}, {300}},
      {"raised rare chance, rare", true, 0, 300, 301, -1, 50, {99, 49, 75}, {301}},
      {"raised rare chance with no normal item", true, 0, -1, 301, -1, 50, {99, 49}, {301}},
      {"no escape: the rare item, then the jewel", false, 0, 300, 301, 312, 0, {}, {301, 312}},
      {"no escape: the normal item without a rare", false, 0, 300, -1, -1, 0, {}, {300}},
      {"no items, the jewel drops", true, 0, -1, -1, 312, 0, {99, 99, 199}, {312}},
      {"no items, the jewel stays", true, 0, -1, -1, 312, 0, {99, 99, 200}, {}},
      {"a rare jewel", true, 0, -1, -1, 373, 0, {99, 99, 2}, {373}},
      {"seventeen listed: the eighteenth ends the drops", false, 17, 300, 301, 312, 0, {}, {301}},
      {"eighteen listed: nothing", false, 18, 300, 301, 312, 0, {}, {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Rig f;
    auto& a = f.app();
    a.btl_esc_flg = k.esc;
    a.get_item_cnt = static_cast<int8_t>(k.listed);
    // The ones stand for earlier drops; finding them unchanged at the front of the list shows that
    // new drops are added behind them.
    for (int i = 0; i < k.listed; ++i) a.getItem[at(i)] = 1;
    f.row(0)[17] = k.item;
    f.row(0)[18] = k.rare;
    f.row(0)[4] = k.jewel;
    a.rare_percentage_up = static_cast<int16_t>(k.rare_up);
    // The script points into the row's own vector and copies nothing, so the row has to outlive
    // it.
    game::SrndScript script{k.draws.data(), k.draws.size()};
    a.srnd_script = &script;
    f.fell(kFirstEnemy);
    // The script goes out of scope before the Rig does, so the pointer is taken back while it is
    // still valid.
    a.srnd_script = nullptr;
    // A roll too few leaves next short of the end; the overrun count below covers a roll too many.
    EXPECT_EQ(script.next, k.draws.size());
    EXPECT_EQ(script.overrun, 0);
    // Round brackets choose the constructor that takes a count and a value; braces would list the
    // two numbers as elements.
    std::vector<int16_t> want(at(k.listed), 1);
    want.insert(want.end(), k.dropped.begin(), k.dropped.end());
    EXPECT_EQ(f.drops(), want);
    // The experience always; the defeat record and the spent rare chance
    // only when the drops were rolled.
    EXPECT_EQ(a.btl_get_exp, 10);
    EXPECT_EQ(f.var(1099), k.listed == 18 ? 0 : 1);
    EXPECT_EQ(a.rare_percentage_up, k.listed == 18 ? k.rare_up : 0);
  }
}

// Each of the two jewels, on different members' boards, adds one percent. The draw of 1 would miss
// at 1 % and hits at 2 %, so the test fails if one board is left out.
TEST_F(KnockOut, RareDropJewelsOnTheBoardsRaiseTheRareChance) {
  jewel(0, 0, 351);
  jewel(1, 0, 351);
  row(0)[17] = 300;
  test::ScriptedSrnd draws(app(), {99, 1, 0});  // first roll misses; 1 < 2 %, then the normal item
  fell(kFirstEnemy);
  EXPECT_TRUE(draws.all_drawn());
  EXPECT_EQ(drops(), std::vector<int16_t>{300});
}

// The first fall leaves the enemy at 1 HP, marks its slot open and gives no rewards. That mark
// changes the second call, which takes the ordinary path with its two drop rolls.
TEST_F(KnockOut, AClosedTreasureEnemyOpensInsteadOfFalling) {
  auto& a = app();
  const auto c = at(kFirstEnemy + 1);
  row(1)[21] = 0x100;
  a.btl_emy_no[1] = 170;
  a.takara_num = 1;
  // Opening must not touch the random numbers, so the script is empty.
  test::ScriptedSrnd draws(a, {});
  fell(kFirstEnemy + 1);
  EXPECT_TRUE(draws.all_drawn());
  EXPECT_EQ(a.btl_chr_hp[c], 1);
  EXPECT_TRUE(a.kibako_open_flg);
  EXPECT_TRUE(a.kibako_open_chr_flg[1]);
  EXPECT_EQ(a.kibako_idx, kFirstEnemy + 1);
  EXPECT_EQ(a.takara_num, 0);
  EXPECT_NE(a.btl_chr_flg[c] & 0x20000, 0);  // its contents wait for the treasure step
  EXPECT_EQ(a.btl_chr_death, 0);
  // An opened enemy still stands, so the number of living enemies stays at 3.
  EXPECT_EQ(a.btl_mst_max, 3);
  EXPECT_EQ(a.btl_get_exp, 0);

  // Once open it falls like any enemy.
  test::ScriptedSrnd again(a, {99, 99});
  fell(kFirstEnemy + 1);
  EXPECT_TRUE(again.all_drawn());
  EXPECT_EQ(a.btl_chr_hp[c], 0);
  EXPECT_EQ(a.btl_chr_death, 1);
  EXPECT_EQ(a.btl_get_exp, 10);
}

// Mode 1 passes over the opening, so the enemy rolls its drops in the same call and takara_num
// keeps the treasure as not yet opened.
TEST_F(KnockOut, TheShortcutFellsAClosedTreasureEnemyWithoutOpeningIt) {
  auto& a = app();
  row(0)[21] = 0x100;
  a.btl_emy_no[0] = 170;
  a.takara_num = 1;
  test::ScriptedSrnd draws(a, {99, 99});
  fell(kFirstEnemy, 1);
  EXPECT_TRUE(draws.all_drawn());
  EXPECT_EQ(a.btl_chr_hp[at(kFirstEnemy)], 0);
  EXPECT_FALSE(a.kibako_open_chr_flg[0]);
  EXPECT_EQ(a.takara_num, 1);
  EXPECT_EQ(a.btl_chr_death, 1);
}

TEST_F(KnockOut, APartyMemberFallsOutOfTheQueueWithItsGaugesAndKeptMarks) {
  auto& a = app();
  const auto c = at(0);  // the actor
  var(sv::kArmour + 0) = 250;
  var(sv::kSkillGauge + 0) = 500;
  var(sv::kFloatCounter + 0) = 150;
  // One mark that is kept and one that is lost, so that clearing everything and clearing nothing
  // would both fail. The next line does the same with 0x80 and 0x2.
  a.btl_chr_flg[c] = game::flg_self_revive | game::flg_guard;
  a.btl_chr_flg3[c] = 0x80 | 0x2;
  a.btl_chr_stat[c] = game::stat_poison;
  a.btl_chr_add_str[c] = 25;
  a.guilty_amr_cnt[c] = 3;
  a.bcombo_ply_flg = true;
  // A member has nothing to drop and must not draw.
  test::ScriptedSrnd draws(a, {});
  fell(0);
  EXPECT_TRUE(draws.all_drawn());
  EXPECT_EQ(a.btl_chr_hp[c], 0);
  EXPECT_EQ(a.btl_ply_death, 1);
  EXPECT_EQ(a.btl_chr_death, 1);
  EXPECT_EQ(a.btl_mst_max, 3);
  // Combatant 0 headed the queue. With its entry taken out the others move up, and 1 stands first.
  EXPECT_EQ(a.btl_act_que_tbl[0], 1);  // the next in line acts first
  EXPECT_EQ(var(sv::kSkillGauge + 0), 0);
  EXPECT_EQ(var(sv::kFloatCounter + 0), 0);
  EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::kHp), 0);
  // Character 1's saved HP is checked as well, since a wrong step between characters would
  // overwrite it.
  EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::kHp + 2), 100);
  EXPECT_EQ(a.btl_chr_add_agl3[c], 20);  // armour 250: a fifth of its speed
  EXPECT_EQ(a.guilty_amr_cnt[c], 0);
  EXPECT_FALSE(a.bcombo_ply_flg);
  EXPECT_EQ(a.other_flg & 0x10, 0x10);
  // The revival marks outlive the fall, nothing else does.
  EXPECT_EQ(a.btl_chr_flg[c], game::flg_self_revive);
  EXPECT_EQ(a.btl_chr_flg3[c], 0x80);
  EXPECT_EQ(a.btl_chr_stat[c], 0);
  // Boosts are cleared, yet btl_chr_add_agl3 above still holds 20: the speed from the armour gauge
  // has to come through the clearing.
  EXPECT_EQ(a.btl_chr_add_str[c], 0);
  EXPECT_EQ(a.get_item_cnt, 0);
  EXPECT_EQ(a.btl_get_exp, 0);
}

// The charge mark over a combatant goes when it falls, and the boss glow
// when its boss (monster 4) does; every other mark stays.
TEST_F(KnockOut, AFallenCombatantsMarkEndsWithItAndTheGlowWithItsBoss) {
  auto& a = app();
  // The platform hands out its resources by their base type, and put_text needs the in-memory
  // kind. The ASSERT below ends the test before a failed cast could be used.
  auto* mem = dynamic_cast<game::platform::MemoryResources*>(&hg.hp->resources());
  ASSERT_NE(mem, nullptr);
  // Effect names depend on the language, so the texts are stored under the names for the current
  // setting of gs().japan.
  for (int32_t no : game::kHeldEffects)
    mem->put_text(game::platform::ResKind::Effect, "efe/" + game::pefe_name_get(no, gs().japan),
                  "particles 1\nobject fx\n  held\n  emitter duration 1 burst 1 rate 3 lifetime 0.9 loop 1\n"
                  "  behaviour star2\nend\n");
  // Marks of members are indexed by combatant, those of enemies by enemy slot. Two of each and the
  // glow make the five effects counted below.
  for (size_t c : {1u, 2u})
    game::efe_particle_hold(gs(), a, a.btl_efe_obj_id[c], game::kChargeMarkEffect, 0, 0, 0, 1, "");
  for (size_t s : {0u, 1u})
    game::efe_particle_hold(gs(), a, a.btl_efe_obj_id_emy[s], game::kChargeMarkEffect, 0, 0.4f, 0, 1, "");
  game::efe_particle_hold(gs(), a, a.lboss_gokou_id, game::kBossGlowEffect, -5.2f, 0.2f, -10, 1,
                          "efe_wait304");
  // The fall resets lboss_gokou_id, so the id is copied now; without the copy there would be
  // nothing left to ask the particle system about.
  const auto glow = static_cast<game::platform::ObjectId>(a.lboss_gokou_id);
  auto& fx = gs().host.pf.particles;
  ASSERT_EQ(fx.effect_count(), 5u);

  fell(1);  // character 1
  EXPECT_EQ(a.btl_efe_obj_id[1], game::kNoSceneObject);
  EXPECT_NE(a.btl_efe_obj_id[2], game::kNoSceneObject);
  fell(kFirstEnemy);  // monster 100
  EXPECT_EQ(a.btl_efe_obj_id_emy[0], game::kNoSceneObject);
  EXPECT_NE(a.btl_efe_obj_id_emy[1], game::kNoSceneObject);
  EXPECT_TRUE(fx.is_effect_object(glow)) << "the glow stays while its boss stands";
  // Five less the marks of character 1 and of the first enemy.
  EXPECT_EQ(fx.effect_count(), 3u);

  // The number is set just before this fall. The enemy that fell earlier was monster 100, so the
  // glow's end is tied to the number of the one falling.
  a.btl_emy_no[1] = 4;
  fell(kFirstEnemy + 1);
  EXPECT_EQ(a.btl_efe_obj_id_emy[1], game::kNoSceneObject);
  EXPECT_EQ(a.lboss_gokou_id, game::kNoSceneObject);
  EXPECT_FALSE(fx.is_effect_object(glow));
  EXPECT_EQ(fx.effect_count(), 1u) << "only character 2's mark is left";
}

// Poison is set beside floating to show that the fall clears the status and then keeps the
// floating bit, instead of leaving the whole status alone.
TEST_F(KnockOut, AFloatingEnemyKeepsFloatingAfterItsFall) {
  auto& a = app();
  const auto c = at(kFirstEnemy);
  a.btl_chr_flg2[c] = game::flg2_float;
  a.btl_chr_stat[c] = game::stat_float | game::stat_poison;
  test::ScriptedSrnd draws(a, {99, 99});
  fell(kFirstEnemy);
  EXPECT_TRUE(draws.all_drawn());
  EXPECT_EQ(a.btl_chr_flg2[c] & game::flg2_float, game::flg2_float);
  EXPECT_EQ(a.btl_chr_stat[c], game::stat_float);
}

// Monster 3 brings down the enemies that still stand, except in battle 168. With the third already
// at 0 HP, the chain fells two: 2 deaths, 1 enemy left by count, and 2 x 10 experience.
TEST_F(KnockOut, ABossTakesTheRestOfItsGroupWithItOutsideBattle168) {
  for (const int battle : {0, 168}) {
    SCOPED_TRACE(battle);
    Rig f;
    auto& a = f.app();
    a.btl_esc_flg = false;
    f.var(sv::kFacilityParam) = static_cast<int16_t>(battle);
    a.btl_emy_no[0] = 3;
    a.btl_chr_hp[at(kFirstEnemy + 2)] = 0;  // already down: not felled again
    // A value that shows which path ran: battle 168 sets the entry to 0, while the chain leaves
    // 500 in it.
    a.btl_act_que_time_cnt[at(a.btl_ply_max + 1)] = 500;
    // Each fallen enemy draws once for the rare chance.
    const bool chain = battle != 168;
    // Fleeing is off, so each fall costs a single draw: two with the chain, one without.
    std::vector<int32_t> numbers(chain ? 2 : 1, 99);
    game::SrndScript script{numbers.data(), numbers.size()};
    a.srnd_script = &script;
    f.fell(kFirstEnemy);
    a.srnd_script = nullptr;
    EXPECT_EQ(script.next, numbers.size());
    EXPECT_EQ(script.overrun, 0);
    EXPECT_EQ(a.btl_chr_hp[at(kFirstEnemy + 1)], chain ? 0 : 100);
    EXPECT_EQ(a.btl_chr_death, chain ? 2 : 1);
    EXPECT_EQ(a.btl_mst_max, chain ? 1 : 2);
    EXPECT_EQ(a.btl_get_exp, chain ? 20 : 10);
    EXPECT_EQ(a.btl_act_que_time_cnt[at(a.btl_ply_max + 1)], chain ? 500 : 0);
    // The boss sets 42 first. In the chain the enemy felled after it overwrites that with 21.
    EXPECT_EQ(a.btldeathTime, chain ? 21 : 42);  // the last to fall sets the fade
  }
}

// A leader_kouka of 18 stands for an effect still running, and -1 for none. The language is fixed
// first because the text is compared word for word.
TEST_F(KnockOut, TheFallOfAMoraleLeaderPostsItsLineOnceAndEndsTheEffect) {
  auto& a = app();
  gs().japan = false;
  a.btl_chr_flg2[at(kFirstEnemy)] = game::flg2_leader;
  a.leader_kouka = 18;
  test::ScriptedSrnd draws(a, {99, 99});
  fell(kFirstEnemy);
  EXPECT_TRUE(draws.all_drawn());
  EXPECT_EQ(a.btl_msg_log_tbl, "With the leader gone, enemy morale has increased!");
  EXPECT_EQ(a.moji_time, 45);
  EXPECT_EQ(a.leader_kouka, -1);
}

// Combatants are 0 to 7 here, so 8 is the first index past the last enemy. Both modes must refuse
// these indexes before they draw a number or touch a count.
TEST_F(KnockOut, AnIndexThatIsNoCombatantChangesNothing) {
  auto& a = app();
  for (const int mode : {0, 1}) {
    for (const int idx : {-1, 11, 8, 32767}) {
      SCOPED_TRACE(idx);
      test::ScriptedSrnd draws(a, {});
      fell(idx, mode);
      EXPECT_TRUE(draws.all_drawn());
    }
  }
  EXPECT_EQ(a.btl_chr_death, 0);
  EXPECT_EQ(a.btl_ply_death, 0);
  EXPECT_EQ(a.btl_mst_max, 3);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(a.btl_chr_hp[at(i)], 100);
}

}  // namespace
