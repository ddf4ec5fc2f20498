// Who an action hits: the shapes of the range codes over both grids, the
// weapon shapes of a normal attack, the full list, reflection, the reach
// of physical attacks by rank, the start cursors and the stand-in for a
// fallen target.
#include "battle/rules/targets.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/game_lib.h"
#include "battle/rules/combatants.h"
#include "battle/rules/enemy_grid.h"
#include "battle/rules/equip_effects.h"
#include "data/tables/item_tables.h"
#include "state/save_map.h"
#include "support/headless_game.h"
#include "support/scripted_srnd.h"

namespace {

using Ids = std::vector<int>;

constexpr int kLightning = 1;      // an attack spell: range 0, nobody left out of a side
constexpr int kRandomSpread = 17;  // range 16: spread at random, never on its caster

// Party 0-2 in areas 0, 4 and 6 (ranks 0, 1, 2).  Enemies: 3 in area 9, 4
// a 2 x 2 enemy anchored at 10 (cells 10, 11, 13, 14), 5 in 12, 6 in 16,
// and 7 in 17 already down.  Combatant 0 acts.
struct Targets : ::testing::Test {
  test::HeadlessGame g;
  game::gameSystem& gs() { return g.gs(); }
  game::GameLib& app() { return g.app(); }

  void SetUp() override { build(); }

  void put(int idx, int area, int rank, int size, int hp) {
    const auto c = static_cast<size_t>(idx);
    app().btl_chr_area[c] = static_cast<int16_t>(area);
    app().btl_chr_pos[c] = static_cast<int16_t>(rank);
    app().btl_chr_size[c] = static_cast<int16_t>(size);
    app().btl_chr_hp[c] = hp;
    app().btl_chr_flg[c] = 0;
    if (area >= 9) game::area_emy_idx_set(gs(), app(), area, idx, size);
  }
  void build() {
    auto& a = app();
    a.btl_ply_max = 3;
    a.btl_emy_max = 5;
    a.btl_chr_max = 8;
    a.btl_pha = 4;
    a.btl_com_dat = 2;
    a.skillIdxSta = kLightning;
    a.bcombo_ply_flg = false;
    a.btl_act_que_tbl.fill(-1);
    a.btl_act_que_tbl[0] = 0;
    a.area_emy_idx_tbl.fill(-1);
    a.scr_hensu[game::save_var::kPartyOrder] = 0;  // character 0 in party slot 0
    wield(-1);
    put(0, 0, 0, 0, 100);
    put(1, 4, 1, 0, 100);
    put(2, 6, 2, 0, 100);
    put(3, 9, 0, 1, 100);
    put(4, 10, 0, 7, 100);
    put(5, 12, 1, 1, 100);
    put(6, 16, 2, 1, 100);
    put(7, 17, 2, 1, 0);
    game::btl_target_reset(gs(), app());
  }
  void wield(int wep) { app().scr_hensu[game::save_var::kWeapon] = static_cast<int16_t>(wep); }

  Ids targets() {
    Ids out;
    for (int k = 0; k < app().tag_set_idx_max; ++k)
      out.push_back(app().btl_tag_set_tbl[static_cast<size_t>(k)]);
    return out;
  }
  Ids marks() {
    Ids out;
    for (int k = 0; k < 18; ++k) {
      if (app().btl_chr_tag_area_flg[static_cast<size_t>(k)]) out.push_back(k);
    }
    return out;
  }
};

Ids span(int first, int last) {
  Ids out;
  for (int k = first; k <= last; ++k) out.push_back(k);
  return out;
}

// A weapon number whose reach (item data column 1 equal to 1) is `reaches`.
int weapon_with_reach(bool reaches) {
  for (int w = game::wep_first; w <= game::wep_last; ++w) {
    const auto row = game::item_dat_tbl[static_cast<size_t>(w)];
    if (row.size() > 1 && (row[1] == 1) == reaches) return w;
  }
  return -1;
}

TEST_F(Targets, RangeCodesHitTheirShapeAndMarkItsAreas) {
  const struct {
    const char* what;
    int code, idx, area;
    Ids want, areas;
    int skill = kLightning;
  } cases[] = {
      {"single: the cursor combatant", 0, 5, 12, {5}, {12}},
      {"front rank", 3, 5, 12, {3, 4}, {9, 10, 11}},
      {"a lane through a big enemy", 6, 6, 13, {4, 6}, {10, 13, 16}},
      {"the back rank leaves out the fallen", 9, 6, 15, {6}, {15, 16, 17}},
      {"a 2 x 2 block", 11, 5, 12, {4, 5, 6}, {12, 13, 15, 16}},
      {"a 2 x 2 block in lane 2: its cell and the one behind", 11, 4, 11, {4}, {11, 14}},
      {"a cross in lane 0 has no left neighbour", 13, 6, 15, {5, 6}, {12, 15, 16}},
      {"a big enemy under a cross counts once", 13, 4, 13, {4, 5, 6}, {10, 12, 13, 14, 16}},
      {"the whole side", 15, 3, 9, {3, 4, 5, 6}, span(9, 17)},
      {"both sides", 17, 3, 9, {0, 1, 2, 3, 4, 5, 6}, span(0, 17)},
      {"a random spread leaves out its caster", 16, 0, 0, {1, 2}, span(0, 8), kRandomSpread},
      {"a party cross", 13, 1, 3, {0, 1, 2}, {0, 3, 4, 6}},
      {"a party lane", 6, 1, 1, {1}, {1, 4, 7}},
      {"a party rank", 9, 2, 7, {2}, {6, 7, 8}},
      {"a party block in the back rank stays on its side", 11, 2, 7, {}, {7, 8}},
      {"code 8 has a name and no shape", 8, 5, 12, {}, {}},
      {"a negative code", -1, 5, 12, {}, {}},
      {"a code past the table", 19, 5, 12, {}, {}},
      {"a code far past the table", 32767, 3, 9, {}, {}},
  };
  for (const auto& c : cases) {
    app().skillIdxSta = c.skill;
    game::btl_target_reset(gs(), app());
    game::skl_target_set(gs(), app(), c.idx, c.code, c.area);
    EXPECT_EQ(targets(), c.want) << c.what;
    EXPECT_EQ(marks(), c.areas) << c.what;
  }
}

TEST_F(Targets, DecisionPhaseSingleTakesWhoStandsInTheArea) {
  app().btl_pha = 2;
  game::skl_target_set(gs(), app(), 3, 0, 12);
  EXPECT_EQ(targets(), Ids{5});
  game::btl_target_reset(gs(), app());
  game::skl_target_set(gs(), app(), 3, 0, 15);  // a free cell
  EXPECT_EQ(targets(), Ids{});
  EXPECT_EQ(marks(), Ids{});
}

TEST_F(Targets, PartyNormalAttackTakesTheShapeOfTheWeapon) {
  app().btl_com_dat = 1;
  const struct {
    int wep;
    Ids want;
  } cases[] = {
      {game::wep_call_me_queen, {4, 5, 6}},  // every standing enemy, whatever the range says
      {game::wep_spiral_tail, {4, 5}},       // the middle rank, the big enemy by its cell 13
      {game::wep_dream_whip, {5}},           // lane 0: cells 9, 12, 15; 3 is down here
      {90, {5}},                             // an ordinary weapon: the one target
  };
  app().btl_chr_hp[3] = 0;
  for (const auto& c : cases) {
    wield(c.wep);
    game::btl_target_reset(gs(), app());
    game::skl_target_set(gs(), app(), 5, 0, 12);
    EXPECT_EQ(targets(), c.want) << "weapon " << c.wep;
  }
}

TEST_F(Targets, AFullListKeepsItsTwoHundredTargets) {
  for (int k = 0; k < 200; ++k) game::btl_target_set(gs(), app(), k % 7);
  ASSERT_EQ(app().tag_set_idx_max, 200);
  EXPECT_EQ(game::btl_target_set(gs(), app(), 6), 6);
  EXPECT_EQ(app().tag_set_idx_max, 200);
  EXPECT_EQ(app().btl_tag_set_tbl[199], 199 % 7);
}

TEST_F(Targets, AReflectingTargetTurnsTheSpellOnItsCaster) {
  app().btl_chr_flg[5] = game::flg_reflect;
  EXPECT_EQ(game::btl_target_set(gs(), app(), 5), 0);
  EXPECT_EQ(targets(), Ids{0});
  EXPECT_EQ(app().btl_ref_draw_time[5], 3);
  EXPECT_EQ(app().reflect_cnt, 5);
  // While the target is being chosen the list shows who is under the cursor.
  app().btl_pha = 7;
  game::btl_target_reset(gs(), app());
  EXPECT_EQ(game::btl_target_set(gs(), app(), 5), 5);
  EXPECT_EQ(app().reflect_cnt, 0);
}

TEST_F(Targets, PhysicalAttacksReachByRank) {
  const int short_wep = weapon_with_reach(false);
  const int long_wep = weapon_with_reach(true);
  ASSERT_GE(short_wep, 0);
  ASSERT_GE(long_wep, 0);
  const struct {
    const char* what;
    int tag, area;
    Ids freed;  // enemy cells (areas) emptied first
    int wep, want;
  } cases[] = {
      {"the front rank", 3, 9, {}, short_wep, 1},
      {"the middle rank behind an enemy", 5, 12, {}, short_wep, 0},
      {"the middle rank with a long weapon", 5, 12, {}, long_wep, 1},
      {"the middle rank with its front free", 5, 12, {9}, short_wep, 1},
      {"the back rank behind one enemy", 6, 16, {13}, short_wep, 0},
      {"the back rank with both in front free", 6, 16, {10, 13}, short_wep, 1},
      {"a long weapon stops at the middle rank", 6, 16, {}, long_wep, 0},
      {"a party member in the fight", 1, 4, {}, short_wep, 1},
      {"nobody in particular, in front", -1, 9, {}, short_wep, 1},
      {"nobody in particular, behind an enemy", -1, 12, {}, short_wep, 0},
      {"an index past the combatants", 11, 9, {}, short_wep, 0},
  };
  for (const auto& c : cases) {
    build();
    for (const int a : c.freed) app().area_emy_idx_tbl[static_cast<size_t>(a - 9)] = -1;
    wield(c.wep);
    EXPECT_EQ(game::btl_atk_chk(gs(), app(), c.tag, c.area), c.want) << c.what;
  }
  build();
  app().btl_chr_size[6] = 2;  // spread over the whole grid
  EXPECT_EQ(game::btl_atk_chk(gs(), app(), 6, 16), 1);
  app().btl_chr_flg[1] = game::flg_excluded;
  EXPECT_EQ(game::btl_atk_chk(gs(), app(), 1, 4), 0);
}

TEST_F(Targets, StartCursorsTakeTheFirstAndLastChoosableEnemy) {
  app().btl_chr_hp[3] = 0;
  game::fast_tag_set_sub(gs(), app(), 1, 0, 3);  // a front-rank skill
  EXPECT_EQ(app().selUse, 1);
  EXPECT_EQ(app().area_check, 10);
  EXPECT_EQ(targets(), Ids{4});

  // The last enemy a normal attack reaches, scanning from the back cells.
  app().btl_com_dat = 1;
  game::btl_tag_area_change(gs(), app(), 3);
  EXPECT_EQ(app().btl_pha, 7);
  EXPECT_EQ(app().selUse, 1);
  EXPECT_EQ(app().area_check, 10);
  EXPECT_EQ(targets(), Ids{4});
}

TEST_F(Targets, AFallenTargetGivesWayToOneOfItsSide) {
  {
    test::ScriptedSrnd none(app(), {});
    EXPECT_EQ(game::target_reset(gs(), app(), 5, 1), 5) << "a standing target stays";
    app().btl_chr_hp[0] = 0;
    EXPECT_EQ(game::target_reset(gs(), app(), 0, 0), 1) << "the first standing member";
    EXPECT_EQ(game::target_reset(gs(), app(), 7, 0), 3) << "the enemy of the first area";
    app().btl_chr_hp[3] = 0;
    EXPECT_EQ(game::target_reset(gs(), app(), 7, 0), 4);
    EXPECT_TRUE(none.all_drawn());
  }
  {
    // One draw per standing enemy (4, 5, 6), sweep after sweep, until one
    // draws below 50.
    test::ScriptedSrnd draws(app(), {150, 1070, 50, 99, 249});
    EXPECT_EQ(game::target_reset(gs(), app(), 7, 1), 5);
    EXPECT_TRUE(draws.all_drawn());
  }
  {
    for (const int e : {4, 5, 6}) app().btl_chr_hp[static_cast<size_t>(e)] = 0;
    test::ScriptedSrnd none(app(), {});
    EXPECT_EQ(game::target_reset(gs(), app(), 7, 1), 3) << "nobody standing: the side's first";
    EXPECT_TRUE(none.all_drawn());
  }
}

TEST_F(Targets, AskingInOrderWithEveryEnemyDownIsAMistake) {
  for (int e = 3; e < 8; ++e) app().btl_chr_hp[static_cast<size_t>(e)] = 0;
#ifndef NDEBUG
  EXPECT_DEATH(game::target_reset(gs(), app(), 7, 0), "");
#else
  EXPECT_EQ(game::target_reset(gs(), app(), 7, 0), 0);
#endif
}

}  // namespace
