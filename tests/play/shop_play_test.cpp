// A town shop over the sample world, by keys: the shop a script asks for
// opens over the field, one unit is bought for its exact price with "Made
// the purchase!", and leaving hands the steps back to the field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/shop_tables.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "ui/shop.h"

namespace {

namespace sv = game::save_var;
namespace pha = game::pha;

TEST(ShopPlay, AScriptShopSellsOneUnitForItsPriceAndHandsBack) {
  test::Play p{test::sample_world("en")};
  ASSERT_NO_FATAL_FAILURE(test::start_new_game(p));
  auto& a = p.app();
  auto& gs = *p.host.gs;
  game::sint_set(a, a.scr_hensu, sv::kGold, 1000);
  // What the script command writing save variable 301 does: shop 0's use
  // items.
  a.scr_hensu[sv::kShopFilter] = 0;
  game::shop_menu_make(gs, a, 1, 0);
  ASSERT_GT(a.mnuMax, 0);
  p.run(4);
  const auto press = [&](const char* k) { p.run(4, std::string("0 press ") + k + "\n"); };
  // The pad's decide key wakes once a direction key has been pressed.
  press("down");
  if (a.menu_csr != 0) press("up");
  ASSERT_EQ(a.menu_csr, 0);
  const int item = a.shop_item_list[0];
  const int price = game::item_price_tbl[static_cast<size_t>(item)];
  const auto held = [&] { return a.scr_flg[static_cast<size_t>(game::save_flag::item_held(item))]; };
  const int before = held();
  press("a");
  ASSERT_EQ(a.shop_sel_flg, 1) << "the quantity panel";
  EXPECT_EQ(a.selMnu, game::kShopConfirm);
  EXPECT_EQ(test::dump(p)["shop_all_price"], price);
  press("a");
  EXPECT_EQ(a.shop_sel_flg, game::kShopBought);
  EXPECT_EQ(held(), before + 1);
  EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::kGold), 1000 - price);
  press("a");
  EXPECT_EQ(a.shop_sel_flg, 0);
  press("back");
  EXPECT_EQ(a.scr_hensu[sv::kShopRequest], 0);
  p.run(10);
  press("a");
  EXPECT_EQ(a.shop_sel_flg, 0) << "the field has the keys again";
  EXPECT_EQ(held(), before + 1);
  EXPECT_EQ(a.gamPha, pha::kField);
}

}  // namespace
