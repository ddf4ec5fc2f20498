// Creating field characters from their creation bytes, the player's
// placement, and the per-map reset.
#include "field/characters/characters.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/game_lib.h"
#include "base/index.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

using game::at;

// The creation bytes with defaults for an ordinary visible character. Cell (5, 5) is 60 units a
// cell, so it stands at (300, 300). str is the box width in cells, and def2 and spd double as the
// x and y offsets.
struct Entry {
  int16_t x = 5, y = 5;
  int8_t image = 30, muki = 0, type = 1, move = 1;
  int16_t hp = 0, str = 1, def1 = 1, def2 = 0, spd = 0;
  int8_t think = 0, dam = 0, alp = 0;
  int16_t eve = 0;
  int8_t ang = 0;
};

struct Field : test::HeadlessGame {
  Field() {
    game::gctrl_gchr_init(gs(), app());
    game::gchr_init(gs(), app());
    // The map is 20 x 20 cells, 1200 units a side. Tests of places off the map and of boxes pushed
    // back depend on this limit.
    app().map_size_x = app().map_size_y = 20;
    app().plyIdx = 0;
  }
  void make(int num, const Entry& e) {
    game::gchr_Chara(gs(), app(), num, e.x, e.y, e.image, e.muki, e.type, e.move, e.hp, e.str, e.def1, e.def2,
                     e.spd, e.think, e.dam, e.alp, e.eve, e.ang);
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  // Position, object position and old position together. A placement has to set the three pairs
  // alike, or the character would seem to be moving from another place.
  std::vector<int> pos(int s) {
    return {app().gchr_x[at(s)],        app().gchr_y[at(s)],     app().gchr_object_x[at(s)],
            app().gchr_object_y[at(s)], app().gchr_old_x[at(s)], app().gchr_old_y[at(s)]};
  }
  std::vector<int> make_pos(int s) { return {app().gchr_make_x[at(s)], app().gchr_make_y[at(s)]}; }
};

TEST(CharaCreation, OffsetBytesMoveThePositionOrTheDrawing) {
  struct Case {
    int16_t def2;
    int x, ofs;
  };
  // Up to 100 the value moves the position: 300 + 100 = 400. Above 100 the excess shifts only the
  // drawing, kept as a signed byte: 130 gives 30, while 230 gives 130, which wraps to 130 - 256 =
  // -126.
  const Case cases[] = {{30, 330, 0}, {130, 300, 30}, {230, 300, -126}, {-20, 280, 0}, {100, 400, 0}};
  for (const Case& c : cases) {
    Field g;
    Entry e;
    e.def2 = c.def2;
    e.spd = c.def2;
    g.make(10, e);
    EXPECT_EQ(g.app().gchr_x[10], c.x) << c.def2;
    EXPECT_EQ(g.app().gchr_y[10], c.x) << c.def2;
    EXPECT_EQ(g.app().gchr_ofs_x[10], c.ofs) << c.def2;
    EXPECT_EQ(g.app().gchr_ofs_y[10], c.ofs) << c.def2;
    // The creation place includes a position offset but not a drawing offset.
    EXPECT_EQ(g.make_pos(10), (std::vector<int>{c.x, c.x}));
  }
}

TEST(CharaCreation, OpacityCodes) {
  struct Case {
    int code, alpha;
    bool shadowless;
  };
  // 0 stands for fully opaque and 1 for invisible. Above 100 the shadow is dropped and 100 taken
  // off: 150 gives 50, 101 gives 1 and so invisible, and 230 gives 130, capped at 100.
  const Case cases[] = {{0, 100, false}, {100, 100, false}, {1, 0, false},    {50, 50, false},
                        {150, 50, true}, {101, 0, true},    {230, 100, true}, {255, 100, true}};
  for (const Case& c : cases) {
    Field g;
    Entry e;
    // Codes above 127 turn negative in the signed byte, 150 becoming -106, so creation has to read
    // it back as unsigned.
    e.alp = static_cast<int8_t>(c.code);
    g.make(10, e);
    EXPECT_EQ(g.app().gchr_alpha[10], c.alpha) << c.code;
    EXPECT_EQ((g.app().gchr_flg[10] & 0x40000000) != 0, c.shadowless) << c.code;
  }
}

TEST(CharaCreation, ThinkPresetsAddFlagBitsAndUnknownOnesAddNone) {
  struct Case {
    int think, flg, flg2;
  };
  const Case cases[] = {{0, 0, 0},    {1, 0x40, 0},     {2, 0x100, 0},    {3, 0x80, 0}, {4, 0x80, 8},
                        {5, 0xC0, 8}, {6, 0x200000, 0}, {7, 0x400000, 0}, {8, 0, 0},    {-56, 0, 0}};
  for (const Case& c : cases) {
    Field g;
    Entry e;
    e.think = static_cast<int8_t>(c.think);
    g.make(10, e);
    // Compares the whole flag word, with 0x1 as the in-use bit, so an unexpected extra bit fails
    // too. Preset 5 joins 0x40 and 0x80.
    EXPECT_EQ(g.app().gchr_flg[10], 0x1 | c.flg) << c.think;
    EXPECT_EQ(g.app().gchr_flg2[10], c.flg2) << c.think;
  }
}

TEST(CharaCreation, KindsAndMoveTypesWithCreationEffects) {
  Field g;
  Entry e;
  e.type = 5;
  // Kind 5 with move type 6 is turned into kind 4 with move type 1, and the original move type is
  // kept in gchr_spc. Move type 3 leaves the kind at 5.
  e.move = 6;
  g.make(10, e);
  EXPECT_EQ(g.app().gchr_char_type[10], 4);
  EXPECT_EQ(g.app().gchr_move_type[10], 1);
  EXPECT_EQ(g.app().gchr_spc[10], 6);
  e.move = 3;
  g.make(11, e);
  EXPECT_EQ(g.app().gchr_char_type[11], 5);
  EXPECT_EQ(g.app().gchr_spc[11], 3);

  Entry fast;
  // The move type decides how hp is read: the same 4 ends as 1 with speed 6 under type 11, and as
  // 40 with speed 15 under type 1.
  fast.move = 11;
  fast.hp = 4;
  g.make(12, fast);
  EXPECT_EQ(g.app().gchr_hp[12], 1);
  EXPECT_EQ(g.app().gchr_spd[12], 6);
  fast.move = 1;
  g.make(13, fast);
  EXPECT_EQ(g.app().gchr_hp[13], 40);
  EXPECT_EQ(g.app().gchr_spd[13], 15);

  Entry floor;
  floor.move = 5;
  g.make(14, floor);  // no floor path on any map: a fixed floor
  EXPECT_EQ(g.app().kotei_flo_cnt, 1);
  EXPECT_EQ(g.app().kotei_flo_num[0], 14);
}

TEST(CharaCreation, MonsterMarkersKeepTheLowestSlotWhateverTheOrder) {
  Field g;
  Entry m;
  m.type = 13;
  m.move = 1;
  // The higher slot is made first, so simply keeping the latest or the first marker would not both
  // give the right answer; the lowest must win by comparison.
  g.make(40, m);
  g.make(30, m);
  EXPECT_EQ(g.app().mst_chr_idx, 30);
  EXPECT_EQ(g.app().gchr_char_type[30], 2);
  EXPECT_EQ(g.app().gchr_flg[30] & 0x10, 0x10);
  EXPECT_EQ(g.app().gchr_flg2[30], 2);
  m.move = 0;
  g.make(50, m);
  EXPECT_EQ(g.app().worp_chr_idx, 50);
  m.move = 4;  // another marker keeps its kind and stays
  g.make(51, m);
  EXPECT_EQ(g.app().gchr_char_type[51], 13);
  EXPECT_TRUE(game::gchr_chk_life(g.gs(), g.app(), 51));
  EXPECT_FALSE(game::gchr_chk_life(g.gs(), g.app(), 50));
}

TEST(CharaCreation, BytesTheFieldCannotShowAreMadeSafe) {
  Field g;
  Entry e;
  // Becomes -56 as a signed byte. Image and facing both fall back to 0, which can be drawn.
  e.image = static_cast<int8_t>(200);
  e.muki = 5;
  g.make(10, e);
  EXPECT_EQ(g.app().gchr_image_num[10], 0);
  EXPECT_EQ(g.app().gchr_muki[10], 0);
  e.image = 95;
  g.make(11, e);
  EXPECT_EQ(g.app().gchr_image_num[11], 0);

  Entry wide;  // a 3-cell box at the last column, pushed back onto the map
  // 19 * 60 + 90 = 1230 lies off the map. The box is 180 wide, so the furthest place it fits is
  // 1200 - 180 = 1020, or 17 cells.
  wide.x = 19;
  wide.str = 3;
  wide.def2 = 90;
  g.make(12, wide);
  EXPECT_EQ(g.app().gchr_x[12], 17 * 60);
  Entry huge;
  huge.x = 0;
  huge.y = 0;
  // The width is cut to the map's 1200 units. A box that wide fits only at 0, which also corrects
  // the offset of -100.
  huge.str = 200;
  huge.def2 = -100;
  g.make(13, huge);
  EXPECT_EQ(g.app().gchr_x[13], 0);
  EXPECT_EQ(g.app().gchr_atr_size_x[13], 20 * 60);

  // Both calls must return without touching the slot tables.
  g.make(115, e);  // no such slot
  g.make(-1, e);
}

TEST(CharaCreation, ResetReturnsToTheCreationPlaceAndFacing) {
  Field g;
  Entry e;
  e.muki = 2;
  e.ang = 3;
  g.make(10, e);
  // Position, object position and facing are all disturbed, so the reset has to restore them from
  // the creation values rather than from one another.
  g.app().gchr_x[10] = 77;
  g.app().gchr_object_y[10] = 99;
  g.app().gchr_muki[10] = 1;
  g.app().gchr_ang[10] = 0;
  game::gchr_Reset(g.gs(), g.app(), 10);
  EXPECT_EQ(g.pos(10), (std::vector<int>{300, 300, 300, 300, 300, 300}));
  EXPECT_EQ(g.app().gchr_muki[10], 2);
  EXPECT_EQ(g.app().gchr_ang[10], 3);
}

TEST(PlayerPlacement, WalkingInStartsBehindTheArrivalCell) {
  struct Case {
    int8_t muki;
    int x, y;
  };
  // Two cells, 120 units, opposite to the facing: facing up (1) starts below at y 420, facing
  // right (0) starts at x 180. The creation place stays on the arrival cell.
  const Case cases[] = {{1, 300, 420}, {3, 300, 180}, {0, 180, 300}, {2, 420, 300}};
  for (const Case& c : cases) {
    Field g;
    g.app().worpWalk = 8;
    Entry e;
    e.muki = c.muki;
    g.make(0, e);
    EXPECT_EQ(g.pos(0), (std::vector<int>{c.x, c.y, c.x, c.y, c.x, c.y})) << int{c.muki};
    EXPECT_EQ(g.make_pos(0), (std::vector<int>{300, 300})) << int{c.muki};
    EXPECT_EQ(g.var(296), 300);
    EXPECT_EQ(g.var(294), c.x);
    EXPECT_EQ(g.var(295), c.y);
  }
}

TEST(PlayerPlacement, AContinueRestoresTheSavedPlace) {
  Field g;
  g.app().continue_flg = 1;
  // 294 and 295 hold the player's place, 296 and 297 the creation place and 1110 the facing. They
  // differ from the entry's values, so the checks show which source was used.
  g.var(294) = 450;
  g.var(295) = 240;
  g.var(296) = 420;
  g.var(297) = 180;
  g.var(1110) = 2;
  g.make(0, Entry{});
  EXPECT_EQ(g.pos(0), (std::vector<int>{450, 240, 450, 240, 450, 240}));
  EXPECT_EQ(g.make_pos(0), (std::vector<int>{420, 180}));
  EXPECT_EQ(g.app().gchr_muki[0], 2);
  EXPECT_EQ(g.app().con_mst_flg, 1);
  // The flag is used up by this creation, so a later one does not restore the saved place again.
  EXPECT_EQ(g.app().continue_flg, 0);
  EXPECT_EQ(g.app().ply_old_x, 450);
  EXPECT_EQ(g.app().gchr_flg[0] & 0x6000, 0x6000);

  Field bad;  // a damaged save: off the map, a facing not drawn
  bad.app().continue_flg = 1;
  // 9000 is beyond the 1200-unit map and facing 9 does not exist, so place and facing both fall
  // back to the creation bytes.
  bad.var(294) = 9000;
  bad.var(295) = -5;
  bad.var(1110) = 9;
  Entry e;
  e.muki = 3;
  bad.make(0, e);
  EXPECT_EQ(bad.pos(0), (std::vector<int>{300, 300, 300, 300, 300, 300}));
  EXPECT_EQ(bad.app().gchr_muki[0], 3);
}

TEST(PlayerPlacement, AWarpPutsThePlayerAtItsTargetOnTheGrid) {
  Field g;
  g.app().worpFlg = 2;
  g.app().worpPosX = 127;
  g.app().worpPosY = 61;
  g.app().worpMuki = 1;
  // A warp puts the player right on the target despite this walk count, without the step back seen
  // when walking in.
  g.app().worpWalk = 4;
  g.make(0, Entry{});
  EXPECT_EQ(g.pos(0), (std::vector<int>{120, 60, 120, 60, 120, 60}));
  EXPECT_EQ(g.app().gchr_muki[0], 1);
  EXPECT_EQ(g.var(1111), 300) << "the script's place is kept";
  EXPECT_EQ(g.var(316), 0);
  EXPECT_EQ(g.app().worpFlg, 0);
  EXPECT_EQ(g.app().quick_save_flg, 2);
  // These hold the position in fixed point with 16 fraction bits and have to agree with the
  // whole-unit position.
  EXPECT_EQ(g.app().ply_fmov_x[0], 120 << 16);
  EXPECT_EQ(g.app().ply_fmov_y[0], 60 << 16);
  EXPECT_EQ(g.app().ply_sub_num, 114);
}

TEST(PlayerPlacement, PlayMakeSnapsToThe15UnitGridAndRecordsThePlace) {
  Field g;
  g.var(299) = 7;
  g.var(300) = 1;
  g.app().chr_make_pos_typ = 1;
  // 127 is rounded down to 120 and 61 to 60, the multiples of 15 below them.
  g.app().worpPosX = 127;
  g.app().worpPosY = 61;
  game::gctrl_play_make(g.gs(), g.app(), 1);
  EXPECT_EQ(g.pos(1), (std::vector<int>{120, 60, 120, 60, 120, 60}));
  EXPECT_EQ(g.make_pos(1), (std::vector<int>{120, 60}));
  EXPECT_EQ(g.app().chr_make_pos_typ, 0);
  // Slot 1's record packs two variables into one: 7 shifted left by two bits, plus 1 in the low
  // bits, gives 29.
  EXPECT_EQ(g.var(1425), 1 | 7 << 2);
  EXPECT_EQ(g.var(1427), 120);
  EXPECT_EQ(g.var(1429), 60);
  game::gctrl_play_make(g.gs(), g.app(), 5);  // not a leader: no move state to write
  EXPECT_EQ(g.var(1429), 60);
}

TEST(FieldReset, AMapLoadFreesEverySlotAndForgetsTheTalker) {
  Field g;
  g.make(10, Entry{});
  g.app().gchr_talk_id = 10;
  g.app().gchr_talk_flg[10] = 2;
  g.app().map_item_max_keep_tbl[0] = {3, 4};
  // The reset clears the 0x2000 bit of a map cell and keeps the low part, 5.
  g.app().map_data[2][3] = 0x2005;
  // 7 is no leader, so plyIdx falls back to 0. The value 1 set at the end is accepted as it is.
  g.var(1395) = 7;  // damaged
  game::gctrl_gchr_init(g.gs(), g.app());
  game::gchr_init(g.gs(), g.app());
  EXPECT_EQ(g.app().gchr_talk_flg[10], -1);
  EXPECT_EQ(g.app().gchr_talk_id, -1);
  EXPECT_EQ(g.app().gchr_flg[10], 0);
  EXPECT_EQ(g.app().eveChrCnt, 0);
  EXPECT_EQ(g.app().map_item_max_keep_tbl[0][1], 0);
  EXPECT_EQ(g.app().map_data[2][3], 0x5);
  EXPECT_EQ(g.app().plyIdx, 0);
  // One past the last slot, meaning no monster marker yet. Any real slot is lower, which suits a
  // search for the lowest.
  EXPECT_EQ(g.app().mst_chr_idx, 115);
  EXPECT_EQ(g.app().kotei_flo_num[0], -1);
  EXPECT_EQ(g.app().MoveChr[15], -1);
  g.var(1395) = 1;
  game::gctrl_gchr_init(g.gs(), g.app());
  EXPECT_EQ(g.app().plyIdx, 1);
}

TEST(CharaCreation, BoxesVehiclesAndSpecialCharactersTakeTheirSavedState) {
  Field g;
  g.var(299) = 31;
  g.var(300) = 0;
  // Boxes are numbered in the order they are made, so slot 20 is box 0 and slot 21 is box 1. Bit 1
  // is set, so the second one changes from image 58 to 59.
  g.var(game::save_var::treasure_boxes(31)) = 0b10;  // box index 1
  Entry box;
  box.image = 58;
  g.make(20, box);
  g.make(21, box);
  EXPECT_EQ(g.app().tboxIdx, 20);
  EXPECT_EQ(g.app().gchr_image_num[20], 58);
  EXPECT_EQ(g.app().gchr_image_num[21], 59);

  g.var(253) = 600;
  g.var(254) = 660;
  g.app().scr_flg[39] = 2;
  Entry ship;
  ship.image = 93;
  g.make(1, ship);
  EXPECT_EQ(g.pos(1), (std::vector<int>{600, 660, 600, 660, 600, 660}));
  EXPECT_EQ(g.make_pos(1), (std::vector<int>{600, 660}));
  EXPECT_EQ(g.app().gchr_muki[1], 2);
  EXPECT_EQ(g.app().gchr_flg[1] & 0x40, 0x40);
  // A negative place is off the map, and the 8 written to scr_flg[40] is no facing, so the airship
  // keeps both its script place and its facing.
  g.var(93) = -60;  // a damaged save: the airship stays at its script place
  g.app().scr_flg[40] = 8;
  Entry airship;
  airship.image = 94;
  airship.muki = 1;
  g.make(2, airship);
  EXPECT_EQ(g.pos(2), (std::vector<int>{300, 300, 300, 300, 300, 300}));
  EXPECT_EQ(g.app().gchr_muki[2], 1);

  g.var(game::save_var::kSpecialCharsKept) = 0;
  Entry special;
  special.type = 4;
  // The first creation finds nothing kept and sets the marker. The second, with the marker set,
  // takes its x from the saved variable instead of the creation bytes.
  g.make(30, special);
  EXPECT_EQ(g.var(game::save_var::kSpecialCharsKept), 1);
  g.var(game::save_var::kSpecialCharX) = 120;
  g.make(30, special);
  EXPECT_EQ(g.app().gchr_x[30], 120);
}

TEST(PlayerPlacement, AWarpTargetOffTheMapLeavesTheScriptsPlace) {
  Field g;
  g.app().worpFlg = 1;
  // Beyond the 1200-unit map. The y is valid, yet it is not used either: the target is taken whole
  // or not at all.
  g.app().worpPosX = 5000;
  g.app().worpPosY = 60;
  g.make(0, Entry{});
  EXPECT_EQ(g.pos(0), (std::vector<int>{300, 300, 300, 300, 300, 300}));
}

}  // namespace
