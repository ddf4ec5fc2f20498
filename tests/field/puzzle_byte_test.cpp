// The creation list's puzzle byte (`dam`, 10 x role + lift class): the
// roles give the floor switch, the bomb and the timed box their move types
// 17-19, the units the lift class; a treasure box and the player do not read
// it.  A bomb made so waits until a throw of it lands, and a timed box
// until a script sets its count.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/game_lib.h"
#include "base/index.h"
#include "field/characters/characters.h"
#include "field/characters/later_actions.h"
#include "script/text_render.h"
#include "support/headless_game.h"

namespace {

using game::at;

struct Field : test::HeadlessGame {
  Field() {
    game::gctrl_gchr_init(gs(), app());
    game::gchr_init(gs(), app());
    app().map_size_x = app().map_size_y = 20;
    app().plyIdx = 0;
    app().eveChrCnt = 20;
  }
  // An object (kind 3, move type 1) at cell (5, 5) with puzzle byte `dam`.
  void make(int num, int dam, int8_t image = 43, int8_t type = 3, int8_t move = 1) {
    game::gchr_Chara(gs(), app(), num, 5, 5, image, 3, type, move, 0, 1, 1, 0, 0, 0, static_cast<int8_t>(dam),
                     0, 0, 0);
  }
};

TEST(PuzzleByte, GivesTheMoveTypesTheFourBitsCannotHoldAndTheLiftClass) {
  struct Case {
    int dam;
    int move, weight;
    bool waits;  // a bomb that does not go off yet
  };
  const Case cases[] = {
      {0, 1, 0, false},    // every map made before the byte was read
      {1, 1, 1, false},    // a pot of lift class 1
      {3, 1, 3, false},    // class 3
      {10, 17, 0, false},  // the floor switch
      {21, 18, 1, true},   // the bomb, thrown like a class-1 pot
      {30, 19, 0, false},  // the timed box
      {45, 1, 5, false},   // no role past 3: the lift class only
      {255, 1, 5, false},  // the byte is unsigned
  };
  for (const Case& c : cases) {
    Field f;
    f.make(5, c.dam);
    EXPECT_EQ(f.app().gchr_move_type[5], c.move) << "dam " << c.dam;
    EXPECT_EQ(f.app().gchr_weight[5], c.weight) << "dam " << c.dam;
    EXPECT_EQ((f.app().gchr_flg[5] & 0x10000) != 0, c.waits) << "dam " << c.dam;
    EXPECT_EQ((f.app().gchr_flg2[5] & 0x80) != 0, c.move == 17)
        << "only a switch is walked over; dam " << c.dam;
  }
}

TEST(PuzzleByte, ATreasureBoxAndThePlayerDoNotReadIt) {
  Field f;
  f.make(5, 21, 58);  // a treasure box: the byte is its area
  EXPECT_EQ(f.app().gchr_move_type[5], 1);
  EXPECT_EQ(f.app().gchr_weight[5], 0);
  f.make(0, 21, 1, 0, 0);  // the player
  EXPECT_EQ(f.app().gchr_move_type[0], 0);
  EXPECT_EQ(f.app().gchr_weight[0], 0);
}

TEST(PuzzleByte, AFreshBombDoesNotGoOffWhereItStands) {
  Field f;
  f.make(5, 21);
  game::bomb_chr_think(f.gs(), f.app(), 5);
  EXPECT_EQ(f.app().gchr_flg[5] & 0x10, 0) << "still there, not blown up at the map's first think";
  EXPECT_EQ(f.app().tama_flg[0], 0) << "no blast";
}

TEST(PuzzleByte, ATimedBoxWaitsUntilAScriptSetsItsCountThenCountsThoseStepsAndGoes) {
  Field f;
  f.make(7, 30);
  f.app().eve_chr_num = 7;  // checked: its event has run
  for (int i = 0; i < 200; ++i) game::tbox_tmp_think(f.gs(), f.app(), 7);
  EXPECT_EQ(f.app().gchr_flg[7] & 0x30, 0) << "neither blinking nor gone: nothing set its count";
  EXPECT_EQ(f.app().gchr_think_cnt[7], 0);

  // Its message sets the count, as the sample's crate does.
  game::_code_drawString(f.gs(), f.app(), "%c(TBOX=7,120)%", 0, 0, 0, 0, 0, game::kPassMeasure);
  int thinks = 0;
  while ((f.app().gchr_flg[7] & 0x10) == 0 && thinks < 500) {
    game::tbox_tmp_think(f.gs(), f.app(), 7);
    ++thinks;
  }
  EXPECT_EQ(thinks, 120);
  EXPECT_EQ(f.app().gchr_think_cnt[7], 0);
  for (int i = 0; i < 10; ++i) game::tbox_tmp_think(f.gs(), f.app(), 7);
  EXPECT_NE(f.app().gchr_flg[7] & 0x10, 0) << "gone for good";
}

}  // namespace
