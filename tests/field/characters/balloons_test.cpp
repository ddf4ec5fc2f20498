// Balloon icons: the timers and modes that remove a balloon, the icon a
// character shows, the pop-in frames, where the balloon is drawn and the
// proximity balloon.
#include "field/characters/balloons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "graphics/canvas.h"
#include "graphics/draw.h"
#include "graphics/textures.h"
#include "state/save_map.h"

namespace {

using game::GameLib;
using game::gameSystem;

constexpr int kTex = 5, kImg = 3;
constexpr int kChr = 2;  // the character with the balloon; slot 0 is the player

// What one request shows: the pattern (read from its width) and the
// top-left corner.
struct Drawn {
  int ptn, x, y;
  bool operator==(const Drawn&) const = default;
};

std::string show(const std::vector<Drawn>& v) {
  std::string s;
  for (const auto& d : v)
    s += std::to_string(d.ptn) + "@(" + std::to_string(d.x) + "," + std::to_string(d.y) + ") ";
  return s;
}

// A 960 x 640 screen, one view over map area (0, 0)-(960, 640), and
// balloon patterns 276-290 of image slot 3, pattern p being (p - 270) pixels
// wide so that a request tells which pattern it is.  Character kChr stands
// at (300, 300) with image 5 and no balloon; the player (slot 0, not drawn)
// stands far away.
struct BalloonScreen : test::Screen {
  BalloonScreen() {
    gameSystem& g = gs();
    game::makeTexture(g, kTex, test::png_header(512, 64), 1);
    g.shared_data->all_img.fill(-1);
    g.shared_data->all_img[kImg] = kTex;
    g.layer_zoom[1] = 1.0f;
    g.zoom_normal_flg = 0;
    GameLib& a = app();
    a.img_type_tbl[kImg] = 1;
    for (int p = 276; p <= 290; ++p) {
      a.all_idx[static_cast<size_t>(p)] = kImg;
      const int16_t r[4] = {static_cast<int16_t>((p - 276) * 24), 0, static_cast<int16_t>(p - 270), 10};
      std::copy(r, r + 4, a.all_ptn.begin() + 4 * p);
    }
    a.scr_hensu[game::save_var::kSplitViews] = 0;
    a.v2_scr_x[0] = 0;
    a.v2_scr_y[0] = 0;
    a.v2_scr_put_dot_size_x[0] = 960;
    a.v2_scr_put_dot_size_y[0] = 640;
    a.scr_put_dot_size_x = 960;
    a.scr_put_dot_size_y = 640;
    a.gchr_fuk.fill(-1);
    a.gchr_fuk_mode.fill(-1);
    a.eveChrCnt = 3;
    a.plyIdx = 0;
    a.gchr_x[0] = 900;
    a.gchr_y[0] = 600;
    place(kChr, 300, 300);
    a.gchr_flg[kChr] = 0x1;
    a.gchr_image_num[kChr] = 5;
  }
  void place(int s, int x, int y) {
    app().gchr_x[static_cast<size_t>(s)] = static_cast<int16_t>(x);
    app().gchr_y[static_cast<size_t>(s)] = static_cast<int16_t>(y);
    app().gchr_atr_size_x[static_cast<size_t>(s)] = 60;
    app().gchr_atr_size_y[static_cast<size_t>(s)] = 60;
  }
  void balloon(int s, int icon, int mode, int cnt) {
    app().gchr_fuk[static_cast<size_t>(s)] = static_cast<int8_t>(icon);
    app().gchr_fuk_mode[static_cast<size_t>(s)] = static_cast<int8_t>(mode);
    app().gchr_fuk_move_cnt[static_cast<size_t>(s)] = static_cast<int8_t>(cnt);
  }
  // One view pass of the balloons, read back.
  std::vector<Drawn> draw() {
    open_layer();
    game::fukidasi_draw(gs(), app());
    std::vector<Drawn> out;
    for (int i = 0; i < gs().req_cnt; ++i) {
      const test::Box b = test::request_box(gs(), i);
      out.push_back({static_cast<int>(b.r - b.l + 0.5f) + 270, static_cast<int>(b.l), static_cast<int>(b.t)});
    }
    return out;
  }
};

TEST(BalloonTimer, ModesLiveUntilTheirTickOrTheirCall) {
  constexpr int kForever = 300;
  const struct {
    int mode;
    int ticks_survived;  // kForever: the ticks never remove it
    int closes, spares;  // a call that removes it and one that does not
  } cases[] = {
      // -128 lowered by a tick must not wrap round to 127.
      {30, 30, 30, 31},          {0, 0, 0, 1},
      {99, 99, 99, 98},          {100, 0, 100, 99},
      {-4, 0, 252, 253},         {-128, 0, 128, 127},
      {-2, kForever, 254, 253},  {-2, kForever, -2, -3},
      {-3, kForever, 253, 254},  {120, kForever, 120, 121},
      {127, kForever, 127, 126},
  };
  for (int slot : {0, 114}) {
    for (const auto& c : cases) {
      const std::string what = "mode " + std::to_string(c.mode) + " slot " + std::to_string(slot);
      BalloonScreen s;
      auto& a = s.app();
      const auto i = static_cast<size_t>(slot);
      s.balloon(slot, 4, c.mode, 0);
      int ticks = 0;
      while (ticks < kForever && a.gchr_fuk[i] == 4) {
        game::fukidasi_ctrl(s.gs(), a, 100);
        if (a.gchr_fuk[i] == 4) ++ticks;
      }
      EXPECT_EQ(ticks, c.ticks_survived) << what;

      s.balloon(slot, 4, c.mode, 7);
      game::fukidasi_ctrl(s.gs(), a, c.spares);
      EXPECT_EQ(a.gchr_fuk[i], 4) << what << " spared by " << c.spares;
      game::fukidasi_ctrl(s.gs(), a, c.closes);
      EXPECT_EQ(a.gchr_fuk[i], -1) << what << " closed by " << c.closes;
      EXPECT_EQ(a.gchr_fuk_move_cnt[i], 0) << what;

      s.balloon(slot, 4, c.mode, 7);
      game::fukidasi_ctrl(s.gs(), a, -1);
      EXPECT_EQ(a.gchr_fuk[i], -1) << what << " closed by -1";
    }
  }
}

TEST(BalloonTimer, TicksLowerThePopInOnlyWhileABalloonIsUp) {
  BalloonScreen s;
  auto& a = s.app();
  s.balloon(1, 2, -2, 12);
  s.balloon(3, -1, 50, 12);  // no balloon: neither timer nor counter moves
  for (int t = 0; t < 14; ++t) game::fukidasi_ctrl(s.gs(), a, 100);
  EXPECT_EQ(a.gchr_fuk_move_cnt[1], 0);  // down to 0, never below
  EXPECT_EQ(a.gchr_fuk_mode[1], -2);
  EXPECT_EQ(a.gchr_fuk_move_cnt[3], 12);
  EXPECT_EQ(a.gchr_fuk_mode[3], 50);
  s.balloon(1, 2, 40, 12);
  game::fukidasi_ctrl(s.gs(), a, 100);
  EXPECT_EQ(a.gchr_fuk_move_cnt[1], 11);
  EXPECT_EQ(a.gchr_fuk_mode[1], 39);
}

TEST(BalloonIcon, ControlCodeFirstThenTheEventsVariable) {
  const struct {
    int fuk, eve, var, want;
  } cases[] = {
      {-1, 5, 3, 3},      // variable 65
      {1, 5, 3, 1},       // the control code's icon wins
      {0, 5, 3, 0},       // icon 0 is an icon
      {-1, 5, 0, -1},     // variable 0: none
      {-1, 0, 7, -1},     // no event number, whatever variable 60 holds
      {-1, -100, 7, -1},  // 60 + e before the save's first variable
      {-1, 127, 9, 9},    // variable 187
  };
  for (const auto& c : cases) {
    BalloonScreen s;
    auto& a = s.app();
    a.gchr_fuk[kChr] = static_cast<int8_t>(c.fuk);
    a.gchr_eve[kChr] = static_cast<int8_t>(c.eve);
    if (c.eve >= -60) a.scr_hensu[static_cast<size_t>(60 + c.eve)] = static_cast<int16_t>(c.var);
    EXPECT_EQ(game::check_up_ptn(s.gs(), a, kChr), c.want) << c.fuk << " " << c.eve;
  }
  BalloonScreen s;
  s.app().gchr_fuk.fill(2);
  EXPECT_EQ(game::check_up_ptn(s.gs(), s.app(), -1), -1);
  EXPECT_EQ(game::check_up_ptn(s.gs(), s.app(), 115), -1);
}

TEST(BalloonDraw, PopInFramesThenIdleWithTheIcon) {
  // Balloon at (300, 240); frame 2 is 4 pixels higher.
  const struct {
    int icon, cnt, tim;
    std::vector<Drawn> want;
  } cases[] = {
      {2, 12, 0, {{276, 300, 240}}},
      {2, 11, 0, {{277, 300, 240}}},
      {2, 8, 0, {{277, 300, 240}}},
      {2, 7, 0, {{278, 300, 236}}},
      {2, 4, 0, {{278, 300, 236}}},
      {2, 3, 0, {{279, 300, 240}, {282, 300, 240}}},
      {2, 1, 4, {{279, 300, 240}, {282, 300, 240}}},
      {2, 0, 3, {{279, 300, 240}, {282, 300, 240}}},
      {2, 0, 4, {{280, 300, 240}, {282, 300, 240}}},
      {2, 0, 8, {{279, 300, 240}, {282, 300, 240}}},
      {2, -1, 7, {{280, 300, 240}, {282, 300, 240}}},
      {0, 0, 0, {{279, 300, 240}, {280, 300, 240}}},
      {8, 0, 0, {{279, 300, 240}, {288, 300, 240}}},
      {8, 0, 4, {{280, 300, 240}, {289, 300, 240}}},
      {9, 0, 0, {}},  // no such icon
      {-5, 0, 0, {}},
  };
  for (const auto& c : cases) {
    BalloonScreen s;
    s.balloon(kChr, c.icon, -2, c.cnt);
    s.app().sysTim = c.tim;
    const auto got = s.draw();
    EXPECT_EQ(got, c.want) << "icon " << c.icon << " cnt " << c.cnt << " tim " << c.tim << ": " << show(got);
  }
}

TEST(BalloonDraw, EventIconNeedsNoControlCodeAndTheCodeOverridesIt) {
  BalloonScreen s;
  auto& a = s.app();
  a.gchr_eve[kChr] = 5;
  a.scr_hensu[65] = 3;
  EXPECT_EQ(s.draw(), (std::vector<Drawn>{{279, 300, 240}, {283, 300, 240}}));
  s.balloon(kChr, 1, 20, 0);
  EXPECT_EQ(s.draw(), (std::vector<Drawn>{{279, 300, 240}, {281, 300, 240}}));
  game::fukidasi_ctrl(s.gs(), a, -1);
  EXPECT_EQ(s.draw(), (std::vector<Drawn>{{279, 300, 240}, {283, 300, 240}}));
  a.gchr_image_num[kChr] = 0;  // nothing to hang it on
  EXPECT_TRUE(s.draw().empty());
}

TEST(BalloonDraw, AnchoredAtTheViewPositionLiftedByTheHeight) {
  const struct {
    int z;
    int want_y;
  } cases[] = {
      {3 * 4096 + 100, 300 + 11 - 50 - 3 - 60},
      {-2 * 4096 - 100, 300 + 11 - 50 + 2 - 60},  // truncated toward zero
  };
  for (const auto& c : cases) {
    BalloonScreen s;
    auto& a = s.app();
    a.map_write_ofx = 7;
    a.map_stop_err_ofx = 5;
    a.map_write_ofy = 11;
    a.scr_x = 100;
    a.scr_y = 50;
    a.v2_scr_x[0] = 100;
    a.v2_scr_y[0] = 50;
    s.gs().screen_ofx = 3;
    a.gchr_ofs_x[kChr] = 9;  // drawing offsets do not move the balloon
    a.gchr_ofs_y[kChr] = 9;
    a.gchr_z[kChr] = c.z;
    s.balloon(kChr, 1, -2, 0);
    const auto got = s.draw();
    EXPECT_EQ(got, (std::vector<Drawn>{{279, 300 + 7 + 5 - 100 - 3, c.want_y},
                                       {281, 300 + 7 + 5 - 100 - 3, c.want_y}}))
        << c.z << ": " << show(got);
  }
}

TEST(BalloonDraw, OnlyLiveShownCharactersOfTheViewFromTheHighestSlot) {
  BalloonScreen s;
  auto& a = s.app();
  s.place(1, 120, 180);
  a.gchr_flg[1] = 0x1;
  a.gchr_image_num[1] = 5;
  s.balloon(1, 3, -2, 12);
  s.balloon(kChr, 4, -2, 12);
  EXPECT_EQ(s.draw(), (std::vector<Drawn>{{276, 300, 240}, {276, 120, 120}}));

  const struct {
    const char* what;
    int flg, x, cnt;
  } hidden[] = {
      {"hidden", 0x21, 300, 3},
      {"removed", 0x11, 300, 3},
      {"not in use", 0x0, 300, 3},
      {"off screen", 0x1, 3000, 3},
      {"past the slots in use", 0x1, 300, 2},
  };
  for (const auto& h : hidden) {
    BalloonScreen t;
    auto& b = t.app();
    b.gchr_flg[kChr] = h.flg;
    t.place(kChr, h.x, 300);
    b.eveChrCnt = static_cast<int16_t>(h.cnt);
    t.balloon(kChr, 4, 5, 12);
    EXPECT_TRUE(t.draw().empty()) << h.what;
  }
}

TEST(BalloonNear, WithinOneHundredAndTwentyPixels) {
  const struct {
    int dx, dy;
    bool near;
  } cases[] = {
      {72, 96, true}, {-72, -96, true}, {0, 120, true}, {121, 0, false}, {85, 85, false}, {0, 0, true},
  };
  for (const auto& c : cases) {
    BalloonScreen s;
    auto& a = s.app();
    a.gchr_flg[kChr] |= 0x200000;
    a.gchr_x[0] = static_cast<int16_t>(300 + c.dx);
    a.gchr_y[0] = static_cast<int16_t>(300 + c.dy);
    a.gchr_fuk_move_cnt[kChr] = 2;
    const auto got = s.draw();
    if (c.near) {
      EXPECT_EQ(got, (std::vector<Drawn>{{279, 300, 240}, {290, 300, 240}})) << c.dx << "," << c.dy;
      EXPECT_EQ(a.gchr_fuk_move_cnt[kChr], 1);
    } else {
      EXPECT_TRUE(got.empty()) << c.dx << "," << c.dy;
      EXPECT_EQ(a.gchr_fuk_move_cnt[kChr], 0);
    }
  }
}

TEST(BalloonNear, PopsInOncePerApproachCountingEachViewPass) {
  BalloonScreen s;
  auto& a = s.app();
  a.gchr_flg[kChr] |= 0x200000;
  a.gchr_x[0] = 340;
  a.gchr_y[0] = 300;
  // Frame per pass: 12 → 0, 11-8 → 1, 7-4 → 2 (higher), 3-1 → 3 with the
  // icon, then the counter rests at -1 and the balloon idles.
  const int frames[] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3};
  for (size_t pass = 0; pass < std::size(frames); ++pass) {
    const auto got = s.draw();
    const int f = frames[pass];
    std::vector<Drawn> want{{276 + f, 300, f == 2 ? 236 : 240}};
    if (f == 3) want.push_back({290, 300, 240});
    EXPECT_EQ(got, want) << "pass " << pass << ": " << show(got);
  }
  EXPECT_EQ(a.gchr_fuk_move_cnt[kChr], -1);
  s.draw();
  EXPECT_EQ(a.gchr_fuk_move_cnt[kChr], -1);

  a.gchr_x[0] = 900;  // leaves: gone at once
  EXPECT_TRUE(s.draw().empty());
  a.gchr_x[0] = 340;  // comes back: pops in again
  EXPECT_EQ(s.draw(), (std::vector<Drawn>{{276, 300, 240}}));
  s.draw();  // a second view in the same step counts again
  EXPECT_EQ(a.gchr_fuk_move_cnt[kChr], 11);
}

TEST(BalloonNear, DrawnAfterTheIconBalloonSharingItsCounter) {
  BalloonScreen s;
  auto& a = s.app();
  a.gchr_flg[kChr] |= 0x200000;
  a.gchr_x[0] = 300;
  a.gchr_y[0] = 360;
  s.balloon(kChr, 6, -2, 0);
  EXPECT_EQ(s.draw(), (std::vector<Drawn>{{279, 300, 240}, {286, 300, 240}, {276, 300, 240}}));
  // The icon balloon now pops in again with the proximity counter.
  EXPECT_EQ(s.draw(), (std::vector<Drawn>{{276, 300, 240}, {277, 300, 240}}));
}

}  // namespace
