// Walk lists read byte by byte: steps in a direction one at a time, the
// character a list moves and its terrain pass, fixed poses, the walk out
// of the screen, the end that waits for the walker to arrive, and a list
// that runs off the scripts.
#include "script/walks.h"

#include <gtest/gtest.h>

#include "base/codes/flags.h"
#include "base/codes/opcodes.h"
#include "base/game_lib.h"
#include "script/script_rig.h"

namespace {

namespace scr_cmd = game::scr_cmd;

// Bits 0x40 and 0x80 of gchr_flg, tested together: both are expected on the selected character
// during the walk and both gone once the list has ended.
constexpr int kPose = 0xC0;

struct Walks : test::ScriptRig {
  int at = 0;
  explicit Walks(std::initializer_list<uint8_t> list) {
    test::Bytes b;
    b.label(0).cmd(scr_cmd::kYield);
    // Read after the label and the yield but before the raw bytes, so it is the offset of the
    // list's first byte; taken later it would point past the list.
    at = b.size();
    b.raw(list);
    load(b);
    for (int s : {0, 5}) {
      app().gchr_flg[static_cast<size_t>(s)] = 1;
      // Position and target start equal, which counts as having arrived. If they differed, a
      // list's end byte would wait instead of finishing.
      app().gchr_x[static_cast<size_t>(s)] = app().gchr_object_x[static_cast<size_t>(s)] = 120;
      app().gchr_y[static_cast<size_t>(s)] = app().gchr_object_y[static_cast<size_t>(s)] = 120;
    }
  }
  // Reads the list on from `at`: 0 while the walk is still going on, 1 once it has ended.
  int ctrl() { return game::chr_mov_ctrl(gs(), app(), at); }
  // Hands the pending step to character n; the answer is 1 when n is the walker and 0 for another
  // character.
  int code(int n) { return game::chr_mov_code_get(gs(), app(), n); }
  // The walker has arrived where the scene runner sent it.
  void arrive(int n) {
    app().gchr_x[static_cast<size_t>(n)] = app().gchr_object_x[static_cast<size_t>(n)];
    app().gchr_y[static_cast<size_t>(n)] = app().gchr_object_y[static_cast<size_t>(n)];
  }
};

TEST(WalkLists, StepsOneAtATimeAndTheEndWaitsForTheWalker) {
  // Two steps in direction 3, then the end byte. Each step needs a ctrl() to read it and a code()
  // to carry it out, so chr_mov_flg goes 1, 2, 1, 2 before the end is reached.
  Walks w({3, 3, 0x80});
  game::GameLib& a = w.app();
  EXPECT_EQ(w.ctrl(), 0);
  EXPECT_EQ(a.chr_mov_flg, 1) << "a step to carry out";
  EXPECT_EQ(a.chr_mov_cod, 3);
  EXPECT_EQ(a.chr_mov_dis, 60);
  EXPECT_EQ(a.chr_mov_spd, 15);
  EXPECT_EQ(a.gchr_flg[0] & game::gchr::kPassBlocks, game::gchr::kPassBlocks)
      << "the player passes terrain while walked";
  EXPECT_EQ(w.ctrl(), 0) << "waits while the step is carried out";
  EXPECT_EQ(w.code(5), 0) << "not the walker";
  EXPECT_EQ(w.code(0), 1);
  EXPECT_EQ(a.chr_mov_flg, 2) << "a step without a point lets the list read on";
  EXPECT_EQ(w.ctrl(), 0);
  EXPECT_EQ(a.chr_mov_cod, 3);
  EXPECT_EQ(w.code(0), 1);
  // The target moves to 240 while gchr_y is still 120, so the end byte is read but has to hold
  // until arrive() makes the two equal.
  a.gchr_object_y[0] = 240;  // the scene runner's step is still on its way
  EXPECT_EQ(w.ctrl(), 0) << "the end waits for the walker";
  w.arrive(0);
  EXPECT_EQ(w.ctrl(), 1);
  EXPECT_EQ(a.chr_mov_flg, 0);
  EXPECT_EQ(a.player_walk_end_flg, 7) << "the player was walked";
  EXPECT_EQ(a.gchr_flg[0] & game::gchr::kPassBlocks, 0);
}

TEST(WalkLists, ASelectedCharacterWalksWithThePassAndThePose) {
  // Byte 0x81 takes the character number from the next byte, here 5, so the steps that follow
  // belong to slot 5 and not to the player.
  Walks w({0x81, 5, 0x82, 0, 0x83, 0x80});
  game::GameLib& a = w.app();
  EXPECT_EQ(w.ctrl(), 0);
  EXPECT_EQ(a.chr_mov_num, 5);
  EXPECT_EQ(a.gchr_flg[0] & game::gchr::kPassBlocks, 0) << "the select takes the pass off the player";
  EXPECT_EQ(a.gchr_flg[5] & (game::gchr::kPassBlocks | kPose), game::gchr::kPassBlocks | kPose);
  EXPECT_EQ(a.chr_mov_cod, 0);
  EXPECT_EQ(a.chr_mov_ply, 0) << "not the player";
  EXPECT_EQ(w.code(5), 1);
  EXPECT_EQ(w.ctrl(), 1);
  EXPECT_EQ(a.gchr_flg[5] & (game::gchr::kPassBlocks | kPose), 0);
  EXPECT_NE(a.player_walk_end_flg, 7);
}

TEST(WalkLists, TheWalkOutOfTheScreenGoesToTheViewsEdge) {
  Walks w({0x84, 0x80});
  game::GameLib& a = w.app();
  a.chr_mov_cod = 0;
  a.scr_x = 60;
  a.scr_y = 0;
  EXPECT_EQ(w.ctrl(), 0);
  EXPECT_EQ(a.scr_flg[13], 1) << "the view holds still";
  EXPECT_EQ(a.chr_mov_spd, 30);
  // The view's left edge plus its width is 60 + 960 = 1020; the walker stands at 120, which leaves
  // 900 to go.
  EXPECT_EQ(a.chr_mov_dis, 60 + 960 - 120) << "right, to just past the screen";
  EXPECT_EQ(a.view_x, 60);
}

TEST(WalkLists, AListThatRunsOffTheScriptsEnds) {
  Walks w({0x80});
  // The list starts on the last script byte, a step with nothing after it, so the next read would
  // leave the array.
  w.at = game::kScrDataSize - 1;
  w.app().scr_data[static_cast<size_t>(w.at)] = 3;
  EXPECT_EQ(w.ctrl(), 0);
  EXPECT_EQ(w.code(0), 1);
  EXPECT_EQ(w.ctrl(), 1) << "no end byte: the list ends where the scripts do";
  EXPECT_EQ(w.app().chr_mov_flg, 0);
  EXPECT_EQ(w.app().gchr_flg[0] & game::gchr::kPassBlocks, 0);
}

}  // namespace
