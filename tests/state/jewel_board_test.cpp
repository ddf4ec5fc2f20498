// Jewel boards (shapes, turning, placing, board changes, element jewels) and
// magic levels, skill points and learned skills.
#include "state/jewel_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/host.h"
#include "data/tables/item_tables.h"
#include "data/tables/jewel_tables.h"
#include "data/tables/skill_data.h"
#include "platform/headless/headless.h"
#include "state/items.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"
#include "state/system_record.h"
#include "support/headless_game.h"

namespace {

using game::GameLib;
namespace save_var = game::save_var;

// An item number is this base plus the jewel index: kLight50 is index 12, so item 276, and kWide
// is index 79, so item 343. The tests pass jewel indexes around and add the base only where a game
// call wants an item number.
constexpr int kJewelItem = 264;
// Jewel indexes used below, with their shapes.
constexpr int kGuardA = 6;     // shape 0, 2 x 1 "11"
constexpr int kGuardB = 7;     // shape 0
constexpr int kGuardC = 9;     // shape 0
constexpr int kGuardD = 10;    // shape 0
constexpr int kGuardE = 11;    // shape 0
constexpr int kShape4 = 20;    // shape 4, 3 x 2 "011 / 100"
constexpr int kLight50 = 12;   // item 276
constexpr int kLight99 = 13;   // item 277, 4 x 1
constexpr int kShadow50 = 14;  // item 278
constexpr int kWide = 79;      // item 343, 3 x 3
constexpr int kOnePerChar = 60;
constexpr int kOnePerParty = 65;

struct Game : test::HeadlessGame {};

// The shape number sits in bits 8-15 of column 3 of the item row, so the shift and mask drop
// whatever the low byte holds.
int shape_of(int j) {
  return (game::item_dat_tbl[static_cast<size_t>(kJewelItem + j)][3] >> 8) & 0xFF;
}

// The party characters 0-4 in slots 0-4, boards off and empty, no elements open.
class BoardFixture : public ::testing::Test {
 protected:
  // Several tests call this again inside their case loops to start each case afresh, so state that
  // a test changes and then relies on being clean has to be reset here.
  void SetUp() override {
    for (int i = 0; i < 6; ++i) var(save_var::kPartyOrder + i) = static_cast<int16_t>(i < 5 ? i : -1);
    for (int c = 0; c < 8; ++c) {
      for (int e = 0; e < 3; ++e) {
        // The two accessors take their arguments in opposite order: sub_element wants the
        // character first, element_level_cap the element first. A slot of -1 is closed, and a cap
        // of 0 goes with it.
        var(save_var::sub_element(c, e)) = -1;
        var(save_var::element_level_cap(e, c)) = 0;
      }
      var(save_var::kBoard + c) = -1;
    }
    for (int c = 0; c < 5; ++c) {
      // An entry of -1 reads back through entry() as 0xFFFF, the empty mark. For cells, -2 means
      // outside the worn board, while -1 is an open cell with no jewel on it.
      for (int e = 0; e < 12; ++e) var(game::jewel_equ_idx_tbl[static_cast<size_t>(c)] + e) = -1;
      for (int p = 0; p < 25; ++p) cell(c, p) = -2;
    }
    for (int j = 0; j < game::save_flag::kJewelKinds; ++j)
      app().scr_flg[static_cast<size_t>(game::save_flag::kJewelHeld + j)] = 0;
    for (auto& a : app().lvup_cnt) a.fill(0);
    app().btl_chr_flg.fill(0);
    game::get_skill_tbl_clear(app());
  }
  GameLib& app() { return g.app(); }
  game::gameSystem& gs() { return g.gs(); }
  int16_t& var(int n) { return g.app().scr_hensu[static_cast<size_t>(n)]; }
  // Cells are numbered row by row on a grid five wide, so p = 5 * y + x whatever the size of the
  // board worn. Cell 12 is x = 2, y = 2.
  int16_t& cell(int c, int p) { return var(game::tides_idx_tbl[static_cast<size_t>(c)] + p); }
  uint16_t entry(int c, int e) {
    // The cast to unsigned matters for jewels in the fourth turn: their entry has its top bit set
    // and would come back negative, failing the comparisons with 0xFFFF and with computed entry
    // values.
    return static_cast<uint16_t>(var(game::jewel_equ_idx_tbl[static_cast<size_t>(c)] + e));
  }
  // Wears the board of type `type` (-1 none) and applies it.
  void wear(int c, int type) {
    // Both the saved board item and the set_tides call are needed to act out a change of board:
    // the item number is 257 + type, so types 0 to 5 are items 257 to 262, and set_tides then
    // settles the cells and entries.
    var(save_var::kBoard + c) = static_cast<int16_t>(type < 0 ? -1 : 257 + type);
    game::set_tides(gs(), app(), c, type);
  }
  void give(int j, int n) {
    // item_chk receives the amount through item_chk_cnt and not as an argument, so the field must
    // be set before the call.
    app().item_chk_cnt = n;
    game::item_chk(gs(), app(), kJewelItem + j, 1);
  }
  int held(int j) { return game::get_have_item_num(app(), kJewelItem + j, 1); }
  int place(int c, int j, int pos, int turn) {
    // A copy is handed out before each attempt, so a refusal leaves the held count one higher than
    // before the call, while a success leaves it unchanged. Results seen in the tests: 0 placed, 1
    // limit reached, 2 board too small or absent, 3 cells not available.
    give(j, 1);
    return game::jewel_place(gs(), app(), c, j, pos, turn);
  }
  // The entry number holding jewel index `j`, or -1.
  int entry_of(int c, int j) {
    for (int e = 0; e < 12; ++e) {
      // An entry packs the cell in bits 0-5, the jewel index in bits 6-12 and the turn plus one in
      // bits 13-15. The empty mark is tested first because its jewel bits would otherwise read as
      // 127.
      if (entry(c, e) != 0xFFFF && ((entry(c, e) >> 6) & 0x7F) == j) return e;
    }
    return -1;
  }
  // The jewel must be on the character's board, or entry_of hands -1 to jewel_remove. With two
  // copies on one board the lowest entry goes.
  void remove(int c, int j) { game::jewel_remove(gs(), app(), c, entry_of(c, j)); }

  Game g;
};

class JewelBoard : public BoardFixture {};

// A turned box read out of the shape work area.
using Box = std::vector<std::string>;
// The work area is a five-wide grid, and the box may start anywhere in it. Reading starts at
// jewel_type_idx and steps by 5 per row, not by the width of the box.
Box box_of(const GameLib& app) {
  Box b;
  for (int i = 0; i < app.jewel_type_sizey; ++i) {
    std::string row;
    for (int k = 0; k < app.jewel_type_sizex; ++k) {
      row += app.jewel_type_area[static_cast<size_t>(app.jewel_type_idx + 5 * i + k)] ? '1' : '0';
    }
    b.push_back(row);
  }
  return b;
}
// A quarter turn clockwise of a box.
Box clockwise(const Box& b) {
  const size_t h = b.size();
  const size_t w = h ? b[0].size() : 0;
  Box out(w, std::string(h, '0'));
  for (size_t r = 0; r < w; ++r) {
    // Column r of the source, read from the bottom up, becomes row r of the result. For "011 /
    // 100", column 0 from the bottom is 1, 0, giving "10", and the other two columns each give
    // "01".
    for (size_t k = 0; k < h; ++k) out[r][k] = b[h - 1 - k][r];
  }
  return out;
}

// Compares the routine with a plain rotation of the drawn shape, so the expected boxes do not come
// from the code being tested.
TEST_F(JewelBoard, EveryTurnOfEveryShapeFollowsTheRotationRule) {
  for (int shape = 0; shape < game::kJewelShapes; ++shape) {
    SCOPED_TRACE("shape " + std::to_string(shape));
    // A table row starts with width and height, and the cells follow from index 3, row by row with
    // the shape's own width as the step.
    const auto row = game::jewel_type_tbl[static_cast<size_t>(shape)];
    const int w = row[0];
    const int h = row[1];
    Box drawn;
    int filled = 0;
    for (int i = 0; i < h; ++i) {
      std::string r;
      for (int k = 0; k < w; ++k) {
        r += row[static_cast<size_t>(3 + i * w + k)] ? '1' : '0';
        filled += row[static_cast<size_t>(3 + i * w + k)] ? 1 : 0;
      }
      drawn.push_back(r);
    }
    // The whole 5 x 5 grid is turned, so the box moves from corner to corner: top left, top right,
    // bottom right, bottom left. For a 3 x 2 shape the starts are 0, 3, 5 * 3 + 2 = 17 and 5 * 2 =
    // 10.
    const int box_idx[4] = {0, 5 - h, 5 * (5 - h) + 5 - w, 5 * (5 - w)};
    std::vector<Box> turned;
    for (int turn = 0; turn < 4; ++turn) {
      SCOPED_TRACE("turn " + std::to_string(turn));
      game::jewel_shape_area_set(app(), shape, turn);
      // Odd turns swap width and height.
      EXPECT_EQ(app().jewel_type_sizex, turn % 2 ? h : w);
      EXPECT_EQ(app().jewel_type_sizey, turn % 2 ? w : h);
      EXPECT_EQ(app().jewel_type_idx, box_idx[turn]);
      // The work area keeps the turn counted from 1, the same form that goes into cells and
      // entries.
      EXPECT_EQ(app().jewel_type_rotate, turn + 1);
      const Box b = box_of(app());
      int in_box = 0;
      for (const auto& r : b) in_box += static_cast<int>(std::count(r.begin(), r.end(), '1'));
      int in_grid = 0;
      for (auto v : app().jewel_type_area) in_grid += v ? 1 : 0;
      // The box count catches cells lost in turning. The grid count also catches cells left over
      // from the previous turn, since the same work area is used again without clearing by the
      // test.
      EXPECT_EQ(in_box, filled);
      EXPECT_EQ(in_grid, filled);  // nothing outside the box
      ASSERT_FALSE(b.empty());
      // The base column is the first filled cell of the top row, which becomes the anchor when the
      // jewel is placed. It differs from 0 when the top row starts with a gap, as in "011".
      EXPECT_EQ(app().jewel_type_base_x, static_cast<int>(b[0].find('1')));
      turned.push_back(b);
    }
    EXPECT_EQ(turned[0], drawn);
    // Each turn is compared with the next one, and the modulo also checks that turn 3 leads back
    // to turn 0.
    for (int turn = 0; turn < 4; ++turn)
      EXPECT_EQ(turned[static_cast<size_t>((turn + 1) % 4)], clockwise(turned[static_cast<size_t>(turn)]))
          << turn;
    // This checks the clockwise helper itself: four quarter turns must give back the drawing.
    EXPECT_EQ(clockwise(clockwise(clockwise(clockwise(drawn)))), drawn);
  }
}

// Fixed boxes for one uneven shape, as a check that does not depend on the clockwise helper. The
// jewel index goes in here, and jewel_type_area_set looks up the shape.
TEST_F(JewelBoard, ShapeFourTurnsToTheGivenBoxes) {
  ASSERT_EQ(shape_of(kShape4), 4);
  struct Case {
    int turn;
    Box rows;
    int idx;
    int base;
  };
  const Case cases[] = {
      {0, {"011", "100"}, 0, 1},
      {1, {"10", "01", "01"}, 3, 0},
      {2, {"001", "110"}, 17, 2},
      {3, {"10", "10", "01"}, 10, 0},
  };
  for (const auto& c : cases) {
    game::jewel_type_area_set(app(), kShape4, c.turn);
    EXPECT_EQ(box_of(app()), c.rows) << c.turn;
    EXPECT_EQ(app().jewel_type_idx, c.idx) << c.turn;
    EXPECT_EQ(app().jewel_type_base_x, c.base) << c.turn;
  }
}

TEST_F(JewelBoard, PlacingShapeFourUnturnedAtCellZero) {
  wear(0, 5);
  ASSERT_EQ(place(0, kShape4, 0, 0), 0);
  const int j = kShape4;
  for (int p = 0; p < 25; ++p) {
    // Cell 0 is the corner of the box but a gap in "011 / 100", so it stays open. Cell 1 is the
    // anchor and holds 20 + 1024 = 1044, and cells 2 and 5 hold the bare index 20.
    const int want = p == 1 ? j + 1024 : (p == 2 || p == 5) ? j : -1;
    EXPECT_EQ(cell(0, p), want) << p;
  }
  // The entry stores the corner of the box, cell 0, and not the anchor at cell 1. Its value is
  // 8192 + 1280 + 0 = 9472.
  EXPECT_EQ(entry(0, 0), 1 * 8192 + j * 64 + 0);
  EXPECT_EQ(entry(0, 1), 0xFFFF);
  EXPECT_EQ(held(j), 0);
}

TEST_F(JewelBoard, PlacingInEachTurnMarksTheAnchorAndTheEntry) {
  struct Case {
    int turn;
    Box rows;
    int base;
  };
  const Case cases[] = {
      {0, {"011", "100"}, 1},
      {1, {"10", "01", "01"}, 0},
      {2, {"001", "110"}, 2},
      {3, {"10", "10", "01"}, 0},
  };
  const int pos = 6;  // (1, 1)
  for (const auto& c : cases) {
    SCOPED_TRACE(c.turn);
    // Without a fresh start the jewel of the previous case would still lie on the board and occupy
    // entry 0.
    SetUp();
    wear(0, 5);
    ASSERT_EQ(place(0, kShape4, pos, c.turn), 0);
    std::vector<int> want(25, -1);
    for (size_t i = 0; i < c.rows.size(); ++i) {
      for (size_t k = 0; k < c.rows[i].size(); ++k) {
        if (c.rows[i][k] == '1') want[static_cast<size_t>(pos) + 5 * i + k] = kShape4;
      }
    }
    // The anchor adds 1024 times the turn counted from 1. In turn 2 the base column is 2, so cell
    // 6 + 2 = 8 holds 20 + 3072 = 3092, and the entry is 24576 + 1280 + 6 = 25862.
    want[static_cast<size_t>(pos + c.base)] += 1024 * (c.turn + 1);
    for (int p = 0; p < 25; ++p) EXPECT_EQ(cell(0, p), want[static_cast<size_t>(p)]) << p;
    EXPECT_EQ(entry(0, 0), (c.turn + 1) * 8192 + kShape4 * 64 + pos);
  }
}

TEST_F(JewelBoard, AnEntryOfEveryTurnReadsBack) {
  // The fourth turn sets the stored short's top bit.
  struct Case {
    int pos, jewel, turn;
    uint16_t raw;
  };
  // For the first case, turn 0 gives 0x2000, jewel 5 gives 5 * 64 = 0x140 and cell 6 gives 6,
  // which add up to 0x2146. Cell 24 and jewel 114 are the highest values that an entry may hold.
  const Case cases[] = {
      {6, 5, 0, 0x2146}, {24, 64, 1, 0x5018}, {0, 114, 2, 0x7C80}, {12, 114, 3, 0x9C8C}, {1, 65, 3, 0x9041},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.turn);
    const int16_t raw = game::jewel_entry_make(c.pos, c.jewel, c.turn);
    EXPECT_EQ(static_cast<uint16_t>(raw), c.raw);
    int32_t pos = -1, jewel = -1, turn = -1;
    // raw is a signed short and negative for the last two cases, so the decoder has to mask off
    // the sign extension to get turn 3 back.
    ASSERT_TRUE(game::jewel_entry_get(raw, pos, jewel, turn));
    EXPECT_EQ(pos, c.pos);
    EXPECT_EQ(jewel, c.jewel);
    EXPECT_EQ(turn, c.turn);
    EXPECT_TRUE(game::jewel_entry_readable(raw));
  }
}

// Going from 5 x 5 to 3 x 3, a jewel stays only if all its cells remain open. One cell outside is
// enough to send it back to the held items, as with kGuardB, whose cell 2 would still fit.
TEST_F(JewelBoard, BoardFiveToZeroReturnsJewelsOutsideAndPacksTheRest) {
  for (int j : {kGuardA, kGuardB, kGuardC, kGuardD, kGuardE}) ASSERT_EQ(shape_of(j), 0);
  wear(0, 5);
  ASSERT_EQ(place(0, kGuardA, 0, 0), 0);   // cells 0, 1: stays
  ASSERT_EQ(place(0, kGuardB, 2, 0), 0);   // cells 2, 3: x = 3 is outside
  ASSERT_EQ(place(0, kGuardC, 10, 0), 0);  // cells 10, 11: stays
  ASSERT_EQ(place(0, kGuardD, 15, 0), 0);  // y = 3
  ASSERT_EQ(place(0, kGuardE, 12, 1), 0);  // cells 12, 17: y = 3
  const uint16_t kept_a = entry(0, 0);
  // kGuardC was placed third, so it sits in entry 2 until the change of board.
  const uint16_t kept_c = entry(0, 2);

  wear(0, 0);
  EXPECT_EQ(entry(0, 0), kept_a);
  // With entry 1 given back, kGuardC moves down from entry 2 to entry 1. Its value is unchanged,
  // as the entry holds the cell and not its own number.
  EXPECT_EQ(entry(0, 1), kept_c);
  for (int e = 2; e < 12; ++e) EXPECT_EQ(entry(0, e), 0xFFFF) << e;
  EXPECT_EQ(held(kGuardA), 0);
  EXPECT_EQ(held(kGuardC), 0);
  // Exactly one copy comes back per jewel, even for kGuardD, which lost both of its cells.
  for (int j : {kGuardB, kGuardD, kGuardE}) EXPECT_EQ(held(j), 1) << j;
  for (int p = 0; p < 25; ++p) {
    const int x = p % 5;
    const int y = p / 5;
    // A cell given up by a removed jewel has to become open (-1) or closed (-2) according to the
    // new board. Cell 2 is now open, cell 3 closed.
    int want = x >= 3 || y >= 3 ? -2 : -1;
    if (p == 0) want = kGuardA + 1024;
    if (p == 1) want = kGuardA;
    if (p == 10) want = kGuardC + 1024;
    if (p == 11) want = kGuardC;
    EXPECT_EQ(cell(0, p), want) << p;
  }
}

TEST_F(JewelBoard, TakingOffTheBoardReturnsEveryJewel) {
  wear(0, 5);
  ASSERT_EQ(place(0, kGuardA, 0, 0), 0);
  ASSERT_EQ(place(0, kGuardC, 10, 0), 0);
  // Turn 2 is "001 / 110", so from corner 17 the filled cells are 19, 22 and 23, clear of the
  // other two jewels.
  ASSERT_EQ(place(0, kShape4, 17, 2), 0);
  wear(0, -1);
  for (int e = 0; e < 12; ++e) EXPECT_EQ(entry(0, e), 0xFFFF) << e;
  for (int p = 0; p < 25; ++p) EXPECT_EQ(cell(0, p), -2) << p;
  for (int j : {kGuardA, kGuardC, kShape4}) EXPECT_EQ(held(j), 1) << j;
}

TEST_F(JewelBoard, BoardChangeKeepingEveryJewelChangesNoEntry) {
  struct Case {
    int from;
    int to;
    int open;
  };
  // The jewels cover cells 0, 1, 11 and 12, which lie within the first three rows and columns, so
  // they fit on each board used here. The open counts are the board areas, for example 3 x 3 = 9
  // and 4 x 3 = 12.
  const Case cases[] = {{5, 0, 9}, {0, 5, 25}, {5, 3, 16}, {3, 1, 12}, {2, 4, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    SetUp();
    wear(0, c.from);
    ASSERT_EQ(place(0, kGuardA, 0, 0), 0);
    ASSERT_EQ(place(0, kGuardC, 11, 0), 0);
    std::vector<uint16_t> before;
    for (int e = 0; e < 12; ++e) before.push_back(entry(0, e));
    wear(0, c.to);
    for (int e = 0; e < 12; ++e) EXPECT_EQ(entry(0, e), before[static_cast<size_t>(e)]) << e;
    EXPECT_EQ(cell(0, 0), kGuardA + 1024);
    EXPECT_EQ(cell(0, 12), kGuardC);
    int open = 0;
    // Filled cells count as open too, because only -2 marks a cell outside the board.
    for (int p = 0; p < 25; ++p) open += cell(0, p) != -2 ? 1 : 0;
    EXPECT_EQ(open, c.open);
    EXPECT_EQ(held(kGuardA) + held(kGuardC), 0);
  }
}

// With two jewels of the same element the higher cap holds. Taking one away must work the cap out
// again from what is left, not simply close the slot: without kLight99 it falls from 99 to 50, and
// only the last removal gives -1 and 0.
TEST_F(JewelBoard, LightStaysOpenWhileEitherLightJewelLies) {
  // Each step: place (+) or remove (-) a jewel, then Light's slot and cap.
  struct Step {
    char op;
    int jewel;
    int slot;
    int cap;
  };
  const std::vector<std::vector<Step>> sequences = {
      {{'+', kLight99, 0, 99}, {'+', kLight50, 0, 99}, {'-', kLight50, 0, 99}, {'-', kLight99, -1, 0}},
      {{'+', kLight50, 0, 50}, {'+', kLight99, 0, 99}, {'-', kLight99, 0, 50}, {'-', kLight50, -1, 0}},
  };
  for (size_t s = 0; s < sequences.size(); ++s) {
    SCOPED_TRACE(s);
    SetUp();
    wear(1, 5);
    for (const auto& st : sequences[s]) {
      if (st.op == '+') {
        // The two jewels get different cells, so both can lie on the board at once whichever comes
        // first.
        ASSERT_EQ(place(1, st.jewel, st.jewel == kLight50 ? 0 : 5, 0), 0);
      } else {
        remove(1, st.jewel);
        EXPECT_EQ(held(st.jewel), 1);
      }
      EXPECT_EQ(var(save_var::sub_element(1, 0)), st.slot);
      EXPECT_EQ(var(save_var::element_level_cap(0, 1)), st.cap);
    }
    EXPECT_EQ(entry(1, 0), 0xFFFF);
  }
}

TEST_F(JewelBoard, GetIdxEquJewelFindsTheEntryOfAFilledCell) {
  wear(0, 5);
  ASSERT_EQ(place(0, kShape4, 0, 0), 0);   // entry 0: cells 1, 2, 5 of box 0-2 / 5-7
  ASSERT_EQ(place(0, kGuardA, 12, 0), 0);  // entry 1: cells 12, 13
  struct Case {
    int cell;
    int entry;
  };
  // Cells 0, 6 and 7 lie within the box of entry 0 but are gaps in the shape, so they belong to no
  // entry. Cells -1 and 25 are just off either end of the grid.
  const Case cases[] = {{1, 0},  {2, 0},  {5, 0},   {0, -1},  {6, -1},  {7, -1},
                        {12, 1}, {13, 1}, {14, -1}, {24, -1}, {-1, -1}, {25, -1}};
  for (const auto& c : cases) EXPECT_EQ(game::get_idx_equ_jewel(app(), 0, c.cell), c.entry) << c.cell;
}

TEST_F(JewelBoard, PlacementLimitsPerCharacterAndPerParty) {
  // Column 2 of the item row carries the placement limit: 1 allows one copy per character, 3 one
  // copy in the whole party.
  ASSERT_EQ(game::item_dat_tbl[kJewelItem + kOnePerChar][2], 1);
  ASSERT_EQ(game::item_dat_tbl[kJewelItem + kOnePerParty][2], 3);
  wear(0, 5);
  wear(1, 5);
  EXPECT_EQ(place(0, kOnePerChar, 0, 0), 0);
  EXPECT_EQ(place(0, kOnePerChar, 15, 0), 1);
  EXPECT_EQ(place(1, kOnePerChar, 0, 0), 0);

  EXPECT_EQ(place(0, kOnePerParty, 10, -1), 0);
  EXPECT_EQ(place(0, kOnePerParty, 15, -1), 1);
  // Character 1 has none of this jewel, yet is refused because character 0 wears the party's one
  // copy.
  EXPECT_EQ(place(1, kOnePerParty, 10, -1), 1);
  EXPECT_EQ(held(kOnePerParty), 2);  // both refused copies are still held
  remove(0, kOnePerParty);
  // Once the first copy is off the board, the limit no longer applies and the other character can
  // place one.
  EXPECT_EQ(place(1, kOnePerParty, 10, -1), 0);
  EXPECT_EQ(game::chk_jewel_all(app(), kJewelItem + kOnePerParty), 1);
  EXPECT_EQ(game::chk_jewel_set(app(), 1, kJewelItem + kOnePerParty, 0), 1);
}

TEST_F(JewelBoard, PlacingIsRefusedWhenTooBigOrTheCellsAreTaken) {
  struct Case {
    const char* what;
    int board;
    int jewel;
    int pos;
    int turn;
    int result;
  };
  // Result 2 means that the turned box is larger than the board, wherever it is put; having no
  // board counts the same. Result 3 means that the size would do but a cell at this position is
  // taken or closed: from cell 2 on a 3 x 3 board, a 2 x 1 box reaches x = 3.
  const Case cases[] = {
      {"4 x 1 on a 3 x 3 board", 0, kLight99, 0, 0, 2},
      {"4 x 1 upright on a 4 x 3 board", 1, kLight99, 0, 1, 2},
      {"no board", -1, kGuardB, 0, 0, 2},
      {"over another jewel", 5, kGuardB, 1, 0, 3},
      {"box past the board's edge", 0, kGuardB, 2, 0, 3},
      {"box past the board's bottom", 0, kGuardB, 11, 1, 3},
      {"next to it", 0, kGuardB, 5, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    wear(0, c.board);
    if (c.board == 5) {
      ASSERT_EQ(place(0, kGuardA, 0, 0), 0);
    }
    // The added 1 is the copy that place() is about to hand out, so a refusal must leave exactly
    // this number and a success one less.
    const int before = held(c.jewel) + 1;
    EXPECT_EQ(place(0, c.jewel, c.pos, c.turn), c.result);
    EXPECT_EQ(held(c.jewel), c.result == 0 ? before - 1 : before);
    EXPECT_EQ(game::chk_jewel_set(app(), 0, kJewelItem + c.jewel, 0), c.result == 0 ? 1 : 0);
  }
}

TEST_F(JewelBoard, TurnsThatFitEachBoardSize) {
  struct Case {
    int jewel;  // 4 x 1 or 3 x 3
    int board;
    int turns;
    int too_big;
  };
  // Bit t of the mask says that turn t fits. A 4 x 1 jewel on a board four wide and three high
  // fits lying down only, in turns 0 and 2, which gives 0b0101. The too-big result is 1 just where
  // no turn fits.
  const Case cases[] = {
      {kLight99, 0, 0b0000, 1}, {kLight99, 1, 0b0101, 0}, {kLight99, 2, 0b0101, 0},
      {kLight99, 3, 0b1111, 0}, {kLight99, 4, 0b1111, 0}, {kLight99, 5, 0b1111, 0},
      {kWide, 0, 0b1111, 0},    {kWide, 5, 0b1111, 0},    {kWide, -1, 0b0000, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.jewel) + " on " + std::to_string(c.board));
    var(save_var::kBoard + 2) = static_cast<int16_t>(c.board < 0 ? -1 : 257 + c.board);
    // jewel_set_chk takes no character, so the board size is set in the shared fields by hand.
    // wear() is not called here to fill them.
    app().tides_size_x = c.board < 0 ? 0 : game::tides_type_size_tbl[static_cast<size_t>(c.board)][0];
    app().tides_size_y = c.board < 0 ? 0 : game::tides_type_size_tbl[static_cast<size_t>(c.board)][1];
    EXPECT_EQ(game::jewel_set_chk(app(), c.jewel), c.turns);
    EXPECT_EQ(game::jewel_size_chk(app(), 2, kJewelItem + c.jewel), c.too_big);
  }
}

TEST_F(JewelBoard, RemovingPacksTheCopyAndRepairsTheCursor) {
  // n + 1 entries, entry `gone` removed; cursor and first row before and after.
  struct Case {
    int n;
    int gone;
    int csr;
    int first;
    int want_csr;
    int want_first;
  };
  // A cursor left behind the last entry steps back to n - 1, and the first row shown drops to n -
  // 4 if it was beyond that. With n = 5, cursor 5 and first row 2 become 4 and 1. The two {5, 5,
  // 5, ...} cases show that a first row already at 1 stays.
  const Case cases[] = {
      {2, 2, 2, 0, 1, 0}, {2, 0, 1, 0, 1, 0}, {2, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
      {4, 4, 4, 1, 3, 0}, {5, 5, 5, 2, 4, 1}, {5, 5, 5, 1, 4, 1}, {6, 0, 2, 0, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.csr) + "/" + std::to_string(c.first));
    app().shop_item_list.fill(-1);
    for (int e = 0; e <= c.n; ++e)
      app().shop_item_list[static_cast<size_t>(e)] = static_cast<int16_t>(100 + e);
    app().shop_item_list[static_cast<size_t>(c.gone)] = -1;
    app().menu_csr = c.csr;
    app().menu_idx_start = c.first;
    // With a last argument of 1 the call packs the copy already in shop_item_list. The character's
    // own entries are empty here, so the result can only come from that copy.
    game::jewel_soubi_list_set(app(), 0, 1);
    EXPECT_EQ(app().mnuMax, c.n);
    EXPECT_EQ(app().menu_csr, c.want_csr);
    EXPECT_EQ(app().menu_idx_start, c.want_first);
    int v = 100;
    for (int e = 0; e < c.n; ++e, ++v) {
      // The expected values run on from 100 and jump over the removed one: with entry 1 of three
      // gone, they are 100 and 102.
      if (v == 100 + c.gone) ++v;
      EXPECT_EQ(app().shop_item_list[static_cast<size_t>(e)], v) << e;
    }
    EXPECT_EQ(app().shop_item_list[static_cast<size_t>(c.n)], -1);
  }
}

TEST_F(JewelBoard, DamagedEntriesAndNumbersAreTreatedAsEmpty) {
  wear(0, 5);
  ASSERT_EQ(place(0, kGuardA, 0, 0), 0);
  const uint16_t good = entry(0, 0);
  // Jewel bits 127, turn bits 0, cell 63, and a valid jewel with turn 5.
  const uint16_t bad[] = {static_cast<uint16_t>(1 * 8192 + 127 * 64), static_cast<uint16_t>(kGuardB * 64),
                          static_cast<uint16_t>(8192 + kGuardB * 64 + 63),
                          static_cast<uint16_t>(5 * 8192 + kGuardB * 64)};
  for (int e = 0; e < 4; ++e) var(game::jewel_equ_idx_tbl[0] + 1 + e) = static_cast<int16_t>(bad[e]);
  cell(0, 24) = 30000;

  // Three of the damaged entries carry the index of kGuardB, yet none counts as a placed copy.
  EXPECT_EQ(game::chk_jewel_set(app(), 0, kJewelItem + kGuardB, 0), 0);
  EXPECT_EQ(game::get_idx_equ_jewel(app(), 0, 24), -1);
  // With a last argument of 0 the list is filled from the character's entries, and the damaged
  // ones are left out.
  game::jewel_soubi_list_set(app(), 0, 0);
  EXPECT_EQ(app().mnuMax, 1);
  EXPECT_EQ(static_cast<uint16_t>(app().shop_item_list[0]), good);
  wear(0, 0);
  EXPECT_EQ(held(kGuardB), 0);  // nothing given back for a damaged entry
  EXPECT_EQ(entry(0, 0), good);

  // Boards belong to characters 0 to 4. Queries for any of these numbers report nothing, and
  // placing gives 2, the same as having no board.
  for (int c : {-1, 5, 7, 300}) {
    game::set_tides(gs(), app(), c, 0);
    EXPECT_EQ(game::chk_jewel_set(app(), c, kJewelItem + kGuardA, 0), 0);
    EXPECT_EQ(game::get_idx_equ_jewel(app(), c, 0), -1);
    EXPECT_EQ(game::jewel_place(gs(), app(), c, kGuardA, 0, 0), 2);
  }
  // 115 is the first index past the last jewel. The size has to become 0 and not keep that of the
  // shape set before.
  for (int j : {-1, 115, 5000}) {
    game::jewel_type_area_set(app(), j, 0);
    EXPECT_EQ(app().jewel_type_sizex, 0);
    EXPECT_EQ(app().jewel_type_sizey, 0);
    EXPECT_EQ(game::chk_jewel_set_area(app(), 0, 3), 1);  // an empty shape always fits
  }
  // Turns run from 0 to 3, so 4 also gives an empty shape even though the jewel is valid.
  game::jewel_type_area_set(app(), kGuardA, 4);
  EXPECT_EQ(app().jewel_type_sizey, 0);
}

// ------------------------------------------------------------------ Skills

class Skills : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // With five battle slots and 100 HP for each character, the fixture's party can earn points. A
    // fallen member would get none.
    app().btl_ply_max = 5;
    for (int c = 0; c < 8; ++c) {
      game::sint_set(app(), app().scr_hensu, save_var::hp(c), 100);
      for (int e = 0; e < 3; ++e) {
        var(save_var::magic_level(e, c)) = 0;
        var(save_var::magic_exp(e, c)) = 0;
      }
      for (int w = 0; w < save_var::kLearnedSkillsWords; ++w) var(save_var::learned_skills(c) + w) = 0;
    }
    // Elements are numbered 0 Light, 1 Shadow and 2 Void. Only characters 0, 1 and 4 get a main
    // element here; tests that need another one set it themselves.
    var(save_var::main_element(0)) = 0;
    var(save_var::main_element(1)) = 1;
    var(save_var::main_element(4)) = 2;
  }
  int lv(int e, int c) { return var(save_var::magic_level(e, c)); }
  int xp(int e, int c) { return var(save_var::magic_exp(e, c)); }
  // Array 0 counts the pending levels of the main element, and arrays 1 to 3 those of sub slots 0
  // to 2. The second index is the battle slot, not the character.
  int pending(int k, int i) { return app().lvup_cnt[static_cast<size_t>(k)][static_cast<size_t>(i)]; }
  // Applies every pending magic level of battle slot i.
  void apply_all(int i) {
    for (int k = 0; k < 4; ++k) {
      while (pending(k, i) > 0) game::magic_lv_apply_one(app(), i, k);
    }
  }
  std::vector<int> recorded(int i) {
    std::vector<int> r;
    for (auto v : app().btl_get_skill[static_cast<size_t>(i)]) {
      // Records hold the skill number plus one, so that skill 0 can be told from the 0 that ends
      // the list.
      if (v == 0) break;
      r.push_back(v);
    }
    return r;
  }
  std::vector<int> list() {
    // Only the first have_item_list_max values are part of the current list; anything behind them
    // is ignored.
    return {app().have_item_list.begin(), app().have_item_list.begin() + app().have_item_list_max};
  }
};

TEST_F(Skills, LearnedBitsAreSkillPlusOne) {
  game::skill_learn(app(), 2, 0);
  game::skill_learn(app(), 2, 17);
  EXPECT_EQ(var(save_var::learned_skills(2)), 0x0001);
  // Skills are packed 16 to a word, so skill 17 is bit 1 of the second word.
  EXPECT_EQ(var(save_var::learned_skills(2) + 1), 0x0002);
  EXPECT_TRUE(game::skill_learned(app(), 2, 17));
  EXPECT_FALSE(game::skill_learned(app(), 2, 16));
  EXPECT_FALSE(game::skill_learned(app(), 3, 17));
  // Character 9 and skill -1 are out of range, and learning must ignore them instead of writing to
  // another character's words.
  game::skill_learn(app(), 9, 0);
  game::skill_learn(app(), 2, -1);
  EXPECT_FALSE(game::skill_learned(app(), 9, 0));
  EXPECT_FALSE(game::skill_learned(app(), -1, 0));
}

TEST_F(Skills, OnePointGivesCharacterFourOneVoidPoint) {
  // Swapping characters 0 and 4 makes slot and character differ, which shows that the points go to
  // whoever stands in the slot.
  var(save_var::kPartyOrder + 0) = 4;
  var(save_var::kPartyOrder + 4) = 0;
  var(save_var::magic_level(2, 4)) = 9;
  game::skl_point_dat_set(app(), 0, 1);
  EXPECT_EQ(xp(2, 4), 1);
  EXPECT_EQ(xp(0, 4) + xp(1, 4), 0);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(pending(k, 0), 0);
}

TEST_F(Skills, NoPointsForAFallenOrUnrewardedMember) {
  struct Case {
    int hp;
    int32_t flg;
    int exp;
  };
  // A single HP is enough to earn points. Flag 0x80000 shuts the member out, while the
  // neighbouring 0x40000 has no such effect.
  const Case cases[] = {{0, 0, 0}, {100, 0x80000, 0}, {100, 0x40000, 1}, {1, 0, 1}};
  for (const auto& c : cases) {
    SetUp();
    game::sint_set(app(), app().scr_hensu, save_var::hp(0), c.hp);
    app().btl_chr_flg[0] = c.flg;
    game::skl_point_dat_set(app(), 0, 1);
    EXPECT_EQ(xp(0, 0), c.exp) << c.hp << " " << c.flg;
  }
}

TEST_F(Skills, PointsTurnIntoPendingLevelsAtEachThreshold) {
  // Character 4, Void main: start level index, points, pending levels, experience left.
  struct Case {
    int lv;
    int points;
    int pending;
    int exp;
  };
  // The first level costs 6 and the second 9, so 15 points give exactly two levels and 17 leave 2
  // over. Level indexes run from 0 to 98: at 97 one level is gained and the rest of the 1000
  // points is dropped, and at 98 nothing is kept.
  const Case cases[] = {{0, 5, 0, 5},   {0, 6, 1, 0},     {0, 15, 2, 0}, {0, 17, 2, 2},
                        {8, 136, 2, 1}, {97, 1000, 1, 0}, {98, 5, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lv) + " + " + std::to_string(c.points));
    SetUp();
    var(save_var::magic_level(2, 4)) = static_cast<int16_t>(c.lv);
    game::skl_point_dat_set(app(), 4, c.points);
    EXPECT_EQ(pending(0, 4), c.pending);
    EXPECT_EQ(xp(2, 4), c.exp);
    apply_all(4);
    EXPECT_EQ(lv(2, 4), c.lv + c.pending);
  }
}

TEST_F(Skills, LightJewelOnCharacterOneStopsLightAtFifty) {
  wear(1, 5);
  ASSERT_EQ(place(1, kLight50, 0, 0), 0);
  ASSERT_EQ(var(save_var::sub_element(1, 0)), 0);
  for (int round = 0; round < 250; ++round) {
    game::skl_point_dat_set(app(), 1, 100);
    apply_all(1);
  }
  // Caps are level numbers and stored levels are indexes from 0, so a cap of 50 stops at 49 and
  // the top level 99 is stored as 98.
  EXPECT_EQ(lv(0, 1), 49);
  EXPECT_EQ(xp(0, 1), 0);
  EXPECT_EQ(lv(1, 1), 98);  // Shadow, the main element, went on to the top
  game::skl_point_dat_set(app(), 1, 10);
  EXPECT_EQ(xp(0, 1), 0);
  EXPECT_EQ(xp(1, 1), 0);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(pending(k, 1), 0);
}

TEST_F(Skills, OwnElementJewelDoublesMainExperience) {
  // Character 1 (Shadow) with the Shadow jewel of cap 50: start level index
  // and experience, points, then experience and pending main levels.
  struct Case {
    int lv;
    int start;
    int points;
    int exp;
    int pending;
  };
  // The double rate ends at index 49, the jewel's cap. The last case shows points being handled
  // one by one: the first adds 2 to 184 and reaches the 186 needed at index 48, and the second,
  // now counted at 49, adds just 1.
  const Case cases[] = {
      {0, 0, 1, 2, 0}, {48, 0, 1, 2, 0}, {49, 0, 1, 1, 0}, {60, 0, 1, 1, 0}, {48, 184, 2, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lv) + "/" + std::to_string(c.start));
    SetUp();
    wear(1, 5);
    ASSERT_EQ(place(1, kShadow50, 0, 0), 0);
    var(save_var::magic_level(1, 1)) = static_cast<int16_t>(c.lv);
    var(save_var::magic_exp(1, 1)) = static_cast<int16_t>(c.start);
    game::skl_point_dat_set(app(), 1, c.points);
    EXPECT_EQ(xp(1, 1), c.exp);
    EXPECT_EQ(pending(0, 1), c.pending);
    // The extra experience goes to the main element, so the jewel's own sub slot gets no pending
    // level of its own.
    EXPECT_EQ(pending(2, 1), 0);
  }
}

TEST_F(Skills, ExperienceCarriesOverUntilTheHighestLevelWithinReach) {
  // Character 3, Light through slot 1 with cap 50.
  var(save_var::sub_element(3, 0)) = 0;
  var(save_var::element_level_cap(0, 3)) = 50;
  struct Case {
    int lv;
    int exp;
    int cnt;
    int mode;
    int want_cnt;
    int want_exp;
  };
  // Pending levels count towards the cost: index 10 with 2 pending is charged as index 12, which
  // takes 78 of 100 and leaves 22. Mode 0 has the top level as its limit and mode 1 the cap of
  // slot 1, so from 48 with 191 the first keeps the 5 left over and the second drops it.
  const Case cases[] = {
      {0, 5, 0, 0, 0, 5},    {0, 18, 0, 0, 2, 3},   {10, 100, 2, 0, 3, 22}, {48, 191, 0, 1, 1, 0},
      {48, 191, 0, 0, 1, 5}, {49, 500, 0, 1, 0, 0}, {97, 400, 0, 0, 1, 0},  {47, 200, 1, 1, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lv) + "/" + std::to_string(c.exp) + "/" + std::to_string(c.mode));
    var(save_var::magic_level(0, 3)) = static_cast<int16_t>(c.lv);
    var(save_var::magic_exp(0, 3)) = static_cast<int16_t>(c.exp);
    EXPECT_EQ(game::magic_lv_up_chk(app(), 3, 0, c.cnt, c.mode), c.want_cnt);
    EXPECT_EQ(xp(0, 3), c.want_exp);
  }
}

TEST_F(Skills, MagicLevelCapsByMode) {
  var(save_var::element_level_cap(0, 3)) = 50;
  var(save_var::element_level_cap(2, 3)) = 99;
  struct Case {
    int lv;
    int mode;
    int out;
  };
  // Mode 0 tests against the top level, and modes 1 to 3 against the caps of elements 0 to 2.
  // Element 1 has cap 0, so even index 0 is at its limit, and the unknown mode 4 answers 1 as
  // well.
  const Case cases[] = {{98, 0, 0}, {99, 0, 1}, {49, 1, 0}, {50, 1, 1},
                        {0, 2, 1},  {98, 3, 0}, {99, 3, 1}, {0, 4, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(game::lv_up_cap_chk(app(), 3, c.lv, c.mode), c.out) << c.lv << "/" << c.mode;
}

TEST_F(Skills, CombinedRowZeroComesAtTheLevelUpThatReachesThirteenInBoth) {
  // Battle slot = character; levels as indexes; array applied.
  struct Case {
    int chr;
    int light;
    int shadow;
    int array;
    bool learned;
  };
  // Level 13 is index 12. Character 4 already has both elements there and gains a Void level,
  // which shows that the check runs at a level-up in any main element, not just Light or Shadow.
  const Case cases[] = {
      {0, 11, 12, 0, true}, {4, 12, 12, 0, true}, {0, 11, 11, 0, false}, {1, 12, 11, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chr);
    SetUp();
    var(save_var::magic_level(0, c.chr)) = static_cast<int16_t>(c.light);
    var(save_var::magic_level(1, c.chr)) = static_cast<int16_t>(c.shadow);
    // Having the levels alone teaches nothing; the combined skill comes only when a level is
    // applied.
    EXPECT_FALSE(game::skill_learned(app(), c.chr, 60));
    app().lvup_cnt[0][static_cast<size_t>(c.chr)] = 1;
    game::magic_lv_apply_one(app(), c.chr, c.array);
    EXPECT_EQ(pending(0, c.chr), 0);
    EXPECT_EQ(game::skill_learned(app(), c.chr, 60), c.learned);
    const auto rec = recorded(c.chr);
    EXPECT_EQ(std::count(rec.begin(), rec.end(), 61), c.learned ? 1 : 0);
  }
}

TEST_F(Skills, AppliedLevelTeachesTheSpellsOfItsLevel) {
  var(save_var::magic_level(0, 0)) = 4;
  app().lvup_cnt[0][0] = 1;
  game::magic_lv_apply_one(app(), 0, 0);
  EXPECT_EQ(lv(0, 0), 5);
  std::vector<int> want;
  for (int s = 0; s < 20; ++s) {
    const int need = game::skill_data_tbl[static_cast<size_t>(s)][6];
    // Index 5 is level 6, and the spells of lower levels are caught up too, since the level was
    // written directly and none had been learned. A negative need marks a spell that levels do not
    // teach.
    EXPECT_EQ(game::skill_learned(app(), 0, s), need >= 0 && need <= 6) << s;
    if (need >= 0 && need <= 6) want.push_back(s + 1);
  }
  ASSERT_FALSE(want.empty());
  EXPECT_EQ(recorded(0), want);
  for (int s = 20; s < 60; ++s) EXPECT_FALSE(game::skill_learned(app(), 0, s)) << s;
}

TEST_F(Skills, RecordHoldsThirtySkillsPerSlot) {
  // With 29 places taken there is room for one more, and spell 0 goes in as 1. With 30 taken
  // nothing is written, yet all the spells are still learned: a full record must not stop the
  // learning. The filler 300 can be any number but 0.
  for (int filled : {29, 30}) {
    SCOPED_TRACE(filled);
    SetUp();
    game::get_skill_tbl_clear(app());
    for (int e = 0; e < filled; ++e) app().btl_get_skill[0][static_cast<size_t>(e)] = 300;
    var(save_var::magic_level(0, 0)) = 97;
    app().lvup_cnt[0][0] = 1;
    game::magic_lv_apply_one(app(), 0, 0);
    for (int s = 0; s < 20; ++s) EXPECT_TRUE(game::skill_learned(app(), 0, s)) << s;
    EXPECT_EQ(game::now_get_skill_max(app(), 0), 30);
    EXPECT_EQ(app().btl_get_skill[0][29], filled == 29 ? 1 : 300);
  }
  EXPECT_EQ(game::now_get_skill_max(app(), 5), 0);
  EXPECT_EQ(game::now_get_skill_max(app(), -1), 0);
}

TEST_F(Skills, SpellsOfASlotOutsideTheBattlePartyAreNotRecorded) {
  // Slot 4 is now outside the battle party, so its character learns Void spell 40 while nothing is
  // added to the record.
  app().btl_ply_max = 2;
  app().lvup_cnt[0][4] = 1;
  game::magic_lv_apply_one(app(), 4, 0);
  EXPECT_TRUE(game::skill_learned(app(), 4, 40));
  EXPECT_TRUE(recorded(4).empty());
}

TEST_F(Skills, BattleSkillsByCharacterLevel) {
  struct Case {
    int chr;
    int idx;
    int level;
    int mode;
    std::vector<int> learned;
    std::vector<int> rec;
  };
  // In these cases mode 0 learns and records, while modes 1 and 2 learn without recording.
  // Recorded numbers are one higher than the skill, so 97 appears as 98.
  const Case cases[] = {
      {1, 1, 7, 0, {97, 98, 99}, {98, 99, 100}},
      {1, 1, 7, 1, {97, 98, 99}, {}},
      {1, 1, 1, 2, {97}, {}},
      {0,
       0,
       998,
       0,
       {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96},
       {85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97}},
      {4, 4, 0, 0, {136}, {137}},
      {5, 5, 998, 2, {}, {}},  // weapon type 5 owns no battle skills
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.chr) + "/" + std::to_string(c.mode));
    SetUp();
    game::get_skill_tbl_clear(app());
    var(save_var::kLevel + c.chr) = static_cast<int16_t>(c.level);
    game::bskill_master_chk(app(), c.idx, c.mode);
    std::vector<int> got;
    for (int s = 84; s < 154; ++s) {
      if (game::skill_learned(app(), c.chr, s)) got.push_back(s);
    }
    EXPECT_EQ(got, c.learned);
    // Slot 5 has no row in the record, so that case looks at slot 0 to see that nothing was
    // written there.
    EXPECT_EQ(recorded(c.idx < 5 ? c.idx : 0), c.rec);
  }
}

TEST_F(Skills, PartySkillGetChk) {
  game::get_skill_tbl_clear(app());
  EXPECT_EQ(game::party_skill_get_chk(app(), 0), 0);
  // Mode 0 tells whether any slot still has recorded skills to show, and mode 1 counts the slots
  // that have none. With two skills in slot 2 the answers are 1 and 4.
  EXPECT_EQ(game::party_skill_get_chk(app(), 1), 5);
  app().btl_get_skill[2][0] = 5;
  app().btl_get_skill[2][1] = 6;
  EXPECT_EQ(game::party_skill_get_chk(app(), 0), 1);
  EXPECT_EQ(game::party_skill_get_chk(app(), 1), 4);
  // Moving the slot's index past its two skills counts them as shown, so the slot has nothing left
  // although the record is still filled.
  app().get_skill_tbl_idx[2] = 2;
  EXPECT_EQ(game::party_skill_get_chk(app(), 1), 5);
  game::get_skill_tbl_clear(app());
  EXPECT_EQ(app().btl_get_skill[2][0], 0);
  EXPECT_EQ(app().get_skill_tbl_idx[2], 0);
}

TEST_F(Skills, ElementTabsOfTheMagicMenu) {
  struct Case {
    int main;
    int slot1;
    int slot3;
    bool wide;
    int mode;
    std::vector<int> tabs;
  };
  // The main element comes first, then the open sub slots in element order, then tab 3. An element
  // that is both main and sub appears once. Mode 1 gives all four in plain order whatever is open,
  // and the wide jewel opens all elements but keeps the main one in front.
  const Case cases[] = {
      {2, -1, -1, false, 0, {2, 3}},       {1, 0, -1, false, 0, {1, 0, 3}},
      {0, 0, 2, false, 0, {0, 2, 3}},      {1, 0, 2, false, 0, {1, 0, 2, 3}},
      {2, -1, -1, false, 1, {0, 1, 2, 3}}, {1, -1, -1, true, 0, {1, 0, 2, 3}},
      {2, -1, -1, true, 0, {2, 0, 1, 3}},  {0, -1, 2, true, 0, {0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.main) + (c.wide ? " wide" : ""));
    SetUp();
    var(save_var::main_element(3)) = static_cast<int16_t>(c.main);
    var(save_var::sub_element(3, 0)) = static_cast<int16_t>(c.slot1);
    var(save_var::sub_element(3, 2)) = static_cast<int16_t>(c.slot3);
    if (c.wide)
      var(game::jewel_equ_idx_tbl[3]) = static_cast<int16_t>(static_cast<uint16_t>(8192 + kWide * 64));
    game::use_zoku_set(app(), 3, c.mode);
    const std::vector<int> got(app().use_zoku_tbl.begin(), app().use_zoku_tbl.begin() + app().use_zoku_max);
    EXPECT_EQ(got, c.tabs);
  }
}

TEST_F(Skills, WideMagicJewelShowsLearnedShadowSpellsUpToFifty) {
  // Character 0 (Light main, no Shadow) has learned every Shadow spell.
  for (int s = 20; s < 40; ++s) game::skill_learn(app(), 0, s);
  // The second argument is a mask with one bit per element. The spells are learned, but without a
  // Shadow slot they are not listed.
  game::use_skill_list_set(app(), 1 << 1, 0, 1);
  EXPECT_TRUE(list().empty());

  wear(0, 5);
  ASSERT_EQ(place(0, kWide, 0, 0), 0);
  std::vector<int> want;
  for (int s = 20; s < 40; ++s) {
    const auto& row = game::skill_data_tbl[static_cast<size_t>(s)];
    // Column 6 is the level a spell needs and column 2 its kind; kinds from 8 up are left out of
    // the battle list.
    if (row[6] <= 50 && row[2] < 8) want.push_back(s);
  }
  ASSERT_FALSE(want.empty());
  // If all twenty spells passed the filter, the test could not show that the limit of 50 is
  // applied.
  ASSERT_LT(want.size(), 20u);
  game::use_skill_list_set(app(), 1 << 1, 0, 1);
  EXPECT_EQ(list(), want);
  for (int s = 0; s < 20; ++s) EXPECT_FALSE(game::skill_learned(app(), 0, s)) << s;  // nothing learned
  game::use_zoku_set(app(), 0, 0);
  EXPECT_EQ(app().use_zoku_max, 4);
}

TEST_F(Skills, SkillListsByModeAndOrder) {
  // Character 0: Light at the top, every Light spell and some battle skills learned.
  var(save_var::magic_level(0, 0)) = 98;
  for (int s = 0; s < 20; ++s) game::skill_learn(app(), 0, s);
  for (int s : {84, 90, 148, 149}) game::skill_learn(app(), 0, s);
  std::vector<int> field;
  std::vector<int> battle;
  std::vector<int> all;
  for (int s = 0; s < 20; ++s) {
    const int kind = game::skill_data_tbl[static_cast<size_t>(s)][2];
    // Kind 6 belongs to both lists, kind 8 only to the field list, and the other kinds below 8
    // only to the battle list.
    if (kind == 6 || kind == 8) field.push_back(s);
    if (kind < 8) battle.push_back(s);
    all.push_back(s);
  }
  ASSERT_FALSE(field.empty());
  struct Case {
    int zoku;
    int mode;
    bool in_battle;
    bool reversed_option;
    std::vector<int> want;
  };
  auto rev = [](std::vector<int> v) {
    std::reverse(v.begin(), v.end());
    return v;
  };
  // The order is reversed only when the option is on during battle; the same option outside battle
  // changes nothing. Mode 3 lists battle skills and ignores the element mask, and skill 149 stays
  // out of that list even though it was learned.
  const Case cases[] = {
      {1, 0, false, false, field},           {1, 1, false, false, battle},
      {1, 1, true, true, rev(battle)},       {1, 1, false, true, battle},
      {1 | 2 | 4 | 8, 2, false, false, all}, {2, 2, false, false, {}},
      {0, 3, false, false, {84, 90, 148}},   {0, 3, true, false, {84, 90, 148}},
      {0, 3, true, true, {148, 90, 84}},
  };
  // No reset is needed between cases, because each one sets the battle flag and the order option
  // itself and the list is built anew.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.zoku) + "/" + std::to_string(c.mode));
    app().battle_flg = c.in_battle;
    app().sys_save[game::sys_byte::kSkillOrder] = c.reversed_option ? 1 : 0;
    game::use_skill_list_set(app(), c.zoku, 0, c.mode);
    EXPECT_EQ(list(), c.want);
  }
  game::use_skill_list_set(app(), 15, -1, 2);
  EXPECT_EQ(app().have_item_list_max, 0);
}

TEST_F(Skills, SubSlotLevelsShowUpToTheSlotCap) {
  // Character 1 (Shadow main) with Light through slot 1 at cap 50 but a
  // higher stored Light level: the Light spells listed stop at level 50.
  var(save_var::sub_element(1, 0)) = 0;
  var(save_var::element_level_cap(0, 1)) = 50;
  // All Light spells are learned and the stored level is well above the cap, so only the cap of
  // the slot can shorten the list.
  var(save_var::magic_level(0, 1)) = 80;
  for (int s = 0; s < 20; ++s) game::skill_learn(app(), 1, s);
  std::vector<int> want;
  for (int s = 0; s < 20; ++s) {
    const auto& row = game::skill_data_tbl[static_cast<size_t>(s)];
    if (row[6] <= 51 && row[2] < 8) want.push_back(s);
  }
  ASSERT_LT(want.size(), 20u);
  game::use_skill_list_set(app(), 1, 1, 1);
  EXPECT_EQ(list(), want);
}

}  // namespace
