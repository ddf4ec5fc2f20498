// The help screen played from the title's HELP and from the camp menu's
// Help: a topic opens at its first line, the keys jump from either end of
// the page to the other and speed up while held, a drag past an end stops
// there and turns back without a jump, and the back key goes to the topic
// list and then to the title or the camp menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "support/test_support.h"

namespace {

constexpr int kLongest = 6;  // "Battle 2", 191 lines
constexpr int kLongestBottom = 24 * 191 - 336;

std::string tap(int x, int y) {
  return "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// The centre of topic button t.
std::string tap_topic(int t) {
  return tap(t % 2 == 0 ? 232 : 728, 88 + 110 * (t / 2) + 44);
}

int scroll(test::Play& p) {
  return test::dump(p)["help_idx_sta"].get<int>();
}

void open_from_title(test::Play& p) {
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  p.run(6, tap(147, 550));  // HELP
  ASSERT_EQ(p.app().gamPha, game::pha::kHelp);
  ASSERT_EQ(test::dump(p)["sys_menu_pha"].get<int>(), 0);
}

void open_topic(test::Play& p, int t) {
  p.run(4, tap_topic(t));
  const nlohmann::json d = test::dump(p);
  ASSERT_EQ(d["sys_menu_pha"].get<int>(), 1);
  ASSERT_EQ(d["help_sub_idx"].get<int>(), t);
}

TEST(HelpPlay, FromTheTitleATopicOpensAtItsFirstLineAndTheKeysJumpFromEndToEnd) {
  test::Play p(test::sample_world());
  open_from_title(p);
  if (HasFatalFailure()) return;
  open_topic(p, kLongest);
  if (HasFatalFailure()) return;
  EXPECT_EQ(scroll(p), 0) << "a topic opens at its first line";
  p.run(3, "0 press up\n");
  EXPECT_EQ(scroll(p), kLongestBottom) << "up at the top goes to the bottom";
  p.run(3, "0 press down\n");
  EXPECT_EQ(scroll(p), 0) << "down at the bottom goes to the top";
  p.run(3, "0 press right\n");
  EXPECT_EQ(scroll(p), 168) << "a page is seven lines";

  // Back: the topic list, then the title menu.
  p.run(4, "0 press back\n");
  EXPECT_EQ(test::dump(p)["sys_menu_pha"].get<int>(), 0);
  EXPECT_EQ(p.app().gamPha, game::pha::kHelp);
  const int64_t before = p.host.gsys.steps_run;
  p.run(4, "0 press back\n");
  int32_t left_to = -1;
  for (auto it = p.seen.upper_bound(before); it != p.seen.end() && left_to < 0; ++it)
    if (it->second.pha != game::pha::kHelp) left_to = it->second.pha;
  // Phase 6 sets the title menu up and runs on as phase 7 in the same step.
  EXPECT_EQ(left_to, game::pha::kTitleMenu) << "the screen hands over to the title menu";
  EXPECT_EQ(p.app().title_jump, 0);
  EXPECT_TRUE(p.run_until([&] { return p.at_title(); }, p.host.gsys.steps_run + 200))
      << "the title menu takes over again";
}

TEST(HelpPlay, HoldingDownSpeedsUpTwelveUnitsARepeatToOneHundredAndSixtyEight) {
  test::Play p(test::sample_world());
  open_from_title(p);
  if (HasFatalFailure()) return;
  open_topic(p, kLongest);
  if (HasFatalFailure()) return;
  p.run(1, "0 key down down\n");
  std::vector<int> moves;
  int last = 0;
  for (int i = 0; i < 200 && static_cast<int>(moves.size()) < 16; ++i) {
    const int now = p.app().help_idx_sta;
    if (now != last) moves.push_back(now - last);
    last = now;
    p.run(1);
  }
  p.run(2, "0 key down up\n");
  std::vector<int> want;
  for (int i = 1; i <= 16; ++i) want.push_back(12 * std::min(i, 14));
  EXPECT_EQ(moves, want);
  EXPECT_EQ(test::dump(p)["genCnt"].get<int>(), 0) << "let go, the speed starts over";
  last = scroll(p);
  p.run(2, "0 press down\n");
  EXPECT_EQ(scroll(p) - last, 12);
}

TEST(HelpPlay, ADragPastTheTopStopsThereAndTurningBackScrollsWithoutAJump) {
  test::Play p(test::sample_world());
  open_from_title(p);
  if (HasFatalFailure()) return;
  open_topic(p, kLongest);
  if (HasFatalFailure()) return;
  p.run(2, "0 down 0 400 300\n");
  p.run(2, "0 move 0 400 200\n");
  EXPECT_EQ(scroll(p), 100) << "the finger up scrolls the page down as far";
  p.run(2, "0 move 0 400 500\n");
  EXPECT_EQ(scroll(p), 0) << "past the top the page stays at the top";
  p.run(2, "0 move 0 400 480\n");
  EXPECT_EQ(scroll(p), 20) << "turning back scrolls from the top at once";
  p.run(2, "0 up 0 400 480\n");
  EXPECT_EQ(scroll(p), 20);
  // The same at the bottom.
  p.run(3, "0 press left\n");
  p.run(3, "0 press left\n");
  ASSERT_EQ(scroll(p), kLongestBottom)
      << "left from near the top stops at the top, left at the top goes to the bottom";
  p.run(2, "0 down 0 400 400\n");
  p.run(2, "0 move 0 400 200\n");
  EXPECT_EQ(scroll(p), kLongestBottom) << "past the bottom the page stays at the bottom";
  p.run(2, "0 move 0 400 230\n");
  EXPECT_EQ(scroll(p), kLongestBottom - 30) << "turning back scrolls from the bottom at once";
  p.run(2, "0 up 0 400 230\n");
}

TEST(HelpPlay, FromTheCampMenuBackGoesToTheTopicsThenTheCampMenu) {
  test::Play p(test::sample_world());
  test::start_new_game(p);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(test::settle(p));
  p.run(3, "0 press menu\n");
  p.run(7);
  ASSERT_EQ(p.app().mnuFlg, 0x20);
  p.run(4, tap(573 + 78, 260 + 66));  // Help, the ninth icon
  nlohmann::json d = test::dump(p);
  ASSERT_EQ(d["delegate_idx"].get<int>(), 1);
  EXPECT_EQ(d["menu_title"].get<std::string>(), "ヘルプ");
  open_topic(p, 2);
  if (HasFatalFailure()) return;
  EXPECT_EQ(scroll(p), 0);
  EXPECT_EQ(test::dump(p)["menu_title"].get<std::string>(), "タイズとジュエル");
  p.run(3, "0 press down\n");
  EXPECT_EQ(scroll(p), 12);
  p.run(4, "0 press back\n");
  d = test::dump(p);
  EXPECT_EQ(d["sys_menu_pha"].get<int>(), 0);
  EXPECT_EQ(d["delegate_idx"].get<int>(), 1);
  EXPECT_EQ(p.app().img_type_tbl[40], 0) << "the page's sheet is freed";
  p.run(4, "0 press back\n");
  d = test::dump(p);
  EXPECT_EQ(d["delegate_idx"].get<int>(), 0);
  EXPECT_EQ(d["menu_title"].get<std::string>(), "メニュー");
  EXPECT_EQ(p.app().mnuFlg, 0x20) << "the camp menu's top page is back";
  EXPECT_EQ(p.app().selNum, 8);
}

}  // namespace
