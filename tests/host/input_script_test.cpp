// Scripted input: parsing, and feeding by step through the input path.
#include "host/input_script.h"

#include <gtest/gtest.h>

namespace {

using game::InputScript;
using game::platform::InputFrames;
using game::platform::Key;
using game::platform::TouchPhase;

TEST(InputScript, ParsesEveryEventKind) {
  InputScript s;
  std::string why;
  ASSERT_TRUE(
      s.parse("# a comment\n"
              "5 tap 100 200\n"
              "\n"
              "2 down 1 10 20   # finger 1\n"
              "3 move 1 15.5 20\n"
              "4 up 1 15 20\n"
              "7 press back\n"
              "9 key select down\n"
              "10 key select up\n",
              why))
      << why;
  // Seven event lines give nine events, since tap and press count twice: 2 + 1 + 1 + 1 + 2 + 1 +
  // 1. The comment lines and the blank line add nothing.
  ASSERT_EQ(s.events.size(), 9u);
  EXPECT_EQ(s.events[0].step, 2);  // sorted by step
  EXPECT_EQ(s.events[0].finger, 1);
  EXPECT_FLOAT_EQ(s.events[1].x, 15.5f);
  // tap and press become a down and an up one step apart
  EXPECT_EQ(s.events[3].step, 5);
  EXPECT_EQ(s.events[4].step, 6);
  // The tap at step 5 fills slots 3 and 4, so the press at step 7 fills slots 5 and 6, and the two
  // key lines follow in 7 and 8.
  EXPECT_EQ(s.events[4].kind, game::ScriptEvent::Kind::Up);
  EXPECT_EQ(s.events[5].key, Key::Back);
  EXPECT_EQ(s.events[6].kind, game::ScriptEvent::Kind::KeyUp);
  EXPECT_EQ(s.events[7].key, Key::F1);
}

TEST(InputScript, RejectsBadLinesByNumber) {
  // Each entry breaks one rule: the step, the argument count, the finger, a name, or the range of
  // a number. 1099511627777 is one past the largest step taken, and 100001 is one past the largest
  // position.
  const char* bad[] = {"x tap 1 2", "1 tap 1", "1 down 3 1 2", "1 press jump", "1 key a sideways",
                       "1 fly 1 2", "-1 tap 1 2", "1 tap a b",
                       // numbers the game could not count or place with
                       "9223372036854775807 press a", "1099511627777 tap 1 2", "1 tap nan 2",
                       "1 down 0 1 inf", "1 move 0 -1e30 2", "1 up 0 100001 2"};
  for (const char* line : bad) {
    InputScript s;
    std::string why;
    EXPECT_FALSE(s.parse(std::string("0 tap 1 1\n") + line, why)) << line;
    EXPECT_EQ(why.rfind("line 2:", 0), 0u) << why;
    EXPECT_TRUE(s.events.empty());
  }
}

TEST(InputScript, TakesStepsAndPositionsUpToTheirLimits) {
  InputScript s;
  std::string why;
  ASSERT_TRUE(s.parse("1099511627776 tap -100000 100000\n0 move 0 -0.5 2.25\n", why)) << why;
  ASSERT_EQ(s.events.size(), 3u);
  EXPECT_EQ(s.events[0].x, -0.5f);
  // The limit holds for the written step only; the up half of the tap still lands one step past
  // it.
  EXPECT_EQ(s.events[2].step, int64_t{1099511627777});
  EXPECT_EQ(s.events[2].x, -100000.0f);
}

TEST(InputScript, FeedsByStepInPixelsFromTheBottomLeft) {
  InputScript s;
  std::string why;
  ASSERT_TRUE(s.parse("0 tap 0 0\n3 press a\n", why));
  InputFrames in;
  // A 1920 x 1080 window: the 960 x 640 area is scaled by 1.6875 and centred
  // with 150 pixels on each side.
  s.feed(0, in, 1920, 1080);
  in.next_frame();
  ASSERT_EQ(in.touch_count(), 1);
  // The scale is 1080 / 640 = 1.6875, the area is 960 * 1.6875 = 1620 wide, and (1920 - 1620) / 2
  // = 150. Script y 0 is the top edge, which is pixel 1080 when counted from the bottom.
  EXPECT_FLOAT_EQ(in.touch(0).x, 150.0f);
  EXPECT_FLOAT_EQ(in.touch(0).y, 1080.0f);
  s.feed(1, in, 1920, 1080);
  in.next_frame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
  s.feed(2, in, 1920, 1080);
  in.next_frame();
  EXPECT_FALSE(in.key_held(Key::Joy0));
  s.feed(3, in, 1920, 1080);
  in.next_frame();
  EXPECT_TRUE(in.key_down(Key::Joy0));
}

}  // namespace
