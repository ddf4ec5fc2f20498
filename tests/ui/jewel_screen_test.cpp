// The jewel board screen step by step: who it opens for, the member arrows,
// a jewel moved by keys and by finger against the board's edge, turned at
// the edge, placed, picked up, put back and removed, the refusals, the
// slide of the picked jewel's window, the camera layers of the two views
// and the void slot opened by a script.
#include "ui/screens/jewel_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/item_tables.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "input/vkeys.h"
#include "state/jewel_board.h"
#include "state/save_map.h"
#include "ui/menu.h"
#include "ui/menu/menu_entries.h"
#include "ui/result_rig.h"

namespace {

namespace sv = game::save_var;

using game::keys::button;
constexpr int kSmallRubix = 257, kLargeRubix = 259;  // 3 x 3 and 5 x 3
// Jewel indexes (item 264 + j).
constexpr int kPoisonGuard = 6;  // 2 x 1, no limit
constexpr int kLight1 = 12;      // 3 x 1, once a member, opens light
constexpr int kStr2 = 18;        // 2 x 1, no limit
constexpr int kHpRecovery = 56;  // 4 x 1, no limit
constexpr int kHeavy = 65;       // 3 x 3, once in the party
constexpr int kStock = 0, kSlideIn = 10, kPlacing = 1, kMoving = 2, kPlaced = 3, kSlideBack = 11;

// Characters 0-2 in the party on the field, 0 with the 3 x 3 rubix, 1 with
// the 5 x 3 one, 2 with none; empty boards, no jewels anywhere.
struct JewelRig : test::PatternRig {
  JewelRig() {
    game::menu_init(gs());
    gs().japan = false;
    party({0, 1, 2});
    auto& a = app();
    a.player_max = 3;
    for (int c = 0; c < 8; ++c) var(sv::kBoard + c) = -1;
    for (int c = 0; c < 5; ++c) {
      for (int p = 0; p < 25; ++p) var(sv::jewel_board(c) + p) = -2;
      for (int e = 0; e < 12; ++e) var(sv::jewel_placed(c) + e) = -1;
      for (int e = 0; e < 3; ++e) var(sv::sub_element(c, e)) = -1;
    }
    rubix(0, kSmallRubix);
    rubix(1, kLargeRubix);
    a.mnuFlg = 0x10;
  }
  int16_t& var(int i) { return app().scr_hensu[static_cast<size_t>(i)]; }
  void rubix(int c, int item) {
    var(sv::kBoard + c) = static_cast<int16_t>(item);
    if (c < 5 && item >= kSmallRubix && item <= 263)
      game::tides_cells_set(app(), c, game::item_dat_tbl[static_cast<size_t>(item)][1]);
  }
  int8_t& stock(int j) { return app().scr_flg[static_cast<size_t>(game::save_flag::kJewelHeld + j)]; }
  int state() { return app().selEqu; }
  void open(int slot) {
    app().show_chr = static_cast<int8_t>(slot);
    app().show_chr_sel = 1;
    game::menu_jewel_init(gs(), app());
  }
  // One step: the control with these keys, then the draw pass.
  void step(int64_t trg = 0, int64_t cnt = 0) {
    auto& a = app();
    a.joyTrg = trg;
    a.joyCnt = cnt;
    a.joy = cnt;
    game::menu_jewel_ctrl(gs(), a);
    fresh();
    game::menu_jewel_draw(gs(), a);
  }
  void back() {
    gs().backKeyOnFlg = 1;
    game::menu_jewel_ret(gs(), app());
  }
  // Steps until the slide is over.
  void settle() {
    for (int i = 0; i < 40 && (state() == kSlideIn || state() == kSlideBack); ++i) step();
  }
  // The stock list's cursor on jewel `j` and decide: it is in hand.
  void pick(int j) {
    auto& a = app();
    for (int i = 0; i < a.have_item_list_max; ++i)
      if (a.have_item_list[static_cast<size_t>(i)] == j) a.itemIdx = i;
    ASSERT_EQ(a.have_item_list[static_cast<size_t>(a.itemIdx)], j);
    step(game::_KEY_DIR_SELECT);
    settle();
  }
  // A finger at the centre of board cell (row, column) of the board view.
  void finger(int row, int col, bool down) {
    const int x = 85 + 77 * col + 38, y = 161 + 77 * row + 38;
    finger_at(x, y, down);
  }
  void finger_at(int x, int y, bool down) {
    auto& g = gs();
    for (auto* p : {&g.touch_pos_x, &g.touch_pos_y, &g.first_touch_pos_x, &g.first_touch_pos_y,
                    &g.last_touch_pos_x, &g.last_touch_pos_y})
      p->fill(-1);
    g.touch_pos_x[0] = x;
    g.touch_pos_y[0] = y;
    if (down) {
      g.first_touch_pos_x[0] = x;
      g.first_touch_pos_y[0] = y;
    }
    step();
  }
  void lift_finger() {
    auto& g = gs();
    for (auto* p : {&g.touch_pos_x, &g.touch_pos_y, &g.first_touch_pos_x, &g.first_touch_pos_y,
                    &g.last_touch_pos_x, &g.last_touch_pos_y})
      p->fill(-1);
    step();
  }
  std::vector<int16_t> board(int c) {
    std::vector<int16_t> out;
    for (int p = 0; p < 25; ++p) out.push_back(var(sv::jewel_board(c) + p));
    return out;
  }
  std::vector<int16_t> entries(int c) {
    std::vector<int16_t> out;
    for (int e = 0; e < 12; ++e) out.push_back(var(sv::jewel_placed(c) + e));
    return out;
  }
};

TEST(JewelScreen, OpensOnlyForAMemberWithABoardAndARubix) {
  struct Case {
    const char* what;
    int chr, rubix;
    bool opens;
    int w, h;
  };
  const Case cases[] = {
      {"the small rubix", 0, kSmallRubix, true, 3, 3},
      {"the large rubix", 1, kLargeRubix, true, 5, 3},
      {"no rubix", 2, -1, false, 0, 0},
      {"a rubix number out of range", 2, 300, false, 0, 0},
      {"character 5 has no board, rubix or not", 5, kSmallRubix, false, 0, 0},
      {"character 7 likewise", 7, kLargeRubix, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JewelRig r;
    r.party({c.chr});
    r.app().player_max = 1;
    r.rubix(c.chr, c.rubix);
    r.app().show_chr_sel = 0;
    game::menu_jewel_init(r.gs(), r.app());
    EXPECT_EQ(r.app().show_chr_sel, 1) << "the first call asks for the member";
    EXPECT_EQ(r.gs().delegate_idx, 0);
    r.open(0);
    EXPECT_EQ(r.gs().delegate_idx, c.opens ? 1 : 0);
    if (c.opens) {
      EXPECT_EQ(r.app().tides_size_x, c.w);
      EXPECT_EQ(r.app().tides_size_y, c.h);
      EXPECT_EQ(r.app().menu_title, "Set jewels");
      r.step();  // a step of each handler on the open screen
    } else {
      EXPECT_EQ(r.app().dialogFlg, 2);
      EXPECT_EQ(r.app().diaStr, "No rubix equipped!");
      EXPECT_EQ(r.app().mnuFlg & 0x10, 0);
      EXPECT_EQ(r.app().show_chr_sel, 1) << "the pick goes on";
    }
  }
}

TEST(JewelScreen, TheMemberArrowsSkipMembersWithoutARubix) {
  struct Case {
    std::vector<int> party;
    int from;
    int64_t key;
    int to;
  };
  // Slot 2 (character 2) wears none; character 5 has no board.
  const Case cases[] = {
      {{0, 1, 2}, 1, button(1), 0},
      {{0, 1, 2}, 0, button(0), 1},
      {{0, 5, 1}, 0, button(1), 2},
      {{0, 2}, 0, button(1), 0},
  };
  for (const Case& c : cases) {
    JewelRig r;
    r.party(c.party);
    r.app().player_max = static_cast<int8_t>(c.party.size());
    r.rubix(5, kSmallRubix);
    r.open(c.from);
    ASSERT_EQ(r.gs().delegate_idx, 1);
    r.step(c.key);
    EXPECT_EQ(r.app().show_chr, c.to) << c.from << " " << c.key;
    const int w = r.app().scr_hensu[sv::kBoard + c.party[static_cast<size_t>(c.to)]] == kSmallRubix ? 3 : 5;
    EXPECT_EQ(r.app().tides_size_x, w);
  }
}

TEST(JewelScreen, AStockJewelMovesByKeysWithinTheBoardAndRightAtTheEdgeGoesToRotate) {
  JewelRig r;
  r.stock(kPoisonGuard) = 2;
  r.open(0);
  ASSERT_NO_FATAL_FAILURE(r.pick(kPoisonGuard));
  ASSERT_EQ(r.state(), kPlacing);
  EXPECT_EQ(r.app().jewel_sel_pos, 0);
  EXPECT_EQ(r.app().selSys, 385) << "the window waits over the board";
  struct Move {
    int64_t key;
    int pos, grp;
  };
  // 2 x 1 on 3 x 3.
  const Move moves[] = {
      {game::_KEY_DIR_RIGHT, 1, 0}, {game::_KEY_DIR_RIGHT, 1, 1}, {game::_KEY_DIR_LEFT, 1, 0},
      {game::_KEY_DIR_DOWN, 6, 0},  {game::_KEY_DIR_DOWN, 11, 0}, {game::_KEY_DIR_DOWN, 11, 0},
      {game::_KEY_DIR_UP, 6, 0},    {game::_KEY_DIR_LEFT, 5, 0},  {game::_KEY_DIR_LEFT, 5, 0}};
  for (const Move& m : moves) {
    r.step(0, m.key);
    EXPECT_EQ(r.app().jewel_sel_pos, m.pos) << m.key;
    EXPECT_EQ(r.app().selGrp, m.grp) << m.key;
  }
}

TEST(JewelScreen, AJewelDraggedAgainstTheEdgeStopsAndMovesAgainAsTheFingerComesBack) {
  JewelRig r;
  r.stock(kPoisonGuard) = 1;
  r.open(0);
  ASSERT_NO_FATAL_FAILURE(r.pick(kPoisonGuard));
  for (int i = 0; i < 6; ++i) r.step();  // the board's drag area has stood a while
  struct Touch {
    int x;  // centre of column x, or a raw position when above 4
    bool down;
    int pos;
  };
  const int margin = 85 + 77 * 3 + 25;  // inside the drag area, right of the last column
  const Touch touches[] = {
      {0, true, 0},                       // grabbed by its left cell
      {1, false, 1},                      // follows
      {2, false, 1},                      // its right cell is at the edge
      {margin, false, 1},                 // further out it stays
      {2, false, 1},      {1, false, 0},  // one cell back and it follows again
  };
  for (const Touch& t : touches) {
    if (t.x > 4) {
      r.finger_at(t.x, 161 + 38, t.down);
    } else {
      r.finger(0, t.x, t.down);
    }
    EXPECT_EQ(r.app().jewel_sel_pos, t.pos) << t.x;
  }
  r.lift_finger();
  EXPECT_EQ(r.app().jewel_drag_flg, 0);
  EXPECT_EQ(r.state(), kPlacing) << "a drag places nothing";
}

TEST(JewelScreen, AnUprightTwoCellJewelTurnedInTheRightColumnStaysInside) {
  struct Case {
    int rubix, width;
  };
  const Case cases[] = {{kSmallRubix, 3}, {kLargeRubix, 5}};
  for (const Case& c : cases) {
    JewelRig r;
    r.rubix(0, c.rubix);
    r.stock(kPoisonGuard) = 1;
    r.open(0);
    ASSERT_NO_FATAL_FAILURE(r.pick(kPoisonGuard));
    r.step(button(7));  // upright: 1 x 2
    ASSERT_EQ(r.app().jewel_type_sizex, 1);
    ASSERT_EQ(r.app().jewel_type_sizey, 2);
    for (int i = 0; i < 5; ++i) r.step(0, game::_KEY_DIR_RIGHT);
    r.step(0, game::_KEY_DIR_LEFT);  // back from the Rotate button
    ASSERT_EQ(r.app().jewel_sel_pos, c.width - 1) << "in the right column";
    r.step(button(7));
    EXPECT_EQ(r.app().jewel_type_sizex, 2);
    EXPECT_EQ(r.app().jewel_sel_pos, c.width - 2) << c.width << ": one column further left";
    r.step(button(9));
    EXPECT_EQ(r.state(), kPlaced) << "and it can be placed there";
  }
}

TEST(JewelScreen, PlacingAppliesTheEffectAndTakesOneFromTheStock) {
  JewelRig r;
  r.stock(kLight1) = 2;
  r.open(0);
  ASSERT_EQ(r.app().sftKeyChg2, game::soft::kNone) << "nothing placed: no Edit";
  ASSERT_NO_FATAL_FAILURE(r.pick(kLight1));
  r.step(0, game::_KEY_DIR_DOWN);
  r.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.state(), kPlaced);
  EXPECT_EQ(r.stock(kLight1), 1);
  EXPECT_EQ(r.var(sv::sub_element(0, 0)), 0) << "the light slot opens";
  EXPECT_EQ(r.app().mnuMax, 1);
  EXPECT_EQ(r.app().menu_csr, 0);
  EXPECT_EQ(r.entries(0)[0], game::jewel_entry_make(5, kLight1, 0));
  EXPECT_EQ(r.entries(0)[1], -1);
  const auto b = r.board(0);
  EXPECT_EQ(b[5], kLight1 + 1024) << "the anchor cell carries the turn";
  EXPECT_EQ(b[6], kLight1);
  EXPECT_EQ(b[7], kLight1);
  EXPECT_EQ(b[0], -1);
  // Back to the stock view: "Edit" shows.
  r.back();
  r.settle();
  EXPECT_EQ(r.state(), kStock);
  EXPECT_EQ(r.app().sftKeyChg2, game::soft::kEdit);
}

TEST(JewelScreen, ThePlacedListShowsAJewelPlacedInEveryTurn) {
  const int rank = game::item_dat_tbl[static_cast<size_t>(264 + kPoisonGuard)][1];
  const int icon = game::jewel_rank_icon_tbl[static_cast<size_t>(rank)];
  for (int turns = 0; turns < 4; ++turns) {
    SCOPED_TRACE(turns);
    JewelRig r;
    r.stock(kPoisonGuard) = 1;
    r.open(0);
    ASSERT_NO_FATAL_FAILURE(r.pick(kPoisonGuard));
    for (int t = 0; t < turns; ++t) r.step(button(7));
    r.step(button(9));
    ASSERT_EQ(r.state(), kPlaced);
    int32_t pos = 0, jewel = -1, turn = -1;
    ASSERT_TRUE(game::jewel_entry_get(r.entries(0)[0], pos, jewel, turn));
    ASSERT_EQ(turn, turns);
    r.step();
    // The placed list's row (its own layer, so at the cell's place): the
    // jewel's rank icon.
    int shown = 0;
    for (const auto& sp : test::PatternRig::of(r.sprites(), icon)) shown += sp.x == 19 && sp.y == 17;
    EXPECT_EQ(shown, 1);
  }
}

TEST(JewelScreen, PlacingOnCoveredCellsIsSilentlyRefused) {
  JewelRig r;
  r.stock(kStr2) = 2;
  r.open(0);
  ASSERT_NO_FATAL_FAILURE(r.pick(kStr2));
  r.step(button(9));
  ASSERT_EQ(r.state(), kPlaced);
  r.back();
  r.settle();
  ASSERT_NO_FATAL_FAILURE(r.pick(kStr2));
  const size_t heard = r.hp->audio.log.size();
  r.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.state(), kPlacing) << "the jewel stays in hand";
  EXPECT_EQ(r.stock(kStr2), 1);
  EXPECT_EQ(r.hp->audio.log.size(), heard);
}

TEST(JewelScreen, BackWhileMovingPutsThePlacedJewelBackExactly) {
  JewelRig r;
  r.stock(kPoisonGuard) = 1;
  r.open(0);
  ASSERT_NO_FATAL_FAILURE(r.pick(kPoisonGuard));
  r.step(button(7));  // upright
  r.step(0, game::_KEY_DIR_RIGHT);
  r.step(button(9));
  ASSERT_EQ(r.state(), kPlaced);
  const auto board = r.board(0), entries = r.entries(0);
  r.step(game::_KEY_DIR_SELECT);
  ASSERT_EQ(r.state(), kMoving);
  EXPECT_EQ(r.board(0)[1], -1) << "lifted off the board";
  r.step(0, game::_KEY_DIR_DOWN);
  r.step(button(7));
  r.step(0, game::_KEY_DIR_LEFT);
  r.back();
  EXPECT_EQ(r.state(), kPlaced);
  EXPECT_EQ(r.board(0), board);
  EXPECT_EQ(r.entries(0), entries);
  EXPECT_EQ(r.app().jewel_type_rotate, 2) << "the jewel in hand is the placed one again";
  EXPECT_EQ(r.app().jewel_sel_pos, 1);
}

TEST(JewelScreen, APlacedJewelMovedAndTurnedKeepsItsEffectAndStock) {
  JewelRig r;
  r.stock(kLight1) = 1;
  r.open(0);
  ASSERT_NO_FATAL_FAILURE(r.pick(kLight1));
  r.step(button(9));
  ASSERT_EQ(r.stock(kLight1), 0);
  // A tap on the placed jewel's cell picks it up at once.
  r.step(button(2 + 1));
  ASSERT_EQ(r.state(), kMoving);
  r.step(button(7));  // upright 1 x 3
  r.step(0, game::_KEY_DIR_RIGHT);
  r.step(button(9));
  EXPECT_EQ(r.state(), kPlaced);
  EXPECT_EQ(r.entries(0)[0], game::jewel_entry_make(1, kLight1, 1));
  EXPECT_EQ(r.entries(0)[1], -1);
  const auto b = r.board(0);
  EXPECT_EQ(b[0], -1);
  EXPECT_EQ(b[1], kLight1 + 2048);
  EXPECT_EQ(b[6], kLight1);
  EXPECT_EQ(b[11], kLight1);
  EXPECT_EQ(r.stock(kLight1), 0);
  EXPECT_EQ(r.var(sv::sub_element(0, 0)), 0);
}

TEST(JewelScreen, BackWhilePlacingANewJewelLeavesTheStockAndBoardAlone) {
  JewelRig r;
  r.stock(kStr2) = 3;
  r.open(0);
  const auto board = r.board(0);
  ASSERT_NO_FATAL_FAILURE(r.pick(kStr2));
  r.step(0, game::_KEY_DIR_DOWN);
  r.back();
  EXPECT_EQ(r.state(), kSlideBack);
  r.back();  // ignored while sliding
  EXPECT_EQ(r.state(), kSlideBack);
  r.settle();
  EXPECT_EQ(r.state(), kStock);
  EXPECT_EQ(r.stock(kStr2), 3);
  EXPECT_EQ(r.board(0), board);
  EXPECT_EQ(r.app().mnuMax, 0);
  EXPECT_EQ(r.app().selSys, 0);
  EXPECT_EQ(r.app().list_camera_cancel, 0);
}

TEST(JewelScreen, RemovingTheLastJewelSlidesBackAndHidesEdit) {
  struct Case {
    int placed;
    int state_after;
    int soft_after_back;
  };
  const Case cases[] = {{1, kSlideBack, 0}, {2, kPlaced, 37}};
  for (const Case& c : cases) {
    JewelRig r;
    r.stock(kLight1) = 1;
    r.stock(kStr2) = 1;
    r.open(0);
    ASSERT_NO_FATAL_FAILURE(r.pick(kLight1));
    r.step(button(9));
    if (c.placed == 2) {
      r.back();
      r.settle();
      ASSERT_NO_FATAL_FAILURE(r.pick(kStr2));
      r.step(0, game::_KEY_DIR_DOWN);
      r.step(button(9));
      ASSERT_EQ(r.app().mnuMax, 2);
      r.step(0, game::_KEY_DIR_UP);  // the cursor back on the light jewel
      ASSERT_EQ(r.app().menu_csr, 0);
    }
    r.step(game::_KEY_DIR_SELECT);
    ASSERT_EQ(r.state(), kMoving);
    r.step(0, game::_KEY_DIR_RIGHT);
    r.step(0, game::_KEY_DIR_DOWN);  // the cursor: board, Rotate, Remove
    ASSERT_EQ(r.app().selGrp, 2);
    r.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(r.state(), c.state_after) << c.placed;
    EXPECT_EQ(r.stock(kLight1), 1) << "back in stock";
    EXPECT_EQ(r.var(sv::sub_element(0, 0)), -1) << "the light slot closes";
    EXPECT_EQ(r.board(0)[0], -1);
    EXPECT_EQ(r.app().mnuMax, c.placed - 1);
    if (c.placed == 2) {
      EXPECT_EQ(r.app().jewel_sel_no, kStr2) << "the next one is in hand";
      EXPECT_EQ(r.entries(0)[0], game::jewel_entry_make(5, kStr2, 0));
      r.back();
    }
    r.settle();
    EXPECT_EQ(r.state(), kStock);
    EXPECT_EQ(r.app().sftKeyChg2, c.soft_after_back);
  }
}

TEST(JewelScreen, TheStockRefusesJewelsOverTheLimitOrTooBig) {
  struct Case {
    const char* what;
    int jewel;
    int on_chr;  // already placed on this character, -1 none
    int member;
    const char* says;  // nullptr: picked up
  };
  const Case cases[] = {
      {"once in the party, on another member", kHeavy, 1, 0,
       "Only one jewel of this kind can be selected for the party!"},
      {"once in the party, on this member", kHeavy, 0, 0,
       "Only one jewel of this kind can be selected for the party!"},
      {"once in the party, nowhere yet", kHeavy, -1, 0, nullptr},
      {"once a member, on this member", kLight1, 0, 0, "No more jewels can be equipped!"},
      {"once a member, on another member", kLight1, 1, 0, nullptr},
      {"4 x 1 on 3 x 3", kHpRecovery, -1, 0, "The selected jewel is too big for the rubix!"},
      {"4 x 1 on 5 x 3", kHpRecovery, -1, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JewelRig r;
    r.stock(c.jewel) = 1;
    if (c.on_chr >= 0) {
      r.stock(c.jewel) = 2;
      ASSERT_EQ(game::jewel_place(r.gs(), r.app(), c.on_chr, c.jewel, 0, 0), 0);
    }
    r.open(c.member);
    r.step();
    ASSERT_NO_FATAL_FAILURE(r.pick(c.jewel));
    if (c.says == nullptr) {
      EXPECT_EQ(r.state(), kPlacing);
      continue;
    }
    EXPECT_EQ(r.state(), kStock);
    EXPECT_EQ(r.app().dialogFlg, 2);
    EXPECT_EQ(r.app().diaStr, c.says);
  }
}

TEST(JewelScreen, TheLimitedJewelIsGreyedInTheStockList) {
  // The stock cell's rank icon is drawn at half brightness when greyed.
  for (bool elsewhere : {false, true}) {
    JewelRig r;
    r.stock(kHeavy) = 2;
    if (elsewhere) {
      ASSERT_EQ(game::jewel_place(r.gs(), r.app(), 1, kHeavy, 0, 0), 0);
    }
    r.open(0);
    r.app().list_camera_cancel = 1;  // the cells stay on the request list
    r.step();
    int bright = -1;
    const int icon = game::jewel_rank_icon_tbl[static_cast<size_t>(game::item_dat_tbl[264 + kHeavy][1])];
    for (int i = 0; i < r.gs().req_cnt; ++i) {
      const auto u = static_cast<size_t>(i);
      if ((r.gs().req_flg[u] & 15) != game::kReqTextured) continue;
      const auto& uv = r.gs().req_uv[u];
      if (std::lround(std::min({uv[0].x, uv[1].x}) * test::PatternRig::kSheetW) == icon &&
          r.gs().req_vert[u][0].x < 480)
        bright = static_cast<int>(std::lround(r.gs().req_col[u][0].r * 100));
    }
    EXPECT_EQ(bright, elsewhere ? 50 : 100) << elsewhere;
  }
}

TEST(JewelScreen, TheEmptyStockDecidesNothing) {
  JewelRig r;
  r.open(0);
  ASSERT_EQ(r.app().have_item_list_max, 0);
  r.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.state(), kStock);
  EXPECT_EQ(r.app().dialogFlg, 0);
  r.step(game::_KEY_DIR_SOFT2);
  EXPECT_EQ(r.state(), kStock) << "Edit needs a placed jewel";
}

TEST(JewelScreen, ThePickedJewelsWindowTravelsFromItsRowWithinThePage) {
  struct Case {
    int idx, sta;
  };
  // Rows 0-4 of the page, and a cursor the finger left off the page.
  const Case cases[] = {{0, 0}, {4, 0}, {7, 3}, {9, 0}, {0, 5}};
  for (const Case& c : cases) {
    JewelRig r;
    for (int j = 0; j < 12; ++j) r.stock(kStr2 + j) = 1;
    r.open(0);
    r.app().itemIdx = c.idx;
    r.app().itemIdxSta = c.sta;
    r.step(game::_KEY_DIR_SELECT);
    ASSERT_EQ(r.state(), kSlideIn) << c.idx << " " << c.sta;
    EXPECT_GE(r.app().genCnt, 1);
    EXPECT_LE(r.app().genCnt, 5);
    EXPECT_GE(r.app().selSys, 0);
    EXPECT_LE(r.app().selSys, 4 * 96);
    r.settle();
    EXPECT_EQ(r.app().selSys, 385);
  }
}

TEST(JewelScreen, BothListsStayWithinTheSevenCameraLayersOverAFieldOfTwoViews) {
  JewelRig r;
  r.stock(kStr2) = 2;
  r.stock(kLight1) = 1;
  r.open(0);
  ASSERT_NO_FATAL_FAILURE(r.pick(kStr2));
  r.step(button(9));
  r.back();
  r.step();
  ASSERT_EQ(r.state(), kSlideBack);
  // In each state: the stock view, sliding with both lists, the board view.
  for (int s : {kSlideBack, kStock, kSlideIn, kPlaced}) {
    auto& g = r.gs();
    r.app().selEqu = s;
    r.app().selOpt = 0;  // sliding in from Edit: both lists
    r.app().list_camera_cancel = s == kSlideIn || s == kSlideBack ? 1 : 0;
    r.fresh();
    game::fillRect(g, 0, 0, 10, 10, 0);
    game::req_flush(g, 1);
    game::g2d_req_init(g, 1);
    game::fillRect(g, 0, 0, 10, 10, 0);
    game::menu_jewel_draw(g, r.app());
    game::fillRect(g, 0, 0, 10, 10, 0);
    game::req_flush(g, 1);
    EXPECT_LE(g.cam_layer - 1, game::kLayerMax) << s;
    EXPECT_EQ(g.limit_drops, 0) << s;
  }
}

TEST(JewelScreen, AVoidSlotOpenedByTheScholarOutlivesRemovingAnUnrelatedJewel) {
  for (int j : {kLight1, kStr2}) {
    JewelRig r;
    r.var(867) = 2;  // the scholar opens the leader's void slot directly
    r.var(482) = 50;
    r.stock(j) = 1;
    r.open(0);
    ASSERT_NO_FATAL_FAILURE(r.pick(j));
    r.step(button(9));
    r.step(game::_KEY_DIR_SELECT);
    r.step(button(8));
    ASSERT_EQ(r.app().mnuMax, 0) << j;
    EXPECT_EQ(r.var(867), 2) << j;
    EXPECT_EQ(r.var(482), 50) << j;
  }
}

TEST(JewelScreen, BackFromTheStockViewReturnsToTheMemberPick) {
  JewelRig r;
  r.open(1);
  ASSERT_EQ(r.gs().delegate_idx, 1);
  r.back();
  EXPECT_EQ(r.gs().delegate_idx, 0);
  EXPECT_EQ(r.app().show_chr_sel, 1);
  EXPECT_EQ(r.app().selNum, 1);
  EXPECT_EQ(r.app().sub_cock_draw_cancel_flg, 0);
  EXPECT_EQ(r.app().menu_title, "Menu");
}

}  // namespace
