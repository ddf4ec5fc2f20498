// The status screen played from the camp menu of a new game with a party
// of three: opened by its icon, members switched by the strip's busts and
// by the arrows, the device back key stepping from the buttons to the
// strip and then closing, and soft key 1 closing from the buttons at once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/party.h"
#include "state/save_map.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace sv = game::save_var;

struct Seen {
  int mnu, depth, chr, focus;
  std::string title;
};

Seen seen(test::Play& p) {
  const nlohmann::json d = test::dump(p);
  const auto& a = p.app();
  return {d["mnuFlg"].get<int>(), d["delegate_idx"].get<int>(), d["show_chr"].get<int>(), a.genCnt,
          d["menu_title"].get<std::string>()};
}

struct Lang {
  const char* lang;
  const char* status;
  const char* menu;
};

class StatusScreenPlay : public ::testing::TestWithParam<Lang> {};

TEST_P(StatusScreenPlay, MembersSwitchByTheStripAndByKeysAndTheTwoBackKeysDiffer) {
  const Lang& l = GetParam();
  game::platform::HeadlessOptions o = test::sample_world();
  o.language = l.lang;
  test::Play p(std::move(o));
  test::start_new_game(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  for (int c = 1; c < 3; ++c) a.scr_hensu[static_cast<size_t>(sv::kPartyOrder + c)] = static_cast<int16_t>(c);
  ASSERT_EQ(game::player_num_get(a), 3);
  ASSERT_TRUE(test::settle(p));

  const auto press = [&](const char* key) { p.run(3, std::string("0 press ") + key + "\n"); };
  const auto tap = [&](int x, int y) {
    p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n");
  };
  const auto open = [&] {
    press("menu");
    p.run(7);
    ASSERT_EQ(seen(p).mnu, game::mnu::kTopPage);
    tap(33 + 78, 300 + 66);  // the status icon
    const Seen s = seen(p);
    ASSERT_EQ(s.mnu, game::mnu::kSaveScreen);
    ASSERT_EQ(s.depth, 1);
    EXPECT_EQ(s.chr, 0);
    EXPECT_EQ(s.focus, 1) << "opened by a touch, the focus is on the buttons";
    EXPECT_EQ(s.title, l.status);
  };
  open();
  if (HasFatalFailure()) return;

  // The third bust of the strip (three members: windows from x 341 + 200 i - 132).
  tap(741 - 132 + 70, 135);
  EXPECT_EQ(seen(p).chr, 2);
  EXPECT_NE(p.host.gs->menu_stat_img_set_flg, 0) << "the new portrait is on its way";
  p.run(12);
  EXPECT_EQ(p.host.gs->menu_stat_img_set_flg, 0);

  // The device back key takes the focus to the strip, where the arrows
  // switch members with wrap-around.
  press("back");
  Seen s = seen(p);
  EXPECT_EQ(s.depth, 1);
  EXPECT_EQ(s.focus, 0);
  const int moves = test::played(p, "vlt21");
  press("right");
  EXPECT_EQ(seen(p).chr, 0);
  press("left");
  EXPECT_EQ(seen(p).chr, 2);
  EXPECT_EQ(test::played(p, "vlt21") - moves, 2);
  // From the strip the back key closes the screen onto the top page.
  press("back");
  s = seen(p);
  EXPECT_EQ(s.depth, 0);
  EXPECT_EQ(s.mnu, game::mnu::kTopPage);
  EXPECT_EQ(s.title, l.menu);
  EXPECT_EQ(a.selNum, 5) << "the top page's cursor back on Status";

  // Soft key 1 closes from the buttons at once.
  press("back");
  p.run(8);
  ASSERT_TRUE(test::settle(p));
  open();
  if (HasFatalFailure()) return;
  tap(20, 20);
  s = seen(p);
  EXPECT_EQ(s.depth, 0);
  EXPECT_EQ(s.mnu, game::mnu::kTopPage);
  EXPECT_EQ(a.sub_cock_draw_cancel_flg, 0);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, StatusScreenPlay,
                         ::testing::Values(Lang{"ja", "ステータス", "メニュー"},
                                           Lang{"en", "Status", "Menu"}),
                         [](const ::testing::TestParamInfo<Lang>& i) { return std::string(i.param.lang); });

}  // namespace
