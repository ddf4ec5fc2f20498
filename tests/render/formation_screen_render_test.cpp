// The formation screen over the inn in the real window (here without a
// display), in each language, with a party of five: the grid alone with
// the party's models on it, each figure at rest alone (not its attack
// picture on the same spot), the leader's figure moved to a free place,
// and later in the story the grid beside the list of learned formations,
// one of them previewed.  Set FORMATION_SHOTS to a folder to keep the
// frames (formation_grid, formation_moved, formation_list, with the
// language after the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "battle/scene/battle_models.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace sv = game::save_var;
using test::Box;
using test::bright;
using test::look;
using test::Picture;
using test::press_key;
using test::share;

bool capture_as(test::RealGame& g, const std::string& name, Picture& pic) {
  return test::capture_as(g, "FORMATION_SHOTS", name, pic);
}

constexpr int kFormationIconX = 33 + 2 * 180 + 78, kFormationIconY = 300 + 66;

// The title plate's text, the bottom band's text, and the grid cell of
// rank r, line l with the grid `a` off centre.
constexpr Box kTitle{243, 8, 300, 36};
// Where the party's figures stand on the grid alone.
constexpr Box kFigures{280, 150, 460, 390};
constexpr Box kBottom{96, 570, 700, 30};
constexpr Box grid_cell(int a, int r, int l) {
  return {a + 531 + 126 * r + 9 * l + 10, 220 + (936 * l) / 10, 90, 90};
}
// The first row of the list and the right half under the focus shade.
constexpr Box kFirstRow{96, 82, 376, 86};
constexpr Box kInfo{96, 570, 380, 62};

double white(const Picture& p, Box b) {
  return share(p, b, [](int r, int g, int bl) { return r > 200 && g > 200 && bl > 200; });
}

void open_formation(test::RealGame& g) {
  auto& a = g.app();
  press_key(g, SDLK_TAB);
  for (int i = 0; i < 20 && !(a.mnuFlg == game::mnu::kTopPage && a.menu_act_time == 0); ++i) g.frames(1);
  ASSERT_EQ(a.mnuFlg, game::mnu::kTopPage);
  g.tap(kFormationIconX, kFormationIconY);
  g.frames(3);
  ASSERT_EQ(g.gs().delegate_idx, 1);
}

class FormationScreenRender : public ::testing::TestWithParam<const char*> {};

TEST_P(FormationScreenRender, TheGridAloneAndBesideTheList) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest with five members";
  auto& a = g.app();

  open_formation(g);
  ASSERT_EQ(a.selSys, 0);
  Picture grid;
  ASSERT_TRUE(capture_as(g, "formation_grid_" + lang, grid));
  EXPECT_GT(white(grid, kTitle), 0.03) << "the title";
  EXPECT_GT(white(grid, kBottom), 0.02) << "the hint at the bottom";

  // Every figure shows its resting picture alone: setting that picture by
  // hand changes nothing on the grid.
  for (int s = 0; s < 5; ++s) {
    const int c = a.scr_hensu[static_cast<size_t>(sv::kPartyOrder + s)];
    if (c >= 0) game::pose_materials_set(g.gs(), c, 0);
  }
  g.frames(2);
  Picture rest;
  ASSERT_TRUE(capture_as(g, "formation_rest_" + lang, rest));
  EXPECT_GT(look(rest, grid, kFigures).alike, 0.99) << "the figures as they stood";

  // The leader's figure picked up and put on a free place: it leaves its
  // cell and stands on the other.
  const int leader = a.scr_hensu[sv::kPartyOrder];
  const int from = a.scr_hensu[static_cast<size_t>(sv::kGridPlace + leader)];
  int to = -1;
  for (int cell = 8; cell >= 0 && to < 0; --cell) {
    bool taken = false;
    for (int s = 0; s < 6; ++s) {
      const int c = a.scr_hensu[static_cast<size_t>(sv::kPartyOrder + s)];
      taken |= c >= 0 && a.scr_hensu[static_cast<size_t>(sv::kGridPlace + c)] == cell;
    }
    if (!taken) to = cell;
  }
  ASSERT_GE(from, 0);
  ASSERT_GE(to, 0);
  const Box src = grid_cell(-234, from % 3, from / 3), dst = grid_cell(-234, to % 3, to / 3);
  for (const int cell : {from, to}) {
    const Box b = grid_cell(-234, cell % 3, cell / 3);
    g.tap(b.x + b.w / 2, b.y + b.h / 2);
    g.frames(3);
  }
  ASSERT_EQ(a.selCurPos, -1) << "put down";
  ASSERT_EQ(a.scr_hensu[static_cast<size_t>(sv::kGridPlace + leader)], to);
  Picture moved;
  ASSERT_TRUE(capture_as(g, "formation_moved_" + lang, moved));
  EXPECT_LT(look(moved, grid, src).alike, 0.8) << "the figure left its cell";
  EXPECT_LT(look(moved, grid, dst).alike, 0.8) << "and stands on the new one";
  EXPECT_GT(look(moved, grid, kTitle).alike, 0.99) << "the rest stays";

  // Later in the story, with formation 5 learned.
  press_key(g, SDLK_ESCAPE);
  g.frames(3);
  ASSERT_EQ(g.gs().delegate_idx, 0);
  a.scr_hensu[sv::kBattleDisplayMode] = 160;
  game::sint_bit_set(a, a.scr_hensu, sv::kFormationsOpen, 2, 5 + 1, 1);
  press_key(g, SDLK_ESCAPE);
  g.frames(10);
  open_formation(g);
  ASSERT_EQ(a.selSys, 1);
  // The list's cursor on formation 5: its places previewed.
  press_key(g, SDLK_DOWN);
  g.frames(3);
  ASSERT_EQ(a.itemIdx, 1);
  Picture list;
  ASSERT_TRUE(capture_as(g, "formation_list_" + lang, list));
  EXPECT_GT(white(list, kTitle), 0.03) << "the title";
  EXPECT_GT(bright(list, kFirstRow), 0.01) << "the free arrangement's row";
  EXPECT_GT(white(list, kInfo), 0.01) << "its description";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FormationScreenRender, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
