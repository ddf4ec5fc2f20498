// The UI layer compositor: which asked-for layers are drawn, which bits are
// taken and which stay asked for into the next step, and the screen fills
// and tints it draws itself.
#include "ui/layers/compositor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "graphics/canvas.h"
#include "graphics/transitions.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace {

namespace pha = game::pha;

using game::GameLib;

// Checks a pass of the compositor from both ends: cptDrw says which layers are wanted, cock_wrt
// draws them and returns a layer word, and cock_disp runs a whole pass and leaves in cptDrw the
// bits still wanted for the next step. The helpers read the outcome from that word or from the
// requests queued in gameSystem, whose count runs on through a test. The table cases each start
// with a new fixture, so no bits, flags or requests carry over from one to the next.
struct Compositor : test::Screen {
  Compositor() {
    app().gamPha = pha::kField;
    open_layer();
  }
  // One pass with `bits` asked for; the layer word left for the next step.
  int32_t pass(int32_t bits) {
    app().cptDrw = bits;
    game::cock_disp(gs(), app());
    return app().cptDrw;
  }
  // Requests one cock_wrt of `bits` adds.
  int32_t requests(int32_t bits) {
    // The drawings before this one stay in the count, so one call is measured as a difference.
    const int32_t before = gs().req_cnt;
    game::cock_wrt(gs(), app(), bits);
    return gs().req_cnt - before;
  }
  // Plain rectangles over the screen width from the top, `h` high, in the
  // colour given (channels 0-255).
  int fills(float h, int r, int g, int b, int a) {
    int n = 0;
    for (int i = 0; i < gs().req_cnt; ++i) {
      const test::Box bx = test::request_box(gs(), i);
      const auto& c = gs().req_col[static_cast<size_t>(i)][0];
      // Channels are stored as 0 to 1 and compared within one step of 255, which absorbs rounding:
      // 0x80 is 128 / 255, about 0.502. Only the first corner's colour is read. Top and height
      // must match exactly, while the width may reach past 0 and 960.
      const bool colour = std::abs(c.r * 255 - static_cast<float>(r)) < 1 &&
                          std::abs(c.g * 255 - static_cast<float>(g)) < 1 &&
                          std::abs(c.b * 255 - static_cast<float>(b)) < 1 &&
                          std::abs(c.a * 255 - static_cast<float>(a)) < 1;
      n += bx.l <= 0 && bx.t == 0 && bx.r >= 960 && bx.b == h && colour;
    }
    return n;
  }
};

TEST(Compositor, LayersTakeTheirBitsOrLeaveThemAskedFor) {
  // What was asked less what is left is what the layers took. For name entry 0x10408 goes in and
  // 0x8 stays, so 0x10000 and the text's 0x400 are taken while the window waits for the next step.
  struct Case {
    const char* what;
    int32_t asked;
    int32_t left;  // asked for again in the next step
    int32_t phase = 13;
    bool point_shop = false;
  };
  const Case cases[] = {
      {"nothing asked", 0, 0},
      {"the battle panel outside battle is still taken", 0x2, 0},
      {"the battle panel in battle", 0x2, 0, 34},
      {"a menu over the battle takes the window's bit", 0x2 | 0x10 | 0x8, 0},
      {"the camp menu page under the point shop stays asked for", 0x20, 0x20, 13, true},
      {"the camp menu page under an open screen stays asked for", 0x20 | 0x10, 0x20},
      {"the camp menu page alone", 0x20, 0},
      {"name entry covers the window, which stays asked for, and takes the text", 0x10000 | 0x8 | 0x400, 0x8},
      {"synthesis likewise", 0x20000 | 0x8 | 0x400, 0x8},
      {"the mission board likewise", 0x20000000 | 0x8 | 0x400, 0x8},
      {"the arena without a group leaves the message", 0x40000 | 0x8 | 0x400, 0},
      {"the point menu takes the camp page off the pass", 0x4000000 | 0x20, 0x20},
      {"bits no layer takes", 0x4000 | 0x40 | 0x100 | 0x8000, 0x4000 | 0x40 | 0x100 | 0x8000},
      {"the map redraw is taken", 0x1, 0},
      {"the busts stay asked for", 0x200, 0x200},
      {"the lists, results, shop and target windows", 0x4 | 0x800 | 0x1000 | 0x80 | 0x2000 | 0x8000000, 0},
  };
  for (const Case& c : cases) {
    Compositor t;
    t.app().gamPha = c.phase;
    t.gs().kakin_shop_flg = c.point_shop ? 1 : 0;
    EXPECT_EQ(t.pass(c.asked), c.left) << c.what;
  }
}

TEST(Compositor, ArenaWithAGroupPickedCoversTheMessage) {
  Compositor t;
  // With selGrp at 0 the same three bits are taken completely; a picked group leaves the window's
  // 0x8 over.
  t.app().selGrp = 1;
  EXPECT_EQ(t.pass(0x40000 | 0x8 | 0x400), 0x8);
}

TEST(Compositor, TheWindowUnderAMenuIsDrawnOnlyOutsideTheBattlePanel) {
  Compositor t;
  // Layers are told apart by how many requests they add: the window adds some to a menu on its own
  // and none once the battle panel is asked for too.
  const int32_t menu_alone = t.requests(0x10);
  EXPECT_GT(t.requests(0x10 | 0x8), menu_alone);
  const int32_t panel_menu = t.requests(0x2 | 0x10);
  EXPECT_EQ(t.requests(0x2 | 0x10 | 0x8), panel_menu);
  // A code in the text can keep the window up without its bit.
  t.app().scr_msg_win_put_flg = 1;
  EXPECT_EQ(game::cock_wrt(t.gs(), t.app(), 0) & 0x8, 0x8);
}

// On the field flags 1 and 2 look alike, as do 3 and 4; phase 34 tells 1 from 2, which is skipped
// there. The height 465 leaves the lower 175 of the 640 uncovered.
TEST(Compositor, ScreenFillsByFlag59) {
  struct Case {
    int8_t flag;
    int32_t phase;
    int black640, black465, white640, white465;
  };
  const Case cases[] = {
      {1, 13, 1, 0, 0, 0},
      {5, 13, 0, 1, 0, 0},
      {3, 13, 0, 0, 1, 0},
      {6, 13, 0, 0, 0, 1},
      {1, 34, 1, 0, 0, 0},  // the late fills are drawn in every phase
      {2, 13, 1, 0, 0, 0},
      {4, 13, 0, 0, 1, 0},
      {2, 34, 0, 0, 0, 0},  // the early ones only on the field and
                            // the world map
      {0, 13, 0, 0, 0, 0},
      {7, 13, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Compositor t;
    t.app().gamPha = c.phase;
    t.app().scr_flg[game::save_flag::kScreenFill] = c.flag;
    t.pass(0);
    const std::string what = "flag " + std::to_string(c.flag) + " phase " + std::to_string(c.phase);
    EXPECT_EQ(t.fills(640, 0, 0, 0, 255), c.black640) << what;
    EXPECT_EQ(t.fills(465, 0, 0, 0, 255), c.black465) << what;
    EXPECT_EQ(t.fills(640, 255, 255, 255, 255), c.white640) << what;
    EXPECT_EQ(t.fills(465, 255, 255, 255, 255), c.white465) << what;
  }
}

TEST(Compositor, TintByFlag56InTheColourOfVariable262) {
  struct Case {
    const char* what;
    int8_t flag;
    int32_t phase, menu;
    int half, opaque;
  };
  const Case cases[] = {
      {"blended, half seen", 1, 13, 0, 1, 0}, {"added, opaque", 2, 13, 0, 0, 1},
      {"taken away, opaque", 3, 40, 0, 0, 1}, {"none", 0, 13, 0, 0, 0},
      {"not in battle", 1, 34, 0, 0, 0},      {"not under a menu", 1, 13, 0x20, 0, 0},
  };
  for (const Case& c : cases) {
    Compositor t;
    GameLib& a = t.app();
    a.gamPha = c.phase;
    a.mnuFlg = c.menu;
    a.scr_flg[game::save_flag::kTintMode] = c.flag;
    // The colour is packed as red, green and blue bytes: 0x123456 gives 0x12, 0x34 and 0x56. The
    // alpha comes from the mode, 0x80 for flag 1 and 0xFF for 2 and 3.
    game::sint_set(a, a.scr_hensu, game::save_var::kScreenTint, 0x123456);
    game::cock_wrt(t.gs(), a, 0);
    EXPECT_EQ(t.fills(640, 0x12, 0x34, 0x56, 0x80), c.half) << c.what;
    EXPECT_EQ(t.fills(640, 0x12, 0x34, 0x56, 0xFF), c.opaque) << c.what;
    // The blend mode is shared state, so it has to be back at 0 after the tint or it would reach
    // later drawing.
    EXPECT_EQ(t.gs().shared_data->alpha_mode, 0) << c.what;
  }
}

TEST(Compositor, ARunningTransitionIsDrawnOverTheLayersAndAnEndedOneIsNot) {
  int32_t drawn[2] = {};
  for (int ended = 0; ended < 2; ++ended) {
    Compositor t;
    // The same transition is started both times and only the ended bit differs, so the extra
    // requests of the first pass are the transition's.
    game::efe_set(t.gs(), t.app(), 1, 5, 0, 0);
    if (ended) t.app().efe_draw_flg |= game::kEfeEnded;
    t.pass(0);
    drawn[ended] = t.gs().req_cnt;
  }
  EXPECT_GT(drawn[0], drawn[1]);
}

TEST(Compositor, MapRewriteIsClearedForTheBannerToSetAgain) {
  Compositor t;
  t.app().map_rewrite_flg = 1;
  // A pass with no bits asked for is enough to clear the flag.
  t.pass(0);
  EXPECT_EQ(t.app().map_rewrite_flg, 0);
}

}  // namespace
