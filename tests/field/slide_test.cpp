// The forced keys of slippery floors: a slide that grows while the player
// keeps going, its speed, a new direction that takes hold only after it has
// been asked for long enough, the frame's forced key, the slide start from
// the keys and the length of the last slide step.
#include "field/player/slide.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/sound.h"
#include "field/characters/later_actions.h"
#include "field/collision/collision.h"
#include "input/vkeys.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/silent_audio.h"
#include "support/text_map.h"

namespace {

using game::GameLib;
using game::gameSystem;

constexpr int64_t kUp = 0x01;

// The player starts at (60, 60), column 1 and row 1 at 60 units a cell. No field step runs here,
// so the queue changes just through the calls a test makes.
struct Slide {
  Slide() : gs(g.gs()), app(g.app()) {
    test::open_map(g, test::TextMap{{"......", ".s..#.", "......", "......"}});
    test::place_char(g, 0, 60, 60);
  }
  // Mode 1 asks for a slide, 0 queues the count as given, 4 cuts the queue to one frame and 2
  // clears it.
  void set(int64_t key, int32_t cnt, int32_t mode) { game::spc_key_set(gs, app, key, cnt, mode); }
  // How many frames the queue still forces a key (the last one answers -2).
  int frames_left() {
    // Counting empties the queue. The -2 answer counts as a frame: three queued frames answer key,
    // key, -2 and then -1, which gives 3. The limit of 100 ends the loop if the queue fails to run
    // dry.
    int n = 0;
    for (int64_t k = game::spc_key_chk(gs, app); k != -1 && n < 100; k = game::spc_key_chk(gs, app)) ++n;
    return n;
  }

  // Declared before the two references because members are initialised in declaration order and
  // both refer into this object.
  test::HeadlessGame g;
  gameSystem& gs;
  GameLib& app;
};

// Fake sound clips so that the slide's sound is heard by the recorder.
void hear_sounds(test::HeadlessGame& g) {
  test::hear_sounds(*g.host, g.app(), 80);
}

int effects_played(test::HeadlessGame& g) {
  return test::effects_played(g.hp->audio);
}

TEST(SlipperySlide, StartsAtEightFramesAndGrowsByFourUpToTwentyFour) {
  struct Case {
    int more_calls, frames;
  };
  // Each repeat adds 4 frames to the first 8, up to 24: four repeats give 8 + 4 * 4 = 24, and a
  // fifth or ninth adds nothing.
  const Case cases[] = {{0, 8}, {1, 12}, {2, 16}, {4, 24}, {5, 24}, {9, 24}};
  for (const Case& c : cases) {
    Slide s;
    s.set(game::_KEY_DIR_RIGHT, 8, 1);  // an empty queue starts anew
    for (int i = 0; i < c.more_calls; ++i) s.set(game::_KEY_DIR_RIGHT, 8, 1);
    // Asked before the frames are counted, since counting uses them up.
    EXPECT_EQ(game::spc_key_info(s.gs, s.app), 1);
    EXPECT_EQ(s.frames_left(), c.frames) << c.more_calls << " more calls";
    EXPECT_EQ(game::spc_key_info(s.gs, s.app), 0);
  }
}

TEST(SlipperySlide, TheSoundPlaysOnceWhenTheSlideFirstRunsPastItsLongest) {
  Slide s;
  hear_sounds(s.g);
  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  for (int i = 0; i < 4; ++i) s.set(game::_KEY_DIR_RIGHT, 8, 1);  // 24 frames: not past yet
  EXPECT_EQ(effects_played(s.g), 0);
  // With 24 frames queued already, this request is the first that would pass the limit; it plays
  // the sound and sets the wait to 4.
  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  EXPECT_EQ(effects_played(s.g), 1);
  EXPECT_EQ(s.app.first_suberi_flg, 4);
  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  EXPECT_EQ(effects_played(s.g), 1) << "not again while the sound's wait runs";
  s.app.first_suberi_flg = 0;
  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  EXPECT_EQ(effects_played(s.g), 2);
}

TEST(SlipperySlide, HalfSpeedBelowTwentyTwoFramesFullSpeedFromThere) {
  struct Case {
    int fast, more_calls, speed;
  };
  // 8 frames, 12, 16, 20, 24: the speed goes by the frames before the call.
  const Case cases[] = {{0, 1, 7}, {0, 4, 7}, {0, 5, 15}, {1, 1, 15}, {1, 5, 30}};
  for (const Case& c : cases) {
    Slide s;
    s.app.scr_hensu[game::save_var::kWarpKeyState] = static_cast<int16_t>(c.fast);
    s.set(game::_KEY_DIR_DOWN, 8, 1);
    EXPECT_EQ(s.app.ply_spd_chg[0], 0) << "a new slide has no speed yet";
    for (int i = 0; i < c.more_calls; ++i) s.set(game::_KEY_DIR_DOWN, 8, 1);
    EXPECT_EQ(s.app.ply_spd_chg[0], c.speed) << c.fast << " " << c.more_calls;
    EXPECT_EQ(s.app.suberi_key[0], game::_KEY_DIR_DOWN);
    EXPECT_EQ(s.app.suberi_key[1], game::_KEY_DIR_DOWN) << "the partner slides along";
  }
}

TEST(SlipperySlide, ANewDirectionSlowsThePlayerButTurnsTheSlideOnlyAfterTenRequests) {
  Slide s;
  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  for (int i = 0; i < 10; ++i) {
    s.set(kUp, 8, 1);
    EXPECT_EQ(s.app.ply_spd_chg[0], 7);
    EXPECT_EQ(s.app.chr_ptn_lock[0], kUp) << "the new way's pattern shows";
    // The buffer is read directly because spc_key_chk would use up a frame of the slide on each
    // pass.
    EXPECT_EQ(s.app.spc_key_buff[0][0], game::_KEY_DIR_RIGHT) << "request " << i + 1 << " still slides right";
  }
  s.set(kUp, 8, 1);
  // This check takes one of the 4 frames queued, half of the 8 asked for, which is why 3 remain
  // below.
  EXPECT_EQ(game::spc_key_chk(s.gs, s.app), kUp) << "the eleventh request turns the slide";
  EXPECT_EQ(s.frames_left(), 3) << "with half the frames asked for";
}

TEST(SlipperySlide, AnotherDirectionBetweenRequestsCountsAgain) {
  Slide s;
  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  // Sixteen upward requests are made in all, more than the eleven that turn a slide, but the left
  // one splits them into two runs of 8, so the slide still goes right.
  for (int i = 0; i < 8; ++i) s.set(kUp, 8, 1);
  s.set(game::_KEY_DIR_LEFT, 8, 1);
  for (int i = 0; i < 8; ++i) s.set(kUp, 8, 1);
  EXPECT_EQ(game::spc_key_chk(s.gs, s.app), game::_KEY_DIR_RIGHT);
}

TEST(SlipperySlide, TheLastForcedFrameAnswersMinusTwoAndAnEmptyQueueMinusOne) {
  Slide s;
  EXPECT_EQ(game::spc_key_chk(s.gs, s.app), -1);
  // The last of the 3 frames is reported as -2 instead of its key, so the end of a forced move
  // differs from an empty queue.
  s.set(game::_KEY_DIR_LEFT, 3, 0);
  EXPECT_EQ(game::spc_key_chk(s.gs, s.app), game::_KEY_DIR_LEFT);
  EXPECT_EQ(game::spc_key_chk(s.gs, s.app), game::_KEY_DIR_LEFT);
  EXPECT_EQ(game::spc_key_chk(s.gs, s.app), -2);
  EXPECT_EQ(game::spc_key_chk(s.gs, s.app), -1);
  EXPECT_EQ(game::spc_key_info(s.gs, s.app), 0);
}

TEST(SlipperySlide, ShorteningLeavesOneFrameAndClearingEmptiesEverything) {
  Slide s;
  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  s.set(0, 0, 4);
  EXPECT_EQ(s.frames_left(), 1);

  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  // The repeat gives the player a speed, so the zero below shows that mode 2 cleared it; a new
  // slide alone would have none.
  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  s.set(0, 0, 2);
  EXPECT_EQ(game::spc_key_info(s.gs, s.app), 0);
  EXPECT_EQ(s.app.ply_spd_chg[0], 0);
  EXPECT_EQ(s.app.suberi_key[0], 0);
}

TEST(SlipperySlide, AScriptedMoveOfThePlayerEmptiesTheQueueOnTheNextRequest) {
  Slide s;
  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  s.app.chr_mov_flg = 1;
  s.app.chr_mov_num = 0;
  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  EXPECT_EQ(game::spc_key_info(s.gs, s.app), 0);
  EXPECT_EQ(s.app.suberi_key[0], 0);
}

TEST(SlipperySlide, AWarpForgetsTheSlide) {
  Slide s;
  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  game::spc_key_init(s.gs, s.app);
  EXPECT_EQ(game::spc_key_info(s.gs, s.app), 0);
  EXPECT_EQ(s.app.ply_spd_chg[0], 0);
  EXPECT_EQ(s.app.suberi_key[0], 0);
  EXPECT_EQ(s.app.suberi_key[1], 0);
}

TEST(SlipperySlide, ADamagedReadPositionStaysOnTheRing) {
  Slide s;
  // Both positions lie outside the ring. They must read as an empty queue, and a later request
  // must still queue its full 8 frames.
  s.app.spc_key_st = 1000;
  s.app.spc_key_ed = -7;
  EXPECT_EQ(game::spc_key_info(s.gs, s.app), 0);
  (void)game::spc_key_chk(s.gs, s.app);
  s.set(game::_KEY_DIR_RIGHT, 8, 1);
  EXPECT_EQ(s.frames_left(), 8);
}

TEST(SlipperySlideStart, TheRememberedKeysThenTheHeldKeysThenTheWayOfTravelAreQueued) {
  struct Case {
    const char* what;
    int64_t memo, held, since;
    int64_t queued, joy;
  };
  // The remembered keys win over the held ones, and those over the keys since the slide began. The
  // bit 0x400 is no direction and stays out of the queue, though joy receives the held keys whole.
  // In the third row kUp just triggers the slide, whose direction comes from facing 6. A
  // remembered -1 queues nothing, even with the other two set.
  const Case cases[] = {
      {"remembered direction", kUp | 0x400, game::_KEY_DIR_DOWN, 0, kUp, 0},
      {"held keys", 0, game::_KEY_DIR_DOWN | 0x400, 0, game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN | 0x400},
      {"keys since the slide began: the way of travel", 0, 0, kUp, game::_KEY_DIR_LEFT | game::_KEY_DIR_DOWN,
       game::_KEY_DIR_LEFT | game::_KEY_DIR_DOWN},
      {"no key at all", 0, 0, 0, -1, 0},
      {"no remembered direction (-1)", -1, game::_KEY_DIR_DOWN, kUp, -1, 0},
  };
  for (const Case& c : cases) {
    Slide s;
    s.app.gchr_move_muki[0] = 6;  // down-left
    s.app.joy_memo = c.memo;
    s.app.joy_chk = c.held;
    s.app.joySripKey = c.since;
    s.app.joy = 0;
    s.app.not_srip_cnt = 3;
    game::srip_spc_key_set(s.gs, s.app);
    EXPECT_EQ(s.app.not_srip_cnt, 0) << c.what;
    EXPECT_EQ(game::spc_key_chk(s.gs, s.app), c.queued) << c.what;
    EXPECT_EQ(s.app.joy, c.joy) << c.what;
  }
}

TEST(SlipperySlideStart, NothingWhileTheWalkOutOfAWarpRuns) {
  Slide s;
  s.app.worpWalkOld = 1;
  s.app.joy_chk = game::_KEY_DIR_RIGHT;
  game::srip_spc_key_set(s.gs, s.app);
  EXPECT_EQ(game::spc_key_info(s.gs, s.app), 0);
}

TEST(SlipperySlideLastStep, TheSlideStopsOnTheCellBoundaryBeforeATakenCell) {
  // The cell at (2, 2) is taken; walls, water and holes are the mover's to
  // refuse, so the slide step is whole before them.
  struct Case {
    const char* what;
    int x, y, facing;
    int length;
  };
  // Facing 0 is right, 1 up, 2 left and 3 down. Before the taken cell the length runs to the next
  // multiple of 60 that way, even past the 15 asked for: 70 + 50 = 120 and 190 - 10 = 180. At 60
  // the player is on a multiple already, so the length is 0.
  const Case cases[] = {
      {"taken ahead, right", 70, 120, 0, 50},
      {"taken ahead, down", 120, 70, 3, 50},
      {"taken ahead, left", 190, 120, 2, 10},
      {"taken ahead, up", 120, 190, 1, 10},
      {"on the boundary before it: no step", 60, 120, 0, 0},
      {"free ahead", 70, 60, 0, 15},
      {"a wall ahead", 185, 60, 0, 15},
      {"off the map above, like a wall", 60, 10, 1, 15},
  };
  for (const Case& c : cases) {
    Slide s;
    s.app.map_data[2][2] |= game::kHitMark;
    s.app.gchr_x[0] = static_cast<int16_t>(c.x);
    s.app.gchr_y[0] = static_cast<int16_t>(c.y);
    s.app.gchr_muki[0] = static_cast<int8_t>(c.facing);
    EXPECT_EQ(game::mov_srp_chk(s.gs, s.app, 0, 15, 1), c.length) << c.what;
  }
}

TEST(SlipperySlideLastStep, PlainFloorAndHolesAheadTakeTheWholeStepLaterFloorsOnlyUpToTheBoundary) {
  // The bounds of a small tile set, whose walk indexes fit the byte the
  // test reads: floor, then holes up to atrWlk[3], slippery floor up to
  // atrWlk[5], trigger floors up to atrWlk[7].
  struct Case {
    const char* what;
    int walk_index;
    int length;
  };
  // The bounds are inclusive: index 40 still counts as a hole and takes the whole 15, while 45
  // goes to the boundary, 70 + 50 = 120.
  const Case cases[] = {
      {"plain floor", 10, 15},
      {"a hole", 35, 15},
      {"the holes' last index", 40, 15},
      {"slippery floor: to the boundary", 45, 50},
      {"a trigger floor, not slippery: to the boundary", 55, 50},
  };
  for (const Case& c : cases) {
    Slide s;
    s.app.atrWlk[3] = 40;
    s.app.atrWlk[5] = 50;
    s.app.atrWlk[7] = 60;
    // The column comes first in map_data: (70, 60) is column 1, row 1, so the cell to the right is
    // column 2, row 1. The walk index fills the low 12 bits, and the bits above are kept.
    auto& cell = s.app.map_data[2][1];  // ahead of the player facing right from (70, 60)
    cell = (cell & ~0xFFF) | c.walk_index;
    s.app.gchr_x[0] = 70;
    s.app.gchr_y[0] = 60;
    s.app.gchr_muki[0] = 0;
    EXPECT_EQ(game::mov_srp_chk(s.gs, s.app, 0, 15, 1), c.length) << c.what;
  }
}

}  // namespace
