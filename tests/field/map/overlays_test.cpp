// Overlay objects: which maps and areas show them, how they are made into
// slots, move, fall away and are drawn, the wind that carries the flakes
// round the screen's edges and the world map's wrap that carries the clouds.
#include "field/map/overlays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "data/tables/map_display_tables.h"
#include "field/map/views.h"
#include "graphics/canvas.h"
#include "graphics/draw.h"
#include "graphics/textures.h"
#include "state/save_map.h"

namespace {

using game::GameLib;
using game::gameSystem;

// A pattern number reaches its texture in two hops that Sky sets up: all_idx[446] gives image 49,
// and all_img[49] gives texture slot 5. Both links must be there before a pass can draw a picture.
constexpr int kTex = 5, kImg = 49;
// Overlay positions and speeds are integers in units of 1/65535 pixel, not 1/65536, so the tests
// multiply and divide by this same value. A speed of kSub is one pixel a step. Pixel 32768 is the
// last whole one whose product still fits an int32_t.
constexpr int32_t kSub = 65535;

// The overlay pictures: patterns 446-448 the clouds, 449 the mist.
constexpr std::array<std::array<int16_t, 5>, 4> kPictures{{
    {446, 0, 0, 100, 40},
    {447, 0, 40, 80, 30},
    {448, 0, 70, 60, 20},
    {449, 0, 100, 200, 100},
}};

// A 960 x 640 screen with the overlay pictures loaded, the camera at
// (1000, 2000) and the player (slot 0) at (1200, 2200) on map `map`, which
// has two scroll-stop areas: 0 round the player's corner of the map and 1
// far off.
struct Sky : test::Screen {
  // Puts the whole scene in place and runs the map-load reset last, because that reset already
  // works out from the map number, the scroll-stop areas and the player's place whether overlays
  // show. A test that changes one of these afterwards must run the area check again, directly or
  // through pass().
  explicit Sky(int32_t map = 1) {
    gameSystem& g = gs();
    game::makeTexture(g, kTex, test::png_header(256, 256), 1);
    g.shared_data->all_img.fill(-1);
    g.shared_data->all_img[kImg] = kTex;
    g.layer_zoom[1] = 1.0f;
    g.zoom_normal_flg = 0;
    g.screen_ofx = 0;
    GameLib& a = app();
    a.img_type_tbl[kImg] = 1;
    for (const auto& p : kPictures) {
      a.all_idx[static_cast<size_t>(p[0])] = kImg;
      // Each pattern owns four consecutive entries of all_ptn: left, top, width and height. The
      // leading pattern number is skipped in the copy, so picture 446 lands in entries 1784 to
      // 1787.
      std::copy(p.begin() + 1, p.end(), a.all_ptn.begin() + 4 * p[0]);
    }
    a.scr_hensu[game::save_var::kMapNumber] = static_cast<int16_t>(map);
    a.scr_stop_cnt = 2;
    // The rectangles are left, top, right, bottom. The tests lean on three spots: (1200, 2200)
    // lies in area 0, (7000, 100) in area 1, and (4000, 100) in the gap between them.
    a.scr_stop[0] = {0, 0, 3000, 3000};
    a.scr_stop[1] = {6000, 0, 9000, 3000};
    a.plyIdx = 0;
    stand(1200, 2200);
    a.scr_x = 1000;
    a.scr_y = 2000;
    a.rireki_disp_flg = 0;
    game::map_top_obj_init(g, a);
  }
  void stand(int x, int y) {
    app().gchr_x[0] = static_cast<int16_t>(x);
    app().gchr_y[0] = static_cast<int16_t>(y);
  }
  // One view's pass of the overlays; what it drew.
  std::vector<test::Box> pass() {
    open_layer();
    // The check comes first because it settles whether the overlays are on and of which type. The
    // draw call then does the rest of the step: it makes what is due, moves the objects and queues
    // their pictures, so one pass() is one full step.
    game::map_top_obj_chk(gs(), app());
    game::map_top_obj_draw(gs(), app());
    std::vector<test::Box> out;
    for (int i = 0; i < gs().req_cnt; ++i) out.push_back(test::request_box(gs(), i));
    return out;
  }
  // A slot is free when its use entry is -1; otherwise the entry holds the object's kind. The
  // slots are listed in ascending order, so tests can compare the result with a literal list.
  std::vector<int> used() {
    std::vector<int> out;
    for (size_t i = 0; i < app().map_top_obj_use.size(); ++i)
      if (app().map_top_obj_use[i] != -1) out.push_back(static_cast<int>(i));
    return out;
  }
  // An object of `kind` at pixel (x, y), still.
  void put(int kind, int x, int y, int ptn) {
    // Goes through the real maker, so the object takes the lowest free slot: on a fresh Sky the
    // first put is slot 0, the next slot 1. The two zeros are the speeds; a test that wants motion
    // writes map_top_obj_spdx or spdy afterwards.
    game::map_top_obj_make(gs(), app(), kind, x * kSub, y * kSub, ptn, 0, 0);
  }
};

// ------------------------------------------------------------ where they show

TEST(OverlayArea, EachMapShowsItsKindInItsListedAreasOnly) {
  const struct {
    int32_t map;
    int x, y;   // the player
    int rects;  // scroll-stop rectangles of the map: 2 as Sky has, or 8 for map 10's
    int on, type;
  } cases[] = {
      {0, 7000, 100, 2, 1, 0},     // the world maps everywhere
      {33, 7000, 100, 2, 1, 0},    //
      {1, 1200, 2200, 2, 1, 0},    // a town's clouds in area 0
      {1, 7000, 100, 2, 0, -1},    // not in area 1
      {1, 4000, 100, 2, 1, 0},     // in no rectangle reads as area 0
      {26, 1200, 2200, 2, 1, 2},   // a dungeon room's mist
      {10, 500, 500, 8, 1, 3},     // map 10: area 0 ...
      {10, 7500, 7500, 8, 1, 3},   // ... and 7
      {10, 4000, 4000, 8, 0, -1},  // not area 4
      {10, 9999, 29000, 8, 1, 3},  // in none of them
      {14, 1200, 2200, 2, 0, -1},  // the rooms without overlays
      {19, 1200, 2200, 2, 0, -1},  //
      {40, 1200, 2200, 2, 0, -1},  // a map number past the table (a damaged save)
      {-3, 1200, 2200, 2, 0, -1},  //
  };
  for (const auto& c : cases) {
    Sky s(c.map);
    GameLib& a = s.app();
    if (c.rects == 8) {
      a.scr_stop_cnt = 8;
      // Eight squares of 1000 pixels down the diagonal, area i running from 1000 * i to 1000 * i +
      // 1000 on both axes. So (500, 500) is in area 0, (7500, 7500) in area 7, and (9999, 29000)
      // is past them all.
      for (int i = 0; i < 8; ++i)
        a.scr_stop[static_cast<size_t>(i)] = {static_cast<int16_t>(1000 * i), static_cast<int16_t>(1000 * i),
                                              static_cast<int16_t>(1000 * i + 1000),
                                              static_cast<int16_t>(1000 * i + 1000)};
    }
    // The reset in Sky can leave type 0, which is also the clouds' type. Starting from -1 makes a
    // result of 0 proof that the check itself wrote it.
    a.map_top_obj_type = -1;
    s.stand(c.x, c.y);
    game::map_top_obj_chk(s.gs(), a);
    const std::string what = "map " + std::to_string(c.map) + " at " + std::to_string(c.x);
    EXPECT_EQ(a.map_top_obj_on, c.on) << what;
    EXPECT_EQ(a.map_top_obj_type, c.type) << what;
  }
}

TEST(OverlayArea, AMapWithoutOverlaysNeverMakesOrDrawsAny) {
  for (const int32_t map : {14, 17, 21}) {
    Sky s(map);
    // 1300 steps span two full making intervals of 600, so a cloud made at either one would be
    // seen. The timer must still read 0 afterwards: it does not even count on these maps.
    for (int step = 0; step < 1300; ++step) EXPECT_TRUE(s.pass().empty()) << map << " step " << step;
    EXPECT_TRUE(s.used().empty()) << map;
    EXPECT_EQ(s.app().map_top_obj_make_time, 0) << map;
  }
}

TEST(OverlayArea, LeavingTheAreaFreezesTheObjectsUntilThePlayerComesBack) {
  Sky s(1);
  s.put(0, 1100, 2100, 446);
  // put() makes the object still, so it gets one pixel a step here. Five passes outside the area
  // must leave it at 2100 with its time at 0, and the first pass back inside takes it to 2101,
  // with no catching up.
  s.app().map_top_obj_spdy[0] = kSub;
  s.stand(7000, 100);  // area 1
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.pass().empty());
  EXPECT_EQ(s.app().map_top_obj_y[0], 2100 * kSub);
  EXPECT_EQ(s.app().map_top_obj_time[0], 0);
  s.stand(1200, 2200);
  EXPECT_EQ(s.pass().size(), 1u);
  EXPECT_EQ(s.app().map_top_obj_y[0], 2101 * kSub);
}

// ------------------------------------------------------------ making

TEST(OverlayMaking, ACloudEvery600StepsAboveTheViewFromItsRow) {
  Sky s(1);
  GameLib& a = s.app();
  // The timer starts at 0 from the map-load reset, so these 599 passes stop one short of the
  // interval and the next pass makes the cloud.
  for (int step = 1; step < 600; ++step) s.pass();
  EXPECT_TRUE(s.used().empty());
  s.pass();
  ASSERT_EQ(s.used(), std::vector<int>{0});
  const int32_t ptn = a.map_top_obj_ptn[0];
  ASSERT_GE(ptn, 446);
  ASSERT_LE(ptn, 448);
  // A cloud is drawn from its top left corner at double size, so it is made twice its picture's
  // height above the view. Pattern 446 is 40 high: made at 2000 - 80 = 1920, its lower edge just
  // touches the top of the view.
  const int32_t height = kPictures[static_cast<size_t>(ptn - 446)][4];
  // Some row of the clouds' eight gave its speeds and its offset across the
  // view, with up to 119 pixels of jitter.
  // (It has drifted half a pixel left since.)
  const int32_t left = a.map_top_obj_x[0] / kSub + 61 - 1000;
  bool from_a_row = false;
  for (size_t r = 0; r < 8; ++r) {
    const auto& row = game::top_obj_make_tbl[r];
    // The 61 added to left is 60 for jitter that reaches 60 pixels to the left, and 1 for the half
    // pixel of drift that the division cuts off. A cloud made at 1300 reads 1299 after its step,
    // so left is 360; a row offset of 300 then leaves 60, within 0 to 119.
    from_a_row |= row[3] == a.map_top_obj_spdy[0] && left - row[0] >= 0 && left - row[0] < 120;
  }
  EXPECT_TRUE(from_a_row) << left;
  EXPECT_EQ(a.map_top_obj_spdx[0], -32767);
  // Made, then moved once in the same step.
  EXPECT_EQ(a.map_top_obj_y[0], (2000 - 2 * height) * kSub + a.map_top_obj_spdy[0]);
  EXPECT_EQ(a.map_top_obj_time[0], 1);
  // The timer starts over after each cloud, so the second one is due exactly 600 passes later. The
  // first is still falling then and keeps slot 0, which is why the new one lands in slot 1.
  for (int step = 0; step < 600; ++step) s.pass();
  EXPECT_EQ(s.used(), (std::vector<int>{0, 1}));
}

TEST(OverlayMaking, MistCarriesItsPulseRowAboveItsPattern) {
  for (const int32_t map : {26, 10}) {
    Sky s(map);
    GameLib& a = s.app();
    a.map_top_obj_make_time = 599;
    s.pass();
    ASSERT_EQ(s.used(), std::vector<int>{0}) << map;
    EXPECT_EQ(a.map_top_obj_use[0], map == 26 ? 2 : 3) << map;
    // One integer carries two values: the low 24 bits are the pattern and the top byte the pulse
    // row, 0 to 7. Row 3 with pattern 449 is 3 * 16777216 + 449 = 50332097, and the mask and the
    // shift take it apart again.
    EXPECT_EQ(a.map_top_obj_ptn[0] & 0xFFFFFF, 449) << map;
    EXPECT_LT(a.map_top_obj_ptn[0] >> 24, 8) << map;
    // Mist is drawn centred on its position, so a single picture height of 100 is enough here,
    // where the clouds need two. With pulse row 0 it grows to 200 %, half of which is 100 pixels,
    // just reaching the top of the view.
    EXPECT_EQ(a.map_top_obj_y[0], (2000 - 100) * kSub + a.map_top_obj_spdy[0]) << map;
  }
}

TEST(OverlayMaking, TheLowestFreeSlotIsTakenAndAFullTableDropsTheObject) {
  Sky s(1);
  GameLib& a = s.app();
  for (int i = 0; i < 3; ++i) s.put(0, 1100, 2100, 446);
  // Frees a slot in the middle by hand, so that taking the lowest free slot differs from appending
  // after the last used one.
  a.map_top_obj_use[1] = -1;
  s.put(2, 1300, 2100, 449);
  EXPECT_EQ(a.map_top_obj_use[1], 2);
  EXPECT_EQ(a.map_top_obj_x[1], 1300 * kSub);
  EXPECT_EQ(a.map_top_obj_time[1], 0);

  // The counter only sets how many objects are added, since the maker picks the slots. None of
  // them moves, so none can fall away and free a slot during the pass below.
  for (size_t i = 3; i < a.map_top_obj_use.size(); ++i) s.put(0, 1100, 2100, 446);
  const std::vector<int> full = s.used();
  a.map_top_obj_make_time = 599;  // a cloud is due
  s.pass();
  EXPECT_EQ(s.used(), full);
  EXPECT_EQ(a.map_top_obj_x[399], 1100 * kSub) << "no slot is overwritten";
}

TEST(OverlayMaking, FlakesComeInRowsAcrossTheScreenTwiceAsManyWhenZoomed) {
  const struct {
    // The flake counts fit one flake for each full 80 pixels of width: 960 gives 12, 1067 gives 13
    // and 1136 gives 14. The offset is half the width beyond 960, as in (1136 - 960) / 2 = 88.
    // Zoomed, the count doubles.
    int width, ofx;
    bool zoomed;
    size_t flakes;
  } cases[] = {{960, 0, false, 12}, {1067, 53, false, 13}, {1136, 88, false, 14}, {960, 0, true, 24}};
  for (const auto& c : cases) {
    Sky s(1);
    s.gs().screen_width = c.width;
    s.gs().screen_ofx = c.ofx;
    if (c.zoomed) s.gs().zoom_normal_flg = 1;
    // The flake type is set by hand and draw is called without the area check, which would put the
    // town's cloud type back. With the timer at 19 this single call is the 20th step, when a row
    // of flakes is due.
    s.app().map_top_obj_type = 1;
    s.app().map_top_obj_make_time = 19;
    game::map_top_obj_draw(s.gs(), s.app());
    const std::vector<int> made = s.used();
    EXPECT_EQ(made.size(), c.flakes) << c.width << (c.zoomed ? " zoomed" : "");
    for (const int i : made) {
      const auto k = static_cast<size_t>(i);
      EXPECT_TRUE(s.app().map_top_obj_ptn[k] == 9998 || s.app().map_top_obj_ptn[k] == 9999);
      const int32_t fall = s.app().map_top_obj_spdy[k] / kSub;
      EXPECT_TRUE(fall >= 2 && fall <= 4) << fall;
      const int32_t top = c.zoomed ? -360 : -40;
      EXPECT_GE(s.app().map_top_obj_y[k] / kSub, top) << "made, then fallen once";
    }
  }
}

// ------------------------------------------------------------ moving and drawing

TEST(OverlayDrawing, CloudsDrawDoubleSizeAndFallAwayBelowTheScreen) {
  Sky s(1);
  GameLib& a = s.app();
  s.put(0, 1100, 2000 + 500, 446);  // screen (100, 500)
  a.map_top_obj_spdy[0] = kSub;
  std::vector<test::Box> drawn = s.pass();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].l, 100, 1e-3);
  EXPECT_NEAR(drawn[0].t, 501, 1e-3);
  EXPECT_NEAR(drawn[0].r - drawn[0].l, 200, 1e-3);
  EXPECT_NEAR(drawn[0].b - drawn[0].t, 80, 1e-3);

  // Falling to screen y 959 it stays; reaching 960 it is gone.
  a.map_top_obj_y[0] = (2000 + 958) * kSub;
  // Slot 0 still holds the first cloud, so this one goes to slot 1. The next pass moves them to
  // 959 and 960: the second is freed and the first stays for one pass more.
  s.put(0, 1100, 2000 + 959, 446);
  a.map_top_obj_spdy[1] = kSub;
  s.pass();
  EXPECT_EQ(s.used(), std::vector<int>{0});
  s.pass();
  EXPECT_TRUE(s.used().empty());
}

TEST(OverlayDrawing, MistBreathesInOpacityAndSizeAndTakesTheMapsTint) {
  // Pulse row 0: opacity 40-15 over 250 steps, height 150-200 % over 400,
  // width 200-250 % over 350, each a triangle wave.
  const struct {
    int32_t time;  // the object's time when drawn
    // The expected values are whole numbers with the fraction of the change dropped. At time 300
    // the opacity is 50 steps into its second wave, 40 - 25 * 50 / 125 = 30. The width is 125
    // steps into its way back, 50 * 125 / 175 = 35, so 250 - 35 = 215.
    int alpha, v, h;
  } cases[] = {{0, 40, 150, 200}, {100, 20, 175, 228}, {300, 30, 175, 215}, {125, 15, 181, 235}};
  for (const auto& c : cases) {
    Sky s(18);
    s.put(2, 1500, 2300, 449);  // screen (500, 300), pulse row 0
    // The pass advances the time before it draws, so the object is set one step early. For the
    // case at time 0 that means starting from -1.
    s.app().map_top_obj_time[0] = c.time - 1;
    const std::vector<test::Box> drawn = s.pass();
    ASSERT_EQ(drawn.size(), 1u) << c.time;
    const test::Box& b = drawn[0];
    const std::string what = "time " + std::to_string(c.time);
    EXPECT_NEAR(b.r - b.l, 200 * c.h / 100.0, 1e-2) << what;
    EXPECT_NEAR(b.b - b.t, 100 * c.v / 100.0, 1e-2) << what;
    EXPECT_NEAR(b.l, 500 - 200 * c.h / 200, 1e-2) << what;
    // The mist is centred on screen (500, 300), and the half size is an integer division. At 175 %
    // it is 100 * 175 / 200 = 87, so the top edge is 213 and not 212.5.
    EXPECT_NEAR(b.t, 300 - 100 * c.v / 200, 1e-2) << what;
    const auto& col = s.gs().req_col[0][0];
    EXPECT_NEAR(col.a, c.alpha / 100.0, 0.01) << what;
    EXPECT_NEAR(col.r, 0x41 / 255.0, 0.01) << what << ": map 18's blue-grey";
    EXPECT_NEAR(col.g, 0x7A / 255.0, 0.01) << what;
    EXPECT_NEAR(col.b, 0x9C / 255.0, 0.01) << what;
  }
}

TEST(OverlayDrawing, TheConversationLogHoldsEverythingStillButInSight) {
  Sky s(1);
  GameLib& a = s.app();
  s.put(0, 1100, 2100, 446);
  a.map_top_obj_spdx[0] = -32767;
  a.map_top_obj_spdy[0] = kSub;
  // The timer stands one step before a cloud is due. Three passes with the log open must neither
  // count nor make one, and the first pass after it closes does both, which shows the time was
  // held and not lost.
  a.map_top_obj_make_time = 599;
  a.rireki_disp_flg = 1;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.pass().size(), 1u);
  EXPECT_EQ(a.map_top_obj_x[0], 1100 * kSub);
  EXPECT_EQ(a.map_top_obj_y[0], 2100 * kSub);
  EXPECT_EQ(a.map_top_obj_time[0], 0);
  EXPECT_EQ(a.map_top_obj_make_time, 599);
  EXPECT_EQ(s.used(), std::vector<int>{0}) << "nothing made";
  a.rireki_disp_flg = 0;
  s.pass();
  EXPECT_EQ(s.used(), (std::vector<int>{0, 1}));
  EXPECT_EQ(a.map_top_obj_y[0], 2101 * kSub);
}

TEST(OverlayDrawing, WithTwoViewsTheyMoveTwiceAStep) {
  for (const bool two : {false, true}) {
    Sky s(1);
    GameLib& a = s.app();
    a.npc_eve_req = -1;
    a.scr_msg_idx = -1;
    a.pshChr = -1;
    a.ply_next_pos_disp_x = a.ply_next_pos_disp_y = a.ply_next_talk_id = -1;
    const int w = s.gs().screen_width;
    if (two) {
      game::v2_scr_cnt_set(s.gs(), a, 1);
      for (int i = 0; i < 2; ++i) {
        game::gctrl_v2_scr_data_set(s.gs(), a, i, 0, i * (w / 2), 0, 8, 11, w / 2, 640);
        game::gctrl_v2_scr_stop_set(s.gs(), a, i, 0, 0, 3000, 3000);
      }
    } else {
      game::gctrl_v2_scr_data_set(s.gs(), a, 0, 0, 0, 0, 16, 11, w, 640);
      game::gctrl_v2_scr_stop_set(s.gs(), a, 0, 0, 0, 3000, 3000);
    }
    s.put(0, 1100, 2100, 446);
    a.map_top_obj_spdy[0] = kSub;
    s.open_layer();
    // Runs the view control in place of pass(), since it is what repeats the overlay step for each
    // view. Both views work on the same object table and timer, so two views move the cloud two
    // pixels and count the timer twice.
    game::gctrl_v2_ctrl_draw(s.gs(), a);
    EXPECT_EQ(a.map_top_obj_y[0], (two ? 2102 : 2101) * kSub) << (two ? "two views" : "one view");
    EXPECT_EQ(a.map_top_obj_make_time, two ? 2 : 1);
  }
}

// ------------------------------------------------------------ wind and wrap

TEST(OverlayWind, BlowsAgainstTheWalkHarderOnTheWorldMapsAboard) {
  // The wind's sign is against the walk: direction 0, right, gives a negative wind and direction
  // 2, left, a positive one. Up, down and standing still give 0. Travelling doubles the strength
  // on the world maps, 4 to 8, but changes nothing in a town.
  const struct {
    int32_t map;
    int8_t travel;
    int32_t direction;
    int wind;
  } cases[] = {
      {1, 0, 0, -5}, {1, 0, 2, 5}, {1, 1, 2, 5},  {1, 0, 1, 0},  {1, 0, 3, 0},  {1, 0, -1, 0},
      {0, 0, 0, -4}, {0, 0, 2, 4}, {0, 1, 0, -8}, {33, 2, 2, 8}, {33, 0, 4, 0},
  };
  for (const auto& c : cases) {
    Sky s(c.map);
    s.app().scr_flg[game::save_flag::kTravel] = c.travel;
    // A leftover wind that no case expects, so a result of 0 shows that the wind was written and
    // not just left alone.
    s.app().map_top_obj_wind = 3;
    game::map_top_obj_wind_set(s.gs(), s.app(), c.direction);
    EXPECT_EQ(s.app().map_top_obj_wind, c.wind)
        << "map " << c.map << " travel " << int{c.travel} << " direction " << c.direction;
  }
}

TEST(OverlayWind, CarriesAFlakeRoundTheDisplaysEdgesOnlyWhileItBlows) {
  const struct {
    const char* what;
    int ofx;
    int8_t wind;
    int x;      // the flake's screen x before the step
    int want;   // after it
    int slack;  // how far the shiver may leave it from `want`
  } cases[] = {
      {"out at the left, in at the right", 0, -5, 2, 959, 0},
      {"out at the right, in at the left", 0, 5, 957, 0, 0},
      {"a wide screen's left edge", 88, -5, -86, 88 + 959, 0},
      {"a wide screen's right edge", 53, 5, 53 + 957, -53, 0},
      {"no wind: a flake off the edge stays off", 0, 0, -5, -5, 1},
      {"beyond the edge band: neither blown nor wrapped", 0, -5, -20, -20, 1},
      {"inside: only blown", 0, 5, 400, 405, 1},
  };
  for (const auto& c : cases) {
    Sky s(1);
    s.gs().screen_ofx = c.ofx;
    s.app().map_top_obj_wind = c.wind;
    // The area check gives this map the cloud type, yet the flake still moves as a flake: the type
    // decides what is made, and the slot's own kind how it behaves. At 2 with wind -5 it passes
    // the left edge and comes in at 959.
    s.put(1, c.x, 300, 9998);
    s.pass();
    ASSERT_EQ(s.used(), std::vector<int>{0}) << c.what;
    const int32_t x = s.app().map_top_obj_x[0] / kSub;
    EXPECT_LE(std::abs(x - c.want), c.slack) << c.what << ": at " << x;
  }
}

TEST(OverlayWind, FlakesAreWhiteSquaresOfTheirSize) {
  for (const int32_t ptn : {9998, 9999}) {
    Sky s(1);
    s.put(1, 400, 300, ptn);
    const std::vector<test::Box> drawn = s.pass();
    ASSERT_EQ(drawn.size(), 1u);
    const float side = ptn == 9998 ? 5.0f : 3.0f;
    EXPECT_NEAR(drawn[0].r - drawn[0].l, side, 1e-3) << ptn;
    EXPECT_NEAR(drawn[0].b - drawn[0].t, side, 1e-3) << ptn;
    // The camera is at y 2000, so a flake treated as a map position would be drawn far above the
    // screen, near -1700.
    EXPECT_GE(drawn[0].t, 300) << "flakes are placed on the screen, not the map";
    EXPECT_LE(drawn[0].t, 302);
  }
}

TEST(OverlayWrap, TheWorldMapsWrapCarriesOnlyItsClouds) {
  const struct {
    const char* what;
    int32_t map;
    int8_t on;
    int cloud_dx;  // how far the cloud moves right; the mist and the flake never move
  } cases[] = {
      {"the world map", 0, 1, -3000},
      {"the second world map", 33, 1, -3000},
      {"the world map with its overlays off", 0, 0, 0},
      {"a town", 1, 1, 0},
  };
  for (const auto& c : cases) {
    Sky s(c.map);
    GameLib& a = s.app();
    // The order of the three puts fixes the slots checked below: the cloud is 0, the mist 1 and
    // the flake 2. Cloud and mist start at the same place, so a difference afterwards can only
    // come from their kind.
    s.put(0, 3500, 2100, 446);
    s.put(2, 3500, 2100, 449);
    s.put(1, 500, 100, 9998);
    a.map_top_obj_on = c.on;
    game::map_top_obj_ofs_add(s.gs(), a, -3000, 120);
    EXPECT_EQ(a.map_top_obj_x[0], (3500 + c.cloud_dx) * kSub) << c.what;
    EXPECT_EQ(a.map_top_obj_y[0], (2100 + (c.cloud_dx != 0 ? 120 : 0)) * kSub) << c.what;
    EXPECT_EQ(a.map_top_obj_x[1], 3500 * kSub) << c.what;
    EXPECT_EQ(a.map_top_obj_x[2], 500 * kSub) << c.what;
  }
}

TEST(OverlayInit, AMapLoadFreesEverySlot) {
  Sky s(1);
  s.put(0, 1100, 2100, 446);
  s.app().map_top_obj_make_time = 321;
  s.app().map_top_obj_type = 3;
  // The player is moved out of the town's area before the reset, so the expected 0 in
  // map_top_obj_on shows that the reset works the area out anew and does not keep the 1 that Sky's
  // own reset left.
  s.stand(7000, 100);
  game::map_top_obj_init(s.gs(), s.app());
  EXPECT_TRUE(s.used().empty());
  EXPECT_EQ(s.app().map_top_obj_ptn[0], -1);
  EXPECT_EQ(s.app().map_top_obj_x[0], 0);
  EXPECT_EQ(s.app().map_top_obj_make_time, 0);
  EXPECT_EQ(s.app().map_top_obj_type, 0);
  EXPECT_EQ(s.app().map_top_obj_on, 0) << "the player stands outside the town's area";
}

}  // namespace
