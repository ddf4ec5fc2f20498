// The field camera: the target (centring, limits, narrow areas, the view
// lock, the world maps' wrap), the scroll step toward it (speeds, jumps,
// next_sroll_init) and the dead zone of the two re-anchoring calls.
#include "field/map/camera.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

#include "base/game_lib.h"
#include "field/map/views.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;
using game::GameLib;

// One 960 x 640 view on a 100 x 100-cell map; the player is slot 0, nothing
// holds him and nobody is pushed.
struct Camera : test::HeadlessGame {
  // The three -1 values mean nobody and nothing; the speed cases switch one on by storing an index
  // there. The limits are in pixels: 100 cells of 60 make 6000.
  Camera() {
    GameLib& a = app();
    a.npc_eve_req = -1;
    a.scr_msg_idx = -1;
    a.pshChr = -1;
    a.plyIdx = 0;
    a.map_size_x = a.map_size_y = 100;
    area(0, 0, 6000, 6000);
    a.scr_put_dot_size_x = 960;
    a.scr_put_dot_size_y = 640;
  }
  // The right and bottom limits are where the view may end, so its corner stops a view's width or
  // height before them: 3000 - 960 = 2040 across.
  void area(int l, int t, int r, int b) {
    app().scr_min_x = l;
    app().scr_min_y = t;
    app().scr_max_x = r;
    app().scr_max_y = b;
  }
  // Chooses the target scr_now_x, scr_now_y. The drawn position scr_x, scr_y is brought to it by
  // step(), so a test that checks the drawn position calls aim() first.
  void aim(int x, int y, int ssizex = 960, int ssizey = 640) {
    game::gctrl_scroll_map(gs(), app(), x, y, 0, 0, ssizex, ssizey, 0);
  }
  void step() { game::gctrl_scroll_step(gs(), app()); }
  // Sets the current position alone. The slot's target and previous position stay as they were,
  // which lets the wrap test see whether the wrap wrote them.
  void put(int slot, int x, int y) {
    app().gchr_x[static_cast<size_t>(slot)] = static_cast<int16_t>(x);
    app().gchr_y[static_cast<size_t>(slot)] = static_cast<int16_t>(y);
  }
  int8_t& flg(int n) { return app().scr_flg[static_cast<size_t>(n)]; }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
};

// ------------------------------------------------------------ scroll step

TEST(CameraScrollStep, SpeedFollowsTheFirstConditionThatHolds) {
  struct Case {
    const char* what;
    std::function<void(GameLib&)> set;
    int speed;
  };
  // Where a case sets two conditions, the one that must win gives a different speed from the
  // other: ship alone is 30, ship with a message is 15. The think state counts for the player's
  // slot only, so bit 0x400 gives 30 on slot 0 and leaves 15 on slot 1.
  const Case cases[] = {
      {"on foot", [](GameLib&) {}, 15},
      {"view lock", [](GameLib& a) { a.scr_flg[sf::kViewScroll] = 1; }, 600},
      {"walk after a warp beats the speed setting",
       [](GameLib& a) {
         a.worpWalk = 1;
         a.sys_save[game::sys_byte::kFieldSpeedLimit] = 1;
       },
       15},
      {"a message holding the player beats the ship",
       [](GameLib& a) {
         a.scr_msg_idx = 3;
         a.scr_flg[sf::kTravel] = 1;
       },
       15},
      {"a character's event request holds the player",
       [](GameLib& a) {
         a.npc_eve_req = 5;
         a.scr_flg[sf::kTravel] = 1;
       },
       15},
      {"pushing beats the airship",
       [](GameLib& a) {
         a.pshChr = 4;
         a.scr_flg[sf::kTravel] = 2;
       },
       15},
      {"speed setting", [](GameLib& a) { a.sys_save[game::sys_byte::kFieldSpeedLimit] = 1; }, 30},
      {"ship", [](GameLib& a) { a.scr_flg[sf::kTravel] = 1; }, 30},
      {"airship", [](GameLib& a) { a.scr_flg[sf::kTravel] = 2; }, 30},
      {"player's fast think state", [](GameLib& a) { a.gchr_flg[0] = 0x401; }, 30},
      {"another slot's think state", [](GameLib& a) { a.gchr_flg[1] = 0x400; }, 15},
  };
  for (const Case& c : cases) {
    Camera g;
    c.set(g.app());
    // A distance of 200 on each axis is short enough to be walked rather than jumped, and the
    // opposite directions check both signs.
    g.app().scr_x = g.app().scr_y = 1000;
    g.app().scr_now_x = 1200;  // 200 right
    g.app().scr_now_y = 800;   // 200 up
    g.step();
    // A step longer than the distance ends on the target: the view lock's 600 moves 200, to 1200
    // and 800.
    const int moved = c.speed > 200 ? 200 : c.speed;
    EXPECT_EQ(g.app().scr_x, 1000 + moved) << c.what;
    EXPECT_EQ(g.app().scr_y, 1000 - moved) << c.what;
  }
}

TEST(CameraScrollStep, FarTargetsAndTheWarpMarkJumpNearOnesAreWalked) {
  struct Case {
    int from_x, from_y, to_x, to_y, want_x, want_y;
  };
  // More than 300 on either axis makes both jump. In the fourth case x is exactly 300 away and
  // walks 15, to 985, while y is 10 away, less than one step, and arrives. In the last case only x
  // holds the -9999 mark, yet y also lands on 1100 instead of walking to 1015.
  const Case cases[] = {
      {1000, 1000, 1301, 1000, 1301, 1000},     // 301 away: jumps
      {1000, 1000, 1300, 1000, 1015, 1000},     // 300 away: walks
      {1000, 1000, 1010, 699, 1010, 699},       // one axis far: both jump
      {1000, 1000, 700, 1010, 985, 1010},       // each axis walks on its own; the near one arrives
      {-9999, 1000, -9800, 1100, -9800, 1100},  // just warped: jumps although near
  };
  for (const Case& c : cases) {
    Camera g;
    GameLib& a = g.app();
    a.scr_x = c.from_x;
    a.scr_y = c.from_y;
    a.scr_now_x = c.to_x;
    a.scr_now_y = c.to_y;
    g.step();
    EXPECT_EQ(a.scr_x, c.want_x) << c.from_x << " -> " << c.to_x << ", " << c.to_y;
    EXPECT_EQ(a.scr_y, c.want_y) << c.from_x << " -> " << c.to_x << ", " << c.to_y;
  }
}

TEST(CameraScrollStep, NextSrollInitJumpsThatManyStepsOrForEverWhenNegative) {
  Camera g;
  GameLib& a = g.app();
  a.next_sroll_init = 2;
  // From 100 to 200 is within walking distance, so landing on 200 in one step is the count's
  // doing.
  for (int target : {100, 200}) {
    a.scr_now_x = target;
    g.step();
    EXPECT_EQ(a.scr_x, target);
  }
  EXPECT_EQ(a.next_sroll_init, 0);
  a.scr_now_x = 300;
  g.step();
  // The count is used up, so the view walks again: 200 + 15.
  EXPECT_EQ(a.scr_x, 215);

  // A negative count is not counted down, so it holds until something else changes it.
  a.next_sroll_init = -1;
  for (int target : {400, 500, 600}) {
    a.scr_now_x = target;
    g.step();
    EXPECT_EQ(a.scr_x, target);
  }
  EXPECT_EQ(a.next_sroll_init, -1);
}

// ------------------------------------------------------------ camera target

TEST(CameraTarget, CentresTheCharactersCellAndStaysInsideTheLimits) {
  struct Case {
    const char* what;
    int x, y, want_x, want_y;
  };
  // Limits (600, 1200) - (3000, 3000).
  const Case cases[] = {
      {"middle of the area", 1500, 2000, 1050, 1710},
      {"left and top edges", 600, 1200, 600, 1200},
      {"right and bottom edges: the view ends at the limits", 2940, 2940, 2040, 2360},
  };
  for (const Case& c : cases) {
    Camera g;
    g.area(600, 1200, 3000, 3000);
    // Cleared first, so that the 1 read afterwards was set by the aim.
    g.app().map_rewrite_flg = 0;
    // The view is centred on the middle of a 60-pixel cell: 1500 + 30 - 480 = 1050 and 2000 + 30 -
    // 320 = 1710. At (2940, 2940) that would give 2490 and 2650, which the limits cut to 3000 -
    // 960 = 2040 and 3000 - 640 = 2360.
    g.aim(c.x, c.y);
    EXPECT_EQ(g.app().scr_now_x, c.want_x) << c.what;
    EXPECT_EQ(g.app().scr_now_y, c.want_y) << c.what;
    EXPECT_EQ(g.app().map_rewrite_flg, 1) << c.what;
  }
}

TEST(CameraTarget, AnAreaNarrowerThanTheViewIsCentredWhateverTheCharacterDoes) {
  for (int lock : {0, 1}) {
    for (int x : {0, 240, 470, 2000}) {
      Camera g;
      g.flg(sf::kViewScroll) = static_cast<int8_t>(lock);
      // Gives the view lock a position to go to, which a narrow area must override as it does the
      // character's.
      g.app().view_x = 1000;
      g.app().view_y = 1000;
      g.area(120, 600, 600, 900);  // 8 cells by 5
      g.aim(x, 700);
      // The area is 480 wide in a view of 960, which leaves 240 on each side; its height of 300 in
      // 640 leaves 170.
      EXPECT_EQ(g.app().scr_now_x, 120 - 240) << x << " lock " << lock;
      EXPECT_EQ(g.app().scr_now_y, 600 - 170) << x << " lock " << lock;
    }
  }
}

TEST(CameraTarget, ViewLockGoesToTheLockPositionInsideTheLimits) {
  struct Case {
    int now, view, want;
  };
  const Case cases[] = {
      {100, 5000, 2040},                                  // past the far limit
      {100, 700, 700},   {900, 400, 400}, {100, -50, 0},  // before the near limit
      {500, 500, 500},
  };
  for (const Case& c : cases) {
    Camera g;
    GameLib& a = g.app();
    g.area(0, 0, 3000, 3000);
    g.flg(sf::kViewScroll) = 1;
    a.scr_now_x = a.scr_now_y = c.now;
    a.view_x = a.view_y = c.view;
    g.aim(1500, 1500);  // the character is not looked at
    EXPECT_EQ(a.scr_now_x, c.want) << c.now << " -> " << c.view;
    // The view is less high than wide, so the far limit down is 3000 - 640 = 2360 where across it
    // is 2040.
    EXPECT_EQ(a.scr_now_y, c.want == 2040 ? 2360 : c.want) << c.now << " -> " << c.view;
  }

  // The drawn position is at the lock position in the same step.
  Camera g;
  GameLib& a = g.app();
  g.area(0, 0, 3000, 3000);
  g.flg(sf::kViewScroll) = 1;
  // The lock position 2600 is cut to 2040, which is 240 away: too near for a jump, but within the
  // lock's step of 600.
  a.scr_now_x = a.scr_x = 1800;
  a.view_x = 2600;
  g.aim(0, 0);
  g.step();
  EXPECT_EQ(a.scr_x, 2040);
}

// ------------------------------------------------------------ world maps

// A world map 100 x 80 cells (6000 x 4800) with the player, slot 0 and the
// controlled member, followed by the one view.
struct WorldMap : Camera {
  // Runs after the Camera constructor and replaces its square map. The loop flag makes the map
  // wrap, and the one scroll stop covers the whole map. The touch destinations start at -1,
  // meaning none, so that a wrap leaves them alone unless a test sets them.
  WorldMap() {
    GameLib& a = app();
    a.scr_loop_flg = 1;
    a.map_size_y = 80;
    area(0, 0, 6000, 4800);
    var(sv::kFieldPlayerState) = 0;
    game::gctrl_v2_scr_data_set(gs(), a, 0, 0, 0, 0, 16, 11, 960, 640);
    game::gctrl_v2_scr_stop_set(gs(), a, 0, 0, 0, 6000, 4800);
    a.ply_next_pos_x = a.ply_next_pos_y = a.ply_next_pos_disp_x = a.ply_next_pos_disp_y = -1;
  }
};

TEST(CameraWorldMap, ThePlayerInTheOuterTenCellsIsPutOnTheFarSide) {
  struct Case {
    int x, y, want_x, want_y;
  };
  // The margin is 600 pixels and a wrap moves the player by the map's size less two margins: 6000
  // - 1200 = 4800 across and 4800 - 1200 = 3600 down. So 590 becomes 5390 and 4210 becomes 610,
  // while 600 and 5400, exactly on the margins, stay.
  const Case cases[] = {
      {590, 2000, 5390, 2000}, {5410, 2000, 610, 2000}, {600, 2000, 600, 2000}, {5400, 2000, 5400, 2000},
      {3000, 590, 3000, 4190}, {3000, 4210, 3000, 610}, {590, 4210, 5390, 610},
  };
  for (const Case& c : cases) {
    WorldMap g;
    GameLib& a = g.app();
    g.put(0, c.x, c.y);
    // Any facing but 0 would do here; it shows that the wrap does not reset it.
    a.gchr_muki[0] = 3;
    g.aim(c.x, c.y);
    const bool wraps = c.want_x != c.x || c.want_y != c.y;
    EXPECT_EQ(a.gchr_x[0], c.want_x) << c.x << "," << c.y;
    EXPECT_EQ(a.gchr_y[0], c.want_y) << c.x << "," << c.y;
    // Target and previous position go along, the facing stays.
    EXPECT_EQ(a.gchr_object_x[0], wraps ? c.want_x : 0) << c.x << "," << c.y;
    // A wrap on one axis writes both coordinates: from (590, 2000) the previous y becomes 2000,
    // though y did not wrap.
    EXPECT_EQ(a.gchr_old_y[0], wraps ? c.want_y : 0) << c.x << "," << c.y;
    EXPECT_EQ(a.gchr_muki[0], 3);
    // The warp's jump mark and count, and the view change's five more.
    EXPECT_EQ(a.next_sroll_init, wraps ? 7 : 0) << c.x << "," << c.y;
  }
}

TEST(CameraWorldMap, TheCameraJumpsWithTheWrappedPlayerAndIsNeverClamped) {
  WorldMap g;
  GameLib& a = g.app();
  a.scr_x = 100;
  // The player goes to 5390, and centring his cell there gives 5390 + 30 - 480 = 4940, far enough
  // from the drawn 100 for a jump.
  g.put(0, 590, 2000);
  g.aim(590, 2000);
  g.step();
  // Re-anchored from the new position (the warp puts the view there first),
  // and jumped to.
  EXPECT_EQ(a.scr_x, 4940);
  EXPECT_EQ(a.scr_y, 1710);

  // A view following another character: the player is wrapped all the same.
  WorldMap h;
  h.put(0, 5410, 1000);
  // Slot 2 is the one looked at and stands well inside the margins; slot 0 still moves from 5410
  // to 610.
  h.put(2, 3000, 2000);
  h.aim(3000, 2000);
  EXPECT_EQ(h.app().gchr_x[0], 610);
}

TEST(CameraWorldMap, TheTouchDestinationMovesWithThePlayerUnlessThereIsNone) {
  struct Case {
    int x, y, want_x, want_y;
  };
  // The destination takes the player's own shift of 4800. Only -1 in both coordinates means none:
  // (-1, 500) is a position and becomes (4799, 500).
  const Case cases[] = {{700, 800, 5500, 800}, {-1, 500, 4799, 500}, {-1, -1, -1, -1}};
  for (const Case& c : cases) {
    WorldMap g;
    GameLib& a = g.app();
    a.ply_next_pos_x = a.ply_next_pos_disp_x = static_cast<int16_t>(c.x);
    a.ply_next_pos_y = a.ply_next_pos_disp_y = static_cast<int16_t>(c.y);
    g.put(0, 590, 2000);
    g.aim(590, 2000);
    EXPECT_EQ(a.ply_next_pos_x, c.want_x) << c.x << "," << c.y;
    EXPECT_EQ(a.ply_next_pos_y, c.want_y) << c.x << "," << c.y;
    EXPECT_EQ(a.ply_next_pos_disp_x, c.want_x) << c.x << "," << c.y;
    EXPECT_EQ(a.ply_next_pos_disp_y, c.want_y) << c.x << "," << c.y;
  }
}

TEST(CameraWorldMap, AMapTooSmallForTwoMarginsNeverWraps) {
  WorldMap g;
  // Two margins of 600 fill this area, leaving no inner part to put the player in.
  g.area(0, 0, 1200, 1200);
  g.put(0, 100, 100);
  g.aim(100, 100);
  EXPECT_EQ(g.app().gchr_x[0], 100);
  EXPECT_EQ(g.app().gchr_y[0], 100);
}

// ------------------------------------------------------------ dead zone

TEST(CameraDeadZone, BothReAnchorsIgnoreHalfACellAndFollowBeyondIt) {
  // A position up to 30 from the view's centre line moves nothing, and beyond that the view
  // follows by the excess. With start 1000 the centre line is 1480, so 1511 is 31 away and moves
  // the view by 1, and 1430 is 50 to the left and moves it back by 20.
  struct Case {
    const char* what;
    int start, pos;  // x axis; the view's centre line is start + 480
    int want_target, want_drawn;
  };
  // Limits 0 - 6000, a view 960 wide: the far limit for the corner is 5040.
  const Case cases[] = {
      {"20 right", 1000, 1500, 1000, 1000},
      {"30 right", 1000, 1510, 1000, 1000},
      {"31 right", 1000, 1511, 1001, 1001},
      {"50 right", 1000, 1530, 1020, 1020},
      {"30 left", 1000, 1450, 1000, 1000},
      {"50 left", 1000, 1430, 980, 980},
      {"far right stops at the limit", 1000, 6000, 5040, 5040},
      {"far left stops at the limit", 1000, 0, 0, 0},
      {"back from beyond the far limit: only the drawn position is held", 5200, 5630, 5180, 5040},
      {"on from before the near limit is not held", -100, 430, -80, -80},
  };
  for (const Case& c : cases) {
    Camera g;
    GameLib& a = g.app();
    // Vertically the same: a view 640 high whose corner's far limit is 5040 too.
    g.area(0, 0, 6000, 5040 + 640);
    a.scr_now_x = a.scr_x = c.start;
    a.scr_now_y = a.scr_y = c.start;
    // Puts the point as far from the vertical centre line, start + 320, as pos is from the
    // horizontal one: 1500 gives 1340, which is 20 past 1320. One pair of expected values then
    // serves both axes.
    const int y = c.pos - 480 + 320;
    // Between them the two calls move the target and the drawn position. Both start from the same
    // place and get the same point, so a difference comes from the limits: from 5200 the target
    // goes to 5180 and the drawn position to 5040.
    game::gctrl_scroll_base_pos_get(g.gs(), a, c.pos, y);
    game::scroll_base_pos_get(g.gs(), a, c.pos, y);
    EXPECT_EQ(a.scr_now_x, c.want_target) << c.what;
    EXPECT_EQ(a.scr_x, c.want_drawn) << c.what;
    EXPECT_EQ(a.scr_now_y, c.want_target) << c.what;
    EXPECT_EQ(a.scr_y, c.want_drawn) << c.what;
  }
}

TEST(CameraSpeed, SpeedMaxChkFollowsTheSpeedSetting) {
  // Any setting other than 0 counts as on, negative ones included, and the answer is 1 rather than
  // the stored value.
  for (int b : {0, 1, -5}) {
    Camera g;
    g.app().sys_save[game::sys_byte::kFieldSpeedLimit] = static_cast<int8_t>(b);
    EXPECT_EQ(game::speed_max_chk(g.gs(), g.app()), b != 0 ? 1 : 0) << b;
  }
}

}  // namespace
