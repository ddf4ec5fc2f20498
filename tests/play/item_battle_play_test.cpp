// The battle's item command over the item screen: in the wood's battle,
// with Heal Gummies and a revival item held and nobody down, Items lists
// both (the dump's item list), and the revival item tapped and tapped again
// is refused: the list stays up and no target choice starts.
#include <gtest/gtest.h>

#include "data/game_lib.h"
#include "data/item_tables.h"
#include "host/game_system.h"
#include "state/save_map.h"
#include "support/battle_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

using test::key_up;
using test::party_turn;
using test::tap_at;
using test::tap_on;

constexpr int kItemsKey = 17;
constexpr int kHealGummy = 0;
constexpr int kReviveJelly = 16;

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
  ASSERT_EQ(a.btl_pha, 8) << "the item list is up";
  const nlohmann::json d = test::dump(p);
  ASSERT_EQ(d["have_item_list_max"], 2);
  EXPECT_EQ(d["have_item_list"][0], kHealGummy);
  EXPECT_EQ(d["have_item_list"][1], kReviveJelly);

  p.run(8);  // the list's drag area takes taps once it has stood a few steps
  const int x = 95 + 393 + 377 / 2, y = 83 + 100 / 2;
  p.run(3, tap_at(x, y));
  EXPECT_EQ(test::dump(p)["itemIdx"], 1) << "the first tap moves the cursor";
  p.run(3, tap_at(x, y));
  EXPECT_EQ(a.btl_pha, 8) << "refused: the list stays";
}

}  // namespace
