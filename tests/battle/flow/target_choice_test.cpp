// Choosing a target by hand: taps on the areas (the second one confirms),
// the cursor keys on both grids and across the sides, confirmations and
// their refusals, and going back to the command bar.
#include "battle/flow/target_choice.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "base/codes/battle_phase.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/enemy_grid.h"
#include "battle/rules/targets.h"
#include "data/tables/skill_data.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "support/battle_party.h"
#include "support/headless_game.h"

namespace {

namespace bpha = game::bpha;

using game::_KEY_DIR_DOWN;
using game::_KEY_DIR_LEFT;
using game::_KEY_DIR_RIGHT;
using game::_KEY_DIR_SELECT;
using game::_KEY_DIR_SOFT1;
using game::_KEY_DIR_SOFT2;
using game::_KEY_DIR_UP;
using game::GameLib;

using game::at;

constexpr int kTimeOfOath = 50;  // self-only (range 2), charges (action time 17)
constexpr int kShadowWave = 27;  // range 9: an enemy rank under an area cursor
constexpr int kShadowItem = 42;  // an item that casts skill 34 (range 15)
constexpr int kBlastSkill = 34;
constexpr int kTincture = 20;  // an ordinary item whose own range is a whole side

int64_t area_key(int area) {
  return 1LL << (12 + area);
}

// Members 0 (area 0, front) and 1 (area 4, middle row); enemies 2 in area
// 9 and 3 in area 10 (front row) and 4 in area 15 (back row, out of reach
// behind enemy 2).  Member 0 chooses; its command pushed phase 2 on the
// return stack.
struct TargetChoice : ::testing::Test {
  test::HeadlessGame g;
  game::gameSystem& gs() { return g.gs(); }
  GameLib& app() { return g.app(); }

  void SetUp() override {
    auto& a = app();
    test::two_against_three(a);
    a.btl_emy_max = 3;
    a.btl_act_que_tbl.fill(-1);
    a.btl_act_que_tbl[0] = 0;
    a.area_emy_idx_tbl.fill(-1);
    put(0, 0, 0);
    put(1, 4, 1);
    put(2, 9, 0);
    put(3, 10, 0);
    put(4, 15, 2);
    a.ret_btl_pha[0] = 2;
    a.ret_btl_pha_idx = 1;
    a.btl_moji_flg = 0;
    a.moji_time = 0;
    a.bcombo_ply_flg = false;
    a.stan_skill_list_draw_flg = false;
    a.btl_menu_sel_chr = 0;
    a.semi_auto_flg = false;
    a.btl_chr_skill_tag.fill(0);
  }
  void put(int idx, int area, int rank) {
    auto& a = app();
    a.btl_chr_area[at(idx)] = static_cast<int16_t>(area);
    a.btl_chr_pos[at(idx)] = static_cast<int16_t>(rank);
    a.btl_chr_hp[at(idx)] = 1000;
    a.btl_chr_flg[at(idx)] = 0;
    if (area >= 9) {
      a.btl_chr_size[at(idx)] = 1;
      game::area_emy_idx_set(gs(), a, area, idx, 1);
    }
  }
  // The command that brought the choice: 0 attack, 1 a skill, 4 an item.
  void start(int pha, int sel_btl, int skill = 0, int item = -1) {
    auto& a = app();
    a.selBtl = sel_btl;
    a.btl_com_dat = sel_btl == 0 ? 1 : sel_btl == 4 ? 3 : 2;
    a.skillIdxSta = skill;
    if (item >= 0) {
      a.have_item_list[0] = static_cast<int16_t>(item);
      a.itemIdx = 0;
    }
    a.btl_pha = pha;
    game::fast_tag_set(gs(), a, pha == 7 ? 1 : 0);
    picture();
  }
  // What the battle picture does in each frame of a choice: the list of
  // the cursor's shape, the cursor number on its last combatant.
  void picture() {
    auto& a = app();
    const int base = a.btl_pha == bpha::kChooseEnemy ? a.btl_ply_max : 0;
    game::btl_target_reset(gs(), a);
    game::skl_target_set(gs(), a, a.selUse + base, game::skill_data_tbl[at(a.skillIdxSta)][3], a.area_check);
    for (int k = 0; k < a.tag_set_idx_max; ++k) a.selUse = a.btl_tag_set_tbl[at(k)] - base;
    a.tag_set_flg = true;
  }
  // One step with these keys triggered (taps, select, back) and held
  // (the cursor keys).
  void step(int64_t trg, int64_t held = 0) {
    app().joyTrg = trg;
    app().joyCnt = held;
    game::btl_target_choice_step(gs(), app());
  }
  void tap(int area) { step(area_key(area)); }
  void key(int64_t k) { step(0, k); }
};

TEST_F(TargetChoice, SelfOnlySkillIsConfirmedInItsFirstStepUnlessAStunChainRuns) {
  for (const bool stun : {false, true}) {
    SetUp();
    app().bcombo_ply_flg = stun;
    app().btl_chr_area[0] = 1;
    start(6, 1, kTimeOfOath);
    app().tag_set_flg = false;
    step(0);
    EXPECT_EQ(app().btl_pha, stun ? 6 : 5) << stun;
    if (!stun) {
      EXPECT_EQ(app().btl_chr_skill_tag[0], 1);
    }
  }
}

TEST_F(TargetChoice, SecondTapOnTheHighlightedAreaConfirmsTheAttack) {
  app().scr_hensu[game::save_var::kSemiAutoCommand] = 3;
  start(7, 0);
  ASSERT_EQ(app().area_check, 9);
  tap(10);
  EXPECT_EQ(app().btl_pha, bpha::kChooseEnemy) << "a tap on another area only moves the cursor";
  EXPECT_EQ(app().selUse, 1);
  EXPECT_EQ(app().area_check, 10);
  picture();
  tap(10);
  EXPECT_EQ(app().btl_pha, bpha::kAction);
  EXPECT_EQ(app().Attack_Target, 3);
  EXPECT_EQ(app().scr_hensu[game::save_var::kSemiAutoCommand], 0);
}

TEST_F(TargetChoice, AreaCursorConfirmsOnlyOnceItsShapeCoversSomebody) {
  start(7, 1, kShadowWave);
  app().area_check = 12;  // the middle rank is empty
  picture();
  step(_KEY_DIR_SELECT);
  EXPECT_EQ(app().btl_pha, bpha::kChooseEnemy);
  key(_KEY_DIR_LEFT);  // on to the back rank
  EXPECT_EQ(app().area_check, 15);
  picture();
  EXPECT_EQ(app().selUse, 2);
  step(_KEY_DIR_SELECT);
  EXPECT_EQ(app().btl_pha, bpha::kAftermath);
  EXPECT_EQ(app().btl_chr_skill_tag[0], 15);
}

// The area cursor by key: across the column-2 cells of the enemy grid and
// over both ends of each grid onto the other side.
TEST_F(TargetChoice, AreaCursorKeysSkipEnemyColumnTwoAndCrossTheSides) {
  struct Case {
    int pha, from;
    int64_t k;
    int to, pha_after;
  };
  const Case cases[] = {
      {6, 0, _KEY_DIR_LEFT, 9, 7},   {6, 2, _KEY_DIR_LEFT, 10, 7},  {6, 8, _KEY_DIR_RIGHT, 16, 7},
      {6, 6, _KEY_DIR_RIGHT, 15, 7}, {6, 0, _KEY_DIR_UP, 2, 6},     {6, 1, _KEY_DIR_RIGHT, 4, 6},
      {7, 9, _KEY_DIR_UP, 10, 7},    {7, 10, _KEY_DIR_DOWN, 9, 7},  {7, 10, _KEY_DIR_UP, 9, 7},
      {7, 12, _KEY_DIR_DOWN, 13, 7}, {7, 9, _KEY_DIR_RIGHT, 0, 6},  {7, 16, _KEY_DIR_LEFT, 7, 6},
      {7, 12, _KEY_DIR_RIGHT, 9, 7}, {7, 10, _KEY_DIR_LEFT, 13, 7},
  };
  for (const Case& c : cases) {
    SetUp();
    start(c.pha, 1, kShadowWave);
    app().area_check = static_cast<int8_t>(c.from);
    key(c.k);
    EXPECT_EQ(app().area_check, c.to) << c.pha << " from " << c.from;
    EXPECT_EQ(app().btl_pha, c.pha_after) << c.pha << " from " << c.from;
  }
}

TEST_F(TargetChoice, SingleCursorSearchSkipsEnemiesOutOfReachAndStaysWhenNoneFits) {
  start(7, 0);
  key(_KEY_DIR_DOWN);
  EXPECT_EQ(app().selUse, 1);
  EXPECT_EQ(app().area_check, 10);
  key(_KEY_DIR_DOWN);  // enemy 4 at 15 stands behind 9: the search wraps to 9
  EXPECT_EQ(app().selUse, 0);
  EXPECT_EQ(app().area_check, 9);

  app().btl_chr_max = 6;
  put(5, 16, 2);
  for (const int e : {2, 3, 4, 5}) app().btl_chr_hp[at(e)] = 0;
  key(_KEY_DIR_DOWN);  // nobody fits: the bounded search gives up
  EXPECT_EQ(app().selUse, 0);
  EXPECT_EQ(app().area_check, 9);
}

TEST_F(TargetChoice, RefusalSwallowsTheNextKeyOnThePartySideOnly) {
  app().btl_menu_sel_chr = 1 << 1;  // only member 1 (or, on the enemy side, combatant 1) may be chosen
  start(6, 0);
  step(_KEY_DIR_SELECT);
  ASSERT_EQ(app().btl_pha, bpha::kChooseAlly);
  ASSERT_NE(app().btl_moji_flg & 0x2000, 0);
  step(_KEY_DIR_SOFT1);
  EXPECT_EQ(app().btl_pha, bpha::kChooseAlly) << "the back key only dismissed the message";
  EXPECT_EQ(app().moji_time, 1);

  SetUp();
  app().btl_menu_sel_chr = 1 << 1;
  start(7, 0);
  step(_KEY_DIR_SELECT);
  ASSERT_EQ(app().btl_pha, bpha::kChooseEnemy);
  ASSERT_NE(app().btl_moji_flg & 0x2000, 0);
  step(_KEY_DIR_SOFT1);
  EXPECT_EQ(app().btl_pha, bpha::kDecide) << "the back key acts while the message is up";
}

TEST_F(TargetChoice, BackReturnsToTheCommandBarEvenFromAnEmptyStack) {
  for (const int depth : {1, 0}) {
    SetUp();
    start(7, 0);
    app().ret_btl_pha_idx = depth;
    app().selBtl = 4;
    app().selNum = 0;
    app().sftKeyChg = game::soft::kReturn;
    app().btl_chr_flg[0] = game::flg_chosen | game::flg_stepped_forward;
    step(_KEY_DIR_SOFT1);
    EXPECT_EQ(app().btl_pha, bpha::kDecide) << depth;
    EXPECT_EQ(app().ret_btl_pha_idx, 0) << depth;
    EXPECT_EQ(app().selNum, 4) << "the command cursor starts again on the command";
    EXPECT_EQ(app().sftKeyChg, game::soft::kNone);
    EXPECT_EQ(app().btl_chr_flg[0], 0);
  }
}

TEST_F(TargetChoice, BackFromTheChosenSkillListOnlyClosesIt) {
  app().bcombo_ply_flg = true;
  start(7, 1, kShadowWave);
  step(_KEY_DIR_SOFT2);
  ASSERT_TRUE(app().stan_skill_list_draw_flg);
  step(_KEY_DIR_SOFT1);
  EXPECT_FALSE(app().stan_skill_list_draw_flg);
  EXPECT_EQ(app().btl_pha, bpha::kChooseEnemy);
  EXPECT_EQ(app().ret_btl_pha_idx, 1);
}

// The cursor of an item follows skill skillIdxSta: an ordinary item has a
// single cursor whatever its own range, and a tap on a party area with
// nobody in it does nothing; an item casting a skill of a whole side has
// the area cursor.
TEST_F(TargetChoice, ItemCursorModeComesFromTheSkillNumber) {
  struct Case {
    int item, skill;
    int area_after, sel_after;
  };
  const Case cases[] = {{kTincture, 0, 0, 0}, {kShadowItem, kBlastSkill, 2, -1}};
  for (const Case& c : cases) {
    SetUp();
    start(6, 4, c.skill, c.item);
    tap(2);
    EXPECT_EQ(app().area_check, c.area_after) << c.item;
    EXPECT_EQ(app().selUse, c.sel_after) << c.item;
    EXPECT_EQ(app().btl_pha, bpha::kChooseAlly) << c.item;
  }
}

TEST_F(TargetChoice, TapOnAnEmptyEnemyAreaNamesNobodyUntilThePictureFindsSomebody) {
  // From the party side the enemy start takes over: area 9, enemy 0.
  start(6, 1, kShadowWave);
  tap(13);
  EXPECT_EQ(app().btl_pha, bpha::kChooseEnemy);
  EXPECT_EQ(app().area_check, 9);
  EXPECT_EQ(app().selUse, 0);

  // On the enemy side the cursor rests on the empty area, confirming
  // nothing, not even with select in the same step.
  SetUp();
  start(7, 1, kShadowWave);
  step(area_key(12) | _KEY_DIR_SELECT);
  EXPECT_EQ(app().area_check, 12);
  EXPECT_LT(app().selUse, 0);
  tap(12);
  EXPECT_EQ(app().btl_pha, bpha::kChooseEnemy);
  picture();
  tap(12);
  EXPECT_EQ(app().btl_pha, bpha::kChooseEnemy) << "the middle rank covers nobody";

  tap(16);
  picture();
  EXPECT_EQ(app().selUse, 2);
  tap(16);
  EXPECT_EQ(app().btl_pha, bpha::kAftermath);
  EXPECT_EQ(app().btl_chr_skill_tag[0], 16);
}

TEST_F(TargetChoice, EnemyTapOutOfReachLeavesTheCursor) {
  start(7, 0);
  tap(15);
  EXPECT_EQ(app().area_check, 9);
  EXPECT_EQ(app().selUse, 0);
  EXPECT_EQ(app().btl_pha, bpha::kChooseEnemy);
}

}  // namespace
