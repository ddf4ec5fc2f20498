// Full-screen transitions: the covers drawn in each step, the encounter
// wipe, the lasting screen cover, the pending phase and the warp kept until
// the screen is closed.
#include "graphics/transitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "canvas.h"
#include "data/tables/host_tables.h"
#include "field/events/warp.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/textures.h"
#include "platform/headless/headless.h"
#include "state/save_map.h"
#include "support/quads.h"

namespace {

namespace pha = game::pha;

using game::gameSystem;

constexpr int kCover = game::save_flag::kScreenFill;

// A screen `w` units wide with layer 1 open, unclipped so that the covers
// read as they are drawn (the screen clip is the drawing core's business).
struct Canvas : test::Screen {
  explicit Canvas(int w = 960) : Screen(w, 640) {
    open_layer();
    gs().clip_enable_flg = false;
    app().efe_wait_worp_x = -1;
  }
  int32_t ctrl() { return game::disp_efe_ctrl(gs(), app()); }
  // Advances n steps; none of them may end the transition.
  void advance(int n) {
    for (int i = 0; i < n; ++i) ASSERT_EQ(ctrl(), 0) << "step " << i;
  }
  // Draws the current step; the index of its first request.
  int draw() {
    const int first = gs().req_cnt;
    game::efe_draw(gs(), app());
    return first;
  }
  // Draws the current step; the number of requests.
  int drawn() {
    const int first = draw();
    return gs().req_cnt - first;
  }
};

struct Cover {
  int x, y, w, h;
};

Cover cover_of(const gameSystem& gs, int i) {
  const test::Box b = test::request_box(gs, i);
  // Requests sit on the widened screen: logical x 0 is draw_ofx.
  const float l = b.l - gs.draw_ofx, r = b.r - gs.draw_ofx;
  return {static_cast<int>(l), static_cast<int>(b.t), static_cast<int>(r - l), static_cast<int>(b.b - b.t)};
}

void expect_cover(const gameSystem& gs, int i, const Cover& want, const std::string& what) {
  const Cover got = cover_of(gs, i);
  EXPECT_EQ(got.x, want.x) << what;
  EXPECT_EQ(got.y, want.y) << what;
  EXPECT_EQ(got.w, want.w) << what;
  EXPECT_EQ(got.h, want.h) << what;
}

struct Rgba {
  int r, g, b, a;
};

void expect_colour(const gameSystem& gs, int i, const Rgba& want, bool additive, const std::string& what) {
  const auto& c = gs.req_col[i][0];
  EXPECT_NEAR(c.r * 255, want.r, 0.01) << what;
  EXPECT_NEAR(c.g * 255, want.g, 0.01) << what;
  EXPECT_NEAR(c.b * 255, want.b, 0.01) << what;
  EXPECT_NEAR(c.a * 255, want.a, 0.01) << what;
  EXPECT_EQ((gs.req_flg[i] & game::kReqBlendAdd) != 0, additive) << what;
}

constexpr Rgba kBlack{0, 0, 0, 255};

struct StepCase {
  const char* what;
  int width;                 // screen width
  int flg, time, spd, bg;    // efe_set
  int e;                     // steps elapsed when drawn
  int count;                 // fills drawn
  std::vector<Cover> first;  // the first fills
  Rgba col;                  // colour of every fill
  bool additive;
};

// Worked from the definitions: T = 2 x time, r = T - e.
const std::vector<StepCase> kStepCases = {
    // w = max(0, 80 - 2 - 5 x 4) = 58, ending at 20k + 20.
    {"2 shrinking strips", 960, 2, 10, 5, 100, 4, 12, {{-38, 0, 58, 100}, {-18, 0, 58, 100}}, kBlack, false},
    // w = min(80, 5 x 4 + 2) = 22.
    {"3 growing strips", 960, 3, 10, 5, 0, 4, 12, {{0, 0, 22, 640}, {20, 0, 22, 640}}, kBlack, false},
    // m = 2; blind k has height min(2 (e - k) + 1, 20).
    {"6 blinds",
     960,
     6,
     20,
     0,
     0,
     2,
     6,
     {{0, 12, 960, 5},
      {0, 632, 960, 5},
      {0, 32, 960, 3},
      {0, 612, 960, 3},
      {0, 52, 960, 1},
      {0, 592, 960, 1}},
     kBlack,
     false},
    {"6 blinds closed", 960, 6, 20, 0, 0, 30, 32, {{0, 0, 960, 20}, {0, 620, 960, 20}}, kBlack, false},
    // s = 15 x (7864320 / 20) / 65536 = 90.
    {"8 frame shrinking",
     960,
     8,
     10,
     0,
     0,
     5,
     4,
     {{0, 0, 960, 90}, {0, 550, 960, 90}, {0, 90, 90, 460}, {870, 90, 90, 460}},
     kBlack,
     false},
    // s = 5 x 393216 / 65536 = 30.
    {"9 frame growing",
     960,
     9,
     10,
     0,
     0,
     5,
     4,
     {{0, 0, 960, 30}, {0, 610, 960, 30}, {0, 30, 30, 580}, {930, 30, 30, 580}},
     kBlack,
     false},
    {"9 frame on a wide screen",
     1136,
     9,
     10,
     0,
     0,
     5,
     4,
     {{-88, 0, 1136, 30}, {-88, 610, 1136, 30}, {-88, 30, 30, 580}, {1018, 30, 30, 580}},
     kBlack,
     false},
    // Centre (480, 320), T 8: bands of 40 / 40 / 60 / 60 units a step, b = r + 1 = 6.
    {"11 opening from the centre",
     960,
     11,
     4,
     9999,
     9999,
     3,
     4,
     {{0, 0, 960, 240}, {0, 400, 960, 240}, {0, 0, 360, 640}, {600, 0, 360, 640}},
     kBlack,
     false},
    // Point (100, 200), T 8, b = e + 1 = 4: 200 / 8, 440 / 8, 100 / 8, 860 / 8 a step.
    {"12 closing on a point",
     960,
     12,
     4,
     100,
     200,
     3,
     4,
     {{0, 0, 960, 100}, {0, 420, 960, 220}, {0, 0, 50, 640}, {530, 0, 430, 640}},
     kBlack,
     false},
    // The right band runs to 1048: (1136 - 100 - 88) / 8 a step.
    {"12 on a wide screen",
     1136,
     12,
     4,
     100,
     200,
     3,
     4,
     {{-88, 0, 1136, 100}, {-88, 420, 1136, 220}, {-88, 0, 50, 640}, {574, 0, 474, 640}},
     kBlack,
     false},
    // 255 / 10 = 25 a step.
    {"13 fade from black", 960, 13, 5, 0, 0, 3, 1, {{0, 0, 960, 640}}, {0, 0, 0, 175}, false},
    {"14 fade to black", 960, 14, 5, 0, 0, 3, 1, {{0, 0, 960, 640}}, {0, 0, 0, 75}, false},
    {"14 last drawn step", 960, 14, 5, 0, 0, 9, 1, {{0, 0, 960, 640}}, {0, 0, 0, 225}, false},
    {"14 on a wide screen", 1136, 14, 5, 0, 0, 3, 1, {{-88, 0, 1136, 640}}, {0, 0, 0, 75}, false},
    {"15 fade from white", 960, 15, 5, 0, 300, 3, 1, {{0, 0, 960, 300}}, {255, 255, 255, 175}, true},
    {"16 fade to white", 960, 16, 5, 0, 0, 3, 1, {{0, 0, 960, 640}}, {255, 255, 255, 75}, true},
    // 180 / 18 = 10 degrees a step: the peak at e 9.
    {"17 colour pulse at its peak",
     960,
     17,
     9,
     200,
     0x102030,
     9,
     1,
     {{0, 0, 960, 640}},
     {16, 32, 48, 200},
     false},
    {"18 white pulse at its peak", 960, 18, 9, 200, 0, 9, 1, {{0, 0, 960, 640}}, {255, 255, 255, 200}, true},
    // s = 1440 / 20 = 72: B = 960 + 120 - 5 x 72 = 720; stripe 1 starts 8 units out, E = 968.
    {"19 stripes retracting",
     960,
     19,
     10,
     0,
     0,
     5,
     96,
     {{0, 0, 728, 7},
      {0, 7, 724, 7},
      {0, 14, 720, 6},
      {248, 20, 720, 7},
      {252, 27, 716, 7},
      {256, 34, 712, 6}},
     kBlack,
     false},
    // G = 6 x 72 = 432.
    {"20 stripes growing",
     960,
     20,
     10,
     0,
     0,
     5,
     96,
     {{0, 0, 440, 7},
      {0, 7, 436, 7},
      {0, 14, 432, 6},
      {528, 20, 440, 7},
      {532, 27, 436, 7},
      {536, 34, 432, 6}},
     kBlack,
     false},
};

TEST(Transitions, CoverOfEachStep) {
  for (const auto& c : kStepCases) {
    Canvas cv(c.width);
    game::efe_set(cv.gs(), cv.app(), c.flg, c.time, c.spd, c.bg, 0);
    cv.advance(c.e);
    const int first = cv.draw();
    ASSERT_EQ(cv.gs().req_cnt - first, c.count) << c.what;
    for (size_t i = 0; i < c.first.size(); ++i) {
      expect_cover(cv.gs(), first + static_cast<int>(i), c.first[i],
                   std::string(c.what) + " #" + std::to_string(i));
    }
    for (int i = first; i < cv.gs().req_cnt; ++i) expect_colour(cv.gs(), i, c.col, c.additive, c.what);
    EXPECT_EQ(cv.gs().shared_data->alpha_mode, 0) << c.what;
  }
}

TEST(Transitions, FlashesInTheirPeriod) {
  for (int kind : {1, 10}) {
    Canvas cv;
    // T 20, period 2: (r / 2) mod 4 is 0 or 1 at r 18, 17 and 16 but not at r 20.
    game::efe_set(cv.gs(), cv.app(), kind, 10, 2, 3, 0);
    EXPECT_EQ(cv.drawn(), 0) << kind;
    cv.advance(2);
    const int first = cv.draw();
    ASSERT_EQ(cv.gs().req_cnt - first, 1) << kind;
    expect_cover(cv.gs(), first, {0, 0, 960, 640}, "flash");
    const int32_t rgb = game::col_tbl[3];
    expect_colour(cv.gs(), first, {(rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255}, false, "flash");
    EXPECT_EQ(cv.app().map_rewrite_flg, 1) << kind;
  }
}

// The band rows with strips set to start at -40 and move 1740 / 32 units a
// step: at e 10 the front is at -40 + 543.
TEST(Transitions, ArrowBands) {
  struct ArrowCase {
    int flg;
    std::vector<Cover> row1;  // front lines then band of row 1
  };
  const std::vector<ArrowCase> cases = {
      {4,
       {{495, 8, 8, 1},
        {487, 9, 16, 1},
        {479, 10, 24, 1},
        {471, 11, 32, 1},
        {479, 12, 24, 1},
        {487, 13, 16, 1},
        {495, 14, 8, 1},
        {503, 8, 457, 8}}},
      {5,
       {{511, 20, 8, 2},
        {511, 22, 16, 3},
        {511, 25, 24, 3},
        {511, 28, 32, 4},
        {511, 32, 24, 3},
        {511, 35, 16, 3},
        {511, 38, 8, 2},
        {-40, 20, 551, 20}}},
  };
  for (const auto& c : cases) {
    Canvas cv;
    game::efe_set(cv.gs(), cv.app(), c.flg, 10, 0, 0, 0);
    for (size_t k = 0; k < 32; ++k) {
      // Every strip as set reaches 1048 units in the 20 steps.
      const int x = cv.app().efe_draw_slide_x[k], s = cv.app().efe_draw_slide_spd[k];
      EXPECT_TRUE(x <= -40 && x >= -185 && x % 5 == 0) << x;
      EXPECT_NEAR(x + 20.0 * s / 32, 1048, 1) << k;
      cv.app().efe_draw_slide_x[k] = -40;
      cv.app().efe_draw_slide_spd[k] = 1740;
    }
    cv.advance(10);
    const int first = cv.draw();
    ASSERT_EQ(cv.gs().req_cnt - first, 32 * 8) << c.flg;
    for (size_t i = 0; i < c.row1.size(); ++i) {
      expect_cover(cv.gs(), first + 8 + static_cast<int>(i), c.row1[i], "kind " + std::to_string(c.flg));
    }
  }
}

TEST(Transitions, EncounterWipe) {
  Canvas cv;
  game::makeTexture(cv.gs(), 39, test::png_header(512, 512), 1);
  cv.gs().shared_data->all_img[39] = 39;
  game::efe_set(cv.gs(), cv.app(), 22, 12, 0, 0, 0);
  for (int e = 0; e < 24; ++e) {
    if (e > 0) {
      ASSERT_EQ(cv.ctrl(), 0) << e;
    }
    const int first = cv.draw();
    const int n = cv.gs().req_cnt - first;
    const std::string what = "e " + std::to_string(e);
    if (e == 2 || e == 3) {
      EXPECT_EQ(n, 0) << what;
      continue;
    }
    ASSERT_EQ(n, 1) << what;
    if (e <= 5 || e >= 22) {
      expect_cover(cv.gs(), first, {0, 0, 960, 640}, what);
      const int v = e <= 5 ? 255 : 0;
      expect_colour(cv.gs(), first, {v, v, v, 255}, false, what);
      continue;
    }
    // Frame f of the 2 x 4 sheet, stretched to 962 x 642.
    const int f = e / 2 - 3;
    EXPECT_NE(cv.gs().req_flg[first] & game::kReqTextured, 0) << what;
    expect_cover(cv.gs(), first, {0, 0, 962, 642}, what);
    const auto& uv = cv.gs().req_uv[first];
    const float u0 = std::min({uv[0].x, uv[1].x, uv[2].x, uv[3].x});
    const float v0 = std::max({uv[0].y, uv[1].y, uv[2].y, uv[3].y});
    EXPECT_NEAR(u0, (f % 2) * 0.5f, 1e-3) << what;
    EXPECT_NEAR(v0, 1.0f - (f / 2) * 0.25f, 1e-3) << what;
    expect_colour(cv.gs(), first, {255, 255, 255, 255}, false, what);
  }
  EXPECT_EQ(cv.ctrl(), 1);
  EXPECT_EQ(cv.app().scr_flg[kCover], 1);
  EXPECT_EQ(cv.app().not_flip_cnt, 1);
}

// The lasting cover: removed in the first step of a reveal, set at the end
// of a cover; untouched by the rest.
TEST(Transitions, LastingCover) {
  struct FlagCase {
    int flg;
    int after_first, at_end;
  };
  const std::vector<FlagCase> cases = {
      {1, 5, 5},  {2, 0, 0},  {3, 5, 1},  {4, 0, 0},  {5, 5, 1},  {6, 5, 1},  {7, 5, 5},  {8, 0, 0},
      {9, 5, 1},  {10, 5, 5}, {11, 0, 0}, {12, 5, 1}, {13, 0, 0}, {14, 5, 1}, {15, 0, 0}, {16, 5, 3},
      {17, 5, 5}, {18, 5, 5}, {19, 0, 0}, {20, 5, 1}, {21, 5, 5}, {22, 5, 1},
  };
  for (const auto& c : cases) {
    Canvas cv;
    cv.app().scr_flg[kCover] = 5;
    game::efe_set(cv.gs(), cv.app(), c.flg, 2, 1, 0, 0);
    EXPECT_EQ(cv.ctrl(), 0) << c.flg;
    EXPECT_EQ(cv.app().scr_flg[kCover], c.after_first) << c.flg;
    cv.advance(2);
    EXPECT_EQ(cv.ctrl(), 1) << c.flg;
    EXPECT_EQ(cv.app().scr_flg[kCover], c.at_end) << c.flg;
    EXPECT_EQ(cv.app().not_flip_cnt, c.at_end != 5 && c.at_end != 0 ? 1 : 0) << c.flg;
    EXPECT_EQ(cv.app().efe_draw_flg, c.flg | game::kEfeEnded) << c.flg;
    // Ended: nothing more is drawn or ended.
    EXPECT_EQ(cv.drawn(), 0) << c.flg;
    EXPECT_EQ(cv.ctrl(), 0) << c.flg;
  }
}

TEST(Transitions, PendingPhaseAfterFadeToBlack) {
  Canvas cv;
  cv.app().efe_end_next_pha = pha::kField;
  game::efe_set(cv.gs(), cv.app(), 14, 5, 0, 0, 0);
  cv.advance(9);
  EXPECT_EQ(cv.app().gamPha, pha::kStartup);
  EXPECT_EQ(cv.ctrl(), 1);
  EXPECT_EQ(cv.app().gamPha, pha::kField);
  EXPECT_EQ(cv.app().efe_end_next_pha, pha::kNextPhaseEntered);
  // A fade from black of 10 steps begins at once.
  EXPECT_EQ(cv.app().efe_draw_flg, 13);
  EXPECT_EQ(cv.app().efe_draw_st_time, 10);
  EXPECT_EQ(cv.ctrl(), 0);
  EXPECT_EQ(cv.app().scr_flg[kCover], 0);
}

TEST(Transitions, EndDialogHoldsPhaseAndWarp) {
  Canvas cv;
  cv.app().game_end_flg = 1;
  cv.app().efe_end_next_pha = pha::kField;
  game::efe_wait_set(cv.gs(), cv.app(), 1);
  game::chara_worp(cv.gs(), cv.app(), 5, 6, 2);
  cv.advance(7);
  EXPECT_EQ(cv.ctrl(), 1);
  EXPECT_EQ(cv.app().efe_draw_flg, 12 | game::kEfeEnded);
  EXPECT_EQ(cv.app().gamPha, pha::kStartup);
  EXPECT_EQ(cv.app().efe_end_next_pha, pha::kField);
  EXPECT_EQ(cv.app().efe_wait_pha, 1);
  EXPECT_EQ(cv.app().efe_wait_worp_x, 5);
}

TEST(Transitions, WarpKeptUntilTheScreenIsClosed) {
  Canvas cv;
  auto& app = cv.app();
  // The player (the view's character) at (300, 200), the view at (60, 20).
  app.gchr_x[0] = 300;
  app.gchr_y[0] = 200;
  app.scr_now_x = 60;
  app.scr_now_y = 20;
  game::efe_wait_set(cv.gs(), app, 1);
  EXPECT_EQ(app.efe_wait_pha, 1);
  ASSERT_EQ(app.efe_draw_flg, 12);
  // Closing on (270, 210) in 8 steps.
  EXPECT_EQ(app.efe_para_fix[2], 270 * 4096 / 8);
  EXPECT_EQ(app.efe_para_fix[0], 210 * 4096 / 8);

  game::chara_worp(cv.gs(), app, 5, 6, 2);
  EXPECT_EQ(app.efe_wait_worp_x, 5);
  EXPECT_EQ(app.efe_wait_worp_y, 6);
  EXPECT_EQ(app.efe_wait_worp_muki, 2);
  cv.advance(7);
  EXPECT_EQ(app.efe_wait_worp_x, 5);

  // Closed: the warp is made and the screen opens again.
  EXPECT_EQ(cv.ctrl(), 1);
  EXPECT_EQ(app.efe_wait_worp_x, -1);
  EXPECT_EQ(app.scr_flg[kCover], 1);
  EXPECT_EQ(app.efe_wait_pha, 3);
  EXPECT_EQ(app.efe_draw_flg, 11);

  cv.advance(1);
  EXPECT_EQ(app.scr_flg[kCover], 0);
  cv.advance(6);
  EXPECT_EQ(cv.ctrl(), 1);
  EXPECT_EQ(app.efe_draw_flg, 0);
  EXPECT_EQ(app.efe_wait_pha, 0);

  // With nothing closing, a warp is not kept.
  game::chara_worp(cv.gs(), app, 7, 8, 1);
  EXPECT_EQ(app.efe_wait_worp_x, -1);
}

TEST(Transitions, SceneEndSkipsTheOpening) {
  Canvas cv;
  cv.app().scr_hensu[game::save_var::kSceneEnd] = 2;
  game::efe_wait_set(cv.gs(), cv.app(), 1);
  cv.advance(7);
  EXPECT_EQ(cv.ctrl(), 1);
  EXPECT_EQ(cv.app().efe_wait_pha, 2);
  EXPECT_EQ(cv.app().efe_draw_flg, 12 | game::kEfeEnded);
}

TEST(Transitions, ZoomOfLayerOne) {
  Canvas cv;
  cv.gs().layer_zoom[1] = 1.0f;
  game::efe_set(cv.gs(), cv.app(), 21, 5, 150, 0, 0);
  cv.advance(5);
  EXPECT_EQ(cv.drawn(), 0);
  EXPECT_NEAR(cv.gs().layer_zoom[1], 1.25f, 1e-3);
  cv.advance(4);
  EXPECT_EQ(cv.ctrl(), 1);
  EXPECT_EQ(cv.gs().layer_zoom[1], 1.5f);
}

TEST(Transitions, BgNineReadsTheSaveVariable) {
  Canvas cv;
  cv.app().scr_hensu[1090] = 200;
  game::efe_set(cv.gs(), cv.app(), 14, 5, 0, 9, 0);
  cv.advance(1);
  const int first = cv.draw();
  expect_cover(cv.gs(), first, {0, 0, 960, 200}, "height from the save variable");
}

// A length or period of 0 runs as the shortest transition of its kind.
TEST(Transitions, ZeroTimeOrSpeed) {
  for (int kind : {1, 4, 5, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21}) {
    Canvas cv;
    game::efe_set(cv.gs(), cv.app(), kind, 0, 0, 0, 0);
    cv.draw();
    EXPECT_EQ(cv.ctrl(), 0) << kind;
    cv.draw();
    const bool dividing = kind != 1 && kind != 10;
    if (dividing) {
      EXPECT_EQ(cv.app().efe_draw_st_time, 2) << kind;
      EXPECT_EQ(cv.ctrl(), 1) << kind;
    }
  }
  for (int kind : {1, 10}) {
    Canvas cv;
    game::efe_set(cv.gs(), cv.app(), kind, 3, 0, 2, 0);
    cv.advance(2);
    EXPECT_EQ(cv.drawn(), 1) << kind;
  }
}

}  // namespace
