// The skill screen over the camp menu in the real window (here without a
// display), in each language: the first member's field magic in the list
// with its description, then the skill target window over the party once
// Heal is chosen.
#include <gtest/gtest.h>

#include <string>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "input/vkeys.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "support/picture.h"
#include "support/real_game.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/menu/menu_entries.h"
#include "ui/screens/skill_screen.h"

namespace {

namespace pha = game::pha;

int brightness(const uint8_t* px) {
  return px[0] + px[1] + px[2];
}

class SkillScreenRender : public ::testing::TestWithParam<const char*> {};

TEST_P(SkillScreenRender, TheFieldListThenTheTargetWindow) {
  test::RealGame game(GetParam());
  ASSERT_TRUE(game.ok()) << game.why();
  game::GameLib& app = game.app();
  for (int i = 0; i < 600 && !(app.gamPha == pha::kTitleMenu && app.logo_cnt == -1 && app.fade_cnt == 0); ++i)
    game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kTitleMenu);
  game::game_data_init(game.gs(), app);
  app.gamPha = pha::kMapLoad;
  for (int i = 0; i < 200 && app.gamPha != pha::kField; ++i) game.frames(1);
  ASSERT_EQ(app.gamPha, pha::kField);
  game.frames(40);
  for (int i = 0; i < 12 && (app.scr_msg_idx != -1 || app.scr_msg_wait != 0); ++i) {
    game.tap(480, 320);
    game.frames(40);
  }

  const std::string keep = std::string("SKILL_SHOT_") + GetParam();
  test::Picture before;
  ASSERT_TRUE(game.capture(before));
  app.mnuFlg = game::kMnuTopPage | game::kMnuScreen;
  app.selMnu = 1;
  app.show_chr = 0;
  app.show_chr_sel = 1;
  app.player_max = 1;
  game.gs().shared_data->key_spr_not_draw = 1;  // as the opened camp menu has it
  app.menu_title = std::string(GetParam()) == "ja" ? "スキル" : "Skills";
  game::menu_skill_init(game.gs(), app);
  ASSERT_EQ(game.gs().delegate_idx, 1);
  ASSERT_GE(app.have_item_list_max, 1);
  game.frames(8);

  test::Picture list;
  ASSERT_TRUE(game.capture(list, (keep + "_LIST").c_str()));
  ASSERT_GT(list.w, 0);
  const auto at = [&](const test::Picture& p, int x, int y) { return p.at(p.w * x / 960, p.h * y / 640); };
  // The first cell and the description window cover the field.
  EXPECT_NE(brightness(at(list, 120, 90)), brightness(at(before, 120, 90)));
  EXPECT_NE(brightness(at(list, 60, 450)), brightness(at(before, 60, 450)));

  // Heal decided under the cursor.
  app.selSys = 1;
  app.itemIdx = 0;
  app.joyTrg = game::_KEY_DIR_SELECT;
  game::menu_skill_ctrl(game.gs(), app);
  game.frames(8);
  ASSERT_NE(app.mnuFlg & game::kMnuSkillTarget, 0);
  test::Picture window;
  ASSERT_TRUE(game.capture(window, (keep + "_TARGET").c_str()));
  EXPECT_NE(brightness(at(window, 480, 130)), brightness(at(list, 480, 130)));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SkillScreenRender, ::testing::Values("ja", "en"));

}  // namespace
