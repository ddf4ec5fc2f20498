// The jewel board from the camp menu over the sample world: the leader
// wears the small rubix and holds one Poison Guard jewel; the entry and the
// member pick open the board, a tap on the stock row picks the jewel up,
// the finger and the keys move it, the decide key sets it and the dump
// shows it on the board, in the placed list and gone from the stock.  A
// member without a rubix is turned away.  Taps, drags and keys come
// through the game's input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/game_lib.h"
#include "state/jewel_board.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/field_walk.h"
#include "support/party_join.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace sv = game::save_var;

constexpr int kSmallRubix = 257;
constexpr int kPoisonGuard = 6;  // 2 x 1

// A new game whose party is characters 0 and 4, the leader with the small
// rubix and an empty board, one Poison Guard jewel in stock, at rest on the
// field with the camp menu open on its top page.
struct Camp {
  test::Play p{test::sample_world("en")};
  void ready() {
    test::start_new_game(p);
    if (::testing::Test::HasFatalFailure()) return;
    auto& a = p.app();
    test::join_party(a, 4, 1);
    for (int c : {0, 4}) game::sint_set(a, a.scr_hensu, sv::hp(c), game::chr_para_get(a, c, 8));
    a.scr_hensu[sv::kBoard + 0] = kSmallRubix;
    a.scr_hensu[sv::kBoard + 4] = -1;
    for (int c : {0, 4}) {
      for (int i = 0; i < 25; ++i) a.scr_hensu[static_cast<size_t>(sv::jewel_board(c) + i)] = -2;
      for (int e = 0; e < 12; ++e) a.scr_hensu[static_cast<size_t>(sv::jewel_placed(c) + e)] = -1;
    }
    game::tides_cells_set(a, 0, 0);
    a.scr_flg[static_cast<size_t>(game::save_flag::kJewelHeld + kPoisonGuard)] = 1;
    p.run(3, "0 press menu\n");
    p.run(10);
    ASSERT_EQ(a.mnuFlg, 0x20);
  }
  game::GameLib& app() { return p.app(); }
  nlohmann::json dump() { return test::dump(p); }
  void tap(int x, int y) { p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n"); }
  // The jewel entry, then the panel of party slot `slot`.
  void jewels_for(int slot) {
    tap(393 + 78, 120 + 66);
    ASSERT_EQ(app().show_chr_sel, 1) << "the member pick";
    tap(1 + 192 * slot + 95, 548);
  }
  // A finger on board cell (row, column) of the board view's 3 x 3 board.
  std::string at_cell(int row, int col) {
    return std::to_string(85 + 77 * col + 38) + " " + std::to_string(161 + 77 * row + 38);
  }
};

TEST(JewelPlay, AStockJewelPickedMovedAndPlacedShowsInTheDump) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  ASSERT_NO_FATAL_FAILURE(c.jewels_for(0));
  nlohmann::json d = c.dump();
  ASSERT_EQ(d["menu_title"], "Set jewels");
  ASSERT_EQ(d["selEqu"], 0);
  ASSERT_EQ(d["have_item_list_max"], 1);
  ASSERT_EQ(d["have_item_list"][0], kPoisonGuard);
  EXPECT_EQ(d["mnuMax"], 0);

  c.p.run(8);  // the list's drag area takes taps once it has stood a few steps
  c.tap(84 + 179, 88 + 42);
  c.p.run(20);
  d = c.dump();
  ASSERT_EQ(d["selEqu"], 1) << "the jewel in hand over the board";
  EXPECT_EQ(d["jewel_sel_no"], kPoisonGuard);
  EXPECT_EQ(d["jewel_sel_pos"], 0);
  EXPECT_EQ(d["jewel_type_rotate"], 1);

  // Dragged one cell right by its left cell, then one row down by key.
  c.p.run(8);
  c.p.run(2, "0 down 0 " + c.at_cell(0, 0) + "\n");
  c.p.run(2, "0 move 0 " + c.at_cell(0, 1) + "\n");
  c.p.run(2, "0 up 0 " + c.at_cell(0, 1) + "\n");
  EXPECT_EQ(c.dump()["jewel_sel_pos"], 1);
  c.p.run(4, "0 press down\n");
  ASSERT_EQ(c.dump()["jewel_sel_pos"], 6);

  test::decide(c.p);  // the cursor on the board: placed
  d = c.dump();
  ASSERT_EQ(d["selEqu"], 3);
  EXPECT_EQ(d["mnuMax"], 1);
  EXPECT_EQ(d["shop_item_list"][0], game::jewel_entry_make(6, kPoisonGuard, 0));
  EXPECT_EQ(d["have_item_list_max"], 0) << "the last one left the stock";
  EXPECT_EQ(c.app().scr_hensu[sv::jewel_board(0) + 6], kPoisonGuard + 1024);
  EXPECT_EQ(c.app().scr_hensu[sv::jewel_board(0) + 7], kPoisonGuard);
  EXPECT_EQ(c.app().scr_hensu[sv::jewel_placed(0)], game::jewel_entry_make(6, kPoisonGuard, 0));

  // Back slides to the stock view, which offers "Edit" now.
  c.p.run(4, "0 press back\n");
  c.p.run(15);
  d = c.dump();
  EXPECT_EQ(d["selEqu"], 0);
  EXPECT_EQ(d["soft_keys"][1], "Edit");
}

TEST(JewelPlay, AMemberWithoutARubixIsTurnedAway) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  ASSERT_NO_FATAL_FAILURE(c.jewels_for(1));
  const nlohmann::json d = c.dump();
  EXPECT_EQ(d["dialogFlg"], 2);
  EXPECT_EQ(d["dialog"], "No rubix equipped!");
  EXPECT_EQ(d["delegate_idx"], 0);
  EXPECT_EQ(c.app().show_chr_sel, 1) << "the pick goes on";
}

}  // namespace
