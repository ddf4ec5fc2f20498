// Treasure boxes: their numbering and opened state across visits, the
// per-area counts the camp menu's treasure check reads, and the pending
// name events.
#include "field/map/map_items.h"

#include <gtest/gtest.h>

#include "base/game_lib.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;

constexpr int kMap31 = 31;  // 32 boxes, all in place 0
constexpr int kBoxClosed = 58;

// Puts each test on map 31 with no box numbered yet. The map, the area and the stored opened bits
// are read as a box is created, so a test sets them before its first box() call.
struct Boxes : test::HeadlessGame {
  Boxes() {
    var(sv::kMapNumber) = kMap31;
    var(sv::kPlaceNumber) = 0;
    // The first box created leaves its slot here, and a box's index is its slot minus this one:
    // after slots 10 to 29 it holds 10, so slot 26 is index 16.
    app().tboxIdx = -1;
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  // Slot `s` created as a closed box of creation area byte `dam`.
  void box(int s, int dam = 0) {
    // Image and flags come before tbox_chara_set, which may open the box at once from the saved
    // bits; written afterwards they would put back image 58 and clear the opened flag.
    app().gchr_image_num[static_cast<size_t>(s)] = kBoxClosed;
    app().gchr_flg[static_cast<size_t>(s)] = 0x1;
    game::tbox_chara_set(gs(), app(), s, dam);
  }
  bool opened(int s) { return (app().gchr_flg[static_cast<size_t>(s)] & 0x20000000) != 0; }
  int image(int s) { return app().gchr_image_num[static_cast<size_t>(s)]; }
  // The camp menu's treasure check: boxes of the current area still closed.
  int closed_in_area(int area) {
    int count = 0;
    // A row with a zero count is skipped, so an empty row naming the same area cannot overwrite a
    // count already found. With no matching row the count stays 0.
    for (const auto& r : app().map_item_max_keep_tbl)
      if (r[1] > 0 && r[0] == area) count = r[1];
    const int bits = game::tbx_bit_data_get(gs(), app(), kMap31);
    // Takes off the opened boxes recorded for this area. With areas 0, 0, 3, 3, 3 and bits 0b11,
    // area 0 goes from 2 to 0 and area 3 stays at 3.
    for (int t = 0; t < 32; ++t)
      if (app().tbox_map_idx_tbl[static_cast<size_t>(t)] == area && (bits >> t & 1) != 0) --count;
    return count;
  }
};

TEST(TreasureBoxes, ABoxOpenedOnOneVisitIsOpenAtTheNextAndKeepsItsNumber) {
  Boxes g;
  g.var(sv::treasure_boxes(kMap31)) = 0b100;    // box index 2
  g.var(sv::treasure_boxes(kMap31) + 1) = 0b1;  // box index 16
  for (int s = 10; s < 30; ++s) g.box(s);
  EXPECT_EQ(g.app().tboxIdx, 10);
  for (int s = 10; s < 30; ++s) {
    const bool open = s == 12 || s == 26;  // box indexes 2 and 16
    EXPECT_EQ(g.opened(s), open) << s;
    EXPECT_EQ(g.image(s), open ? 59 : kBoxClosed) << s;
  }
  EXPECT_EQ(game::tbx_bit_data_get(g.gs(), g.app(), kMap31), (1 << 16) | 0b100);
}

TEST(TreasureBoxes, BitDataReadsBothWordsUnsigned) {
  Boxes g;
  g.var(sv::treasure_boxes(5)) = -1;
  g.var(sv::treasure_boxes(5) + 1) = 0x7FFF;
  // The -1 is 0xFFFF as a 16-bit word. Sign-extended, its ones would fill the upper half too and
  // give 0xFFFFFFFF, losing the clear top bit of 0x7FFF.
  EXPECT_EQ(static_cast<uint32_t>(game::tbx_bit_data_get(g.gs(), g.app(), 5)), 0x7FFFFFFFu);
  EXPECT_EQ(game::tbx_bit_data_get(g.gs(), g.app(), 34), 0);
  EXPECT_EQ(game::tbx_bit_data_get(g.gs(), g.app(), -1), 0);
}

TEST(TreasureBoxes, OpeningShowsABoxOpenAndMakesAnythingElseVanish) {
  Boxes g;
  g.app().gchr_image_num[3] = kBoxClosed;
  g.app().gchr_image_num[4] = 12;
  game::tbx_open_set(g.gs(), g.app(), 3);
  game::tbx_open_set(g.gs(), g.app(), 4);
  game::tbx_open_set(g.gs(), g.app(), 115);  // no such slot: ignored
  EXPECT_EQ(g.image(3), 59);
  EXPECT_EQ(g.image(4), 0);
  EXPECT_TRUE(g.opened(3));
  EXPECT_TRUE(g.opened(4));
}

TEST(TreasureBoxes, BoxesPastTheMapsCountOrIndex31AreNeverOpenedFromTheBits) {
  Boxes g;
  g.var(sv::kMapNumber) = 5;  // 5 boxes
  // All 32 bits are set, so only the map's count of 5 can keep the boxes at indexes 5 and 6
  // closed.
  g.var(sv::treasure_boxes(5)) = -1;
  g.var(sv::treasure_boxes(5) + 1) = -1;
  for (int s = 0; s < 7; ++s) g.box(s);
  for (int s = 0; s < 7; ++s) EXPECT_EQ(g.opened(s), s < 5) << s;
}

TEST(TreasureBoxes, AreaCountsKeepAreaZeroApartFromTheCurrentArea) {
  struct Case {
    const char* what;
    int current_area;
    std::vector<int> dams;  // creation byte of each box, 0 = the current area
  };
  const Case cases[] = {
      {"area 0 first, then the current area 3", 3, {1, 1, 0, 0, 0}},
      {"current area 0 mixed with area 2", 0, {0, 3, 0, 3, 3}},
      {"all in the current area", 4, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Boxes g;
    // Comes before the boxes because creation byte 0 is resolved to the current area as the box is
    // made. Byte n stands for area n - 1, so byte 1 names area 0 explicitly.
    g.var(sv::kMapNameIndex) = static_cast<int16_t>(c.current_area);
    g.var(sv::treasure_boxes(kMap31)) = 0b11;  // the first two boxes opened
    int expected_area_count[8] = {};
    for (size_t i = 0; i < c.dams.size(); ++i) {
      g.box(static_cast<int>(20 + i), c.dams[i]);
      const int area = c.dams[i] == 0 ? c.current_area : c.dams[i] - 1;
      ++expected_area_count[area];
      EXPECT_EQ(g.app().tbox_map_idx_tbl[i], area) << c.what << " box " << i;
    }
    for (int area = 0; area < 8; ++area) {
      int closed = expected_area_count[area];
      // Bits 0b11 open boxes 0 and 1 only. In the second case the areas run 0, 2, 0, 2, 2, so area
      // 0 drops from 2 to 1 and area 2 from 3 to 2.
      for (size_t i = 0; i < 2 && i < c.dams.size(); ++i)
        if ((c.dams[i] == 0 ? c.current_area : c.dams[i] - 1) == area) --closed;
      EXPECT_EQ(g.closed_in_area(area), closed) << c.what << " area " << area;
    }
  }
}

TEST(TreasureBoxes, AFifthAreaIsNotCounted) {
  Boxes g;
  // The arguments are the area, then the box index. Areas 0 to 3 take the four rows, so the fifth
  // call finds none and leaves box 4's entry at 0 instead of 4.
  for (int a = 0; a < 5; ++a) game::map_item_max_add(g.gs(), g.app(), a, a);
  for (int a = 0; a < 4; ++a) {
    EXPECT_EQ(g.app().map_item_max_keep_tbl[static_cast<size_t>(a)][0], a);
    EXPECT_EQ(g.app().map_item_max_keep_tbl[static_cast<size_t>(a)][1], 1);
  }
  EXPECT_EQ(g.app().tbox_map_idx_tbl[4], 0);
  game::map_item_max_add(g.gs(), g.app(), 2, 40);  // past the per-box table: counted only
  EXPECT_EQ(g.app().map_item_max_keep_tbl[2][1], 2);
}

TEST(NameEvents, TheSeventhIsDroppedAndTheStackEmpties) {
  Boxes g;
  game::eat_data_init(g.gs(), g.app());
  for (int i = 0; i < 7; ++i) game::set_eat_data(g.gs(), g.app(), i % 2, 70 + i);
  EXPECT_EQ(g.app().eat_keep_max, 6);
  // The sixth event, i = 5, stored 1 and 75; finding it here shows that the seventh, 0 and 76, did
  // not replace it.
  EXPECT_EQ(g.app().eat_keep_data[5][0], 1);
  EXPECT_EQ(g.app().eat_keep_data[5][1], 75);
  game::eat_data_init(g.gs(), g.app());
  EXPECT_EQ(g.app().eat_keep_max, 0);
  EXPECT_EQ(g.app().eat_keep_data[0][0], -1);
  EXPECT_EQ(g.app().eat_keep_data[0][1], -1);
}

}  // namespace
