// The bestiary over the inn in the real window (here without a display), in
// each language: a met monster under the cursor with its model growing in,
// its values and home button and its home on the world map, then a monster
// not yet met.
// Set BESTIARY_SHOTS to a folder to keep the frames (bestiary_growing,
// bestiary_model, bestiary_home, bestiary_unseen, with the language after
// the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "graphics/model3d.h"
#include "state/bestiary.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

using test::Box;
using test::look;
using test::Picture;
using test::press_key;
using test::share;

bool capture_as(test::RealGame& g, const std::string& name, Picture& pic) {
  return test::capture_as(g, "BESTIARY_SHOTS", name, pic);
}

// The model view left of the list, the values line and the home button.
constexpr Box kModelView{40, 120, 380, 300};
constexpr Box kValues{300, 486, 600, 34};
constexpr Box kHomeButton{618, 558, 170, 60};

double lit(const Picture& p, Box b) {
  return share(p, b, [](int r, int g, int b) { return r + g + b > 200; });
}

class BestiaryRender : public ::testing::TestWithParam<const char*> {};

TEST_P(BestiaryRender, AMetMonsterWithItsModelThenOneNotYetMet) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest";
  auto& a = g.app();
  // The first monster of each language's list.
  game::mon_zukan_set(a, 121, 0);
  game::mon_zukan_set(a, 171, 0);

  press_key(g, SDLK_TAB);
  for (int i = 0; i < 20 && !(a.mnuFlg == game::mnu::kTopPage && a.menu_act_time == 0); ++i) g.frames(1);
  ASSERT_EQ(a.mnuFlg, game::mnu::kTopPage);
  g.tap(753 + 78, 300 + 66);  // System
  ASSERT_EQ(g.gs().delegate_idx, 1);
  g.frames(4);
  g.tap(597 + 60, 300 + 56);  // Bestiary
  ASSERT_EQ(g.gs().delegate_idx, 2);
  g.frames(10);
  g.tap(471 + 186, 89 + 76 + 30);  // the second row: the met monster
  ASSERT_EQ(a.itemIdx, 1);
  // The model grows to one and a half times its size over 0.3 s.
  const float first = test::monster_model_scale(g);
  ASSERT_GE(first, 0) << "the sample world has its model";
  EXPECT_LT(first, 1.1f) << "the first frame";
  Picture growing;
  ASSERT_TRUE(capture_as(g, "bestiary_growing_" + lang, growing));
  g.frames(4);
  EXPECT_GT(test::monster_model_scale(g), 1.2f);
  EXPECT_LT(test::monster_model_scale(g), 1.4f);
  g.frames(5);
  EXPECT_FLOAT_EQ(test::monster_model_scale(g), 1.5f) << "after nine steps";
  g.frames(1);
  EXPECT_FLOAT_EQ(test::monster_model_scale(g), 1.5f) << "and there it stays";
  Picture model;
  ASSERT_TRUE(capture_as(g, "bestiary_model_" + lang, model));
  EXPECT_GT(lit(model, kValues), 0.02) << "the values";
  // The home button only for a monster with a home.
  const bool home = a.monster_dat_tbl[0][3] >= 0;
  EXPECT_EQ(lit(model, kHomeButton) > 0.02, home) << "the home button";
  if (home) {
    // Its home on the world map: the title bar with the world's name.
    g.tap(kHomeButton.x + kHomeButton.w / 2, kHomeButton.y + kHomeButton.h / 2);
    for (int i = 0; i < 90 && a.gamPha != game::pha::kWorldMap; ++i) g.frames(1);
    ASSERT_EQ(a.gamPha, game::pha::kWorldMap);
    g.frames(20);
    Picture map;
    ASSERT_TRUE(capture_as(g, "bestiary_home_" + lang, map));
    EXPECT_GT(lit(map, {300, 2, 360, 30}), 0.02) << "the world's name";
    g.tap(20, 20);  // soft key 1 closes the map
    for (int i = 0; i < 120 && !(a.gamPha == game::pha::kField && a.efe_draw_flg == 0); ++i) g.frames(1);
    ASSERT_EQ(a.gamPha, game::pha::kField);
    ASSERT_EQ(g.gs().delegate_idx, 2) << "back in the bestiary";
    g.frames(10);
  }

  g.tap(471 + 186, 89 + 2 * 76 + 30);  // the third row: not yet met
  ASSERT_EQ(a.itemIdx, 2);
  g.frames(4);
  Picture unseen;
  ASSERT_TRUE(capture_as(g, "bestiary_unseen_" + lang, unseen));
  EXPECT_EQ(game::model_object(g.gs(), game::kEnemySlotBase), 0u);
  EXPECT_LT(look(unseen, model, kModelView).alike, 0.98) << "no model";
  const double small = 1 - look(growing, unseen, kModelView).alike;
  const double full = 1 - look(model, unseen, kModelView).alike;
  EXPECT_GT(full, 1.5 * small) << "the model covers more of the view once grown";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, BestiaryRender, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
