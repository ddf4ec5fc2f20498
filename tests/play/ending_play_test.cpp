// The ending played from the field: the scene-end code 10 a script leaves
// opens it, a tap before three seconds of the game's clock does nothing, a
// tap after them makes the clear data and offers it on the save screen,
// which the player leaves for the title without saving.
#include <gtest/gtest.h>

#include "data/game_lib.h"
#include "host/game_system.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/field_walk.h"
#include "support/play.h"

namespace {

constexpr int kEnding = 44;

TEST(EndingPlay, TheEndingWaitsThreeSecondsThenATapClearsTheGameAndLeadsToTheTitle) {
  auto o = test::sample_world();
  o.language = "en";
  test::Play p(std::move(o));
  test::start_new_game(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  a.scr_hensu[game::save_var::kSceneEnd] = 10;
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == kEnding; }, p.host.gsys.steps_run + 10));
  p.run(2);
  const int64_t start = p.hp.clock.now_ms();
  p.run(3, "0 tap 480 320\n");
  EXPECT_EQ(a.gamPha, kEnding) << "too early";
  ASSERT_TRUE(p.run_until([&] { return p.hp.clock.now_ms() - start >= 3100; }, p.host.gsys.steps_run + 400));
  EXPECT_EQ(a.gamPha, kEnding);
  p.run(3, "0 tap 480 320\n");
  EXPECT_EQ(a.sys_save[game::sys_byte::kCleared], 1);
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == 25; }, p.host.gsys.steps_run + 10))
      << "the clear data is offered for saving";
  EXPECT_EQ(a.clr_save_flg, 1);
  // Not saved: back asks "Return to title?" with the cursor on No.
  p.run(3, "0 tap 20 20\n");  // soft key 1, "Title"
  EXPECT_EQ(a.genCnt, 1);
  EXPECT_EQ(a.genFlg, 1);
  p.run(3, "0 press right\n");
  EXPECT_EQ(a.genFlg, 0);
  p.run(3, "0 press a\n");
  EXPECT_TRUE(p.run_until([&] { return p.at_title(); }, p.host.gsys.steps_run + 100))
      << "Yes leads on to the title";
  EXPECT_EQ(a.clr_save_flg, 0);
}

}  // namespace
