// The battle's item command over the item screen: in the wood's battle,
// with Heal Gummies and a revival item held and nobody down, Items lists
// both (the dump's item list), greys the revival item, and the revival item
// tapped and tapped again is refused: the list stays up and no target choice
// starts.  A guarded item is greyed and refused so in the guarded battles
// and the arena, and taken to the target choice in the wood's own battle.
#include <gtest/gtest.h>

#include <cmath>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/item_tables.h"
#include "state/save_map.h"
#include "support/battle_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace bpha = game::bpha;

using test::key_up;
using test::party_turn;
using test::tap_at;
using test::tap_on;

constexpr int kItemsKey = 17;
constexpr int kHealGummy = 0;
constexpr int kReviveJelly = 16;
constexpr int kHeartyPeel = 86;

// How many vertices the last frame drew in the greyed cells' text colour.
int greyed_vertices(test::Play& p) {
  const auto& r = p.hp.renderer;
  int n = 0;
  for (const auto& d : r.last_draw_list())
    if (const auto* m = r.mesh(d.mesh))
      for (const auto& v : m->vertices)
        n += std::lround(v.r * 255) == 0xB4 && std::lround(v.g * 255) == 0xB4 &&
             std::lround(v.b * 255) == 0xB4;
  return n;
}

TEST(ItemBattlePlay, ARevivalItemIsListedButRefusedWhileNobodyIsDown) {
  ASSERT_EQ(game::item_dat_tbl[kReviveJelly][2], 25) << "the revival code";
  test::Play p(test::sample_world());
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  ASSERT_TRUE(
      p.run_until([&] { return party_turn(a, 2) && key_up(p, kItemsKey); }, p.host.gsys.steps_run + 2000));
  a.scr_flg[game::save_flag::kItemHeld + kHealGummy] = 3;
  a.scr_flg[game::save_flag::kItemHeld + kReviveJelly] = 1;

  p.run(3, tap_on(p, kItemsKey));
  ASSERT_EQ(a.btl_pha, bpha::kItems) << "the item list is up";
  const nlohmann::json d = test::dump(p);
  ASSERT_EQ(d["have_item_list_max"], 2);
  EXPECT_EQ(d["have_item_list"][0], kHealGummy);
  EXPECT_EQ(d["have_item_list"][1], kReviveJelly);
  EXPECT_GT(greyed_vertices(p), 0) << "the revival item is greyed";

  p.run(8);  // the list's drag area takes taps once it has stood a few steps
  const int x = 95 + 393 + 377 / 2, y = 83 + 100 / 2;
  p.run(3, tap_at(x, y));
  EXPECT_EQ(test::dump(p)["itemIdx"], 1) << "the first tap moves the cursor";
  p.run(3, tap_at(x, y));
  EXPECT_EQ(a.btl_pha, bpha::kItems) << "refused: the list stays";
}

TEST(ItemBattlePlay, AGuardedItemIsRefusedInTheGuardedBattlesAndTheArena) {
  ASSERT_NE(game::item_effect_no_tbl[kHeartyPeel][2] & 0x80, 0) << "guarded";
  test::Play p(test::sample_world());
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  ASSERT_TRUE(
      p.run_until([&] { return party_turn(a, 2) && key_up(p, kItemsKey); }, p.host.gsys.steps_run + 2000));
  a.scr_flg[game::save_flag::kItemHeld + kHealGummy] = 3;
  a.scr_flg[game::save_flag::kItemHeld + kHeartyPeel] = 1;
  int16_t& battle = a.scr_hensu[game::save_var::kFacilityParam];
  int8_t& arena = a.scr_flg[game::save_flag::kArenaRunning];
  const int16_t wood = battle;
  ASSERT_EQ(arena, 0);

  p.run(3, tap_on(p, kItemsKey));
  ASSERT_EQ(a.btl_pha, bpha::kItems) << "the item list is up";
  const nlohmann::json d = test::dump(p);
  ASSERT_EQ(d["have_item_list_max"], 2);
  ASSERT_EQ(d["have_item_list"][1], kHeartyPeel);
  EXPECT_EQ(greyed_vertices(p), 0) << "nothing greyed in the wood's battle";
  p.run(8);  // the list's drag area takes taps once it has stood a few steps
  const int x = 95 + 393 + 377 / 2, y = 83 + 100 / 2;
  p.run(3, tap_at(x, y));
  ASSERT_EQ(test::dump(p)["itemIdx"], 1) << "the first tap moves the cursor";

  const struct {
    const char* what;
    int16_t battle;
    int8_t arena;
  } guarded[] = {{"battle 149", 149, 0}, {"battle 150", 150, 0}, {"battle 160", 160, 0},
                 {"battle 168", 168, 0}, {"battle 192", 192, 0}, {"the arena", wood, 1}};
  for (const auto& g : guarded) {
    SCOPED_TRACE(g.what);
    battle = g.battle;
    arena = g.arena;
    p.run(1);
    EXPECT_GT(greyed_vertices(p), 0) << "the guarded item is greyed";
    p.run(3, tap_at(x, y));
    EXPECT_EQ(a.btl_pha, bpha::kItems) << "refused: the list stays";
  }
  battle = wood;
  arena = 0;
  p.run(1);
  EXPECT_EQ(greyed_vertices(p), 0);
  p.run(3, tap_at(x, y));
  EXPECT_EQ(a.btl_pha, bpha::kChooseAlly) << "the wood's battle takes it to the party's target choice";
}

}  // namespace
