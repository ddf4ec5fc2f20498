// What a treasure enemy's box holds: the weighted draw of its table, the
// giant's doubled draw, a rock's points, the chance of an empty box, and a
// retry that rebuilds the battle with the first attempt's boxes.
#include "battle/rules/treasure_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/flow/battle_build.h"
#include "battle/flow/combatant_build.h"
#include "battle/rules/combatants.h"
#include "battle/rules/enemy_grid.h"
#include "battle/rules/treasure.h"
#include "data/tables/treasure_tables.h"
#include "state/items.h"
#include "state/save_map.h"
#include "support/headless_game.h"
#include "support/scripted_srnd.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;

using game::at;

constexpr int kPoints = 434;

// One enemy, number `n`, in slot 0 behind a party of one.
struct Box {
  explicit Box(int n, bool giant = false) {
    app().btl_ply_max = 1;
    app().btl_chr_max = 2;
    app().btl_emy_no[0] = static_cast<int16_t>(n);
    if (giant) app().btl_chr_flg2[1] |= game::flg2_big;
  }
  game::GameLib& app() { return g.app(); }
  void fill() { game::get_kibako_item_set(g.gs(), app(), 0); }
  int item() { return app().takara_item_idx[0]; }
  bool full() { return app().takara_kara_flg[0]; }
  test::HeadlessGame g;
};

TEST(BattleTreasureBoxes, ABoxTakesTheFirstItemWhoseRunningWeightPassesTheDraw) {
  struct Case {
    int n;
    std::initializer_list<int32_t> draws;
    int item;
    bool full;
  };
  const Case cases[] = {
      {150, {0, 0}, 1, true},
      {150, {199, 89}, 1, true},
      {150, {200, 90}, 6, false},
      {150, {989, 0}, 78, true},
      {150, {1999, 0}, 19, true},  // 999 of the 1,000
      {155, {987, 0}, 44, true},
      {155, {988, 0}, 20, true},  // the odd 158 and 12
      {162, {49, 59}, kPoints, true},
      {162, {50, 0, 60}, 312, false},  // half the rocks hold points
      {162, {50, 990, 0}, kPoints, true},
      {167, {50, 979, 0}, 295, true},
      {167, {99, 0, 0}, 312, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n * 10000 + *c.draws.begin());
    Box b(c.n);
    test::ScriptedSrnd rnd(b.app(), c.draws);
    b.fill();
    EXPECT_TRUE(rnd.all_drawn());
    EXPECT_EQ(b.item(), c.item);
    EXPECT_EQ(b.full(), c.full);
  }
}

TEST(BattleTreasureBoxes, OtherEnemiesHoldNothingAndDrawNothing) {
  for (const int n : {0, 149, 156, 161, 168, 314}) {
    SCOPED_TRACE(n);
    Box b(n);
    b.app().takara_item_idx[0] = 12;
    b.app().takara_kara_flg[0] = true;
    test::ScriptedSrnd rnd(b.app(), {});
    b.fill();
    EXPECT_TRUE(rnd.all_drawn());
    EXPECT_EQ(b.item(), -1);
    EXPECT_FALSE(b.full());
  }
}

TEST(BattleTreasureBoxes, AGiantsDoubledDrawGivesTheLastItemFromFiveHundredOn) {
  int last = 0;
  Box giant(150, true), plain(150);
  for (int32_t d = 0; d < 1000; ++d) {
    {
      test::ScriptedSrnd rnd(giant.app(), {d, 0});
      giant.fill();
    }
    {
      test::ScriptedSrnd rnd(plain.app(), {std::min(2 * d, 999), 0});
      plain.fill();
    }
    ASSERT_EQ(giant.item(), plain.item()) << d;
    if (d >= 500) {
      ASSERT_EQ(giant.item(), 19) << d;
    }
    if (giant.item() == 19) ++last;
  }
  EXPECT_GE(last, 500);
  // A giant rock doubles its table's draw the same way.
  Box rock(164, true);
  test::ScriptedSrnd rnd(rock.app(), {50, 480, 0});
  rock.fill();
  EXPECT_EQ(rock.item(), 327);
}

TEST(BattleTreasureBoxes, ANewBoxIsKeptAndARetryTakesTheKeptBoxStillDrawing) {
  Box b(150);
  {
    test::ScriptedSrnd rnd(b.app(), {500, 95});
    b.fill();
  }
  EXPECT_EQ(b.app().takara_item_idx_kp[0], 58);
  EXPECT_FALSE(b.app().takara_kara_flg_kp[0]);
  b.app().btl_retry_flg = 1;
  test::ScriptedSrnd rnd(b.app(), {0, 0});
  b.fill();
  EXPECT_TRUE(rnd.all_drawn());  // the numbers after the build line up
  EXPECT_EQ(b.item(), 58);
  EXPECT_FALSE(b.full());
}

TEST(BattleTreasureBoxes, ABeatenTreasureEnemyHandsOutWhatItsTableGave) {
  struct Case {
    int n;
    std::initializer_list<int32_t> draws;
    int item;  // -1: found empty
  };
  const Case cases[] = {{153, {700, 0}, 88}, {153, {700, 90}, -1}, {166, {60, 500, 0}, 315}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n * 10000 + *(c.draws.begin() + 1));
    Box b(c.n);
    b.g.gs().japan = false;
    {
      test::ScriptedSrnd rnd(b.app(), c.draws);
      b.fill();
    }
    game::get_takara_set(b.g.gs(), b.app(), 1, 1);
    if (c.item < 0) {
      EXPECT_EQ(b.app().btl_msg_log_tbl2, "It was empty...");
      continue;
    }
    EXPECT_EQ(game::get_have_item_num(b.app(), c.item, 1), 1);
  }
}

// The battle build for a party of one against treasure enemies.
struct Build {
  Build() {
    for (int i = 0; i < 6; ++i) sh(sv::kPartyOrder + i) = -1;
    sh(sv::kPartyOrder) = 0;
    sh(sv::kStrBase) = 100;
    sh(sv::kVitBase) = 50;
    sh(sv::kSpdBase) = 60;
    sh(sv::kWeapon) = -1;
    sh(sv::kArmour) = -1;
    sh(sv::kHp) = 300;
    sh(sv::kLevel) = 10;
    app().player_max = 1;
    app().scr_flg[at(sf::kDifficulty)] = 1;
    app().btl_act_stn_time = 1;
    app().mon_set_area_tbl.fill(-1);
  }
  game::GameLib& app() { return g.app(); }
  game::gameSystem& gs() { return g.gs(); }
  int16_t& sh(int n) { return app().scr_hensu[at(n)]; }
  void seed(int64_t s) {
    auto& a = app();
    a.srnd_x = s * 2654435761 + 1;
    a.srnd_y = s * 7919 + 1;
    a.srnd_z = s * 104729 + 3;
    a.srnd_w = s * 1299709 + 7;
    for (int i = 0; i < 8; ++i) game::srnd(a);
  }
  // Boxes 152 and 165 placed and made, with the battle work cleared first.
  void make() {
    game::btl_init(gs(), app());
    for (auto& s : app().btl_chr_scale) s = {1.0f, 1.0f, 1.0f};
    app().now_monster_group_tbl.fill(-1);
    const std::array<int16_t, 2> mons{152, 165};
    for (size_t j = 0; j < mons.size(); ++j) {
      app().now_monster_group_tbl[j] = mons[j];
      auto& r = app().monster_dat_tbl[j];
      r.fill(0);
      r[1] = 1;
      r[2] = 100;
      r[7] = 100;
      r[13] = 20;
      r[21] = 0x100;  // a treasure enemy
    }
    game::area_data_del(gs(), app(), -1);
    game::btl_party_make(gs(), app());
    game::btl_enemy_place(gs(), app());
    game::btl_enemy_make(gs(), app());
  }
  test::HeadlessGame g;
};

TEST(BattleTreasureBoxes, ARetriedBattleOffersTheFirstAttemptsBoxes) {
  bool seen_points = false, seen_item = false;
  for (int64_t s = 1; s <= 200 && !(seen_points && seen_item); ++s) {
    SCOPED_TRACE(s);
    Build b;
    b.seed(s);
    b.make();
    auto& a = b.app();
    ASSERT_EQ(a.btl_emy_no[0], 152);
    ASSERT_EQ(a.btl_emy_no[1], 165);
    const auto items = a.takara_item_idx;
    const auto full = a.takara_kara_flg;
    const bool points = items[1] == kPoints;
    seen_points |= points;
    seen_item |= !points;

    a.btl_retry_flg = 1;
    b.seed(s + 7777);  // another stream: the boxes must come from the kept copies
    b.make();
    EXPECT_EQ(a.takara_item_idx[0], items[0]);
    EXPECT_EQ(a.takara_kara_flg, full);
    // The build turns a kept box of points into item 0: a retry pays no points twice.
    EXPECT_EQ(a.takara_item_idx[1], points ? 0 : items[1]);
  }
  EXPECT_TRUE(seen_points);
  EXPECT_TRUE(seen_item);
}

}  // namespace
