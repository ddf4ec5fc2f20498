// The conversation log over the opening: the History button opens it on the
// lines read so far, the field waits while it shows, and the back key or a
// tap closes it, after which the conversation goes on where it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "platform/stores.h"
#include "support/openings.h"
#include "support/play.h"

namespace {

game::platform::HeadlessOptions sample_world() {
  game::platform::HeadlessOptions o;
  o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
  o.language = "ja";
  return o;
}

bool typed_out(const game::GameLib& a) {
  return a.scr_msg_wait == 1 && a.scr_msg_cnt_max > 0 && a.scr_msg_put_cnt >= a.scr_msg_cnt_max;
}

// From the title through NEW GAME and NORMAL to the opening's first page,
// typed out and in the log.
void to_the_opening(test::Play& p) {
  test::choose_new_game(p, 100);
  ASSERT_TRUE(p.run_until([&] { return typed_out(p.app()) && p.app().scr_keep_msg_idx > 0; },
                          p.host.gsys.steps_run + 300));
  p.run(5);
}

// What the History key does to open the log.
void open_log(game::GameLib& a) {
  a.genCnt = 10;
  a.rireki_disp_flg = 1;
  a.itemIdx = 0;
  a.itemIdxSta = a.scr_keep_msg_idx > 16 ? (a.scr_keep_msg_idx - 17) * 32 : 0;
  a.sftKeyChg2 = game::soft::kNone;
}

struct Close {
  const char* what;
  const char* input;
};

class LogPlay : public testing::TestWithParam<Close> {};

TEST_P(LogPlay, TheFieldWaitsUnderTheLogAndGoesOnWhenItCloses) {
  test::Play p(sample_world());
  ASSERT_NO_FATAL_FAILURE(to_the_opening(p));
  game::GameLib& a = p.app();
  ASSERT_GT(a.scr_keep_msg_idx, 0) << "the first page is in the log";
  const std::string page = a.a_msg[0];
  EXPECT_EQ(a.scr_keep_msg[1], page) << "under the speaker's line";
  const int16_t logged = a.scr_keep_msg_idx;
  open_log(a);

  // Open, select and the direction keys leave the log up and the page as it is.
  p.run(20, "0 press select\n5 press up\n10 press down\n");
  EXPECT_EQ(a.rireki_disp_flg, 1) << "select leaves the log up";
  EXPECT_EQ(a.a_msg[0], page) << "the field waits";
  EXPECT_EQ(a.scr_keep_msg_idx, logged);

  p.run(10, GetParam().input);
  EXPECT_EQ(a.rireki_disp_flg, 0) << GetParam().what << " closes the log";
  EXPECT_EQ(a.a_msg[0], page) << "closing does not turn the page";

  // The conversation goes on: the page turns and its lines join the log.
  p.run(30, "0 tap 480 320\n");
  EXPECT_NE(a.a_msg[0], page);
  ASSERT_TRUE(p.run_until([&] { return a.scr_keep_msg_idx > logged; }, p.host.gsys.steps_run + 300));
}

INSTANTIATE_TEST_SUITE_P(Closing, LogPlay,
                         testing::Values(Close{"the back key", "0 press back\n"},
                                         Close{"a tap", "0 tap 480 320\n"}),
                         [](const testing::TestParamInfo<Close>& i) {
                           return i.index == 0 ? "Back" : "Tap";
                         });

TEST(LogPlay, TheHistoryButtonOpensTheLog) {
  test::Play p(sample_world());
  game::GameLib& a = p.app();
  ASSERT_NO_FATAL_FAILURE(to_the_opening(p));
  // The opening holds the button back by flag 177; later conversations offer it.
  a.scr_flg[177] = 0;
  p.run(3);
  ASSERT_EQ(a.sftKeyNum2, 36) << "the History button is offered";
  // The button sits at the top left of the screen.
  p.run(5, "0 tap 40 30\n");
  EXPECT_EQ(a.rireki_disp_flg, 1);
  EXPECT_EQ(a.itemIdxSta, 0) << "a short log starts at its top";
  p.run(10, "0 press back\n");
  EXPECT_EQ(a.rireki_disp_flg, 0);
}

}  // namespace
