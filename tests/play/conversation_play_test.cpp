// A conversation with the old man by the fountain, played through the whole
// game: the question, a two-way choice answered by a tap on the second row,
// its branch, a three-way choice answered with the pad, its branch, and the
// conversation log opened with the History key, showing what was said, and
// closed again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "host/state_dump.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace pha = game::pha;

using test::dump;
using test::page_shown;

bool choice_shown(const game::GameLib& a) {
  return a.scr_msg_wait == 2 && a.uin_cnt_copy >= 4;
}

TEST(ConversationPlay, TheOldManAsksTwiceAndTheLogRemembers) {
  test::Play p(test::sample_world());
  test::new_game(p);
  game::GameLib& a = p.app();
  a.scr_hensu[299] = 1;
  a.scr_flg[60] = 0;
  a.scr_flg[161] = 1;  // the gatekeeper has greeted the party already
  a.gamPha = pha::kMapLoad;
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == pha::kField; }, p.host.gsys.steps_run + 300));
  p.run(30);
  ASSERT_EQ(a.scr_msg_idx, -1);

  // Talking to the old man (slot 3).
  a.scr_hensu[10] = 3;
  a.scr_hensu[0] = 2;
  ASSERT_TRUE(p.run_until([&] { return page_shown(a); }, p.host.gsys.steps_run + 300));
  EXPECT_EQ(dump(p)["msg_lines"][0], "「旅の人、どこへ行くつもりじゃ？」");
  p.run(2, "0 tap 480 320\n");
  ASSERT_TRUE(p.run_until([&] { return choice_shown(a); }, p.host.gsys.steps_run + 200));
  nlohmann::json j = dump(p);
  EXPECT_EQ(j["msg_lines"][0], "「東の洞くつへ。」");
  EXPECT_EQ(j["msg_lines"][1], "「まだ決めていない。」");

  // The second row, by a tap on its window.
  p.run(2, "0 tap 480 270\n");
  ASSERT_TRUE(p.run_until([&] { return page_shown(a); }, p.host.gsys.steps_run + 200));
  EXPECT_EQ(a.scr_hensu[4], 1) << "the second row";
  EXPECT_EQ(dump(p)["msg_lines"][0], "「ならば、この泉の話を聞いていけ。」");
  p.run(2, "0 tap 480 320\n");
  ASSERT_TRUE(p.run_until([&] { return choice_shown(a); }, p.host.gsys.steps_run + 200));
  EXPECT_EQ(dump(p)["msg_lines"][2], "「泉の水は飲める？」");

  // The first row, by the pad: down and up again, then decide.
  p.run(40, "0 press down\n8 press down\n16 press up\n24 press a\n");
  ASSERT_TRUE(p.run_until([&] { return page_shown(a); }, p.host.gsys.steps_run + 200));
  EXPECT_EQ(a.scr_hensu[4], 0) << "the first row";
  EXPECT_EQ(dump(p)["msg_lines"][0], "「泉は百年わき続けておる。」");

  // The History button (top left) opens the log with what was said; the
  // back key closes it, and the conversation goes on to its end.
  ASSERT_EQ(a.sftKeyNum2, 36) << "the History button is offered";
  p.run(5, "0 tap 40 30\n");
  j = dump(p);
  ASSERT_EQ(j["rireki_disp_flg"], 1);
  const auto& log = j["scr_keep_msg"];
  auto logged = [&](const std::string& line) {
    for (const auto& l : log)
      if (l == line) return true;
    return false;
  };
  EXPECT_TRUE(logged("おじいさん")) << "the speaker, once";
  EXPECT_TRUE(logged("「旅の人、どこへ行くつもりじゃ？」"));
  EXPECT_TRUE(logged("「ならば、この泉の話を聞いていけ。」"));
  p.run(10, "0 press back\n");
  EXPECT_EQ(a.rireki_disp_flg, 0) << "back in the field";
  p.run(30, "0 tap 480 320\n");
  p.run(30);
  j = dump(p);
  EXPECT_EQ(j["message"], 0);
  EXPECT_EQ(j["scr_lock"], 0);
}

}  // namespace
