// A new game's first map opens with the old man's greeting: the page shows
// in the message window as the dump reads it, the player turns the page with
// a tap or with the pad's decide button, and the party's leader answers with
// his portrait beside the window, in Japanese and in English.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "host/state_dump.h"
#include "platform/stores.h"
#include "state/new_game.h"
#include "support/openings.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace pha = game::pha;

using test::dump;

game::platform::HeadlessOptions sample_world(const char* lang) {
  game::platform::HeadlessOptions o;
  o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
  o.language = lang;
  return o;
}

// From the title through NEW GAME and NORMAL to the first page of the
// opening, typed out whole.
void to_the_opening(test::Play& p) {
  test::choose_new_game(p, 100);
  ASSERT_TRUE(p.run_until(
      [&] {
        const auto& a = p.app();
        return a.scr_msg_wait == 1 && a.scr_msg_cnt_max > 0 && a.scr_msg_put_cnt >= a.scr_msg_cnt_max;
      },
      p.host.gsys.steps_run + 600));
  p.run(5);
}

struct Opening {
  const char* lang;
  const char* first_line;
  const char* second_line;
  const char* next_page;
  const char* advance;  // the input that turns the page
};

void PrintTo(const Opening& o, std::ostream* os) {
  *os << o.lang;
}

class MessagePlay : public testing::TestWithParam<Opening> {};

TEST_P(MessagePlay, TheOpeningPageShowsAndTurns) {
  const Opening& o = GetParam();
  test::Play p(sample_world(o.lang));
  to_the_opening(p);
  auto j = dump(p);
  EXPECT_EQ(j["message"], 1);
  EXPECT_EQ(j["scr_lock"], 1) << "the message holds the player";
  EXPECT_EQ(j["scr_msg_wait"], 1) << "the page waits for the player";
  EXPECT_EQ(j["msg_lines"][0], o.first_line);
  EXPECT_EQ(j["msg_lines"][1], o.second_line);
  EXPECT_EQ(j["name_win_cod"], 12) << "the old man speaks";
  EXPECT_EQ(j["scene_end"], 0);

  p.run(20, o.advance);
  j = dump(p);
  EXPECT_EQ(j["message"], 1);
  EXPECT_EQ(j["msg_lines"][0], o.next_page);
  EXPECT_EQ(j["msg_lines"][1], "");
  EXPECT_EQ(j["name_win_cod"], 0) << "the leader answers";
  EXPECT_NE(j["bupNum"][0], 0) << "in his portrait";

  // The old man's last page clears the portrait; its end closes the message
  // and frees the player.
  for (int page = 0; page < 2; ++page) {
    ASSERT_TRUE(p.run_until(
        [&] {
          const auto& a = p.app();
          return a.scr_msg_idx == -1 || (a.scr_msg_put_cnt >= a.scr_msg_cnt_max && a.scr_msg_draw_chk == 0);
        },
        p.host.gsys.steps_run + 300));
    p.run(20, o.advance);
  }
  j = dump(p);
  EXPECT_EQ(j["message"], 0);
  EXPECT_EQ(j["scr_lock"], 0);
  EXPECT_EQ(j["bupNum"][0], 0);
}

// Turns pages with taps until the message is over.
void tap_through(test::Play& p) {
  for (int i = 0; i < 12 && (p.app().scr_msg_idx != -1 || p.app().scr_msg_wait != 0); ++i)
    p.run(40, "0 tap 480 320\n");
}

TEST(TownMessages, TheGatekeeperGreetsAndTheSellerTalksThroughTheTalkDispatch) {
  test::Play p(sample_world("ja"));
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  game::GameLib& a = p.app();
  game::game_data_init(*p.host.gs, a);
  a.scr_hensu[299] = 1;
  a.scr_flg[60] = 0;
  a.gamPha = pha::kMapLoad;
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == pha::kField && a.scr_msg_wait == 1; },
                          p.host.gsys.steps_run + 300));
  auto j = dump(p);
  EXPECT_EQ(j["msg_lines"][0], "「止まれ、旅の者。」");
  EXPECT_EQ(j["name_win_cod"], 23) << "the gatekeeper";
  tap_through(p);
  ASSERT_EQ(a.scr_msg_idx, -1);
  EXPECT_EQ(a.scr_flg[161], 1) << "greeted once";

  // Talking to the seller (slot 2): the common file picks his message by
  // the talker's slot.
  a.scr_hensu[10] = 2;
  a.scr_hensu[0] = 2;
  ASSERT_TRUE(p.run_until([&] { return a.scr_msg_wait == 1; }, p.host.gsys.steps_run + 200));
  j = dump(p);
  EXPECT_EQ(j["msg_lines"][0], "「いい品がそろってるよ。」");
  EXPECT_EQ(j["msg_lines"][1], "「今日のおすすめはやくそうだ。」");
  EXPECT_EQ(j["name_win_cod"], 32) << "the merchant";
  tap_through(p);
  EXPECT_EQ(a.scr_msg_idx, -1);
  EXPECT_EQ(a.scr_hensu[0], 0) << "the talk is over";
}

INSTANTIATE_TEST_SUITE_P(Languages, MessagePlay,
                         testing::Values(Opening{"ja", "「おお、旅の人。よく来なさった。」",
                                                 "「この先の町で、まずは休むといい。」",
                                                 "「ありがとう。行ってみます。」", "0 tap 480 320\n"},
                                         Opening{"en", "“Ah, a traveller. Welcome.”",
                                                 "“Rest first in the town ahead.”",
                                                 "“Thank you. We'll go and see.”",
                                                 // The pad's first press only wakes the pad cursor up.
                                                 "0 press a\n4 press a\n"}),
                         [](const testing::TestParamInfo<Opening>& i) { return std::string(i.param.lang); });

}  // namespace
