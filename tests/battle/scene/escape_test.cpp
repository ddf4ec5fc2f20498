// The party's flight: the chance by the levels of both sides, the opening
// and the formation, a battle that cannot be fled, what a flight leaves
// behind and what a failure costs.
#include "battle/scene/escape.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/scene/motion_queues.h"
#include "graphics/model3d.h"
#include "platform/headless/headless.h"
#include "platform/model_fixtures.h"
#include "platform/scene3d.h"
#include "platform/stores.h"
#include "state/save_map.h"
#include "support/battle_party.h"
#include "support/scripted_srnd.h"
#include "ui/widgets/chr_names.h"
#include "worldbuild/glb_write.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;
namespace bpha = game::bpha;

using game::at;

// Characters 0 and 1 as combatants 0 and 1 at level 10, two enemies of
// levels 8 and 12 as combatants 2 and 3; member 0 heads the queue, on its
// second turn, having chosen Escape, in a battle that can be fled.
struct Rig : test::BattleParty {
  // The base class creates the combatants first; the lines after that overwrite what these tests
  // depend on, so the order matters.
  Rig() {
    member(0, 0);
    member(1, 1);
    enemies(2);
    auto& a = app();
    game::btl_chr_motion_req_reset(a);
    a.btl_emy_max = 2;
    a.btl_mst_max = 2;
    // The levels add up to 20, which halves to 10, exactly the members' level. At normal
    // difficulty the enemies are thus not below the party, and the chance is 80 % rather than
    // sure.
    a.btl_emy_lv[0] = 8;
    a.btl_emy_lv[1] = 12;
    var(sv::kLevel + 0) = 10;
    var(sv::kLevel + 1) = 10;
    a.btl_esc_flg = true;
    a.btl_pha = bpha::kEscape;
    a.btl_act_que_tbl.fill(-1);
    for (int i = 0; i < 4; ++i) {
      a.btl_act_que_tbl[at(i)] = static_cast<int16_t>(i);
      a.btl_chr_hp[at(i)] = a.btl_chr_hp_max[at(i)] = 100;
      a.btl_chr_turn[at(i)] = 2;
      a.btl_chr_scale[at(i)] = {1.0f, 1.0f, 1.0f};
      // Each combatant's x equals its number, so the goal of a walk tells whose it is and how far
      // it goes.
      a.btl_chr_def_trans[at(i)] = {static_cast<float>(i), 0.0f, 0.0f};
    }
    a.btl_chr_flg[0] = game::flg_chosen;
    // The rewards start above zero so that a flight dropping them and a failure keeping them can
    // be told apart.
    a.btl_get_exp = 50;
    a.btl_get_gold = 30;
    a.get_item_cnt = 2;
    difficulty(1);
  }
  void difficulty(int d) { app().scr_flg[at(sf::kDifficulty)] = static_cast<int8_t>(d); }
  // One escape step with `draw` as the roll; whether the party got away.
  bool roll(int32_t draw) {
    // The script holds a single number and must be used up, so the step has to draw even when the
    // outcome is already certain, as with no enemy left or a battle that cannot be fled.
    test::ScriptedSrnd s(app(), {draw});
    game::btl_escape_set(gs(), app());
    EXPECT_TRUE(s.all_drawn());
    return (app().btl_chr_flg[0] & game::flg_fled) != 0;
  }
  // Escape steps until the phase changes; the steps taken.
  int steps_to_leave() {
    int n = 0;
    while (app().btl_pha == bpha::kEscape && n < 100) {
      game::btl_escape_set(gs(), app());
      ++n;
    }
    return n;
  }
};

// A draw below the chance gets away, so at 80 % 79 flees and 80 does not. The refusals win over
// the sure cases: a battle that cannot be fled, and formation 11, both fail on a pre-emptive first
// turn even with 0 drawn.
TEST(Escape, TheChanceFollowsTheLevelsTheOpeningAndTheFormation) {
  struct Case {
    const char* what;
    int difficulty;
    bool preemptive;
    int16_t turn;
    int16_t formation;
    bool can_flee;
    int16_t emy_max;
    int32_t draw;
    bool fled;
  } cases[] = {
      // enemy level 20 x 150 / 100 / 2 = 15, not below 10: 80 %
      {"hardest, 79 drawn", 3, false, 2, 0, true, 2, 79, true},
      {"hardest, 80 drawn", 3, false, 2, 0, true, 2, 80, false},
      // 20 x 75 / 100 / 2 = 7, below 10: sure
      {"easiest, 99 drawn", 0, false, 2, 0, true, 2, 99, true},
      {"a damaged difficulty counts as the hardest", 9, false, 2, 0, true, 2, 80, false},
      {"first turn after a pre-emptive opening", 3, true, 1, 0, true, 2, 99, true},
      {"second turn after a pre-emptive opening", 3, true, 2, 0, true, 2, 80, false},
      {"formation 11 on a pre-emptive first turn", 0, true, 1, 11, true, 2, 0, false},
      {"another formation", 0, false, 2, 3, true, 2, 99, true},
      {"a battle that cannot be fled", 0, true, 1, 0, false, 2, 0, false},
      {"no enemy left", 3, false, 2, 0, true, 0, 99, true},
  };
  for (const auto& c : cases) {
    // A new rig for each case, since the fled and failed flags of one roll would otherwise still
    // be up in the next.
    Rig r;
    auto& a = r.app();
    r.difficulty(c.difficulty);
    a.sensei_flg = c.preemptive;
    a.btl_chr_turn[0] = c.turn;
    a.btl_jinkei_type = c.formation;
    a.btl_esc_flg = c.can_flee;
    a.btl_emy_max = c.emy_max;
    EXPECT_EQ(r.roll(c.draw), c.fled) << c.what;
    EXPECT_NE(a.btl_chr_flg[0] & (game::flg_fled | game::flg_escape_failed), 0)
        << c.what << ": one or the other";
  }
}

// 80 is the lowest draw that fails at this chance. The failed flag is up while the message shows
// and is cleared on leaving, together with the choice, so the aftermath sees neither.
TEST(Escape, AFailureCostsTheTurnAndLeavesForTheAftermathAfter34Steps) {
  Rig r;
  auto& a = r.app();
  r.gs().japan = false;
  ASSERT_FALSE(r.roll(80));  // at 80 %: enemy level 20 / 2 = 10 is not below 10
  EXPECT_EQ(a.btl_msg_log_tbl, "Cut off in escape!");
  EXPECT_EQ(a.moji_time, 34);
  EXPECT_EQ(a.btlaniTime, 34);
  EXPECT_EQ(r.steps_to_leave(), 34);
  EXPECT_EQ(a.btl_pha, bpha::kAftermath);
  EXPECT_EQ(a.btl_chr_flg[0] & (game::flg_escape_failed | game::flg_chosen), 0) << "the turn is over";
  EXPECT_EQ(a.btl_get_exp, 50) << "the rewards stay";
  EXPECT_EQ(a.btl_get_gold, 30);
  EXPECT_EQ(a.get_item_cnt, 2);
  // A first value of -1 marks a request row as empty.
  EXPECT_EQ(a.btl_chr_trans_req[0][0], -1) << "nobody walks off";
}

TEST(Escape, AFlightDropsTheRewardsAndLeavesForTheExitAfter24Steps) {
  Rig r;
  auto& a = r.app();
  // One status that lasts beyond the battle and one that does not, so that the kept variable shows
  // the filter at work.
  a.btl_chr_stat[0] = game::stat_poison | game::stat_sleep;
  // With every bit up beforehand, what remains is exactly the mask that a flight preserves.
  a.btl_chr_flg2[0] = static_cast<int32_t>(0xFFFFFFFF);
  a.battle_flg = true;
  a.sftKeyChg = a.sftKeyChg2 = game::soft::kReturn;
  ASSERT_TRUE(r.roll(0));
  EXPECT_EQ(a.btl_get_exp, 0);
  EXPECT_EQ(a.btl_get_gold, 0);
  EXPECT_EQ(a.get_item_cnt, 0);
  EXPECT_EQ(a.btl_mst_max, 0);
  EXPECT_EQ(a.btl_chr_flg[0], game::flg_fled) << "every other flag goes";
  EXPECT_EQ(a.btl_chr_flg2[0], 0x25400404);
  EXPECT_EQ(r.var(sv::kKeptStatus + 0), game::stat_poison) << "only the lasting statuses";
  EXPECT_FALSE(a.battle_flg);
  EXPECT_EQ(a.sftKeyChg, game::soft::kNone);
  EXPECT_EQ(a.sftKeyChg2, game::soft::kNone);
  EXPECT_EQ(a.moji_time, 24);
  EXPECT_EQ(r.steps_to_leave(), 24);
  EXPECT_EQ(a.btl_pha, bpha::kExit);
  // Unlike the failed flag, which is gone when its wait ends, this one has to outlast the 24
  // steps.
  EXPECT_NE(a.btl_chr_flg[0] & game::flg_fled, 0) << "the exit knows the battle was fled";
}

TEST(Escape, TheMessageNamesTheMemberAloneOrWithTheParty) {
  for (const bool japan : {false, true}) {
    for (const int members : {1, 2}) {
      Rig r;
      auto& a = r.app();
      r.gs().japan = japan;
      // Lowers or keeps the rig's two members; this count alone decides between the wording for
      // one and for the party.
      a.btl_ply_max = static_cast<int16_t>(members);
      ASSERT_TRUE(r.roll(0));
      // Looked up after the language is set and through the same game object, so the expected name
      // and the logged one are formed under the same setting.
      const std::string name = game::get_chr_name(r.gs(), a, 0);
      const std::string want =
          members == 1 ? (japan ? name + "は逃げ出した" : name + " fled the battle!")
                       : (japan ? name + "たちは逃げ出した" : name + " and party fled the battle!");
      EXPECT_EQ(a.btl_msg_log_tbl, want) << members << " members, japan " << japan;
    }
  }
}

// Every combatant leaves, whatever the queue's positions: member 1 fell
// and the list closed up over it, repeating the last enemy.
TEST(Escape, EveryPartyMemberTurnsAndWalksOffTheFallenOneOnlyWalks) {
  Rig r;
  auto& a = r.app();
  // Going by this queue would miss member 1 and handle enemy 3 twice, which is why the flight must
  // go through the combatants by number.
  a.btl_act_que_tbl = {0, 2, 3, 3, -1, -1, -1, -1, -1, -1, -1};
  a.btl_chr_hp[1] = 0;
  a.btl_chr_flg[1] = game::flg_self_revive;
  a.btl_chr_stat[1] = game::stat_float | game::stat_confusion;
  a.btl_chr_flg[2] = 0x40;
  ASSERT_TRUE(r.roll(0));
  EXPECT_EQ(a.btl_chr_vector[0], 1) << "turned away";
  EXPECT_EQ(a.btl_chr_vector[1], 0) << "a fallen member is not turned";
  EXPECT_EQ(a.btl_chr_vector[2], 0) << "enemies stay as they are";
  EXPECT_EQ(r.var(sv::kKeptStatus + 1), game::stat_float);
  EXPECT_EQ(a.btl_chr_flg[1], 0);
  EXPECT_EQ(a.btl_chr_flg[2], 0) << "an enemy's flags go too";
  // Requests are counted per combatant, so a member sent off twice fails just as one left behind
  // does.
  int moved[4] = {};
  for (const auto& row : a.btl_chr_trans_req) {
    if (row[0] < 0) continue;
    ASSERT_LT(row[0], 4);
    ++moved[row[0]];
    EXPECT_EQ(row[1], 10) << "over 10 frames";
    EXPECT_EQ(row[2], 0) << "at once";
  }
  EXPECT_EQ(moved[0], 1);
  EXPECT_EQ(moved[1], 1);
  EXPECT_EQ(moved[2] + moved[3], 0);
  for (size_t q = 0; q < a.btl_chr_trans_req.size(); ++q) {
    if (a.btl_chr_trans_req[q][0] < 0) continue;
    // The two request tables share their row index. Starting at x equal to its number, a combatant
    // walks 5 to the left: 0 ends at -5 and 1 at -4.
    EXPECT_FLOAT_EQ(a.btl_chr_trans_reqf[q][0].x, static_cast<float>(a.btl_chr_trans_req[q][0]) - 5.0f);
  }
}

// A party of character 2 with its figure in the scene, alone on the field.
TEST(Escape, ThePartyFadesFromFullAt24StepsLeftToNothingAt12) {
  // This test builds its own platform because the model must be among the resources before the
  // game is created from them.
  auto res = std::make_unique<game::platform::MemoryResources>();
  res->put(game::platform::ResKind::Model, "cha/cha02", worldbuild::write_glb(game::test_models::figure()));
  game::platform::HeadlessOptions o;
  o.resources = std::move(res);
  game::platform::HeadlessPlatform hp(std::move(o));
  game::Host host(hp.platform());
  game::gameSystem gs(host);
  auto& a = gs.app();
  game::btl_chr_motion_req_reset(a);
  // All six party places are emptied before character 2 takes the first, so nobody else belongs to
  // the party.
  for (int i = 0; i < 6; ++i) a.scr_hensu[at(sv::kPartyOrder + i)] = -1;
  a.scr_hensu[sv::kPartyOrder] = 2;
  game::btl_chr_make(gs, a, 0, 100, 100, 10, 10, 10, 10, 10, 10, 10, 10, 10, -3, 704, 0, 1, 4, 1, 0);
  game::fbx_data_read(gs, 2, "cha/cha02");
  const auto model = game::model_object(gs, 2);
  ASSERT_NE(model, 0);
  a.btl_chr_col[0] = {1.0f, 1.0f, 1.0f};
  a.btl_chr_scale[0] = {1.0f, 1.0f, 1.0f};
  a.btl_act_que_tbl.fill(-1);
  a.btl_act_que_tbl[0] = 0;
  a.btl_esc_flg = true;
  // With no enemy the flight succeeds even on the 99 drawn below.
  a.btl_emy_max = 0;
  a.btl_pha = bpha::kEscape;
  {
    test::ScriptedSrnd s(a, {99});
    game::btl_escape_set(gs, a);
  }
  ASSERT_NE(a.btl_chr_flg[0] & game::flg_fled, 0);
  std::vector<float> alpha;
  // The limit of 30 ends the loop if the phase never changes; the size check afterwards then
  // fails.
  while (a.btl_pha == bpha::kEscape && alpha.size() < 30) {
    game::btl_escape_set(gs, a);
    alpha.push_back(hp.platform().scene.material(model, 0).colour.a);
  }
  ASSERT_EQ(alpha.size(), 24u);
  // Entry n is read with 23 - n steps left, and the alpha is (left - 12) / 12, held at 0 from
  // there on: 11 / 12 at 23 left, 6 / 12 at 18, and nothing at 12.
  EXPECT_NEAR(alpha[0], 1.0f - 2.0f / 24.0f, 1e-4) << "23 steps left";
  EXPECT_NEAR(alpha[5], 0.5f, 1e-4) << "18 left";
  EXPECT_EQ(alpha[11], 0.0f) << "12 left";
  EXPECT_EQ(alpha[23], 0.0f) << "gone to the end";
}

}  // namespace
