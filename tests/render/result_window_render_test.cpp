// The battle result window in the real window (here without a display):
// the same result steps, some of them unpresented, leave the same save
// arrays as on the headless machine; and the window with a level-up, a
// learned skill and then the items won; and a magic level's SKILL UP
// rising clear of the captions.  Set RESULT_SHOTS to a folder to keep the
// frames (result_levelup.png, result_items.png, result_skill_up_*.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "data/tables/host_tables.h"
#include "graphics/pictures.h"
#include "host/frame_host.h"
#include "state/save_map.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "support/real_game.h"
#include "ui/layers/compositor.h"

namespace {

namespace var = game::save_var;
namespace pha = game::pha;
constexpr int kSteps = 40;

// Three members slid in and counting: member 1 with two levels pending,
// member 0 with one, member 2 having learned a skill.
void result_state(game::GameLib& a) {
  for (int i = 0; i < 6; ++i)
    a.scr_hensu[static_cast<size_t>(var::kPartyOrder + i)] = static_cast<int16_t>(i < 3 ? i : -1);
  a.btl_ply_max = 3;
  a.result_wait = 6;
  a.result_phase = 0;
  a.battle_efe_idx = -1;
  for (int i = 0; i < 3; ++i) {
    const auto u = static_cast<size_t>(i);
    a.btl_chr_flg[u] = 0;
    a.btl_chr_hp[u] = a.btl_chr_hp_write[u] = a.btl_chr_hp_max[u] = 120;
    a.btl_chr_sp[u] = a.btl_chr_sp_write[u] = a.btl_chr_sp_max[u] = 30;
    a.scr_hensu[static_cast<size_t>(var::kLevel + i)] = static_cast<int16_t>(4 + i);
    for (int k = 0; k < 4; ++k) {
      a.lvup_cnt[static_cast<size_t>(k)][u] = 0;
      a.lvup_ani[static_cast<size_t>(k)][u] = 0;
    }
  }
  a.lvup_cnt[0][0] = 1;
  a.lvup_cnt[0][1] = 2;
  a.btl_get_exp = 1234;
  a.btl_get_exp_bonus = 56;
  a.btl_get_gold = 300;
  a.btl_get_skill_point = 12;
  a.skl_combo_draw_num_max = 7;
  a.btl_get_skill[2].fill(0);
  a.btl_get_skill[2][0] = 3;
  a.get_skill_tbl_idx.fill(0);
}

// Every step from now draws the result window; every seventh asks for two
// unpresented steps after it.  Keeps the save arrays after `kSteps` steps.
void watch(game::gameSystem& gs, std::vector<int16_t>& kept, int& steps) {
  gs.test_screen = [&steps](game::gameSystem& g, game::GameLib& a) {
    a.cptDrw |= game::layer::kResult;
    game::cock_disp(g, a);
    if (steps % 7 == 3) a.not_flip_cnt = 2;
  };
  game::GameLib* app = &gs.app();
  gs.step_watch = [&kept, &steps, app](const game::GameLib&) {
    if (++steps == kSteps) kept.assign(app->scr_hensu.begin(), app->scr_hensu.end());
  };
}

TEST(ResultWindowRender, TheSameStepsLeaveTheSameSaveArraysHeadlessAndInTheWindow) {
  test::RealGame win;
  ASSERT_TRUE(win.ok()) << win.why();
  for (int i = 0; i < 400 && win.app().gamPha != pha::kTitleMenu; ++i) win.frames(1);
  ASSERT_EQ(win.app().gamPha, pha::kTitleMenu);
  test::Play head(test::sample_world());
  ASSERT_TRUE(head.run_until([&] { return head.app().gamPha == pha::kTitleMenu; }, 2000));

  std::vector<int16_t> in_window, headless;
  int win_steps = 0, head_steps = 0;
  result_state(win.app());
  result_state(head.app());
  const std::vector<int16_t> before(win.app().scr_hensu.begin(), win.app().scr_hensu.end());
  watch(win.gs(), in_window, win_steps);
  watch(*head.host.gs, headless, head_steps);
  for (int f = 0; f < 200 && win_steps < kSteps; ++f) win.frames(1);
  head.run_until([&] { return head_steps >= kSteps; }, head.host.gsys.steps_run + 200);
  win.gs().step_watch = nullptr;
  head.host.gs->step_watch = nullptr;
  ASSERT_EQ(in_window.size(), before.size());
  ASSERT_EQ(headless.size(), before.size());

  // The three levels are in, and nothing else of the window's differs.
  EXPECT_EQ(in_window[var::kLevel + 0], 5);
  EXPECT_EQ(in_window[var::kLevel + 1], 7);
  EXPECT_EQ(in_window[var::kSkillGauge + 1], 900);
  for (size_t n = 0; n < before.size(); ++n) {
    const bool window_part =
        (n >= var::kLevel && n < var::kLevel + 8) || (n >= var::kSkillGauge && n < var::kSkillGauge + 8) ||
        (n >= var::kHp && n < var::kMagicExp) || (n >= var::kMagicLevel && n < var::kMagicLevel + 24);
    if (!window_part) continue;
    EXPECT_EQ(in_window[n] - before[n], headless[n] - before[n]) << "save variable " << n;
  }
}

bool capture_as(test::RealGame& g, const char* name, test::Picture& pic) {
  return test::capture_as(g, "RESULT_SHOTS", name, pic);
}

TEST(ResultWindowRender, LevelUpLearnedSkillAndTheItemsWon) {
  test::RealGame g;
  ASSERT_TRUE(g.ok()) << g.why();
  for (int i = 0; i < 400 && g.app().gamPha != pha::kTitleMenu; ++i) g.frames(1);
  auto& a = g.app();
  for (const game::PtnSet* set : {&game::sys00_set, &game::sys01_set, &game::sys03_set})
    game::image_ptn_set_list(g.gs(), a, *set);
  result_state(a);
  a.result_phase = 4;
  a.lvup_cnt[0][0] = 0;
  a.lvup_cnt[0][1] = 0;
  a.btl_chr_flg[1] = 0x40;  // member 1 has risen a level
  g.gs().test_screen = [](game::gameSystem& gs, game::GameLib& ap) {
    ap.cptDrw |= game::layer::kResult;
    game::cock_disp(gs, ap);
  };
  g.frames(12);
  test::Picture shot;
  ASSERT_TRUE(capture_as(g, "result_levelup", shot));
  ASSERT_EQ(shot.w, 960);
  EXPECT_NE(a.btl_chr_flg[2] & 0x400, 0);  // the learned skill rests in its panel
  // The header band is lit blue, the screen below the panels stays dark.
  EXPECT_GT(shot.at(480, 40)[2], 60);
  EXPECT_LT(shot.at(480, 620)[2], 30);

  a.result_phase = 2;
  a.btlaniTime = 0;
  const int16_t won[] = {1, 1, 1, 2, 3};
  for (size_t k = 0; k < 5; ++k) a.getItem[k] = won[k];
  a.get_item_cnt = 5;
  g.frames(8);
  ASSERT_TRUE(capture_as(g, "result_items", shot));
  EXPECT_EQ(a.btlaniTime, 4);
  // Dimmed outside the items window (its top at 236).
  const uint8_t* above = shot.at(480, 620);
  EXPECT_LT(above[0] + above[1] + above[2], 60);
  EXPECT_GT(shot.at(480, 250)[2], 40);
}

// A magic level going up while the skill points are handed out, in each
// language: member 0 with its one slot (its row lowered under the
// captions), member 1 with four, its slot 1 (top right) rising.  In every
// frame of the rise the LV and NEXT captions above the slots stand as in
// the still window, and the SKILL UP word shows over the slot's level
// column.
TEST(ResultWindowRender, TheSkillUpWordRisesOverItsSlotAndLeavesTheCaptionsClear) {
  for (const char* lang : {"ja", "en"}) {
    SCOPED_TRACE(lang);
    test::RealGame g(lang);
    ASSERT_TRUE(g.ok()) << g.why();
    for (int i = 0; i < 400 && g.app().gamPha != pha::kTitleMenu; ++i) g.frames(1);
    auto& a = g.app();
    for (const game::PtnSet* set :
         {&game::sys00_set, g.gs().japan ? &game::sys01_set : &game::e_sys01_set, &game::sys03_set})
      game::image_ptn_set_list(g.gs(), a, *set);
    result_state(a);
    a.result_phase = 1;
    a.lvup_cnt[0].fill(0);
    a.btl_get_skill[2].fill(0);
    const int16_t slots[2][4] = {{0, -1, -1, -1}, {0, 1, 2, 0}};
    for (int c = 0; c < 2; ++c)
      for (int k = 0; k < 4; ++k) a.scr_hensu[static_cast<size_t>(864 + 4 * c + k)] = slots[c][k];
    g.gs().test_screen = [](game::gameSystem& gs, game::GameLib& ap) {
      ap.cptDrw |= game::layer::kResult;
      game::cock_disp(gs, ap);
    };
    g.frames(3);
    test::Picture still;
    ASSERT_TRUE(capture_as(g, (std::string("result_still_") + lang).c_str(), still));

    // Panel i's captions: LV and NEXT over each column of its slot grid.
    struct Caption {
      int member, col;
    };
    const Caption captions[] = {{0, 0}, {1, 0}, {1, 158}};
    const auto caption_boxes = [](Caption c) {
      const int r = 20 + c.col, s = 107 * c.member;
      return std::array<test::Box, 2>{test::Box{r + 621, s + 98, 24, 14}, test::Box{r + 683, s + 98, 36, 14}};
    };
    // The rising word over each slot's level column: member 0's lowered row,
    // member 1's slot 1 at the top right.
    const test::Box columns[] = {{20 + 620, 0 + 117 + 19, 60, 28}, {20 + 158 + 620, 107 + 117, 60, 28}};

    a.lvup_cnt[0][0] = 1;
    a.lvup_cnt[1][1] = 1;
    std::array<double, 2> shown{};
    for (int f = 0; f < 9; ++f) {
      g.frames(1);
      test::Picture p;
      ASSERT_TRUE(
          capture_as(g, (std::string("result_skill_up_") + lang + "_" + std::to_string(f)).c_str(), p));
      for (const Caption& c : captions)
        for (const test::Box& b : caption_boxes(c))
          EXPECT_GT(test::look(p, still, b).alike, 0.97)
              << "frame " << f << ": member " << c.member << "'s caption at " << b.x << ", " << b.y;
      for (size_t m = 0; m < 2; ++m) shown[m] = std::max(shown[m], test::look(p, still, columns[m]).lit);
    }
    EXPECT_NE(a.btl_chr_flg[0] & 0x80, 0) << "member 0's slot 0 went up";
    EXPECT_NE(a.btl_chr_flg[1] & 0x100, 0) << "member 1's slot 1 went up";
    for (size_t m = 0; m < 2; ++m) EXPECT_GT(shown[m], 0.1) << "the word over member " << m << "'s slot";
  }
}

}  // namespace
