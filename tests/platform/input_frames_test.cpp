// Raw touch and key events settle into one state change per frame.
#include "platform/input_frames.h"

#include <gtest/gtest.h>

namespace {

using game::platform::InputFrames;
using game::platform::Key;
using game::platform::TouchPhase;

// Both events arrive before the first next_frame, yet each phase gets a frame of its own. If the
// lift overwrote the press, a game that looks once a frame would miss the tap.
TEST(InputFrames, QuickTapSpansTwoFrames) {
  InputFrames in;
  in.finger_down(0, 10, 20);
  in.finger_up(0, 10, 20);
  in.next_frame();
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
  in.next_frame();
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
  in.next_frame();
  EXPECT_EQ(in.touch_count(), 0);
}

TEST(InputFrames, MovesGatherAndHeldFingersStandStill) {
  InputFrames in;
  in.finger_down(1, 0, 0);
  in.next_frame();
  // Two moves within one frame become a single Moved at the last position, 7 and 9.
  in.finger_move(1, 5, 5);
  in.finger_move(1, 7, 9);
  in.next_frame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.touch(0).x, 7);
  EXPECT_EQ(in.touch(0).y, 9);
  EXPECT_EQ(in.touch(0).finger, 1);
  in.next_frame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
  // A move and a lift together: the move shows first.
  in.finger_move(1, 8, 9);
  in.finger_up(1, 8, 9);
  in.next_frame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
  in.next_frame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
}

TEST(InputFrames, TouchesKeepTheOrderOfFirstContact) {
  InputFrames in;
  in.finger_down(2, 1, 1);
  in.next_frame();
  in.finger_down(0, 2, 2);
  in.next_frame();
  ASSERT_EQ(in.touch_count(), 2);
  EXPECT_EQ(in.touch(0).finger, 2);
  EXPECT_EQ(in.touch(1).finger, 0);
  EXPECT_EQ(in.touch(1).phase, TouchPhase::Began);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
  in.finger_down(10, 0, 0);  // beyond the fingers kept: ignored
  in.next_frame();
  EXPECT_EQ(in.touch_count(), 2);
}

TEST(InputFrames, KeysGoDownAreHeldAndComeUp) {
  InputFrames in;
  // A press and release inside one frame are spread over two, like a quick tap: down and held in
  // the first, up in the second.
  in.key_event(Key::Back, true);
  in.key_event(Key::Back, false);
  in.next_frame();
  EXPECT_TRUE(in.key_down(Key::Back));
  EXPECT_TRUE(in.key_held(Key::Back));
  EXPECT_FALSE(in.key_up(Key::Back));
  in.next_frame();
  EXPECT_FALSE(in.key_down(Key::Back));
  EXPECT_TRUE(in.key_up(Key::Back));
  EXPECT_FALSE(in.key_held(Key::Back));
  in.next_frame();
  EXPECT_FALSE(in.key_up(Key::Back));
  // None and Count are not real keys, and asking about them must answer false.
  EXPECT_FALSE(in.key_down(Key::None));
  EXPECT_FALSE(in.key_held(Key::Count));
}

TEST(InputFrames, LosingTheFocusLiftsEverything) {
  InputFrames in;
  in.finger_down(0, 3, 3);
  in.key_event(Key::Up, true);
  in.next_frame();
  // The lifts are not visible at once: they come out of the following next_frame as an ordinary
  // Ended and key up, so the game's usual release handling runs.
  in.release_all();
  in.next_frame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(in.key_up(Key::Up));
}

}  // namespace
