// Breaks: the chance by the damage against the target's max HP, the sides
// and the party's size, the combo length, and one roll per target of a
// skill's damage numbers.
#include "battle/rules/break_roll.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "base/game_lib.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "support/battle_party.h"
#include "support/scripted_srnd.h"

namespace {

using game::at;

constexpr int32_t kHolyArrow = 3;      // a plain magic attack
constexpr int32_t kAttackUp = 2;       // a support spell
constexpr int32_t kMegaCrusher = 153;  // a trust charge that always breaks long
constexpr int32_t kFirstEnemy = 5;

// Characters 0-4 as combatants 0-4, three enemies as 5-7, everyone 1,000
// max HP and standing; member 0 casts Holy Arrow (one damage number so far)
// in a battle that can be fled; no damage numbers queued.
struct Rig : test::BattleParty {
  Rig() {
    for (int i = 0; i < 5; ++i) member(i, i);
    enemies(3);
    auto& a = app();
    a.gamPha = 34;
    a.btl_act_que_tbl.fill(-1);
    for (int i = 0; i < 8; ++i) {
      // Each combatant stands at its own index, so member 0 acts. The cases in which an enemy
      // strikes overwrite place 0 and still pass 0 to skl_stan_chk.
      a.btl_act_que_tbl[at(i)] = static_cast<int16_t>(i);
      a.btl_chr_hp[at(i)] = a.btl_chr_hp_max[at(i)] = 1000;
      a.edri_efe_buf_keep[at(i)] = -1;
    }
    // 2 goes with the spell; the cases below use 1 for a normal attack, which is not rolled, and 9
    // for a battle skill, which is.
    a.btl_com_dat = 2;
    a.skillIdxSta = kHolyArrow;
    // Feeds the chance: 1,000 on 1,000 gives 10 with one number and 5 with two, and past one
    // number the ceiling drops from 20 to 10.
    a.dam_draw_num = 1;
    a.btl_esc_flg = true;
    for (auto& row : a.req_dam_tbl) row[0] = -1;
    a.dam_req_idx_max = 0;
    // The last damage slot already examined; -1 makes the scan start at slot 0.
    a.stan_chk_dam_idx = -1;
  }
  // skl_stan_chk on `tag` for `dam` with the roll `draw` and the combo
  // draw 0; -1 when it drew nothing.
  int roll(int tag, int32_t dam, int32_t draw) {
    // The length is drawn even on a miss, hence two values. A jewel or skill that fixes the length
    // takes only one and would fail the check below, so those tests call skl_stan_chk themselves.
    test::ScriptedSrnd s(app(), {draw, 0});
    const int32_t got = game::skl_stan_chk(gs(), app(), 0, tag, dam);
    if (s.drawn() == 0) return -1;
    EXPECT_TRUE(s.all_drawn()) << "the roll and the combo length";
    return got;
  }
  // The lowest roll that misses: the chance in percent.
  int chance(int tag, int32_t dam) {
    // A break needs a draw below the chance, so the first miss is the chance itself: at 10 the
    // draws 0 to 9 break and 10 misses. A chance of 0 misses at once, which is not the same as the
    // -1 of no roll.
    for (int p = 0; p <= 100; ++p) {
      const int got = roll(tag, dam, p);
      if (got < 0) return -1;
      if (got == 0) return p;
    }
    return 100;
  }
  // A loss is negative and a recovery positive. The default kind 20 is one that is rolled for,
  // unlike 1 and 10 in the test of the targets.
  void damage(int slot, int tag, int32_t num, int16_t kind = 20) {
    auto& a = app();
    a.req_dam_tbl[at(slot)][0] = static_cast<int16_t>(tag);
    a.req_dam_tbl[at(slot)][2] = kind;
    a.req_dam_tbl_num[at(slot)] = num;
    // Keeps the end one past the highest slot used, in whatever order the slots are filled.
    if (a.dam_req_idx_max <= slot) a.dam_req_idx_max = static_cast<int16_t>(slot + 1);
  }
};

TEST(Break, TheChanceComesFromTheDamageAgainstTheMaxHpOnEachSide) {
  struct Case {
    const char* what;
    void (*set)(Rig&);
    int tag;
    int32_t dam;
    int chance;  // -1: no roll at all
  } cases[] = {
      {"one number of 1,000 on 1,000", nullptr, kFirstEnemy, 1000, 10},
      {"the second number of a skill", [](Rig& r) { r.app().dam_draw_num = 2; }, kFirstEnemy, 1000, 5},
      {"capped at 20", nullptr, kFirstEnemy, 5000, 20},
      {"capped at 10 past one number", [](Rig& r) { r.app().dam_draw_num = 3; }, kFirstEnemy, 5000, 10},
      {"2,000 in a battle without escape", [](Rig& r) { r.app().btl_esc_flg = false; }, kFirstEnemy, 2000, 6},
      {"a scratch still has its chance", nullptr, kFirstEnemy, 5, 1},
      {"a weakness struck", [](Rig& r) { r.app().jakuten_zoku_hit = true; }, kFirstEnemy, 1000, 15},
      {"the break jewel worn", [](Rig& r) { r.jewel(0, 0, 358); }, kFirstEnemy, 1000, 20},
      {"the break armour worn", [](Rig& r) { r.member(0, 0, -1, 217); }, kFirstEnemy, 1000, 20},
      {"an enemy chosen by confusion", [](Rig& r) { r.app().konran_tag_chg_flg = true; }, kFirstEnemy, 1000,
       0},
      {"an enemy without max HP", [](Rig& r) { r.app().btl_chr_hp_max[kFirstEnemy] = 0; }, kFirstEnemy, 1000,
       -1},
      {"an enemy breaks a member by half", [](Rig& r) { r.app().btl_act_que_tbl[0] = kFirstEnemy; }, 1, 1000,
       5},
      {"a member hit by a confused enemy",
       [](Rig& r) {
         r.app().btl_act_que_tbl[0] = kFirstEnemy;
         // Confusion leaves the roll in place but brings the chance from 5 to 0, so 0 is expected
         // and not -1.
         r.app().konran_tag_chg_flg = true;
       },
       1, 1000, 0},
      {"a party of four",
       [](Rig& r) {
         r.app().btl_act_que_tbl[0] = kFirstEnemy;
         // Empties the fifth place of the party order; with four members left the enemy's chance
         // of 5 becomes 0.
         r.var(game::save_var::kPartyOrder + 4) = -1;
       },
       1, 1000, 0},
      {"the actor's own side", nullptr, 1, 1000, -1},
      {"a support spell", [](Rig& r) { r.app().skillIdxSta = kAttackUp; }, kFirstEnemy, 1000, -1},
      {"a normal attack", [](Rig& r) { r.app().btl_com_dat = 1; }, kFirstEnemy, 1000, -1},
      {"a battle skill", [](Rig& r) { r.app().btl_com_dat = 9; }, kFirstEnemy, 1000, 10},
  };
  for (const auto& c : cases) {
    Rig r;
    if (c.set) c.set(r);
    EXPECT_EQ(r.chance(c.tag, c.dam), c.chance) << c.what;
  }
}

TEST(Break, TheComboLengthComesFromItsTableTheJewelOrTheSkill) {
  // Draws 0-14 give one, 15-39 two, 40-79 three, 80-94 four and 95-99 five, that is 15, 25, 40, 15
  // and 5 in a hundred. Both edges of each range are tried.
  struct Case {
    int32_t draw;
    int length;
  } table[] = {{0, 1}, {14, 1}, {15, 2}, {39, 2}, {40, 3}, {79, 3}, {80, 4}, {94, 4}, {95, 5}, {99, 5}};
  for (const auto& c : table) {
    Rig r;
    test::ScriptedSrnd s(r.app(), {99, c.draw});
    EXPECT_EQ(game::skl_stan_chk(r.gs(), r.app(), 0, kFirstEnemy, 1000), 0) << "set on a miss too";
    EXPECT_EQ(r.app().bcombo_num_max, c.length) << c.draw;
  }
  {
    Rig r;
    r.jewel(0, 3, 342);
    test::ScriptedSrnd s(r.app(), {0});
    EXPECT_EQ(game::skl_stan_chk(r.gs(), r.app(), 0, kFirstEnemy, 1000), 1);
    EXPECT_EQ(r.app().bcombo_num_max, 3) << "jewel 342: three, without a second draw";
    EXPECT_TRUE(s.all_drawn());
  }
  {
    Rig r;
    r.app().skillIdxSta = kMegaCrusher;
    // One value is enough: the skill fixes the length at 5, so just the break roll is drawn.
    test::ScriptedSrnd s(r.app(), {99});
    game::skl_stan_chk(r.gs(), r.app(), 0, kFirstEnemy, 1000);
    EXPECT_EQ(r.app().bcombo_num_max, 5);
    EXPECT_TRUE(s.all_drawn());
  }
}

TEST(Break, EachTargetOfTheSkillIsRolledOnceAndNoneAfterABreak) {
  {
    Rig r;
    auto& a = r.app();
    // Only slots 0 and 6 are rolled. Slots 2 to 4 also name enemy 6, but healing and the other
    // kinds do not use up its roll.
    r.damage(0, 5, -1000);
    r.damage(1, 5, -1000);     // the same target again
    r.damage(2, 6, 300);       // healing
    r.damage(3, 6, -1000, 1);  // MP
    r.damage(4, 6, -1000, 10);
    r.damage(5, 7, -1000);
    // 0 HP is what bars slot 5; its damage would otherwise count.
    a.btl_chr_hp[7] = 0;  // fallen
    r.damage(6, 6, -1000);
    test::ScriptedSrnd s(a, {99, 0, 99, 0});
    EXPECT_EQ(game::skl_stan_chk_sub(r.gs(), a), 0);
    EXPECT_TRUE(s.all_drawn()) << "enemies 5 and 6 rolled once each";
    EXPECT_EQ(a.stan_chk_dam_idx, 6);
    test::ScriptedSrnd none(a, {});
    EXPECT_EQ(game::skl_stan_chk_sub(r.gs(), a), 0) << "nothing new to examine";
    EXPECT_TRUE(none.all_drawn());
  }
  {
    Rig r;
    auto& a = r.app();
    r.damage(0, 5, -1000);
    r.damage(1, 6, -1000);
    // The first 0 breaks and the second is the length. Slot 1 is then passed without a roll, yet
    // the index moves on to it, so enemy 6 is not left for a later call.
    test::ScriptedSrnd s(a, {0, 0});
    EXPECT_EQ(game::skl_stan_chk_sub(r.gs(), a), 1);
    EXPECT_TRUE(s.all_drawn()) << "no roll after the break";
    EXPECT_EQ(a.stan_chk_dam_idx, 1);
  }
}

TEST(Break, NoBreakForSomeActorsAndInsideACombo) {
  struct Case {
    const char* what;
    void (*set)(Rig&);
    int32_t want;
  } cases[] = {
      {"an event attack", [](Rig& r) { r.app().ev_atk_flg = true; }, 0},
      {"an actor asleep", [](Rig& r) { r.app().btl_chr_stat[0] = game::stat_sleep; }, 0},
      {"an actor paralysed", [](Rig& r) { r.app().btl_chr_stat[0] = game::stat_paralysis; }, 0},
      {"an actor with flag 0x100", [](Rig& r) { r.app().btl_chr_flg2[0] = 0x100; }, 0},
      {"a trust charge", [](Rig& r) { r.app().skillIdxSta = 149; }, 0},
      {"a combo with skills left",
       [](Rig& r) {
         // A running combo is answered from its counters: index 1 of 3 returns 1, and 3 of 3
         // returns 0.
         r.app().bcombo_ply_flg = true;
         r.app().bcombo_num_max = 3;
         r.app().bcombo_num_idx = 1;
       },
       1},
      {"a combo at its end",
       [](Rig& r) {
         r.app().bcombo_ply_flg = true;
         r.app().bcombo_num_max = r.app().bcombo_num_idx = 3;
       },
       0},
  };
  for (const auto& c : cases) {
    Rig r;
    // Damage that would otherwise be rolled, so that only the case's own condition explains the
    // empty script.
    r.damage(0, 5, -1000);
    c.set(r);
    test::ScriptedSrnd s(r.app(), {});
    EXPECT_EQ(game::skl_stan_chk_sub(r.gs(), r.app()), c.want) << c.what;
    EXPECT_TRUE(s.all_drawn()) << c.what << ": no roll";
  }
}

}  // namespace
