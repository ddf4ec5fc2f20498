// Revival and knock-back: the HP a revival gives, the place it takes in the
// queue and the counts, the model turned back and the HP saved; what a
// knock-back keeps, counts and shows.
#include "battle/scene/revival.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "base/game_lib.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/scene/action_queue.h"
#include "battle/scene/motion_queues.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/battle_party.h"

namespace {

namespace sv = game::save_var;

using game::at;

// Characters 3 and 1 as combatants 0 and 1, three enemies as 2-4, all
// standing in the queue in index order with 100 of 1,000 HP, each model at
// x = its index; the standard action time 30.
struct Rig : test::BattleParty {
  Rig() {
    member(0, 3);
    member(1, 1);
    enemies(3);
    auto& a = app();
    game::btl_chr_motion_req_reset(a);
    a.btl_emy_max = a.btl_mst_max = 3;
    // Deaths start at 0 with all five standing, so fall() and the functions under test move the
    // counts from a known state.
    a.btl_chr_death = a.btl_ply_death = 0;
    a.btl_act_stn_time = 30;
    a.btl_act_que_tbl.fill(-1);
    a.btl_act_que_tbl_back.fill(-1);
    // The queue and its second copy start out equal, because a revival has to write the same place
    // in both.
    for (int i = 0; i < 5; ++i) {
      const auto c = at(i);
      a.btl_act_que_tbl[c] = a.btl_act_que_tbl_back[c] = static_cast<int16_t>(i);
      a.btl_chr_hp[c] = a.btl_chr_hp_write[c] = 100;
      a.btl_chr_hp_max[c] = 1000;
      a.edri_efe_buf_keep[c] = -1;
      a.btl_chr_scale[c] = {1.0f, 1.0f, 1.0f};
      // Each x is different, so the goal of a walk can be worked out from the index.
      a.btl_chr_def_trans[c] = {static_cast<float>(i), 0.0f, 0.0f};
    }
    for (int e = 0; e < 3; ++e) {
      a.monster_dat_tbl[at(e)].fill(0);
      // Enemy e gets e + 1, so the value expected back in btl_mst_zoku names its enemy: combatant
      // 3 is enemy 1 and has 2.
      a.monster_dat_tbl[at(e)][14] = static_cast<int32_t>(e + 1);
    }
  }
  // Combatant `i` fallen as a knock-out leaves it: HP 0, out of line, counted.
  void fall(int i) {
    auto& a = app();
    a.btl_chr_hp[at(i)] = a.btl_chr_hp_write[at(i)] = 0;
    // The combatant has to leave the line as well, since a revival looks for the first place
    // behind those still standing.
    game::btl_que_chr_del(a, i);
    ++a.btl_chr_death;
    // The two sides count in opposite ways: fallen members are added up in btl_ply_death, while
    // btl_mst_max holds the enemies still standing and goes down.
    if (i < a.btl_ply_max)
      ++a.btl_ply_death;
    else
      --a.btl_mst_max;
  }
  // The move requests of combatant `i`: how many, and the last one's goal x.
  int moves(int i, float* x = nullptr) {
    int n = 0;
    const auto& a = app();
    for (size_t r = 0; r < a.btl_chr_trans_req.size(); ++r) {
      if (a.btl_chr_trans_req[r][0] != i) continue;
      ++n;
      EXPECT_EQ(a.btl_chr_trans_req[r][1], 10) << "over 10 frames";
      // If there are several rows, the one furthest down the table gives the goal.
      if (x) *x = a.btl_chr_trans_reqf[r][0].x;
    }
    return n;
  }
};

TEST(Revival, GivesItsShareOfTheMaxHpOr12000ForNoPercent) {
  struct Case {
    int32_t dat, max, hp;
  } cases[] = {
      {0, 30'000, 12'000},           {0, 9'000, 9'000}, {-3, 30'000, 12'000}, {50, 1'001, 500},
      {100, 99'999'999, 99'999'999},
  };
  // A percentage of 0 or below gives 12,000, cut to the maximum, so 9,000 stays 9,000. Half of
  // 1,001 is 500.5 and is cut to 500. In the last case 99,999,999 times 100 no longer fits 32
  // bits, yet the full HP must come out.
  for (const auto& c : cases) {
    Rig r;
    auto& a = r.app();
    r.fall(1);
    a.btl_chr_hp_max[1] = c.max;
    game::revival_set(r.gs(), a, 1, c.dat);
    EXPECT_EQ(a.btl_chr_hp[1], c.hp) << c.dat << " % of " << c.max;
    EXPECT_EQ(a.btl_chr_hp_write[1], c.hp) << c.dat << " % of " << c.max;
    // The saved HP takes two variables per character and is found by character number, not by
    // combatant index; for combatant 1 both happen to be 1.
    EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::kHp + 2 * 1), c.hp) << "the member's HP saved";
  }
}

TEST(Revival, APartyMemberGetsUpBehindEveryStandingCombatantWithItsFlagsCleared) {
  Rig r;
  auto& a = r.app();
  r.fall(0);
  r.fall(3);
  // Nearly every bit is raised beforehand, so that any flag a revival fails to clear shows up
  // below.
  a.btl_chr_flg[0] = 0x7FFFFFFF;
  a.btl_chr_flg2[0] = -1;
  a.btl_chr_flg3[0] = 0x80;
  a.btl_chr_stat[0] = game::stat_poison;
  a.btl_chr_vector[0] = 1;
  game::revival_set(r.gs(), a, 0, 50);
  EXPECT_EQ(a.btl_chr_death, 1);
  EXPECT_EQ(a.btl_ply_death, 0);
  EXPECT_EQ(a.btl_mst_max, 2) << "the fallen enemy is still down";
  // 5 combatants, 2 down: the first place behind the three standing ones.
  EXPECT_EQ(a.btl_act_que_tbl[3], 0);
  EXPECT_EQ(a.btl_act_que_tbl_back[3], 0);
  EXPECT_EQ(game::que_tbl_pos_get(a, 0), 3);
  EXPECT_EQ(a.btl_act_que_time_cnt[0], 600) << "20 standard times";
  EXPECT_EQ(a.btl_chr_flg[0], 0);
  EXPECT_EQ(a.btl_chr_flg3[0], 0);
  EXPECT_EQ(a.btl_chr_stat[0], 0);
  // The second flag word is not emptied: starting from all bits set, exactly those in
  // flg2_clear_keep remain.
  EXPECT_EQ(a.btl_chr_flg2[0], game::flg2_clear_keep);
  EXPECT_EQ(a.btl_chr_vector[0], 0) << "turned back to face the enemies";
  EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::kHp + 2 * 3), 500) << "character 3's HP";
}

TEST(Revival, AnEnemyCountsAgainWithItsElementAndNoTurnsDown) {
  Rig r;
  auto& a = r.app();
  r.fall(3);
  // Enemy tables are indexed without the two members, so combatant 3 is entry 1.
  a.btl_chr_death_turn[1] = 4;
  a.btl_mst_zoku[1] = 0;
  game::revival_set(r.gs(), a, 3, 100);
  EXPECT_EQ(a.btl_chr_hp[3], 1000);
  EXPECT_EQ(a.btl_mst_max, 3);
  EXPECT_EQ(a.btl_ply_death, 0);
  EXPECT_EQ(a.btl_chr_death, 0);
  EXPECT_EQ(a.btl_act_que_tbl[4], 3);
  EXPECT_EQ(a.btl_chr_death_turn[1], 0);
  EXPECT_EQ(a.btl_mst_zoku[1], 2);
}

TEST(Revival, OneStillStandingOrNoCombatantIsNotPutInLineTwice) {
  Rig r;
  auto& a = r.app();
  const auto queue = a.btl_act_que_tbl;
  const int16_t enemies = a.btl_mst_max;
  game::revival_set(r.gs(), a, 2, 50);
  EXPECT_EQ(a.btl_act_que_tbl, queue);
  // Reviving someone who stands must not lower the count, which would go to -1 here.
  EXPECT_EQ(a.btl_chr_death, 0);
  // 5 is the first index past the combatants in this battle and 11 the first past the slots.
  for (const int bad : {-1, 5, 11}) game::revival_set(r.gs(), a, bad, 50);
  EXPECT_EQ(a.btl_act_que_tbl, queue);
  EXPECT_EQ(a.btl_mst_max, enemies) << "nobody counted twice";
}

TEST(KnockBack, APartyMemberLeavesTheLineWhitenedAndWalksBack) {
  Rig r;
  auto& a = r.app();
  // The language is fixed because the log text compared at the end is the English one.
  r.gs().japan = false;
  a.btl_auto_flg = false;
  // With all bits set before the call, the values below show exactly which flags survive a
  // knock-back.
  a.btl_chr_flg[1] = -1;
  a.btl_chr_flg2[1] = -1;
  a.btl_chr_col[1] = {0.2f, 0.3f, 0.4f};
  a.bcombo_ply_flg = true;
  game::jyogai_set(r.gs(), a, 1);
  EXPECT_EQ(a.btl_chr_hp[1], 0);
  EXPECT_EQ(a.btl_chr_hp_write[1], 100) << "the pending HP stays";
  EXPECT_EQ(a.btl_chr_death, 1);
  EXPECT_EQ(a.btl_ply_death, 1);
  // Four combatants remain in places 0 to 3, so anything from 4 on is out of line.
  EXPECT_GE(game::que_tbl_pos_get(a, 1), 4) << "out of the active part";
  EXPECT_EQ(a.btl_chr_flg[1], 0x5BA0000 | game::flg_excluded);
  EXPECT_EQ(static_cast<uint32_t>(a.btl_chr_flg2[1]), 0xEFEF94D7u);
  EXPECT_EQ(a.btl_chr_col[1][0], 1.0f);
  EXPECT_EQ(a.btl_chr_col[1][2], 1.0f);
  float x = 0;
  EXPECT_EQ(r.moves(1, &x), 1);
  // Members leave towards lower x, from 1 to -4, and enemies towards higher x, from 4 to 9.
  EXPECT_FLOAT_EQ(x, 1.0f - 5.0f);
  EXPECT_FALSE(a.bcombo_ply_flg) << "the break combo ends";
  EXPECT_EQ(a.btl_msg_log_tbl2, "Deflected!");
}

TEST(KnockBack, AnEnemyCountsAsGoneAndWalksOffItsSide) {
  Rig r;
  auto& a = r.app();
  a.btl_chr_flg[4] = 0;
  game::jyogai_set(r.gs(), a, 4);
  EXPECT_EQ(a.btl_mst_max, 2);
  EXPECT_EQ(a.btl_ply_death, 0);
  EXPECT_EQ(a.btl_chr_death, 1);
  EXPECT_EQ(a.btl_chr_flg[4], game::flg_excluded) << "the mark the automatic revival skips";
  float x = 0;
  EXPECT_EQ(r.moves(4, &x), 1);
  EXPECT_FLOAT_EQ(x, 4.0f + 5.0f);
  // Knocked back once more, or one fallen before: counted once.
  game::jyogai_set(r.gs(), a, 4);
  EXPECT_EQ(a.btl_mst_max, 2);
  EXPECT_EQ(a.btl_chr_death, 1);
}

}  // namespace
