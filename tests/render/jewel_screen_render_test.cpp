// The jewel board screen over the inn in the real window (here without a
// display), in each language: the leader wears the large rubix with one
// jewel placed in its fourth turn and three kinds in stock.  The stock view with its list,
// the board and "Edit", then the board view with a stock jewel in hand:
// its window over the board, the placed list, the Rotate and Place
// buttons.  Set JEWEL_SHOTS to a folder to keep the frames (jewel_stock,
// jewel_board, with the language after the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/jewel_board.h"
#include "state/save_map.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace sv = game::save_var;
using test::Box;
using test::look;
using test::Picture;
using test::press_key;
using test::share;

bool capture_as(test::RealGame& g, const std::string& name, Picture& pic) {
  return test::capture_as(g, "JEWEL_SHOTS", name, pic);
}

constexpr int kLargeRubix = 259;  // 5 x 3
constexpr int kLight1 = 12, kStr2 = 18, kHeavy = 65, kPoisonGuard = 6;

// The stock view: the title, the stock list's first cell (under the
// cursor) and second, the board; the board view: the picked jewel's window
// where the board stood, the placed list, the Rotate label.
constexpr Box kTitle{243, 12, 200, 30};
constexpr Box stock_name(int i) {
  return {84 + 50, 88 + 96 * i + 12, 200, 30};
}
constexpr Box kStockBoard{761 - 193, 276 - 115, 385, 231};
constexpr Box kPickedName{134, 385 + 100, 200, 30};
constexpr Box kPlacedName{1076 - 561 + 50, 88 + 12, 200, 30};
constexpr Box kRotateLabel{400, 196, 90, 30};
constexpr Box kViewBoard{200 - 193, 276 - 115, 385, 231};

double white(const Picture& p, Box b) {
  return share(p, b, [](int r, int g, int bl) { return r > 200 && g > 200 && bl > 200; });
}
double yellow(const Picture& p, Box b) {
  return share(p, b, [](int r, int g, int bl) { return r > 200 && g > 200 && bl < 90; });
}

class JewelScreenRender : public ::testing::TestWithParam<const char*> {};

TEST_P(JewelScreenRender, TheStockViewAndTheBoardViewWithAJewelInHand) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest with five members";
  auto& a = g.app();
  const int leader = a.scr_hensu[sv::kPartyOrder];
  ASSERT_GE(leader, 0);
  ASSERT_LT(leader, 5);
  a.scr_hensu[static_cast<size_t>(sv::kBoard + leader)] = kLargeRubix;
  for (int i = 0; i < 25; ++i) a.scr_hensu[static_cast<size_t>(sv::jewel_board(leader) + i)] = -2;
  for (int e = 0; e < 12; ++e) a.scr_hensu[static_cast<size_t>(sv::jewel_placed(leader) + e)] = -1;
  game::tides_cells_set(a, leader, 2);
  for (int j : {kPoisonGuard, kLight1, kStr2, kHeavy})
    a.scr_flg[static_cast<size_t>(game::save_flag::kJewelHeld + j)] = 2;
  // Placed in its fourth turn, which sets the stored entry's top bit.
  ASSERT_EQ(game::jewel_place(*g.host().gs, a, leader, kHeavy, 2, 3), 0);
  Picture field;
  ASSERT_TRUE(capture_as(g, "jewel_field_" + lang, field));

  press_key(g, SDLK_TAB);
  for (int i = 0; i < 20 && !(a.mnuFlg == game::mnu::kTopPage && a.menu_act_time == 0); ++i) g.frames(1);
  ASSERT_EQ(a.mnuFlg, game::mnu::kTopPage);
  g.tap(393 + 78, 120 + 66);
  ASSERT_EQ(a.show_chr_sel, 1);
  g.tap(1 + 95, 548);
  g.frames(10);
  ASSERT_EQ(g.gs().delegate_idx, 1);
  ASSERT_EQ(a.selEqu, 0);
  Picture stock;
  ASSERT_TRUE(capture_as(g, "jewel_stock_" + lang, stock));
  EXPECT_GT(white(stock, kTitle), 0.02) << "the title";
  EXPECT_GT(yellow(stock, stock_name(0)), 0.015) << "the cursor's jewel";
  EXPECT_GT(white(stock, stock_name(1)), 0.015) << "the next jewel";
  EXPECT_LT(look(stock, field, kStockBoard).alike, 0.5) << "the board";

  // The light jewel (second row) picked by two taps: the board view.
  g.tap(84 + 179, 88 + 96 + 42);
  g.tap(84 + 179, 88 + 96 + 42);
  g.frames(24);
  ASSERT_EQ(a.selEqu, 1);
  ASSERT_EQ(a.jewel_sel_no, kLight1);
  Picture board;
  ASSERT_TRUE(capture_as(g, "jewel_board_" + lang, board));
  EXPECT_GT(yellow(board, kPickedName), 0.015) << "the picked jewel's name on its window";
  EXPECT_GT(white(board, kPlacedName), 0.015) << "the placed jewel's row";
  EXPECT_GT(white(board, kRotateLabel), 0.01) << "Rotate";
  EXPECT_LT(look(board, stock, kViewBoard).alike, 0.5) << "the board moved left";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, JewelScreenRender, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
