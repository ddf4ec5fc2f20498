// The bestiary over the sample world: a monster met in the wood's battle is
// listed with its "new" mark, the cursor resting on it loads its model
// after "Now loading...", the heading jump from the last row goes back to
// the top, the home button fades to the world map at its home and back,
// and at the next opening the mark is gone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/battle_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "ui/screens/bestiary.h"

namespace {

namespace sf = game::save_flag;
namespace pha = game::pha;

struct Guide {
  test::Play p{test::sample_world("en")};
  game::GameLib& app() { return p.app(); }
  nlohmann::json dump() { return test::dump(p); }
  void tap(int x, int y) { p.run(4, test::tap_at(x, y)); }
  void press(const char* k) { p.run(4, std::string("0 press ") + k + "\n"); }
  // The first monster met, -1 none.
  int met() {
    for (int m = 0; m < 318; ++m)
      if (game::byte_bit_get(app(), app().scr_flg, sf::kBestiary, sf::kBestiaryBytes, 2 * m) != 0) return m;
    return -1;
  }
  int row_of(int m) {
    for (int r = 0; r < app().have_item_list_max; ++r)
      if (app().have_item_list[static_cast<size_t>(r)] == m) return r;
    return -1;
  }
  // The camp menu, its System entry and the Bestiary in it.
  void open() {
    p.run(3, "0 press menu\n");
    p.run(7);
    ASSERT_EQ(app().mnuFlg, 0x20);
    tap(753 + 78, 300 + 66);
    ASSERT_EQ(test::menu(p).depth, 1);
    tap(597 + 60, 300 + 56);
    ASSERT_EQ(test::menu(p).depth, 2) << "the bestiary";
    p.run(8);  // the list's drag area takes taps once it has stood a few steps
  }
  void close() {
    p.run(8);  // input rests a while after the last tap
    press("back");
    ASSERT_EQ(test::menu(p).depth, 1);
    press("back");
    press("back");
    p.run(8);
  }
  // The cursor moved onto row `r`: by the heading jump (soft key 2) while
  // a heading lies on the way, down the list until the row shows, then a
  // tap on it.
  void cursor_to(int r) {
    auto& a = app();
    for (int i = 0; i < 40; ++i) {
      const int next = game::zukan_jump_target(*p.host.gs, a.itemIdx, a.have_item_list_max, false);
      if (next <= a.itemIdx || next > r) break;
      tap(805, 30);
    }
    for (int i = 0; i < 200 && r >= a.itemIdxSta + 5; ++i) press("down");
    ASSERT_TRUE(r >= a.itemIdxSta && r < a.itemIdxSta + 5) << r << " shows";
    if (a.itemIdx != r) tap(471 + 186, 89 + 76 * (r - a.itemIdxSta) + 30);
    ASSERT_EQ(a.itemIdx, r);
  }
};

TEST(BestiaryPlay, AMetMonsterIsNewItsModelLoadsItsHomeOpensTheMapAndTheMarkGoes) {
  Guide g;
  test::into_wood_battle(g.p);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(test::win_battle(g.p)) << "the battle was not won";
  const int m = g.met();
  ASSERT_GE(m, 0) << "the battle met a monster";
  auto& a = g.app();
  ASSERT_TRUE(g.p.run_until([&] { return a.efe_draw_flg == 0 && a.scr_msg_idx == -1; },
                            g.p.host.gsys.steps_run + 300));
  g.p.run(10);
  ASSERT_NO_FATAL_FAILURE(g.open());
  EXPECT_EQ(g.dump()["have_item_list_max"], 330) << "the English list without the Trial Tower";
  const int row = g.row_of(m);
  ASSERT_GE(row, 0);
  EXPECT_EQ(a.shop_price_list[static_cast<size_t>(row)], 1) << "new";

  ASSERT_NO_FATAL_FAILURE(g.cursor_to(row));
  EXPECT_GT(a.genCnt, 0) << "Now loading...";
  EXPECT_EQ(g.dump()["zukan_model_shown"], 0);
  g.p.run(6);
  EXPECT_EQ(a.genCnt, 0);
  EXPECT_EQ(g.dump()["zukan_model_shown"], 1)
      << "the sample world has its model: monster " << m << " model " << a.monster_dat_tbl[0][0];
  EXPECT_EQ(g.dump()["now_monster_group_tbl"][0], m);

  // The heading jump from the last row goes to the first heading.
  ASSERT_NO_FATAL_FAILURE(g.cursor_to(a.have_item_list_max - 1));
  g.tap(805, 30);
  EXPECT_EQ(a.itemIdx, 0);
  EXPECT_EQ(a.itemIdxSta, 0);

  ASSERT_NO_FATAL_FAILURE(g.close());
  ASSERT_NO_FATAL_FAILURE(g.open());
  EXPECT_EQ(a.shop_price_list[static_cast<size_t>(g.row_of(m))], 0) << "looked at";

  // The home button, when the monster has a home.
  ASSERT_NO_FATAL_FAILURE(g.cursor_to(g.row_of(m)));
  g.p.run(6);
  ASSERT_GE(a.monster_dat_tbl[0][3], 0) << "the wood's monster has a home";
  {
    g.p.run(3, test::tap_on(g.p, game::KEY_DIR_0 + 7));
    EXPECT_EQ(a.efe_draw_flg, 14);
    g.press("back");
    EXPECT_EQ(test::menu(g.p).depth, 2) << "back is ignored during the fade";
    ASSERT_TRUE(g.p.run_until([&] { return a.gamPha == pha::kWorldMap; }, g.p.host.gsys.steps_run + 100));
    EXPECT_NE(a.zukan_jump_flg, 0);
    g.p.run(20);
    g.tap(20, 20);  // soft key 1 closes the map
    ASSERT_TRUE(g.p.run_until([&] { return a.gamPha == pha::kField && a.efe_draw_flg == 0; },
                              g.p.host.gsys.steps_run + 200));
    EXPECT_EQ(test::menu(g.p).depth, 2) << "back in the bestiary";
    EXPECT_EQ(a.zukan_jump_flg, 0);
    EXPECT_EQ(a.sftKeyNum2, 26) << "the heading jump's key again";
  }
  ASSERT_NO_FATAL_FAILURE(g.close());
  EXPECT_EQ(g.dump()["zukan_model_shown"], 0) << "closing removes the model";
}

}  // namespace
