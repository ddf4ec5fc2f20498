// Window frames and the modal dialog drawn by the running game in the real
// window (here without a display): each style's background where it was
// asked for, and the red confirmation band with its text over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "data/tables/host_tables.h"
#include "graphics/pictures.h"
#include "graphics/windows.h"
#include "host/frame_host.h"
#include "host/runner.h"
#include "input/vkeys.h"
#include "platform/sdl/sdl_platform.h"
#include "support/real_game.h"

namespace {

namespace pha = game::pha;

struct Win {
  int x, y, wh, ht, mode;
};

// Rows above and below the band the dialog puts at y 282-360.
constexpr Win kWindows[] = {
    {20, 10, 290, 120, 0x4},               // plain frame, slate
    {335, 10, 290, 120, 0x8},              // bordered, navy
    {650, 10, 290, 120, 0x800},            // bordered, crimson
    {20, 150, 290, 120, 0x10},             // bordered, blue gradation
    {335, 150, 290, 40, 0x1},              // title bar
    {335, 210, 290, 51, 0x40},             // three-piece button
    {650, 150, 290, 120, 0x20},            // inset frame
    {20, 380, 290, 120, 0x200},            // list frame, navy
    {335, 380, 290, 120, 0x4000},          // list frame, highlight
    {650, 380, 290, 120, 0x10 | 0x10000},  // gradation, dimmed
    {20, 520, 290, 110, 0x1000},           // narrow inset
    {650, 520, 60, 60, 0x80000},           // badge
};

// The colour of a fill at opacity 0xCC over the black screen.
int over_black(int c, int a = 0xCC) {
  return c * a / 255;
}

TEST(WindowsRender, EveryStyleAndTheDialogBand) {
  test::RealGame game;
  ASSERT_TRUE(game.ok()) << game.why();
  game::Host& h = game.host();
  game::GameLib& app = h.gs->app();
  for (const game::PtnSet* set : {&game::sys00_set, &game::sys01_set, &game::sys03_set})
    game::image_ptn_set_list(*h.gs, app, *set);

  h.gs->test_screen = [&](game::gameSystem& gs, game::GameLib& a) {
    a.sysTim = 0;  // steady brightness
    for (const Win& w : kWindows) game::window_draw(gs, a, w.x, w.y, w.wh, w.ht, w.mode);
    const int pha = a.gamPha;
    a.gamPha = pha::kTitleSetup;
    a.dialogFlg = 2;
    a.diaStr = "セーブしますか？";
    game::dialog(gs, a, "rewrite");
    a.gamPha = pha;
  };
  game.frames(45);
  ASSERT_EQ(h.wk.GameMode, game::En::GameModeStart);

  test::Picture shot;
  ASSERT_TRUE(game.capture(shot, "WINDOWS_SHOT"));
  ASSERT_EQ(shot.w, 960);

  // The middle of each fill, away from the frame pieces.
  const struct {
    int x, y;
    int r, g, b;
    const char* what;
  } fills[] = {
      {165, 70, over_black(50), over_black(52), over_black(70), "slate"},
      {480, 70, over_black(0), over_black(6), over_black(43), "navy"},
      {795, 70, over_black(238), over_black(35), over_black(74), "crimson"},
      {165, 430, over_black(0), over_black(6), over_black(43), "list navy"},
      {480, 440, over_black(0, 0x99), over_black(6, 0x99), over_black(43, 0x99), "highlight"},
      {480, 320, over_black(238), over_black(35), over_black(74), "dialog band"},
      {100, 320, over_black(238), over_black(35), over_black(74), "band's left"},
  };
  for (const auto& f : fills) {
    const uint8_t* c = shot.at(f.x, f.y);
    EXPECT_NEAR(c[0], f.r, 3) << f.what;
    EXPECT_NEAR(c[1], f.g, 3) << f.what;
    EXPECT_NEAR(c[2], f.b, 3) << f.what;
  }
  // The gradation runs from light blue at the top to dark blue at the
  // bottom; dimmed it is much darker.
  const uint8_t* top = shot.at(165, 160);
  const uint8_t* bottom = shot.at(165, 262);
  EXPECT_GT(top[2], bottom[2] + 40);
  EXPECT_GT(top[2], 150);
  EXPECT_LT(shot.at(795, 440)[2], 60);
  EXPECT_GT(shot.at(795, 440)[2], 10);

  // The band's text is white, centred on x 480 and between y 308 and 340.
  int ink = 0, left = 960, right = 0;
  for (int y = 300; y < 350; ++y) {
    for (int x = 200; x < 760; ++x) {
      const uint8_t* c = shot.at(x, y);
      if (c[0] > 230 && c[1] > 230 && c[2] > 230) {
        ++ink;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  EXPECT_GT(ink, 100);
  EXPECT_NEAR((left + right) / 2, 480, 8);
  // A touch anywhere answers the band.
  EXPECT_EQ(game::touch_posi_key_chk(*h.gs, 30, 600), 13);
}

}  // namespace
