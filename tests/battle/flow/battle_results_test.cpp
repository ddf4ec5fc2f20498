// The pay-out of a won battle: the final amounts (multipliers, bonus
// flags, caps, formation, jewels, key items), what the set-up pays at once
// (total experience, items, gold) and the result screen's pages from the
// first key to the fade back to the field.
#include "battle/flow/battle_results.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/codes/battle_phase.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "battle/flow/battle_flow.h"
#include "battle/rules/combatants.h"
#include "graphics/transitions.h"
#include "input/vkeys.h"
#include "state/items.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"
#include "support/battle_party.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;
namespace pha = game::pha;
namespace bpha = game::bpha;

// Far above what the screen tests count down, so no member levels up unless a test lowers its own
// value. Checks subtract the counted amount from it: after 1000 points a member stands at 999,000.
constexpr int64_t kExpToNext = 1'000'000;

// Characters 0 and 1 standing in battle slots 0 and 1 against two enemies,
// far from their next level and knowing the weapon skills of their level,
// in the step the result set-up runs.
struct ResultRig {
  ResultRig() {
    p.member(0, 0);
    p.member(1, 1);
    p.enemies(2);
    auto& a = app();
    a.gamPha = pha::kBattle;
    a.btl_pha = bpha::kResultSetup;
    // The tests treat the two multipliers as a + b - 1, so 1 and 1 give 1 and the gathered amounts
    // pass through unchanged.
    a.get_exp_late = a.get_exp_late2 = a.get_gold_late = a.get_gold_late2 = 1;
    // No formation is in force; the cases that want one set 13 themselves.
    a.btl_jinkei_type = -1;
    // The closing page waits for the effect this index points at. With -1 there is nothing to wait
    // for, so the fade can start at once.
    a.battle_efe_idx = -1;
    for (int c = 0; c < 2; ++c) {
      game::sint_set(a, a.scr_hensu, sv::hp(c), 100);
      game::sint_set(a, a.scr_hensu, sv::exp_to_next(c), kExpToNext);
      game::bskill_master_chk(a, c, 1);
    }
    gs().japan = false;
  }
  game::gameSystem& gs() { return p.gs(); }
  game::GameLib& app() { return p.app(); }
  void gathered(int32_t exp, int32_t gold = 0, int16_t sp = 0) {
    app().btl_get_exp = exp;
    app().btl_get_gold = gold;
    app().btl_get_skill_point = sp;
  }
  // Besides fixing the amounts and paying out, the set-up also runs the first step of the screen,
  // so result_wait is already 1 when this returns.
  void set_up() { game::btl_pha_result_ini_set(gs(), app()); }
  // One step of the result screen, with the select key pressed or not.
  void step(bool key = false) {
    // The key is down for this one step only. It is cleared again below so that a later step, or a
    // direct call into the battle, doesn't see the same press.
    app().joyTrg = key ? game::_KEY_DIR_SELECT : 0;
    game::btl_result_step(gs(), app());
    app().joyTrg = 0;
  }
  // The steps until the count is waiting for its first key, and the key.
  void start_count() {
    while (app().result_wait < 5) step();
    // This press only moves result_wait from 5 to 6. Nothing is counted yet, so the next step is
    // the first to take experience off.
    step(true);
  }
  int64_t total_exp(int c) { return game::slong_get(app(), app().scr_hensu, sv::total_exp(c)); }
  int32_t exp_to_next(int c) { return game::sint_get(app(), app().scr_hensu, sv::exp_to_next(c)); }
  // With 1 as the last argument a worn piece is left out: 98 held and one worn reads as 98,
  // although the give limit of 99 counts both.
  int32_t held(int item) { return game::get_have_item_num(app(), item, 1); }
  void hold(int item, int n) {
    app().scr_flg[static_cast<size_t>(sf::item_held(item))] = static_cast<int8_t>(n);
  }

  test::BattleParty p;
};

// ------------------------------------------------------------ set-up

struct Amounts {
  // One layout serves both the input and the expected result. The skill point fields are wider
  // than the 16-bit ones they are stored in; the largest value used, 20,000, still fits.
  int32_t exp, gold, sp, exp_bonus, gold_bonus, sp_bonus;
};

struct AmountCase {
  const char* what;
  Amounts in;
  // A plain function pointer, so the lambdas can't capture anything. It runs after the gathered
  // amounts are stored and before the set-up reads them.
  void (*rig)(ResultRig&);
  Amounts want;
};

// Each case gives six gathered amounts, changes one influence on them and compares all six after
// the set-up. Halves are rounded down: the +50 % flags turn 101, 11 and 7 into 50, 5 and 3 extra,
// added to the bonus while the main amount stays as it was. Formation 13 likewise makes 500 of
// 1001 gold.
TEST(BattleResultsSetUp, TheFinalAmountsFollowMultipliersFlagsCapsFormationJewelsAndKeyItems) {
  const AmountCase cases[] = {
      {"plain", {1000, 500, 30, 7, 8, 9}, [](ResultRig&) {}, {1000, 500, 30, 7, 8, 9}},
      {"experience and gold multiplied by 4 + 2 - 1",
       {100, 10, 5, 0, 0, 0},
       [](ResultRig& r) {
         // 4 + 2 - 1 is 5, so 100 experience becomes 500 and 10 gold becomes 50. Skill points have
         // no such multiplier and stay at 5.
         r.app().get_exp_late = r.app().get_gold_late = 4;
         r.app().get_exp_late2 = r.app().get_gold_late2 = 2;
       },
       {500, 50, 5, 0, 0, 0}},
      {"the +50 % flags add half to the bonus",
       {101, 11, 7, 1, 2, 3},
       [](ResultRig& r) { r.app().btl_exp_up_flg = r.app().btl_gold_up_flg = r.app().btl_sp_up_flg = true; },
       {101, 11, 7, 1 + 50, 2 + 5, 3 + 3}},
      {"caps",
       {20'000'000, 20'000'000, 20'000, 100'000'000, 100'000'000, 20'000},
       [](ResultRig&) {},
       {9'999'999, 9'999'999, 9'999, 9'999'999, 9'999'999, 9'999}},
      {"a bonus below 100,000,000 keeps up to 99,999,999",
       {0, 0, 0, 99'999'999, 99'999'999, 0},
       [](ResultRig&) {},
       {0, 0, 0, 99'999'999, 99'999'999, 0}},
      {"formation 13 doubles experience and halves gold",
       {1000, 1001, 4, 10, 11, 12},
       [](ResultRig& r) { r.app().btl_jinkei_type = 13; },
       {2000, 500, 4, 20, 5, 12}},
      {"item 426 under formation 13 quadruples the experience",
       {1000, 0, 0, 3, 0, 0},
       [](ResultRig& r) {
         // The item doubles what the formation has already doubled: 1000 becomes 4000 and the
         // bonus 3 becomes 12.
         r.app().btl_jinkei_type = 13;
         r.hold(426, 1);
       },
       {4000, 0, 0, 12, 0, 0}},
      {"item 426 under formation 13 stays under the cap",
       {3'000'000, 0, 0, 30'000'000, 0, 0},
       [](ResultRig& r) {
         // The caps hold after multiplying too: 3,000,000 x 4 is 12,000,000 and is cut to
         // 9,999,999, while the bonus, 30,000,000 x 4, is cut from 120,000,000 to 99,999,999.
         r.app().btl_jinkei_type = 13;
         r.hold(426, 1);
       },
       {9'999'999, 0, 0, 99'999'999, 0, 0}},
      {"jewels 364 (two), 365 (one) and 366 (three) add 20 % a copy",
       {1000, 1000, 100, 100, 100, 10},
       [](ResultRig& r) {
         // Copies add up and don't compound: two of 364 make 1000 experience 1400, not 1440. One
         // 365 makes 100 skill points 120, and three 366 make 1000 gold 1600. The bonuses grow by
         // the same shares.
         r.p.jewel(0, 0, 364);
         r.p.jewel(1, 0, 364);
         r.p.jewel(0, 1, 365);
         r.p.jewel(0, 2, 366);
         r.p.jewel(1, 1, 366);
         r.p.jewel(1, 2, 366);
       },
       {1400, 1600, 120, 140, 160, 12}},
      {"key items 427 and 428 double skill points and gold, under the caps",
       {0, 6'000'000, 6000, 0, 7, 3},
       [](ResultRig& r) {
         // Doubling gives 12,000,000 gold and 12,000 skill points, both cut to their caps. The
         // small bonuses show the plain doubling, 7 to 14 and 3 to 6.
         r.hold(427, 1);
         r.hold(428, 1);
       },
       {0, 9'999'999, 9'999, 0, 14, 6}},
  };
  for (const auto& k : cases) {
    // A fresh rig for each case, so that an item, jewel or flag from one case can't alter the
    // next.
    ResultRig r;
    auto& a = r.app();
    r.gathered(k.in.exp, k.in.gold, static_cast<int16_t>(k.in.sp));
    a.btl_get_exp_bonus = k.in.exp_bonus;
    a.btl_get_gold_bonus = k.in.gold_bonus;
    a.btl_get_skill_point_bonus = static_cast<int16_t>(k.in.sp_bonus);
    k.rig(r);
    r.set_up();
    EXPECT_EQ(a.btl_pha, bpha::kResult) << k.what;
    EXPECT_EQ(a.btl_get_exp, k.want.exp) << k.what;
    EXPECT_EQ(a.btl_get_gold, k.want.gold) << k.what;
    EXPECT_EQ(a.btl_get_skill_point, k.want.sp) << k.what;
    EXPECT_EQ(a.btl_get_exp_bonus, k.want.exp_bonus) << k.what;
    EXPECT_EQ(a.btl_get_gold_bonus, k.want.gold_bonus) << k.what;
    EXPECT_EQ(a.btl_get_skill_point_bonus, k.want.sp_bonus) << k.what;
  }
}

// The speed is what one step of the count takes off. It changes at 200, 2000 and 20,000
// experience, and the cases sit on both sides of each threshold.
TEST(BattleResultsSetUp, TheCountingSpeedGrowsWithTheExperience) {
  const std::pair<int32_t, int16_t> cases[] = {{1, 6},     {199, 6},    {200, 22},   {1999, 22},
                                               {2000, 54}, {19999, 54}, {20000, 102}};
  for (auto [exp, speed] : cases) {
    ResultRig r;
    r.gathered(exp);
    r.set_up();
    EXPECT_EQ(r.app().loop_exp_point, speed) << exp;
  }
}

TEST(BattleResultsSetUp, StandingMembersGainTheTotalExperienceFallenAndRemovedOnesNothing) {
  ResultRig r;
  auto& a = r.app();
  r.p.member(2, 2);
  r.p.enemies(2);
  // The rig prepares only characters 0 and 1. Character 3 gets health as well, so that being
  // absent from the battle is the only thing that can keep it from being paid.
  for (int c = 2; c < 4; ++c) {
    game::sint_set(a, a.scr_hensu, sv::hp(c), 100);
    game::sint_set(a, a.scr_hensu, sv::exp_to_next(c), kExpToNext);
  }
  a.scr_hensu[sv::kPartyOrder + 3] = 3;  // in the party, not in the battle
  // Only 499 below the cap, so the 600 + 50 paid here would overshoot it. The total needs the
  // 64-bit accessors, since it doesn't fit in 32 bits.
  game::slong_set(a, a.scr_hensu, sv::total_exp(0), 9'999'999'500);
  game::sint_set(a, a.scr_hensu, sv::hp(1), 0);  // fell
  a.btl_chr_flg[2] = game::flg_excluded;
  // Poison and its counter must be copied into the saved variables, and the two lowest bits of
  // btl_chr_flg2 must be cleared while 0x4 stays.
  a.btl_chr_stat[0] = game::stat_poison;
  a.btl_chr_stat_counter[0][1] = 4;
  a.btl_chr_flg2[0] = 0x7;
  r.gathered(600);
  a.btl_get_exp_bonus = 50;
  r.set_up();
  EXPECT_EQ(r.total_exp(0), 9'999'999'999) << "capped";
  EXPECT_EQ(r.total_exp(1), 0) << "a fallen member";
  EXPECT_EQ(r.total_exp(2), 0) << "a member removed from the battle";
  EXPECT_EQ(r.total_exp(3), 0) << "a member who did not fight";
  EXPECT_EQ(a.scr_hensu[sv::kKeptStatus + 0], game::stat_poison);
  EXPECT_EQ(a.scr_hensu[sv::kStatusCounter1 + 0], 4);
  EXPECT_EQ(a.btl_chr_flg2[0], 0x4);

  // The count hands nothing to the fallen and the removed either.
  r.start_count();
  // The second key hands out everything left at once, bonus included, which is why member 0 is 650
  // nearer to the next level.
  r.step(true);
  EXPECT_EQ(r.exp_to_next(0), kExpToNext - 650);
  EXPECT_EQ(r.exp_to_next(1), kExpToNext);
  EXPECT_EQ(r.exp_to_next(2), kExpToNext);
  EXPECT_EQ(a.lvup_cnt[0][1], 0);
  EXPECT_EQ(a.lvup_cnt[0][2], 0);
}

TEST(BattleResultsSetUp, EachItemWonIsGivenUnlessThePartyHas99OrTheEntryIsNoItem) {
  ResultRig r;
  auto& a = r.app();
  r.hold(5, 98);
  r.hold(6, 99);
  r.hold(100, 98);
  // 98 held and one worn make 99, so the 100 in the list below must be refused.
  a.scr_hensu[sv::kWeapon + 0] = 100;  // the 99th, worn
  a.scr_hensu[sv::kPendingGiveItem] = 7;
  // The first 5 brings that item to 99 and the second is refused. The -1 and 435 are passed over
  // without ending the list: the 0 behind them is still given.
  const int16_t won[] = {5, 6, 3, 3, -1, 435, 0, 5, 100};
  a.getItem.fill(-1);
  for (size_t k = 0; k < std::size(won); ++k) a.getItem[k] = won[k];
  a.get_item_cnt = static_cast<int8_t>(std::size(won));
  r.gathered(10, 120);
  a.btl_get_gold_bonus = 30;
  const int32_t gold = game::sint_get(a, a.scr_hensu, sv::kGold);
  r.set_up();
  EXPECT_EQ(r.held(5), 99) << "98 held: one more, then no more";
  EXPECT_EQ(r.held(6), 99);
  EXPECT_EQ(r.held(100), 98) << "the worn piece counts";
  EXPECT_EQ(r.held(3), 2);
  EXPECT_EQ(r.held(0), 1) << "item 0 is an item like any other";
  EXPECT_EQ(r.held(7), 0);
  EXPECT_EQ(a.scr_hensu[sv::kPendingGiveItem], 7) << "the item a script left pending stays pending";
  // Gold is paid by the set-up itself, main amount and bonus together: 120 + 30.
  EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::kGold), gold + 150);
}

// The list has 18 entries, all filled with item 2. Counts of 20 and 127 therefore give 18 copies,
// and a negative count gives none.
TEST(BattleResultsSetUp, ADamagedItemCountGivesNoMoreThanTheListHolds) {
  for (int8_t count : {int8_t{20}, int8_t{127}, int8_t{-3}}) {
    ResultRig r;
    auto& a = r.app();
    a.getItem.fill(2);
    a.get_item_cnt = count;
    r.gathered(10);
    r.set_up();
    EXPECT_EQ(r.held(2), count < 0 ? 0 : 18) << int{count};
  }
}

// ------------------------------------------------------------ the screen

TEST(BattleResultsScreen, TheCountStartsAtTheFirstKeyFromTheFifthStepAndRuns22AStep) {
  ResultRig r;
  auto& a = r.app();
  r.gathered(1000);
  r.set_up();
  EXPECT_NE(a.cptDrw & 0x800, 0) << "the result window is asked for";
  EXPECT_EQ(a.result_wait, 1) << "the set-up ran the first step";
  while (a.result_wait < 5) r.step(true);  // keys while the window slides in do nothing
  EXPECT_EQ(a.btl_get_exp, 1000);
  for (int i = 0; i < 10; ++i) r.step();
  EXPECT_EQ(a.result_wait, 5) << "the count waits for a key";
  r.step(true);
  EXPECT_EQ(a.result_wait, 6);
  EXPECT_EQ(a.btl_get_exp, 1000) << "the first key only starts it";
  int steps = 0;
  // The bound on steps makes a count that stalls fail the test instead of hanging it.
  while (a.btl_get_exp > 0 && steps < 100) {
    r.step();
    ++steps;
    if (a.btl_get_exp > 0) {
      ASSERT_EQ(a.btl_get_exp, 1000 - 22 * steps);
    }
  }
  // 45 steps of 22 take 990; the 46th takes the last 10. Members receive only what was really
  // left, so their share is exactly 1000 and not 46 x 22 = 1012.
  EXPECT_EQ(steps, 46);
  EXPECT_EQ(r.exp_to_next(0), kExpToNext - 1000) << "every step's share handed to the members";
  EXPECT_EQ(r.exp_to_next(1), kExpToNext - 1000);
}

TEST(BattleResultsScreen, ASecondKeyHandsOutTheRestWithItsLevelUpsAtOnce) {
  ResultRig r;
  auto& a = r.app();
  // Low enough for the 1000 points to pass it. Member 1 keeps the far goal, so its value shows the
  // whole amount arriving.
  game::sint_set(a, a.scr_hensu, sv::exp_to_next(0), 30);
  r.gathered(1000);
  r.set_up();
  r.start_count();
  r.step();
  r.step();
  r.step(true);
  EXPECT_EQ(a.btl_get_exp, 0);
  EXPECT_EQ(r.exp_to_next(1), kExpToNext - 1000);
  EXPECT_GE(a.lvup_cnt[0][0], 1) << "the levels the whole amount reaches are pending";
}

TEST(BattleResultsScreen, TheBonusIsCountedFirst) {
  ResultRig r;
  auto& a = r.app();
  r.gathered(100);
  a.btl_get_exp_bonus = 10;
  r.set_up();
  // The numbers below depend on this speed: the bonus goes 10, 4, 0, and only then does the main
  // amount start.
  ASSERT_EQ(a.loop_exp_point, 6);
  r.start_count();
  r.step();
  EXPECT_EQ(a.btl_get_exp_bonus, 4);
  EXPECT_EQ(a.btl_get_exp, 100);
  r.step();
  // The step takes just the 4 that were left; the unused 2 are not taken from the main amount. The
  // members thus get 6 + 4 + 6 = 16 after three steps.
  EXPECT_EQ(a.btl_get_exp_bonus, 0);
  EXPECT_EQ(a.btl_get_exp, 100);
  r.step();
  EXPECT_EQ(a.btl_get_exp, 94);
  EXPECT_EQ(r.exp_to_next(0), kExpToNext - 16);
}

TEST(BattleResultsScreen, SkillPointsWaitForTheLevelUpsThenCountOneAStepBonusFirst) {
  ResultRig r;
  auto& a = r.app();
  r.gathered(10, 0, 3);
  a.btl_get_skill_point_bonus = 1;
  r.set_up();
  r.start_count();
  // Any non-zero value here holds the page, even for a single member and with the experience
  // already used up.
  a.lvup_ani[0][1] = 3;  // a level-up still shows
  r.step(true);
  ASSERT_EQ(a.btl_get_exp, 0);
  for (int i = 0; i < 5; ++i) r.step();
  EXPECT_EQ(a.result_phase, game::kResultCountExp);
  EXPECT_EQ(a.btl_get_skill_point, 3);
  a.lvup_ani[0][1] = 0;
  // This step only changes the state. Counting starts with the next one, so the bonus is still 1
  // here.
  r.step();
  EXPECT_EQ(a.result_phase, game::kResultCountSkillPoints) << "the skill-point state is 0x1";
  EXPECT_EQ(a.btl_get_skill_point_bonus, 1);
  r.step();
  EXPECT_EQ(a.btl_get_skill_point_bonus, 0);
  EXPECT_EQ(a.btl_get_skill_point, 3);
  r.step();
  EXPECT_EQ(a.btl_get_skill_point, 2);
  EXPECT_EQ(a.result_phase, game::kResultCountSkillPoints) << "the state holds while it counts";
  r.step(true);
  EXPECT_EQ(a.btl_get_skill_point, 0) << "a key hands out the rest";
}

TEST(BattleResultsScreen, LearnedSkillsAreShownOneAKeyOnceTheirMessageStands) {
  ResultRig r;
  auto& a = r.app();
  // The member is the first index here, but the second one in lvup_ani. Member 0 learned two
  // skills and member 1 one, so the page needs two accepted keys.
  a.btl_get_skill[0][0] = 90;
  a.btl_get_skill[0][1] = 91;
  a.btl_get_skill[1][0] = 100;
  r.gathered(10);
  r.set_up();
  r.start_count();
  r.step(true);
  r.step();
  ASSERT_EQ(a.result_phase, game::kResultSkills);
  r.step(true);
  EXPECT_EQ(a.get_skill_tbl_idx[0], 0) << "no message stands yet";
  // 8 is the value at which a message stands and a key is accepted. The test sets it by hand for
  // both members.
  a.lvup_ani[0][0] = a.lvup_ani[0][1] = 8;
  r.step();
  EXPECT_EQ(a.get_skill_tbl_idx[0], 0) << "it waits for a key";
  r.step(true);
  EXPECT_EQ(a.get_skill_tbl_idx[0], 1);
  EXPECT_EQ(a.get_skill_tbl_idx[1], 1);
  // An accepted key resets the message, so the next skill has to wait for its own to stand. Only
  // member 0 has one left, hence only its entry is set again below.
  EXPECT_EQ(a.lvup_ani[0][0], 0);
  EXPECT_EQ(a.result_phase, game::kResultSkills) << "member 0 has one more";
  a.lvup_ani[0][0] = 8;
  r.step(true);
  EXPECT_EQ(a.get_skill_tbl_idx[0], 2);
  EXPECT_EQ(a.result_phase, game::kResultClosing) << "no items: the screen closes";
  EXPECT_EQ(a.btlaniTime2, 3);
}

TEST(BattleResultsScreen, TheItemsPageTakesAKeyOnceOpenAndItsWaitIsOver) {
  ResultRig r;
  auto& a = r.app();
  a.getItem[0] = 4;
  a.get_item_cnt = 1;
  r.gathered(10);
  r.set_up();
  r.start_count();
  r.step(true);
  r.step();
  ASSERT_EQ(a.result_phase, game::kResultItems);
  EXPECT_EQ(a.get_item_wait, 6);
  r.step(true);
  EXPECT_EQ(a.result_phase, game::kResultItems) << "the window is not open";
  EXPECT_EQ(a.get_item_wait, 6);
  // With the window open the wait starts to run, one per step from 6 to 0. The keys pressed
  // meanwhile are ignored, and the first one after it closes the page.
  a.btlaniTime = 4;
  for (int i = 0; i < 6; ++i) r.step(true);
  EXPECT_EQ(a.result_phase, game::kResultItems) << "the wait runs";
  EXPECT_EQ(a.get_item_wait, 0);
  r.step(true);
  EXPECT_EQ(a.result_phase, game::kResultClosing);
}

TEST(BattleResultsScreen, WithNothingLearnedAndNoItemsTheLastPageClosesOnTheNextKeyToTheField) {
  ResultRig r;
  auto& a = r.app();
  r.gathered(10);
  r.set_up();
  r.start_count();
  r.step(true);  // the key that cuts the count short
  EXPECT_EQ(a.result_phase, game::kResultCountExp) << "the last page waits";
  // The page has no time limit: idle steps must not close it.
  for (int i = 0; i < 20; ++i) r.step();
  EXPECT_EQ(a.result_phase, game::kResultCountExp);
  r.step(true);
  ASSERT_EQ(a.result_phase, game::kResultClosing);
  // Set beforehand so that the check after the loop shows the way out clearing it.
  a.scr_flg[sf::kScreenFill] = 1;
  int steps = 0;
  while (a.gamPha == pha::kBattle && steps++ < 100) {
    r.step();
    if (a.gamPha == pha::kBattle) {
      EXPECT_EQ(a.result_phase, game::kResultClosing);
    }
  }
  EXPECT_EQ(a.gamPha, pha::kBattleLeave);
  EXPECT_EQ(a.result_phase, 0);
  EXPECT_EQ(a.efe_draw_flg, 0);
  EXPECT_EQ(a.scr_flg[sf::kScreenFill], 0);
  EXPECT_GE(steps, 10) << "the closing fade runs";
}

TEST(BattleResultsScreen, TheClosingWaitsForTheActionsEffect) {
  ResultRig r;
  auto& a = r.app();
  r.gathered(10);
  r.set_up();
  // Jumps straight to the closing page, leaving out the keys that lead there.
  a.result_phase = game::kResultClosing;
  a.battle_efe_idx = 3;
  // Slot 3 is the one battle_efe_idx names. An effect number in it keeps the closing waiting, and
  // -1 marks the effect as ended.
  r.gs().shared_data->efe_buff_data_efe_no[3] = 12;
  for (int i = 0; i < 50; ++i) r.step();
  EXPECT_EQ(a.gamPha, pha::kBattle);
  EXPECT_EQ(a.efe_draw_flg, 0) << "no fade before the effect ends";
  r.gs().shared_data->efe_buff_data_efe_no[3] = -1;
  for (int i = 0; i < 50 && a.gamPha == pha::kBattle; ++i) r.step();
  EXPECT_EQ(a.gamPha, pha::kBattleLeave);
}

// ------------------------------------------------------------ the way in

TEST(BattleResultsScreen, AWonBattleWithExperienceLeadsToTheResultsWithoutAFade) {
  struct Case {
    const char* what;
    void (*rig)(game::GameLib&);
    bool results;
  };
  const Case cases[] = {
      {"experience won", [](game::GameLib&) {}, true},
      {"no experience", [](game::GameLib& a) { a.btl_get_exp = 0; }, false},
      {"the actor fled", [](game::GameLib& a) { a.btl_chr_flg[0] |= game::flg_fled; }, false},
      {"battle 149", [](game::GameLib& a) { a.scr_hensu[sv::kFacilityParam] = 149; }, false},
      {"battle 192", [](game::GameLib& a) { a.scr_hensu[sv::kFacilityParam] = 192; }, false},
      {"the arena", [](game::GameLib& a) { a.scr_flg[sf::kArenaRunning] = 1; }, false},
  };
  for (const auto& k : cases) {
    ResultRig r;
    auto& a = r.app();
    a.btl_act_que_tbl.fill(-1);
    // Combatant 0 is the one acting, so the fled flag set on it in one of the cases is the
    // actor's.
    a.btl_act_que_tbl[0] = 0;
    a.btl_end_flg = false;
    a.btl_pha = bpha::kVictory;
    r.gathered(40, 5);
    // Runs after the amounts are stored, so that a case can take the experience away again.
    k.rig(a);
    game::btl_victory_step(r.gs(), a);
    // Without results the battle goes directly to its closing fade, which is already started when
    // the step returns.
    if (!k.results) {
      EXPECT_EQ(a.btl_pha, bpha::kExitFade) << k.what;
      EXPECT_NE(a.efe_draw_flg, 0) << k.what;
      continue;
    }
    EXPECT_EQ(a.btl_pha, bpha::kResultSetup) << k.what;
    EXPECT_EQ(a.efe_draw_flg, 0) << k.what;
    EXPECT_TRUE(a.result_start_flg);
    game::btl_main(r.gs(), a);
    EXPECT_EQ(a.btl_pha, bpha::kResult) << "the set-up ran once";
    EXPECT_EQ(r.total_exp(0), 40);
    // The second pass runs the screen and not the set-up; paying again would bring the total to
    // 80.
    game::btl_main(r.gs(), a);
    EXPECT_EQ(a.btl_pha, bpha::kResult);
    EXPECT_EQ(r.total_exp(0), 40) << "and pays once";
  }
}

}  // namespace
