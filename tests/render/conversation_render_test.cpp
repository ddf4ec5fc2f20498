// Conversations in the real window (here without a display), in Japanese
// and in English: the party's leader answers in his portrait beside the
// message window, the old man's question shows its answers in row windows
// over the town, the History button opens the conversation log over the
// field, and the house's name stands on the banner when the party comes
// in.  Set CONVERSATION_SHOT_JA / _EN to a file name stem to keep the
// frames (stem + "_bust.png", "_choice.png", "_log.png", "_banner.png").
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "platform/sdl/sdl_platform.h"
#include "state/new_game.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace pha = game::pha;

int changed(const test::Picture& a, const test::Picture& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t* p = a.at(x, y);
      const uint8_t* q = b.at(x, y);
      n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 40;
    }
  return n;
}

bool page_shown(const game::GameLib& a) {
  return a.scr_msg_wait == 1 && a.scr_msg_cnt_max > 0 && a.scr_msg_put_cnt >= a.scr_msg_cnt_max &&
         a.scr_msg_draw_chk == 0;
}

template <class Pred>
bool frames_until(test::RealGame& game, Pred pred, int limit = 600) {
  for (int i = 0; i < limit && !pred(); ++i) game.frames(1);
  return pred();
}

void keep(const test::Picture& pic, const std::string& lang, const char* what) {
  const char* stem = std::getenv(lang == "ja" ? "CONVERSATION_SHOT_JA" : "CONVERSATION_SHOT_EN");
  if (stem) game::platform::write_png(std::string(stem) + what, pic.rgba, pic.w, pic.h);
}

class ConversationRender : public testing::TestWithParam<const char*> {};

TEST_P(ConversationRender, APortraitBesideTheWindowAndTheAnswerRows) {
  const std::string lang = GetParam();
  test::RealGame game(lang.c_str());
  ASSERT_TRUE(game.ok()) << game.why();
  game::GameLib& app = game.app();
  ASSERT_TRUE(frames_until(
      game, [&] { return app.gamPha == pha::kTitleMenu && app.logo_cnt == -1 && app.fade_cnt == 0; }));
  game::game_data_init(game.gs(), app);
  app.gamPha = pha::kMapLoad;

  // The opening's first page, then the leader's answer in his portrait.
  ASSERT_TRUE(frames_until(game, [&] { return app.gamPha == pha::kField && page_shown(app); }));
  test::Picture before, bust;
  ASSERT_TRUE(game.capture(before));
  game.tap(480, 320);
  ASSERT_TRUE(frames_until(game, [&] { return page_shown(app) && app.bupNum[0] != 0; }));
  game.frames(2);
  ASSERT_TRUE(game.capture(bust));
  keep(bust, lang, "_bust.png");
  EXPECT_GT(changed(before, bust, 600, 40, 940, 440), 30000) << "the portrait stands at the right";

  // In the town the old man asks; his answers stand in two row windows.
  app.scr_flg[161] = 1;  // the gatekeeper has greeted the party already
  while (app.scr_msg_idx != -1 || app.scr_msg_wait != 0) {
    game.tap(480, 320);
    game.frames(30);
  }
  app.scr_hensu[299] = 1;
  app.scr_flg[60] = 0;
  app.gamPha = pha::kMapLoad;
  ASSERT_TRUE(frames_until(game, [&] { return app.gamPha == pha::kField && app.eveChrCnt > 0; }));
  game.frames(30);
  app.scr_hensu[10] = 3;
  app.scr_hensu[0] = 2;
  ASSERT_TRUE(frames_until(game, [&] { return page_shown(app); }));
  test::Picture question, choice;
  ASSERT_TRUE(game.capture(question));
  game.tap(480, 320);
  ASSERT_TRUE(frames_until(game, [&] { return app.scr_msg_wait == 2 && app.uin_cnt_copy >= 4; }));
  game.frames(3);
  ASSERT_TRUE(game.capture(choice));
  keep(choice, lang, "_choice.png");
  for (int row_top : {123, 237})
    EXPECT_GT(changed(question, choice, 300, row_top + 10, 660, row_top + 66), 4000)
        << "a row window at " << row_top;

  // The first answer, then the log over the field.
  game.tap(480, 160);
  ASSERT_TRUE(frames_until(game, [&] { return page_shown(app) && app.scr_hensu[4] == 0; }));
  game.frames(3);
  test::Picture answer, log;
  ASSERT_TRUE(game.capture(answer));
  game.tap(40, 30);
  ASSERT_TRUE(frames_until(
      game, [&] { return app.rireki_disp_flg == 1; }, 30));
  game.frames(15);
  ASSERT_TRUE(game.capture(log));
  keep(log, lang, "_log.png");
  EXPECT_GT(changed(answer, log, 60, 60, 900, 300), 100000) << "the log's window covers the field";
  game.tap(480, 320);
  ASSERT_TRUE(frames_until(
      game, [&] { return app.rireki_disp_flg == 0; }, 30));

  // Into the house by the gate: its name on the banner.
  while (app.scr_msg_idx != -1 || app.scr_msg_wait != 0) {
    game.tap(480, 320);
    game.frames(30);
  }
  app.scr_hensu[299] = 2;
  app.scr_hensu[260] = 6;
  app.gamPha = pha::kMapLoad;
  ASSERT_TRUE(frames_until(game, [&] { return app.gamPha == pha::kField && app.map_name_pha == 2; }));
  game.frames(5);
  test::Picture banner, after;
  ASSERT_TRUE(game.capture(banner));
  keep(banner, lang, "_banner.png");
  ASSERT_TRUE(frames_until(
      game, [&] { return app.map_name_pha == 0; }, 400));
  game.frames(3);
  ASSERT_TRUE(game.capture(after));
  EXPECT_GT(changed(after, banner, 240, 200, 720, 270), 3000) << "the name across the middle";
}

INSTANTIATE_TEST_SUITE_P(Languages, ConversationRender, testing::Values("ja", "en"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
