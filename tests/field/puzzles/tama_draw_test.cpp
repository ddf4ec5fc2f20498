// The field's projectiles on screen: a blast part is cut by its pattern's
// rectangle from its own image slot and centred on its place through the
// camera; it shows from the step its lag is out until its life is, and a
// projectile whose picture is not loaded shows nothing.
#include "field/puzzles/tama_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/game_lib.h"
#include "field/puzzles/puzzles.h"
#include "graphics/canvas.h"
#include "graphics/textures.h"

namespace {

using game::GameLib;

// The blast sheet in image slot 33 (texture slot 7, 1024 square); pattern
// 395 is a 94-square rectangle of another image slot's list, as the
// interface sheet's is.
constexpr int kSheetTex = 7, kOtherTex = 8, kOtherImg = 59;
constexpr int kSheet = 1024;
constexpr int kPattern = 395, kCutX = 570, kCutY = 800, kCut = 94;

struct View : test::Screen {
  View() {
    game::gameSystem& g = gs();
    game::makeTexture(g, kSheetTex, test::png_header(kSheet, kSheet), 1);
    game::makeTexture(g, kOtherTex, test::png_header(kSheet, kSheet), 1);
    auto& sd = *g.shared_data;
    sd.all_img.fill(-1);
    sd.all_img[game::kBlastSheetSlot] = kSheetTex;
    sd.all_img[kOtherImg] = kOtherTex;
    GameLib& a = app();
    a.all_idx[kPattern] = kOtherImg;
    const int16_t r[4] = {kCutX, kCutY, kCut, kCut};
    std::copy(r, r + 4, a.all_ptn.begin() + 4 * kPattern);
    a.scr_put_dot_size_x = 960;
    a.scr_put_dot_size_y = 640;
    a.scr_x = 300;
    a.scr_y = 100;
    fresh();
  }
  void fresh() {
    open_layer();
    gs().clip_enable_flg = false;
  }
  // A blast part at map point (x, y) that waits `wait` steps and lives `life`.
  void blast(int x, int y, int wait, int life) {
    GameLib& a = app();
    ASSERT_EQ(game::time_tama_make(gs(), a, x, y, 120, 120, 0, life, 0x50648), 0);
    a.tama_img[0] = game::kBlastSheetSlot;
    a.tama_img_pat[0] = kPattern;
    a.tama_wait[0] = static_cast<int16_t>(wait);
  }
  // One step of the projectiles, then the view's projectile pass; the
  // requests it made.
  int step_and_draw() {
    game::tama_ctrl(gs(), app());
    return draw();
  }
  int draw() {
    fresh();
    game::tama_disp(gs(), app());
    return gs().req_cnt;
  }
};

TEST(TamaDraw, ABlastPartIsCutFromItsOwnSlotAndCentredOnItsPlaceThroughTheCamera) {
  View v;
  v.blast(700, 400, 0, 12);
  ASSERT_EQ(v.draw(), 1);
  const auto& g = v.gs();
  EXPECT_EQ(g.req_tno[0], kSheetTex) << "the blast sheet, not the pattern's own slot";
  test::expect_box(g, 0, {700 - 300 - 47, 400 - 100 - 47, 700 - 300 + 47, 400 - 100 + 47}, "centred");
  const auto uv = test::uv_top_left(g, 0);
  EXPECT_EQ(std::lround(uv.x * kSheet), kCutX);
  EXPECT_EQ(std::lround((1 - uv.y) * kSheet), kCutY);

  // It follows its place as it moves: two units right and one up a step.
  GameLib& a = v.app();
  a.tama_spd_x[0] = 2 * 65536;
  a.tama_spd_y[0] = -65536;
  ASSERT_EQ(v.step_and_draw(), 1);
  test::expect_box(g, 0, {355, 252, 449, 346}, "moved");

  // The view's second half and a widened screen move it as they move the
  // characters.
  a.scr_ofs_x = 480;
  a.map_stop_err_ofx = 30;
  ASSERT_EQ(v.draw(), 1);
  test::expect_box(g, 0, {865, 252, 959, 346}, "in the right view, shifted to its area's middle");
  a.scr_ofs_x = 0;
  a.map_stop_err_ofx = 0;

  // Out of the view's columns it makes no request.
  a.scr_x = 2000;
  EXPECT_EQ(v.draw(), 0);
  a.scr_x = 300;

  // A projectile whose image slot holds no picture (a fresh one's, 60) or
  // whose pattern is out of the tables draws nothing.
  a.tama_img[0] = 60;
  EXPECT_EQ(v.draw(), 0);
  a.tama_img[0] = game::kBlastSheetSlot;
  a.tama_img_pat[0] = 5000;
  EXPECT_EQ(v.draw(), 0);
}

// Drawn each step after the projectile step, as the field runs them: the
// blast's centre shows from the step it is made for its 12 steps, a part
// round it only after its 4-step wait and then for its 6.
TEST(TamaDraw, APartShowsOnceItsLagIsOutAndUntilItsLifeIs) {
  struct Case {
    const char* what;
    int wait, life, first, last;
  };
  const Case cases[] = {
      {"the centre", 0, 12, 0, 11},
      {"a part round it", 4, 6, 4, 9},
  };
  for (const Case& c : cases) {
    View v;
    v.blast(700, 400, c.wait, c.life);
    for (int step = 0; step <= c.last + 2; ++step) {
      const int n = step == 0 ? v.draw() : v.step_and_draw();
      EXPECT_EQ(n, step >= c.first && step <= c.last ? 1 : 0) << c.what << " at step " << step;
    }
  }
}

}  // namespace
