// Map collision on small drawn maps: the step test of a box against edges,
// heights and stairs, travel states, shaped walls and characters, the
// whole-box land test, the corner heights, the neighbour-cell tests of the
// scripted mover, and the ship's water on the sample world map.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "field/collision/collision.h"
#include "field/map/map_files.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "support/text_map.h"

namespace {

constexpr int kWalker = 5;  // a character that is not the player
constexpr int kShip = 1, kAirship = 2;
constexpr int kTravelFlag = 37;

struct Field : test::HeadlessGame {
  explicit Field(const test::TextMap& m) { test::build_text_map(*this, m); }
  int atr(int k) { return app().atrWlk[static_cast<size_t>(k)]; }
  int step(int slot, int x, int y, int vec, int mod = 0) {
    return game::mov_hit_chk(gs(), app(), slot, x, y, vec, mod);
  }
  bool passes(int r) { return (r & game::kHitMark) == 0 && r < atr(1); }
  int cell_for(int slot, int mx, int my) { return game::map_hit_get(gs(), app(), slot, mx, my); }
  int open() { return game::move_ok_hit_get(gs(), app()); }
  std::array<int, 4> corners(int slot) {
    const auto& h = app().gchr_height[static_cast<size_t>(slot)];
    return {h[0], h[1], h[2], h[3]};
  }
  void set_corners(int slot, std::array<int, 4> h) {
    for (size_t c = 0; c < 4; ++c)
      app().gchr_height[static_cast<size_t>(slot)][c] = static_cast<int8_t>(h[c]);
  }
};

TEST(MapCollision, RuleFivePassesEverywhereAndEdgesBlockOthers) {
  Field f({{"##", "##"}});
  test::place_char(f, kWalker, 0, 0, 60, 60, 0, 5);
  EXPECT_EQ(f.step(kWalker, 15, 0, 0), 0);
  EXPECT_EQ(f.step(kWalker, -100, -100, 5), 0);
  EXPECT_EQ(f.step(kWalker, 500, 500, 7), 0);

  Field g({{"...", "..."}});
  test::place_char(g, kWalker, 0, 0);
  EXPECT_TRUE(g.passes(g.step(kWalker, 15, 0, 0)));
  EXPECT_EQ(g.step(kWalker, -1, 0, 2), g.atr(1)) << "a negative corner";
  EXPECT_EQ(g.step(kWalker, 135, 0, 0), g.atr(1)) << "past the right edge";
  EXPECT_EQ(g.step(kWalker, 0, 75, 3), g.atr(1)) << "past the bottom edge";
  // A bad slot or direction from a script is refused, not read past the arrays.
  EXPECT_EQ(g.step(115, 15, 0, 0), g.atr(1));
  EXPECT_EQ(g.step(-1, 15, 0, 0), g.atr(1));
  EXPECT_EQ(g.step(kWalker, 15, 0, 8), g.atr(1));
}

TEST(MapCollision, OneLevelStepsNeedAStairAndRuleElevenIgnoresHeights) {
  // A 60-unit box steps right from cell 0 into cell 1 of one row.
  struct Case {
    const char* what;
    std::string cells, heights;
    int move_type;
    bool passes;
  };
  const Case cases[] = {
      {"down one onto floor", "..", "21", 0, false},
      {"down one onto a stair", ".S", "21", 0, true},
      {"up one from floor", "..", "12", 0, false},
      {"up one from a stair", "S.", "12", 0, true},
      {"up one onto a stair from floor", ".S", "12", 0, false},
      {"down two onto a stair", ".S", "31", 0, false},
      {"up two from a stair", "S.", "13", 0, false},
      {"rule 11 up two", "..", "13", 11, true},
      {"same level", "..", "33", 0, true},
  };
  for (const auto& c : cases) {
    Field f({{c.cells}, {c.heights}});
    test::place_char(f, kWalker, 0, 0, 60, 60, 0, c.move_type);
    const auto before = f.corners(kWalker);
    const int r = f.step(kWalker, 15, 0, 0);
    EXPECT_EQ(f.passes(r), c.passes) << c.what << " r=" << r;
    const int from = c.heights[0] - '0', to = c.heights[1] - '0';
    if (c.passes && c.move_type == 0) {
      // The leading corners take the new level, the others keep theirs.
      EXPECT_EQ(f.corners(kWalker), (std::array<int, 4>{from, to, from, to})) << c.what;
    } else {
      EXPECT_EQ(f.corners(kWalker), before) << c.what;
    }
  }
  // A test-only call keeps the heights.
  Field f({{".S"}, {"21"}});
  test::place_char(f, kWalker, 0, 0);
  EXPECT_TRUE(f.passes(f.step(kWalker, 15, 0, 0, 1)));
  EXPECT_EQ(f.corners(kWalker), (std::array<int, 4>{2, 2, 2, 2}));
}

TEST(MapCollision, CornersEndingOnTwoLevelsOffStairsAnswer63) {
  // The box straddles rows 0 and 1; its leading corners already stand on the
  // levels of the cells they enter, which differ.
  struct Case {
    const char* what;
    std::vector<std::string> cells;
    int want;  // 63, or -1 for an ordinary pass
  };
  const Case cases[] = {
      {"two floors", {"..", ".."}, 63},
      {"the lower one a stair", {"..", ".S"}, -1},
  };
  for (const auto& c : cases) {
    Field f({c.cells, {"12", "11"}});
    test::place_char(f, kWalker, 0, 30);
    f.set_corners(kWalker, {1, 2, 1, 1});
    const int r = f.step(kWalker, 15, 30, 0);
    if (c.want == 63) {
      EXPECT_EQ(r, 63) << c.what;
    } else {
      EXPECT_NE(r, 63) << c.what;
      EXPECT_TRUE(f.passes(r)) << c.what;
    }
    EXPECT_EQ(f.corners(kWalker), (std::array<int, 4>{1, 2, 1, 1})) << c.what;
  }
}

TEST(MapCollision, TravelStatesAndFixedFloorsChangeWhatThePlayerSees) {
  // Floor, water, hole, wall; row 1 all floor.
  Field f({{".~o#", "...."}});
  auto& app = f.app();
  test::place_char(f, 0, 60, 0);
  app.plyIdx = 0;
  const int wall = f.atr(1), open = f.open();
  ASSERT_EQ(open, wall - 1);

  struct Case {
    const char* what;
    int travel, cancel;
    std::array<int, 4> want;  // floor, water, hole, wall as the player sees them
  };
  const Case cases[] = {
      {"on foot", 0, 0, {f.cell_for(kWalker, 0, 0), f.atr(3), f.atr(21), wall}},
      {"ship", kShip, 0, {wall, open, open, wall}},
      {"ship while landing tests run", kShip, 1, {f.cell_for(kWalker, 0, 0), f.atr(3), f.atr(21), wall}},
      {"airship", kAirship, 0, {open, open, open, open}},
  };
  for (const auto& c : cases) {
    app.scr_flg[kTravelFlag] = static_cast<int8_t>(c.travel);
    app.ship_chk_cancel = c.cancel;
    for (int x = 0; x < 4; ++x) EXPECT_EQ(f.cell_for(0, x, 0), c.want[static_cast<size_t>(x)]) << c.what << x;
    // Nobody but the player sees the travel state.
    EXPECT_EQ(f.cell_for(kWalker, 3, 0), wall) << c.what;
  }
  app.ship_chk_cancel = 0;

  // The airship still stops at the map's edge.
  app.scr_flg[kTravelFlag] = kAirship;
  EXPECT_TRUE(f.passes(f.step(0, 180, 0, 0)));
  EXPECT_EQ(f.step(0, 195, 0, 0), wall);

  // A fixed floor over the wall: open on foot; on the ship it is land.
  app.kotei_flo_cnt = 1;
  app.kotei_flo_num.fill(-1);
  app.kotei_flo_num[3] = 7;  // empty entries before it are skipped
  app.kotei_flo_x[3] = 3;
  app.kotei_flo_y[3] = 0;
  app.kotei_flo_sx[3] = 1;
  app.kotei_flo_sy[3] = 1;
  EXPECT_EQ(game::kotei_flo_chk(f.gs(), app, 3, 0), 1);
  EXPECT_EQ(game::kotei_flo_chk(f.gs(), app, 3, 1), 0);
  app.scr_flg[kTravelFlag] = 0;
  EXPECT_EQ(f.cell_for(0, 3, 0), open);
  EXPECT_EQ(f.cell_for(kWalker, 3, 0), wall);
  app.scr_flg[kTravelFlag] = kShip;
  EXPECT_EQ(f.cell_for(0, 3, 0), wall);
  app.kotei_flo_cnt = 0;  // no entries counted: none is looked at
  app.scr_flg[kTravelFlag] = 0;
  EXPECT_EQ(f.cell_for(0, 3, 0), wall);
}

TEST(MapCollision, ShapedWallsBlockOnlyInTheirBands) {
  // The shaped cell is (1, 1), columns and rows 60-119; all else is floor.
  struct Case {
    char shape;
    int w, h, ox, oy, x, y, vec;
    bool passes;
    const char* what;
  };
  const Case cases[] = {
      // A small box walking right at rows 80-109 enters below the upper band.
      {'A', 30, 30, 20, 80, 35, 80, 0, false, "hedge 8: its bottom corner is stopped below the band"},
      // A full box at rows 80-139 enters with its top corners only.
      {'A', 60, 60, 0, 80, 15, 80, 0, true, "hedge 8: top corners below the band pass"},
      {'V', 60, 60, 0, 80, 15, 80, 0, false, "hedge 9: top corners are stopped"},
      {'V', 60, 60, 60, 0, 60, 15, 3, true, "hedge 9: bottom corners above its band"},
      {'V', 60, 60, 60, 0, 60, 31, 3, false, "hedge 9: bottom corners reaching its band"},
      // Walking down with the left corner at column 76, past the left band.
      {'[', 60, 60, 76, 0, 76, 15, 3, true, "hedge 10: right of the left band"},
      {'[', 60, 60, 75, 0, 75, 15, 3, false, "hedge 10: on the left band"},
      {']', 60, 60, 76, 0, 76, 15, 3, false, "hedge 11: left corners are stopped"},
      {'a', 60, 60, 0, 80, 15, 80, 0, false, "L 12: the left band stops a right step"},
      {'b', 60, 60, 0, 80, 15, 80, 0, true, "L 13: neither its upper nor its right band"},
      {'c', 60, 60, 76, 0, 76, 15, 3, true, "L 14: above its lower band, right of its left band"},
      {'c', 60, 60, 76, 0, 76, 31, 3, false, "L 14: its lower band"},
      {'d', 60, 60, 76, 0, 76, 15, 3, false, "L 15: the right band stops left corners"},
      // Quarter blocks test the new box, a 30-unit-wide one walking down.
      {'y', 30, 60, 60, 25, 60, 40, 3, true, "block 19: columns 60-89 pass"},
      {'y', 30, 60, 61, 25, 61, 40, 3, false, "block 19: column 90 is the block's"},
      {'q', 30, 60, 76, 25, 76, 40, 3, true, "block 16: right of its columns"},
      {'q', 30, 60, 75, 25, 75, 40, 3, false, "block 16: its last column"},
      {'r', 30, 60, 60, 25, 60, 40, 3, true, "block 17: left of its columns"},
      {'x', 30, 60, 60, 25, 60, 40, 3, false, "block 18: its columns and rows"},
      {'x', 30, 20, 60, 55, 60, 60, 3, true, "block 18: above its rows"},
  };
  for (const auto& c : cases) {
    Field f({{"...", std::string{'.', c.shape, '.'}, "..."}});
    test::place_char(f, kWalker, c.ox, c.oy, c.w, c.h);
    const int r = f.step(kWalker, c.x, c.y, c.vec);
    EXPECT_EQ(f.passes(r), c.passes) << c.what << " r=" << r;
    if (!c.passes) {
      EXPECT_EQ(r, f.atr(test::text_map_kind(c.shape))) << c.what;
    }
  }
}

TEST(MapCollision, CharactersInTheWayMarkTheResult) {
  // A wall at the leading corner of a right step; the second corner's cell
  // is floor.
  const test::TextMap m{{".#.", "...", "..."}};
  {
    Field f(m);
    test::place_char(f, kWalker, 0, 30);
    EXPECT_EQ(f.step(kWalker, 15, 30, 0), f.atr(1));
    EXPECT_EQ(f.app().ply_hit_mst, 0);
  }
  {
    // Someone stands at the second corner: the answer is exactly the mark.
    Field f(m);
    test::place_char(f, kWalker, 0, 30);
    test::place_char(f, 6, 60, 60);
    EXPECT_EQ(f.step(kWalker, 15, 30, 0), game::kHitMark);
    EXPECT_EQ(f.app().ply_hit_mst, 1);
  }
  {
    // A field monster stopped by the wall does not look further.
    Field f(m);
    test::place_char(f, kWalker, 0, 30, 60, 60, 1);
    test::place_char(f, 6, 60, 60);
    EXPECT_EQ(f.step(kWalker, 15, 30, 0), f.atr(1));
  }
  {
    // Without a wall, a character at a probed corner marks the floor's index.
    Field f(m);
    test::place_char(f, kWalker, 0, 60);
    test::place_char(f, 6, 60, 60);
    const int r = f.step(kWalker, 15, 60, 0);
    EXPECT_NE(r & game::kHitMark, 0);
    EXPECT_EQ(r & ~game::kHitMark, f.cell_for(kWalker, 1, 1));
  }
}

TEST(MapCollision, LandTestNeedsTheWholeBoxOnOpenGroundAtItsLevel) {
  struct Case {
    const char* what;
    std::vector<std::string> cells, heights;
    int px, py, x, y;  // where the character stands, where the box is tested
    int want;
  };
  const std::vector<std::string> floor{"...", "...", "..."};
  const Case cases[] = {
      {"floor", floor, {}, 60, 0, 60, 0, 1},
      {"a corner on a wall", {"..#", "...", "..."}, {}, 60, 0, 90, 0, 0},
      {"a negative corner", floor, {}, 60, 0, -1, 0, 0},
      {"past the edge", floor, {}, 60, 0, 150, 0, 0},
      {"a corner on another level", floor, {"112"}, 60, 0, 90, 0, 0},
      {"a stair at level 15", {"..S", "...", "..."}, {"11f"}, 60, 0, 120, 0, 0},
      {"a hedge whose band the box misses", {"...", ".A.", "..."}, {}, 60, 80, 60, 80, 1},
      {"a hedge whose band the sweep crosses", {"...", ".A.", "..."}, {}, 60, 0, 60, 80, 0},
  };
  for (const auto& c : cases) {
    Field f({c.cells, c.heights});
    test::place_char(f, kWalker, c.px, c.py);
    f.app().gchr_muki[kWalker] = 0;
    EXPECT_EQ(game::land_hit_chk(f.gs(), f.app(), kWalker, c.x, c.y), c.want) << c.what;
  }
  Field f({{"..."}});
  EXPECT_EQ(game::land_hit_chk(f.gs(), f.app(), 115, 0, 0), 0);
}

TEST(MapCollision, CornerHeightsComeFromTheTargetBoxInsideTheMap) {
  Field f({{"...", "...", "..."}, {"12", "34"}});
  auto& app = f.app();
  test::place_char(f, kWalker, 0, 0);
  app.gchr_object_x[kWalker] = 30;
  app.gchr_object_y[kWalker] = 30;
  game::chr_height_set(f.gs(), app, kWalker);
  EXPECT_EQ(f.corners(kWalker), (std::array<int, 4>{1, 2, 3, 4}));

  // Corners past the map keep what they had.
  app.gchr_object_x[kWalker] = 150;
  app.gchr_object_y[kWalker] = 0;
  game::chr_height_set(f.gs(), app, kWalker);
  EXPECT_EQ(f.corners(kWalker), (std::array<int, 4>{1, 2, 1, 4}));

  // Kept heights are left alone.
  app.gchr_flg2[kWalker] |= 0x400;
  app.gchr_object_x[kWalker] = 30;
  app.gchr_object_y[kWalker] = 30;
  game::chr_height_set(f.gs(), app, kWalker);
  EXPECT_EQ(f.corners(kWalker), (std::array<int, 4>{1, 2, 1, 4}));
  game::chr_height_set(f.gs(), app, 115);  // a bad slot does nothing
}

TEST(MapCollision, NeighbourCellsOfTheScriptedMover) {
  Field f({{"...", ".#."}});
  auto& gs = f.gs();
  auto& app = f.app();
  struct Case {
    int x, y, muki, dis, inside, hitX, hitY;
  };
  // hit_chk: columns up to twice the map's width count as inside.
  const Case near[] = {
      {0, 0, 0, 120, 0, 120, 0},     {0, 0, 0, 300, 0, 300, 0}, {0, 0, 4, 360, 256, 360, 0},
      {0, 0, 1, 60, 256, 0, -60},    {60, 0, 3, 60, 0, 60, 60}, {60, 0, 7, 180, 0, 60, 180},
      {60, 0, 3, 240, 256, 60, 240}, {60, 0, 6, 60, 0, 0, 0},
  };
  for (const auto& c : near) {
    EXPECT_EQ(game::hit_chk(gs, app, c.x, c.y, c.muki, c.dis), c.inside) << c.muki << " " << c.dis;
    EXPECT_EQ(app.hitX, c.hitX);
    EXPECT_EQ(app.hitY, c.hitY);
  }
  // hit_chk2: the cell word's low byte, 255 outside the map itself.
  EXPECT_EQ(game::hit_chk2(gs, app, 0, 0, 3, 60), app.map_data[0][1] & 0xFF);
  EXPECT_EQ(game::hit_chk2(gs, app, 0, 0, 7, 60), app.map_data[0][1] & 0xFF);
  EXPECT_EQ(game::hit_chk2(gs, app, 60, 0, 3, 60), app.map_data[1][1] & 0xFF);
  EXPECT_EQ(game::hit_chk2(gs, app, 0, 0, 0, 180), 255);
  EXPECT_EQ(app.hitX, 180);
  EXPECT_EQ(game::hit_chk2(gs, app, 0, 0, 2, 60), 255);

  const int hit = 0xB6;
  const std::array<int, 6> want{14, 11, 9, 6, 0, 0};
  for (int muki = 0; muki < 6; ++muki)
    EXPECT_EQ(game::get_muki_atr(gs, app, hit, muki), want[static_cast<size_t>(muki)]) << muki;
}

// The sample world, read by the real readers from the built resource folder.
struct SampleWorld {
  SampleWorld() {
    game::platform::HeadlessOptions o;
    o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
    hp = std::make_unique<game::platform::HeadlessPlatform>(std::move(o));
    host = std::make_unique<game::Host>(hp->platform());
    host->gs = std::make_unique<game::gameSystem>(*host);
  }
  game::gameSystem& gs() { return *host->gs; }
  game::GameLib& app() { return host->gs->app(); }
  std::unique_ptr<game::platform::HeadlessPlatform> hp;
  std::unique_ptr<game::Host> host;
};

// The world map as a ship sees it: the sample world loaded by the readers.
void load_world(SampleWorld& w) {
  auto& gs = w.gs();
  auto& app = w.app();
  app.scr_hensu[299] = 0;
  app.scr_hensu[300] = 0;
  game::gctrl_map_png_set(gs, app, 0, 0);
  game::gctrl_map_ptn_tbl_get(gs, app, 0, 0);
  game::map_ex_ptn_tbl_get(gs, app, 0, 0);
  game::gctrl_map_height_get(gs, app, 0, 0);
  app.plyIdx = 0;
  app.scr_flg[kTravelFlag] = kShip;
}

TEST(MapCollision, TheShipSeesTheWaterRangeOpenAndEverythingElseAsLand) {
  SampleWorld w;
  load_world(w);
  auto& gs = w.gs();
  auto& app = w.app();
  ASSERT_GT(app.map_size_x, 0);
  const auto& atr = app.atrWlk;
  // The water lies below the walls, so the ship's range past the walls is empty.
  ASSERT_GE(app.atrWlkCnt[3], 1);
  EXPECT_LT(atr[3], atr[1]);
  const int open = game::move_ok_hit_get(gs, app);
  int land = 0;
  for (int x = 0; x < app.map_size_x; ++x)
    for (int y = 0; y < app.map_size_y; ++y) {
      const int v = game::map_data_get(gs, app, x, y);
      const int seen = game::map_hit_get(gs, app, 0, x, y);
      EXPECT_EQ(app.map_hit_umi, 0);
      if (atr[21] <= v && v <= atr[3]) {
        EXPECT_EQ(seen, open) << x << "," << y;
      } else {
        EXPECT_EQ(seen, atr[1]) << x << "," << y;
        ++land;
      }
    }
  EXPECT_GT(land, 0);
  EXPECT_EQ(game::map_hit_get(gs, app, 0, 26, 191), atr[1]) << "the grass where a new game starts";
}

// The world's tile set keeps one hole tile, drawn nowhere, so that the
// water range starts at the hole bound just below the sea: without it the
// renumbering would put the bound at the last-but-one water index and the
// ship could not leave its cell on the open sea.
TEST(MapCollision, TheShipSailsTheOpenSeaOfTheWorldMap) {
  SampleWorld w;
  load_world(w);
  auto& gs = w.gs();
  auto& app = w.app();
  const auto& atr = app.atrWlk;
  const int open = game::move_ok_hit_get(gs, app);
  EXPECT_EQ(game::map_hit_get(gs, app, 0, 0, 0), open) << "the open sea at the corner";
  app.gchr_flg[0] = 1;
  app.gchr_x[0] = app.gchr_object_x[0] = 120;
  app.gchr_y[0] = app.gchr_object_y[0] = 120;
  app.gchr_atr_size_x[0] = app.gchr_atr_size_y[0] = 60;
  app.gchr_height[0].fill(static_cast<int8_t>(app.map_dat_height[2][2] & 15));
  app.eveChrCnt = 1;
  const int r = game::mov_hit_chk(gs, app, 0, 135, 120, 0, 1);
  EXPECT_TRUE((r & game::kHitMark) == 0 && r < atr[1]) << r;
}

}  // namespace
