// The touch reader: pointer numbers, down / move / up events in the queue,
// the position sets, the pinch and the queue's replay.
#include "input/touch.h"

#include <gtest/gtest.h>

#include <climits>

#include "graphics/layers.h"
#include "input/input_rig.h"
#include "state/system_record.h"

namespace {

using input_test::InputRig;
using input_test::Key;
using input_test::TouchPhase;
using Event = std::array<int32_t, 3>;
using Events = std::vector<Event>;

// The first number of a queued event; the other two are its x and y in screen units.
constexpr int32_t kDown = 0, kMove = 1, kUp = 2;

TEST(TouchReader, TapQueuesOneDownThenOneUp) {
  InputRig r;
  auto& gs = r.gs();
  r.input.begin(0, 100, 200);
  r.read();
  EXPECT_EQ(r.queued(), (Events{{kDown, 100, 200}}));
  EXPECT_EQ(gs.sys_key_old_cnt, 1);
  EXPECT_EQ(gs.touch_pos_x[0], 100);
  EXPECT_EQ(gs.first_touch_pos_y[0], 200);
  // -1 means no position. The first and last positions are filled only in the step where a touch
  // begins or ends, so code that needs them must read them in that step.
  EXPECT_EQ(gs.last_touch_pos_x[0], -1);

  r.input.next();
  r.read();
  EXPECT_TRUE(r.queued().empty()) << "a finger standing still queues nothing";
  EXPECT_EQ(gs.first_touch_pos_x[0], -1) << "the first position belongs to the touch's first step";

  r.input.next();
  r.input.lift(0);
  r.read();
  EXPECT_EQ(r.queued(), (Events{{kUp, 100, 200}}));
  EXPECT_EQ(gs.sys_key_old_cnt, 0);
  // -1 here marks the pointer as up, which makes it free for the next finger.
  EXPECT_EQ(gs.old_mv_x[0], -1);
  EXPECT_EQ(gs.last_touch_pos_x[0], 100);
  EXPECT_EQ(gs.touch_pos_x[0], -1);
}

TEST(TouchReader, ATouchSeenOnlyEndingQueuesNothing) {
  InputRig r;
  // The finger ends without ever having begun, so its pointer is not held and an up event would
  // have no down event before it.
  r.input.add(0, 300, 300, TouchPhase::Ended);
  r.read();
  EXPECT_TRUE(r.queued().empty());
  EXPECT_EQ(r.gs().sys_key_old_cnt, 1) << "the count follows the touch list";
  EXPECT_EQ(r.gs().last_touch_pos_x[0], 300);
}

// Each axis is compared by itself and one above 2 is enough: (2, 2) is dropped although both axes
// moved, while (3, 0) is queued.
TEST(TouchReader, MovesOfTwoUnitsOrLessAreDropped) {
  const struct {
    int dx, dy;
    bool queued;
  } cases[] = {{2, 2, false}, {-2, 2, false}, {3, 0, true}, {0, -3, true}, {3, 3, true}, {0, 0, false}};
  for (const auto& c : cases) {
    InputRig r;
    r.input.begin(0, 400, 300);
    r.read();
    r.input.next();
    r.input.move(0, 400.0f + c.dx, 300.0f + c.dy);
    r.read();
    const Events want = c.queued ? Events{{kMove, 400 + c.dx, 300 + c.dy}} : Events{};
    EXPECT_EQ(r.queued(), want) << c.dx << "," << c.dy;
  }
}

TEST(TouchReader, EachMovingFingerQueuesOneMoveAStep) {
  InputRig r;
  r.input.begin(0, 100, 100);
  r.input.begin(1, 500, 100);
  r.read();
  EXPECT_EQ(r.queued(), (Events{{kDown, 100, 100}, {kDown, 500, 100}}));
  for (int s = 1; s <= 3; ++s) {
    r.input.next();
    r.input.move(0, 100.0f + 10 * s, 100);
    r.input.move(1, 500, 100.0f + 10 * s);
    r.read();
    EXPECT_EQ(r.queued(), (Events{{kMove, 100 + 10 * s, 100}, {kMove, 500, 100 + 10 * s}})) << s;
  }
  // One finger moving while the other stands: only the mover.
  r.input.next();
  // The mover stood at (500, 130) after the loop, so both axes change by more than 2, while finger
  // 0 stays at its last place.
  r.input.move(1, 520, 160);
  r.read();
  EXPECT_EQ(r.queued(), (Events{{kMove, 520, 160}}));
}

TEST(TouchReader, LiftingOneOfTwoFingersReleasesItsOwnPointer) {
  for (int lifted : {0, 1}) {
    InputRig r;
    auto& gs = r.gs();
    r.input.begin(0, 100, 100);
    r.input.begin(1, 600, 400);
    r.read();
    r.input.next();
    // Both fingers move far enough to be queued, so the up event can be told apart from the place
    // of the first touch.
    r.input.move(0, 120, 100);
    r.input.move(1, 600, 420);
    r.read();
    r.input.next();
    // Lifted where the finger is now; the up event takes the last queued place.
    r.input.lift(lifted);
    r.read();
    const Events want = lifted == 0 ? Events{{kUp, 120, 100}} : Events{{kUp, 600, 420}};
    EXPECT_EQ(r.queued(), want) << "finger " << lifted;
    EXPECT_EQ(gs.old_mv_x[lifted], -1);
    EXPECT_NE(gs.old_mv_x[1 - lifted], -1) << "the other finger stays down";
    EXPECT_EQ(gs.sys_key_old_cnt, 1);

    // One more step is needed to show that the remaining finger keeps its pointer. A lost pointer
    // would appear as a new down event.
    r.input.next();
    r.read();
    EXPECT_TRUE(r.queued().empty()) << "the finger left standing is not pressed again";
  }
}

TEST(TouchReader, OnlyThreeTouchesAreRead) {
  InputRig r;
  // The fourth finger, at x 700, must appear neither in the queue nor in the count.
  for (int f = 0; f < 4; ++f) r.input.begin(f, 100.0f + 200 * f, 300);
  r.read();
  EXPECT_EQ(r.queued(), (Events{{kDown, 100, 300}, {kDown, 300, 300}, {kDown, 500, 300}}));
  EXPECT_EQ(r.gs().sys_key_old_cnt, 3);
}

// Finger 3 is 20 and 30 units from the held pointer, within 52, and so takes pointer 0 over.
// Finger 7 is 400 away and gets a free one instead.
TEST(TouchReader, FingerIdsBeyondThePointersMatchByPlace) {
  // Pointer 0 held at (200, 200); a finger with a large id touches at `at`.
  const struct {
    int finger;
    int x, y;
    TouchPhase phase;
    int pointer;
  } cases[] = {
      {3, 220, 230, TouchPhase::Began, 0},    // within 26 + 26 of pointer 0
      {7, 600, 600, TouchPhase::Began, 1},    // the lowest free pointer
      {9, 600, 600, TouchPhase::Moved, 0},    // a move continues the nearest held one
      {INT_MAX, 0, 0, TouchPhase::Began, 2},  // (0, 0) matches nothing: the last pointer
      {-4, 600, 600, TouchPhase::Began, 1},   // a negative id is matched the same way
  };
  for (const auto& c : cases) {
    InputRig r;
    auto& gs = r.gs();
    r.input.begin(0, 200, 200);
    r.read();
    r.input.next();
    r.input.add(c.finger, static_cast<float>(c.x), static_cast<float>(c.y), c.phase);
    r.read();
    // The held finger is entry 0 of the touch list and the added one entry 1, so its pointer is
    // read from place 1.
    EXPECT_EQ(gs.key_newidx[1], c.pointer) << c.finger;
  }
}

TEST(TouchReader, PointersByPlaceWhenTheSettingSaysSo) {
  InputRig r;
  auto& gs = r.gs();
  // With this setting finger 2 gets pointer 0, the lowest free one, where its own number would
  // have given pointer 2.
  r.app().sys_save[game::sys_byte::kPointerByPosition] = 1;
  r.input.begin(2, 100, 100);  // the finger id plays no part
  r.read();
  EXPECT_EQ(gs.key_newidx[0], 0);
  r.input.next();
  // The distance would be too large for a new touch, which matches only within 52; moves have the
  // wider limit.
  r.input.move(2, 160, 150);  // 60 away: a move continues within 80
  r.read();
  EXPECT_EQ(gs.key_newidx[0], 0);
  EXPECT_EQ(r.queued(), (Events{{kMove, 160, 150}}));
}

// The last two numbers before the result add up to the reach: 26 + 26 for a press, 0 + 80 for a
// move. A press out of reach takes the lowest free pointer. A move never takes a free one: it gets
// the nearest held pointer even when that is far away, or -1 if none is held.
TEST(TouchPointer, NearestHeldOrLowestFree) {
  const struct {
    std::array<std::array<int32_t, 2>, 3> held;  // -1: up
    int x, y, ofs, add, want;
  } cases[] = {
      {{{{-1, -1}, {-1, -1}, {-1, -1}}}, 10, 10, 26, 26, 0},
      {{{{100, 100}, {-1, -1}, {-1, -1}}}, 152, 48, 26, 26, 0},   // 52 on both axes is still close
      {{{{100, 100}, {-1, -1}, {-1, -1}}}, 153, 100, 26, 26, 1},  // 53 is not: a free one
      {{{{-1, -1}, {100, 100}, {-1, -1}}}, 300, 300, 26, 26, 0},
      {{{{100, 100}, {900, 100}, {500, 500}}}, 700, 100, 26, 26, 1},  // none free: the nearest
      {{{{100, 100}, {-1, -1}, {-1, -1}}}, 700, 600, 0, 80, 0},       // moves: the nearest held
      {{{{-1, -1}, {-1, -1}, {-1, -1}}}, 700, 600, 0, 80, -1},
      {{{{0, 0}, {-1, -1}, {-1, -1}}}, 0, 0, 26, 26, -1},  // (0, 0) never matches
  };
  for (const auto& c : cases) {
    InputRig r;
    auto& gs = r.gs();
    for (int p = 0; p < 3; ++p) {
      // The held places are written directly, so no touch has to be played to set up a case.
      gs.old_mv_x[p] = c.held[p][0];
      gs.old_mv_y[p] = c.held[p][1];
    }
    EXPECT_EQ(game::getPointerId(gs, c.x, c.y, c.ofs, c.add), c.want) << c.x << "," << c.y;
  }
}

TEST(TouchReader, TwoFingersPinchPastFiftyPixelsThenByThree) {
  InputRig r;
  auto& gs = r.gs();
  r.input.begin(0, 100, 300);
  r.read();
  r.input.next();
  r.input.begin(1, 200, 300);
  r.read();
  EXPECT_EQ(gs.pinch_flg, 0);
  // The fingers start 100 apart. At 240 the distance has grown by 40, too little; at 260 it has
  // grown by 60 and the pinch begins with 1. From then on 5 wider gives 3, 8 closer gives 2, and a
  // change of 2 or none goes back to 1.
  const struct {
    float x1;
    int flg;
  } steps[] = {{240, 0}, {260, 1}, {265, 3}, {263, 1}, {255, 2}, {255, 1}};
  for (const auto& s : steps) {
    r.input.next();
    r.input.move(1, s.x1, 300);
    r.read();
    EXPECT_EQ(gs.pinch_flg, s.flg) << s.x1;
  }
  // The lift and the end of the pinch are given a step each; the state is checked only after the
  // second.
  r.input.next();
  r.input.lift(1);
  r.read();
  r.input.next();
  r.read();
  EXPECT_EQ(gs.pinch_flg, 0);
  EXPECT_EQ(gs.touch_pos_x[0], -1) << "the end of a pinch clears the touch positions";
  EXPECT_EQ(gs.pinch_old_dist, 9999.0f);
}

TEST(TouchReader, LetterboxTouchesQueueRawAndStoreClamped) {
  // 1024 x 768 shows the 960 x 640 screen 1.0667 times, with bars of about
  // 43 pixels above and below.
  InputRig r(1024, 768);
  auto& gs = r.gs();
  // The bars and the scale must be set before the touches are read, since the conversion to screen
  // units uses them.
  game::g2d_camera_init(gs, 1.0f);
  ASSERT_GT(gs.view_y, 40.0f);
  // Host y counts from the bottom. 768 - 760 = 8 from the top, less the bar of 42.7 and divided by
  // 1.0667, gives -32; in the same way 5 gives 675. The queue keeps these values, while the stored
  // positions are held within 0 to 640.
  r.input.list.push_back({0, 500, 760, TouchPhase::Began});  // in the top bar
  r.input.list.push_back({1, 500, 5, TouchPhase::Began});    // in the bottom bar
  r.read();
  EXPECT_EQ(r.queued(), (Events{{kDown, 468, -32}, {kDown, 468, 675}}));
  EXPECT_EQ(gs.touch_pos_y[0], 0);
  EXPECT_EQ(gs.touch_pos_y[1], 640);
  EXPECT_EQ(gs.touch_pos_x[1], 468);
}

TEST(TouchReader, DeviceKeysOneAStepBackFirst) {
  InputRig r;
  auto& gs = r.gs();
  // The word is filled in beforehand so that it shows when the menu key is taken: it stays at 256
  // in the first step and is moved to menuKeyTrg in the second.
  gs.shared_data->menuKeyChk = 256;
  r.input.keys_down = {Key::Back, Key::Menu};
  r.read();
  EXPECT_TRUE(gs.back_key_on);
  EXPECT_EQ(gs.menuKeyTrg, 0) << "the menu key waits while the back key went down";
  EXPECT_EQ(gs.shared_data->menuKeyChk, 256);
  r.input.next();
  r.input.keys_down = {Key::Menu};
  r.read();
  EXPECT_EQ(gs.menuKeyTrg, 256);
  EXPECT_EQ(gs.shared_data->menuKeyChk, 0);
}

TEST(TouchQueue, PointersOutsideTheBuffersWriteNothing) {
  InputRig r;
  auto& gs = r.gs();
  // Whole copies are kept, because a write with a bad index could land anywhere in the buffers and
  // not just beside pointer 0.
  const auto before = gs.sys_touch_on_buff;
  const auto mv = gs.old_mv_x;
  const auto pos = gs.touch_pos_x;
  // 3 is the first index past the three pointers. The two extreme values would also overflow or
  // wrap if they were multiplied before being checked.
  for (int32_t idx : {3, -1, 1 << 30, INT_MIN}) {
    for (int ev : {0, 1, 2}) game::onTouchEventSub(gs, idx, 10, 10, ev);
    game::set_touch_pos(gs, idx, 10, 10);
    game::set_first_touch_pos(gs, idx, 10, 10);
    game::set_last_touch_pos(gs, idx, 10, 10);
  }
  EXPECT_EQ(gs.sys_touch_on_buff, before);
  EXPECT_TRUE(r.queued().empty());
  EXPECT_EQ(gs.old_mv_x, mv);
  EXPECT_EQ(gs.touch_pos_x, pos);
}

TEST(TouchQueue, MoreThan150EventsOverwriteTheOldest) {
  InputRig r;
  auto& gs = r.gs();
  game::sys_touch_ctrl(gs);
  // 151 passes with two events each make 302, in a half that holds 150.
  for (int i = 0; i <= 150; ++i) {
    game::onTouchEventSub(gs, 0, 10 + i, 10, 0);
    game::onTouchEventSub(gs, 0, 10 + i, 10, 1);
  }
  // 302 events: the count went round twice and stands at 2; from there on
  // the half still holds the events of the second round.
  EXPECT_EQ(r.queued(), (Events{{kDown, 160, 10}, {kUp, 160, 10}}));
  // Slot 2 was last written in the second round by event 150 + 2 = 152, counted from 0. That is
  // the down event of pass 76, at x 10 + 76 = 86.
  EXPECT_EQ(gs.sys_touch_on_buff[static_cast<size_t>(gs.sys_touch_swap)][2], (Event{kDown, 86, 10}));
}

TEST(TouchQueue, ReplayTakesTheFinishedHalfAndOpensTheOther) {
  InputRig r;
  auto& gs = r.gs();
  game::sys_key_req(gs, 12, 100, 100, 100, 100, 0, 0);
  // The index is kept before the call, because sys_touch_ctrl turns it over to the other half.
  const int32_t filling = gs.sys_touch_swap;
  game::onTouchEventSub(gs, 0, 150, 150, 0);
  game::sys_touch_ctrl(gs);
  EXPECT_EQ(gs.sys_touch_now_idx, filling);
  EXPECT_EQ(gs.sys_touch_swap, 1 - filling);
  EXPECT_TRUE(r.queued().empty());
  EXPECT_EQ(gs.sys_button_set_idx[12], game::SYS_KEY_BUTTON_ON) << "the down event pressed the button";
}

TEST(TouchQueue, PointersDownInThisOrThePreviousCall) {
  InputRig r;
  auto& gs = r.gs();
  // Both counts are cleared so that the first call sees no pointer, neither now nor from the call
  // before.
  gs.sys_key_old_cnt = gs.sys_key_old_cnt_w = 0;
  gs.touch_time = 0;
  const struct {
    int64_t down;
    int32_t want;
  } calls[] = {{0, 0}, {1, 1}, {0, 1}, {0, 0}, {2, 1}, {-1, 1}};
  // The third call still answers 1 although nothing is down, because the second call had a
  // pointer; the fourth answers 0.
  for (const auto& c : calls) {
    gs.sys_key_old_cnt = c.down;
    EXPECT_EQ(game::touch_posi_ctrl(gs), c.want) << c.down;
  }
  // The time goes up by one with each of the six calls, whether a pointer is down or not.
  EXPECT_EQ(gs.touch_time, 6);
}

}  // namespace
