// The opening's first page in the real window (here without a display), in
// Japanese and in English: the message band across the bottom, the old man's
// name on the plate above it, the lines in white with the town's name in
// green, and the next-page cursor at the band's right end.  Set
// MESSAGE_SHOT_JA / MESSAGE_SHOT_EN to file names to keep the frames.
#include <gtest/gtest.h>

#include <string>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/new_game.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace pha = game::pha;

bool near_white(const uint8_t* p) {
  return p[0] > 220 && p[1] > 220 && p[2] > 220;
}
bool lit(const uint8_t* p) {
  return p[0] > 8 || p[1] > 8 || p[2] > 8;
}
bool green(const uint8_t* p) {
  return p[1] > 180 && p[0] < 140 && p[2] < 140;
}

int count(const test::Picture& pic, int x0, int y0, int x1, int y1, bool (*is)(const uint8_t*)) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += is(pic.at(x, y));
  return n;
}

// A new game's first map, as far as its opening page typed out whole.
void to_the_opening(test::RealGame& game) {
  game::GameLib& app = game.app();
  for (int i = 0; i < 600 && !(app.gamPha == pha::kTitleMenu && app.logo_cnt == -1 && app.fade_cnt == 0); ++i)
    game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kTitleMenu);
  game::game_data_init(game.gs(), app);
  app.gamPha = pha::kMapLoad;
  for (int i = 0; i < 600 && !(app.gamPha == pha::kField && app.scr_msg_wait == 1 &&
                               app.scr_msg_cnt_max > 0 && app.scr_msg_put_cnt >= app.scr_msg_cnt_max);
       ++i)
    game.frames(1);
  ASSERT_EQ(app.scr_msg_wait, 1);
  game.frames(8);
}

class MessageRender : public testing::TestWithParam<const char*> {};

TEST_P(MessageRender, TheWindowThePlateAndColouredText) {
  const std::string lang = GetParam();
  test::RealGame game(lang.c_str());
  ASSERT_TRUE(game.ok()) << game.why();
  to_the_opening(game);
  test::Picture shot;
  ASSERT_TRUE(game.capture(shot, lang == "ja" ? "MESSAGE_SHOT_JA" : "MESSAGE_SHOT_EN"));
  ASSERT_EQ(shot.w, 960);
  // The band's text area holds white lines and the green town.
  EXPECT_GT(count(shot, 20, 480, 930, 630, near_white), 1500) << "the lines";
  EXPECT_GT(count(shot, 20, 480, 930, 630, green), 80) << "the town's name in green";
  // The plate above the band carries the speaker's name in white.
  EXPECT_GT(count(shot, 30, 420, 390, 466, near_white), 200) << "the name on the plate";
  // Above the plate and the band the map shows.
  EXPECT_GT(count(shot, 0, 0, 960, 400, lit), 960 * 400 * 9 / 10) << "the map is not covered";
}

INSTANTIATE_TEST_SUITE_P(Languages, MessageRender, testing::Values("ja", "en"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
