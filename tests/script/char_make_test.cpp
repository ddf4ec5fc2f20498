// The creation list applied to the field: characters made and removed as
// their entries hold or stop holding, and the warp table built from the
// list's warp entries and the map's warp file.
#include "script/char_make.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/game_lib.h"
#include "field/characters/characters.h"
#include "script/conditions.h"
#include "support/headless_game.h"

namespace {

using Bytes = std::vector<int>;
// Kept off 0 because a recorded position of 0 stands for an entry whose conditions fail.
constexpr int32_t kAt = 100;  // where a test's list starts

Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A character entry: image, facing, kind and move type, cell.
Bytes chara(int image, int kind, int move, int x, int y) {
  // A creation entry has a fixed header of 16 bytes, and its condition codes start right behind
  // it.
  Bytes h(16, 0);
  h[0] = 255;
  h[1] = image;
  // Two values share the byte: kind 1 with move type 5 gives 0x15.
  h[3] = kind << 4 | move;
  h[4] = x;
  h[5] = y;
  h[7] = h[8] = 1;
  return h;
}

// A warp entry: cell, trigger size, arrival cell and facing, arrival map
// byte, arriving character's size.
Bytes warp(int x, int y, int ax, int ay, int amuki, int map, int sx, int sy) {
  Bytes h(16, 0);
  h[0] = 230;
  // The high half of byte 3 makes a 230 entry a warp. With 0x20 there it would only run its
  // actions and be given no warp number.
  h[3] = 0xD0;
  h[4] = x;
  h[5] = y;
  // The trigger is 2 by 1 cells, which the table holds as 120 by 60 pixels.
  h[6] = 2;
  h[7] = 1;
  h[8] = ax;
  h[9] = ay;
  h[10] = amuki;
  h[11] = map;
  h[12] = sx;
  h[13] = sy;
  // Bytes 14 and 15 come back as worp_map_name and worp_bit_num.
  h[14] = 4;
  h[15] = 9;
  return h;
}

Bytes holds_if_var(int v, int value) {
  return {247, v, value};
}

struct Field : test::HeadlessGame {
  Field() {
    game::gctrl_gchr_init(gs(), app());
    game::gchr_init(gs(), app());
    app().plyIdx = 0;
    app().map_size_x = app().map_size_y = 30;
    // With 60 pixels to a cell, an entry at cell 8, 9 puts its character at 480, 540.
    app().map_cel_size = 60;
    var(30) = 5;
    var(31) = 5;
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  void put(const Bytes& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) app().scr_data[kAt + i] = static_cast<int8_t>(bytes[i]);
    // The loaded scripts end with the list, so leftovers of a longer earlier list lie outside
    // them.
    app().scr_size = kAt + static_cast<int32_t>(bytes.size());
  }
  // The order matters: the walk records where each holding entry starts, and char_make_ctrl then
  // makes or removes characters and warps from those records. Tests that call char_make_ctrl alone
  // fill in the records by hand.
  void apply() {
    game::scr_action_chk_sub(gs(), app(), kAt, game::tbl_make_base[0], game::tbl_make_makFlg[0], 0);
    game::char_make_ctrl(gs(), app());
  }
  bool alive(int s) { return game::gchr_chk_life(gs(), app(), s); }
};

constexpr int kFloor = 5;

// Slot 0 the player; slots 1 and 3 while variable 30 is 5, slot 2 while 31 is.
const Bytes kTown = cat({chara(1, 1, 1, 4, 4),
                         chara(30, 1, 1, 6, 7),
                         holds_if_var(30, 5),
                         chara(31, 1, 1, 8, 9),
                         holds_if_var(31, 5),
                         chara(32, 1, kFloor, 3, 3),
                         holds_if_var(30, 5),
                         {254}});

// The list is applied four times on one field, so each step starts from the characters the step
// before left behind.
TEST(CharMake, EntriesMakeAndRemoveSlotsAndAHeldEntryIsNotReset) {
  Field g;
  g.put(kTown);
  g.apply();
  EXPECT_EQ(g.app().eveChrCnt, 4);
  for (int s = 0; s < 4; ++s) EXPECT_TRUE(g.alive(s)) << s;
  EXPECT_EQ(g.app().gchr_x[2], 8 * 60);
  EXPECT_EQ(g.app().gchr_y[2], 9 * 60);
  EXPECT_EQ(g.app().gchr_image_num[1], 30);
  EXPECT_EQ(g.app().kotei_flo_cnt, 1);

  // The entry's own place would be 6 * 60 = 360, so 999 survives only if the slot is not set up
  // again.
  g.app().gchr_x[1] = 999;  // walked away
  g.var(31) = 6;
  g.apply();
  EXPECT_EQ(g.app().gchr_x[1], 999) << "still holds: left where it stands";
  EXPECT_EQ(g.app().gchr_flg[2], 0);
  EXPECT_EQ(g.app().map_rewrite_flg, 1);

  g.var(31) = 5;
  // A wrong place on purpose: 480 afterwards can only come from the entry being read again.
  g.app().gchr_x[2] = 5;
  g.apply();
  EXPECT_TRUE(g.alive(2));
  EXPECT_EQ(g.app().gchr_x[2], 8 * 60) << "made anew at its entry's place";

  g.var(30) = 0;  // the fixed floor goes, and its table entry with it
  g.apply();
  EXPECT_FALSE(g.alive(3));
  EXPECT_EQ(g.app().kotei_flo_cnt, 0);
  EXPECT_EQ(g.app().kotei_flo_num[0], -1);
}

TEST(CharMake, EntriesPastTheLoadedScriptsAreSkipped) {
  Field g;
  g.put(kTown);
  g.app().makFlgCnt = 2;
  // The town list is 74 bytes long, so the scripts end at 174 and this entry starts at 166, with 8
  // of its 16 header bytes inside.
  g.app().makFlgIdx[0] = g.app().scr_size - 8;
  g.app().makFlgIdx[1] = 200000;
  game::char_make_ctrl(g.gs(), g.app());
  // Both entries still count as slots although neither character is made.
  EXPECT_EQ(g.app().eveChrCnt, 2);
  EXPECT_EQ(g.app().gchr_flg[0], 0);
  EXPECT_EQ(g.app().gchr_flg[1], 0);
}

TEST(CharMake, RemovingAFloorWhenNoneIsCountedEmptiesTheTable) {
  Field g;
  g.app().kotei_flo_num[3] = 12;
  g.app().kotei_flo_num[5] = 20;
  g.app().kotei_flo_cnt = 0;
  game::kotei_flo_free(g.gs(), g.app(), 40);  // not in the table
  EXPECT_EQ(g.app().kotei_flo_num[3], 12);
  // The count is already 0 and must not drop to -1. The entry behind the freed one is cleared as
  // well.
  game::kotei_flo_free(g.gs(), g.app(), 12);
  EXPECT_EQ(g.app().kotei_flo_cnt, 0);
  EXPECT_EQ(g.app().kotei_flo_num[5], -1);
}

TEST(WarpTable, ListWarpsComeFirstThenTheWarpFileOnce) {
  Field g;
  g.put(cat({chara(1, 1, 1, 4, 4),
             warp(10, 11, 20, 21, 2, 207, 3, 1),
             warp(12, 13, 5, 6, 1, 7, 0, 5),
             holds_if_var(30, 5),
             {254}}));
  g.app().map_worp_cnt = 1;
  // The warp stands on cell 3, 4 and arrives at 7, 8. The last two numbers are the arriving
  // character's size, 3 by -2.
  g.app().map_worp[0] = {3, 4, 1, 2, 1, 6, 7, 8, 0, 3, -2};
  g.apply();
  const auto& a = g.app();
  ASSERT_EQ(a.worp_chr_cnt, 3);
  EXPECT_EQ(a.worp_flg[0], 1);
  EXPECT_EQ(a.worp_x[0], 600);
  EXPECT_EQ(a.worp_y[0], 660);
  EXPECT_EQ(a.worp_atr_size_x[0], 120);
  EXPECT_EQ(a.worp_atr_size_y[0], 60);
  EXPECT_EQ(a.worp_para_cnt[0], 3) << "207 is the current map";
  // The shift is half of the size less one: (3 - 1) / 2 = 1, so cell 20 becomes 21, or 1260
  // pixels.
  EXPECT_EQ(a.worp_para[0][0], 21 * 60) << "3 cells wide: one cell right";
  EXPECT_EQ(a.worp_para[0][1], 21 * 60);
  EXPECT_EQ(a.worp_para[0][2], 2);
  EXPECT_EQ(a.worp_map_name[0], 4);
  EXPECT_EQ(a.worp_bit_num[0], 9);
  // A warp to another map has a fourth parameter, the map number 7.
  EXPECT_EQ(a.worp_para_cnt[1], 4);
  EXPECT_EQ(a.worp_para[1][3], 7);
  EXPECT_EQ(a.worp_para[1][1], 8 * 60) << "5 cells high: two cells down";

  // Flag 8 marks a warp from the map's file, flag 1 one from the list.
  EXPECT_EQ(a.worp_flg[2], 8);
  EXPECT_EQ(a.worp_x[2], 180);
  EXPECT_EQ(a.worp_y[2], 240);
  EXPECT_EQ(a.worp_height[2], 6);
  EXPECT_EQ(a.worp_atr_size_x[2], 120);
  EXPECT_EQ(a.worp_para[2][0], 7 * 60 + 60);
  EXPECT_EQ(a.worp_para[2][1], 8 * 60) << "a negative size centres nothing";
  EXPECT_EQ(a.worp_para[2][2], 1);
  EXPECT_EQ(a.worp_para_cnt[2], 3);

  // Building the file's warp again would put 180 back here.
  g.app().worp_x[2] = 1;
  g.var(30) = 0;  // the second list warp stops holding
  g.apply();
  // The warp that stopped holding keeps its place with flag 0, so the file's warp stays at index
  // 2.
  EXPECT_EQ(a.worp_flg[1], 0);
  EXPECT_EQ(a.worp_x[2], 1) << "the file's warps are built once a map";
  EXPECT_EQ(a.worp_chr_cnt, 3);
}

TEST(WarpTable, WarpsPastTheHundredEntriesAreDropped) {
  Field g;
  g.put(cat({chara(1, 1, 1, 4, 4), warp(10, 11, 20, 21, 2, 207, 3, 1), {254}}));
  g.app().makFlgCnt = 1;
  g.app().makFlgIdx[0] = kAt;
  // The 98 list warps fill places 0 to 97. Of the file's five, two fit into 98 and 99 and three
  // are dropped.
  g.app().makWorpCnt = 98;
  for (auto& w : g.app().makWorpIdx) w = kAt + 16;
  g.app().map_worp_cnt = 5;
  game::char_make_ctrl(g.gs(), g.app());
  EXPECT_EQ(g.app().worp_chr_cnt, 100);
  EXPECT_EQ(g.app().worp_flg[97], 1);
  EXPECT_EQ(g.app().worp_flg[99], 8);
}

TEST(WarpTable, AListWithoutCharactersLeavesTheTableAlone) {
  Field g;
  g.app().worp_flg[0] = 1;
  g.app().worp_chr_cnt = 1;
  g.app().makFlgCnt = 0;
  g.app().makWorpCnt = 1;
  // A position of 0 means the warp does not hold, which would clear flag 0 if the table were
  // worked through.
  g.app().makWorpIdx[0] = 0;
  game::char_make_ctrl(g.gs(), g.app());
  EXPECT_EQ(g.app().worp_flg[0], 1);
  EXPECT_EQ(g.app().worp_chr_cnt, 1);
}

}  // namespace
