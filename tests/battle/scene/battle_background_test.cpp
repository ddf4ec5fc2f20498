// The battle's background: the choice of sheet and layout by script, map and
// world-map ground, the sheet's loading, where the layout's pieces stand and
// which patterns they show, the two drawing passes with their shake and
// brightness, and the brightness ramp of a skill's effect.
#include "battle/scene/battle_background.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/random_math.h"
#include "base/shared_data.h"
#include "data/tables/battle_layout_tables.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/textures.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "state/save_map.h"
#include "support/quads.h"

namespace {

namespace pf = game::platform;
using game::GameLib;
using game::gameSystem;

// The options take over the store, so once a platform has been built from them only a raw pointer
// kept from before can still reach it. Options not set here keep their defaults.
pf::HeadlessOptions with(std::unique_ptr<pf::Resources> res) {
  pf::HeadlessOptions o;
  o.resources = std::move(res);
  return o;
}

// A game over an in-memory resource store that holds the background sheets
// named in `sheets` (by background number), 512 x 2048 each, with layer 1
// open for drawing and the player on the world map.
struct Rig {
  // Allocates the store and passes it on as a raw pointer, since the private constructor has to
  // fill it with sheets after ownership has moved into the platform. Without sheet numbers the
  // store stays empty and no background image can load.
  explicit Rig(std::initializer_list<int> sheets = {}) : Rig(new pf::MemoryResources, sheets) {}
  gameSystem& gs() { return *host.gs; }
  GameLib& app() { return gs().app(); }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  void map(int m) { var(game::save_var::kMapNumber) = static_cast<int16_t>(m); }
  void travel(int t) { app().scr_flg[game::save_flag::kTravel] = static_cast<int8_t>(t); }
  // The player at field position (x, y) over world tile `tile`.
  void stand(int x, int y, int32_t tile) {
    app().plyIdx = 0;
    app().gchr_x[0] = static_cast<int16_t>(x);
    app().gchr_y[0] = static_cast<int16_t>(y);
    // Only a cell of the map takes the tile; a place off the map has none.
    const size_t cx = static_cast<size_t>(x / 60), cy = static_cast<size_t>(y / 60);
    // The sign is tested on x and y themselves because the division truncates toward zero: -1 / 60
    // is 0 and would pass for cell 0. Too large a place, such as 32000 / 60 = 533, is left to the
    // size checks.
    if (x >= 0 && y >= 0 && cx < app().map_data_put.size() && cy < app().map_data_put[0].size())
      app().map_data_put[cx][cy] = tile;
  }
  void choose() { game::btl_btbg_choice_set(gs(), app()); }
  int bg() { return app().keep_btl_field; }
  int layout() { return app().btbg_kousei_tbl_idx; }
  // Empties the draw request list, so that request 0 is the first sprite drawn afterwards. Tests
  // that read places by request index or compare req_cnt with a fixed number call this first.
  void new_step() {
    game::req_init(gs());
    game::g2d_req_init(gs(), gs().layer_zoom[gs().cam_layer]);
  }
  // A frame's two passes at brightness `col`; the requests of each.
  std::array<int, 2> frame(int col = 100) {
    // The list is emptied once, before the back pass, so the front pass appends to it and its own
    // share is the difference of the two counts. The front pass also moves the animation counters
    // on, so calling this twice shows two successive frames.
    new_step();
    game::btl_map_draw(gs(), app(), 0, col, 0);
    const int back = gs().req_cnt;
    game::btl_map_draw(gs(), app(), 0, col, 1);
    return {back, gs().req_cnt - back};
  }
  float left(int i) { return test::request_box(gs(), i).l; }
  float top(int i) { return test::request_box(gs(), i).t; }

 private:
  Rig(pf::MemoryResources* m, std::initializer_list<int> sheets)
      : hp(with(std::unique_ptr<pf::Resources>(m))), host(hp.platform()) {
    // The number in the name is 18 more than the background's, so background 0 is set_018 and
    // background 16 is set_034. The single written zero pads correctly as long as the sum has two
    // digits.
    for (int n : sheets)
      m->put(pf::ResKind::Image, "set_0" + std::to_string(18 + n), pf::png_header_bytes(512, 2048));
    host.gs = std::make_unique<gameSystem>(host);
    game::set_screen_size(gs());
    game::g2d_init(gs(), gs().screen_width, gs().screen_height);
    // -1 marks a slot with no texture, which lets the loading tests tell a loaded sheet from an
    // absent one.
    gs().shared_data->all_img.fill(-1);
    // Pieces reach past the screen's edges: read their places unclipped.
    gs().clip_enable_flg = false;
    game::srnd_seed(app());
    // -1 stands for no script request. With the retry flag clear, map 0 and travel 0, a fresh rig
    // therefore chooses by the ground under the player, here tile 0 in cell (0, 0).
    app().scr_btl_field = -1;
    app().btl_retry_flg = 0;
    map(0);
    travel(0);
    stand(30, 30, 0);
    new_step();
  }

 public:
  // The order of these two matters: host is built from hp.platform(), so hp must be constructed
  // first, and it is destroyed last, after the game that host owns.
  pf::HeadlessPlatform hp;
  game::Host host;
};

// The backgrounds and layouts that `tries` battles set up by `setup` show.
struct Seen {
  std::set<int> bgs, layouts;
};
template <typename F>
Seen battles(Rig& r, F setup, int tries = 60) {
  Seen s;
  // setup runs before each choice, not once, because a choice resets the script request to -1. The
  // random state carries on from one try to the next, which is what varies the layouts.
  for (int t = 0; t < tries; ++t) {
    setup();
    r.choose();
    s.bgs.insert(r.bg());
    s.layouts.insert(r.layout());
  }
  return s;
}

// ------------------------------------------------------------------ choice

TEST(BtbgChoice, AScriptRequestChoosesTheSheetAndIsConsumed) {
  // Only background 15 is tried with differing battle groups: 123 and 140 select layout 43, 124
  // selects layout 42. The sets are complete, so a layout that is missing or extra fails the row.
  const struct {
    const char* what;
    int request, group;
    std::set<int> layouts;
  } cases[] = {
      {"background 6 always its first layout", 6, 0, {19}},
      {"background 15 in an ordinary battle", 15, 124, {42}},
      {"background 15 in battle group 123", 15, 123, {43}},
      {"background 15 in battle group 140", 15, 140, {43}},
      {"background 0 any of its layouts", 0, 0, {0, 1, 2}},
      {"background 16", 16, 0, {38, 39, 40, 41}},
  };
  for (const auto& c : cases) {
    Rig r;
    r.map(15);  // a field map: the request still wins
    const Seen s = battles(r, [&] {
      r.app().scr_btl_field = static_cast<int16_t>(c.request);
      r.var(game::save_var::kFacilityParam) = static_cast<int16_t>(c.group);
    });
    EXPECT_EQ(s.bgs, std::set<int>{c.request}) << c.what;
    EXPECT_EQ(s.layouts, c.layouts) << c.what;
    EXPECT_EQ(r.app().scr_btl_field, -1) << c.what;
  }
  // The next battle without a request chooses by the map again.
  Rig r;
  r.map(15);
  r.app().scr_btl_field = 6;
  // The first call uses up request 6; the second finds -1 and falls back to map 15, whose
  // background is 3.
  r.choose();
  r.choose();
  EXPECT_EQ(r.bg(), 3);
}

TEST(BtbgChoice, AFieldMapShowsItsSheetWithItsOwnLayouts) {
  const struct {
    int map;
    int bg;
    std::set<int> layouts;
  } cases[] = {
      {15, 3, {9, 10, 11}},
      {18, 16, {38, 39, 40, 41}},
      {14, 7, {21, 22}},  // the map's list, not background 7's layout 23
      {1, 0, {0}},
      {3, 0, {0, 1, 2}},
      {32, 10, {29, 30, 31}},
  };
  for (const auto& c : cases) {
    Rig r;
    r.map(c.map);
    // Nothing needs setting up again between these battles, since the map number, unlike a script
    // request, survives a choice.
    const Seen s = battles(r, [] {});
    EXPECT_EQ(s.bgs, std::set<int>{c.bg}) << "map " << c.map;
    EXPECT_EQ(s.layouts, c.layouts) << "map " << c.map;
  }
}

TEST(BtbgChoice, NoMapHasARegionOverride) {
  Rig r;
  // The player inside the map's first scroll-stop rectangle.
  r.app().scr_stop[0] = {0, 0, 600, 600};
  r.app().scr_stop_cnt = 1;
  r.stand(100, 100, 0);
  // The player stands inside a stop rectangle, where a region rule would show, yet the result has
  // to equal the plain table entry. The argument is a table index and not the map number: map
  // number 32 has background 10 above, while index 32 below gives -1.
  for (int i = 0; i < game::kBtbgMaps; ++i)
    EXPECT_EQ(game::btl_map_num_set(r.gs(), r.app(), i), game::btl_btbg_tbl[static_cast<size_t>(i)]) << i;
  for (int i : {-1, 32, 99}) EXPECT_EQ(game::btl_map_num_set(r.gs(), r.app(), i), -1) << i;
}

TEST(BtbgChoice, TheWorldMapGroundChoosesTheSheet) {
  // Most neighbouring rows are the two sides of a boundary, so a limit that is off by one fails:
  // tile 43 gives 3 and 44 gives 1, tile 94 gives 4 and 95 gives 2.
  const struct {
    int32_t tile;
    int bg;
  } cases[] = {
      {0, 3},   {43, 3},  {44, 1},  {85, 1},  {86, 4},  {94, 4},           {95, 2},  {124, 2},
      {125, 1}, {135, 1}, {136, 2}, {143, 2}, {144, 1}, {154, 1},          {155, 2}, {162, 2},
      {163, 1}, {174, 2}, {181, 2}, {182, 1}, {400, 1}, {0x70000 + 90, 4},  // only the cell's low 16 bits are
                                                                            // the ground
  };
  for (const auto& c : cases) {
    // The lookup by tile is handed the low 16 bits, but the map cell below gets the whole value,
    // so the choice has to mask it itself: 0x70000 + 90 must count as ground 90, which is
    // background 4.
    EXPECT_EQ(game::btl_btbg_tile_get(c.tile & 0xFFFF), c.bg) << c.tile;
    for (int world : {0, 33}) {
      Rig r;
      r.map(world);
      // x is 479, the last position of column 7, and y is 180, the first of row 3, so rounding up
      // in either direction would read a cell without the tile.
      r.stand(7 * 60 + 59, 3 * 60, c.tile);  // cell (7, 3)
      const Seen s = battles(
          r, [] {}, 20);
      EXPECT_EQ(s.bgs, std::set<int>{c.bg}) << c.tile;
      const auto list = game::bt_map_kousei_bg_list(c.bg);
      // Twenty tries need not show the whole list, so the layouts seen are only required to belong
      // to it.
      for (int l : s.layouts) EXPECT_NE(std::find(list.begin(), list.end(), l), list.end()) << c.tile;
    }
  }
}

TEST(BtbgChoice, TheShipAndTheAirshipOverrideTheGround) {
  for (const auto& [travel, bg] : {std::pair{1, 13}, std::pair{2, 14}}) {
    Rig r;
    // Tile 100 alone would choose background 2, so 13 and 14 can only come from the way of
    // travelling.
    r.stand(60, 60, 100);
    r.travel(travel);
    r.choose();
    EXPECT_EQ(r.bg(), bg);
  }
}

TEST(BtbgChoice, TwoBattlesOnOneTileShareTheSheetButNotAlwaysTheLayout) {
  Rig r;
  r.stand(300, 300, 10);
  const Seen s = battles(r, [] {});
  EXPECT_EQ(s.bgs, std::set<int>{3});
  EXPECT_GT(s.layouts.size(), 1u);
}

TEST(BtbgChoice, BadNumbersFromScriptsAndSavesChooseNoBackground) {
  const struct {
    const char* what;
    int map, request;
    int x, y;
  } cases[] = {
      {"map number 34", 34, -1, 30, 30},
      {"map number -5", -5, -1, 30, 30},
      {"map number 999", 999, -1, 30, 30},
      {"requested background 17", 15, 17, 30, 30},
      {"requested background 300", 0, 300, 30, 30},
  };
  for (const auto& c : cases) {
    // The sheets for backgrounds 0 and 3 are present, so an empty frame comes from the refused
    // number and not from a missing image. A bad request does not fall back to the map either:
    // request 17 on map 15 gives -1, not 3.
    Rig r({0, 3});
    r.map(c.map);
    r.app().scr_btl_field = static_cast<int16_t>(c.request);
    r.choose();
    EXPECT_EQ(r.bg(), -1) << c.what;
    EXPECT_EQ(r.layout(), -1) << c.what;
    EXPECT_EQ(r.frame(), (std::array<int, 2>{0, 0})) << c.what;
  }
  // A player outside the world map's cells stands on tile 0.
  for (const auto& [x, y] : {std::pair{-1, 30}, std::pair{30, -700}, std::pair{32000, 30}}) {
    Rig r;
    r.stand(x, y, 0);
    r.choose();
    EXPECT_EQ(r.bg(), 3) << x << "," << y;
  }
  Rig r;
  r.app().plyIdx = 500;
  r.choose();
  EXPECT_EQ(r.bg(), 3);
}

TEST(BtbgChoice, ARetryKeepsTheFirstAttemptsBackgroundAndLayout) {
  Rig r({3});
  r.map(15);
  r.choose();
  const int first_bg = r.bg(), first_layout = r.layout();
  ASSERT_EQ(first_bg, 3);
  const int32_t sheet_tex = r.gs().shared_data->all_img[game::kBtbgImageSlot];
  ASSERT_GE(sheet_tex, 0);
  // The retry restores the request and the map; the choice draws nothing.
  r.app().scr_btl_field = 6;
  r.app().btl_retry_flg = 1;
  // A leftover animation count, put here so that its return to 0 shows that a retry restarts the
  // animation although it keeps the layout.
  r.app().btbg_act_koma[2] = 9;
  // These four words are the random generator's whole state, so equal snapshots mean that no
  // number was drawn in between.
  const auto state = [&] {
    return std::array<int64_t, 4>{r.app().srnd_x, r.app().srnd_y, r.app().srnd_z, r.app().srnd_w};
  };
  const auto before = state();
  for (int t = 0; t < 10; ++t) {
    // Request 6 differs from the kept background 3, so the checks show that a retry ignores the
    // request but still clears it, leaving none for the next battle.
    r.app().scr_btl_field = 6;
    r.choose();
    EXPECT_EQ(r.bg(), first_bg);
    EXPECT_EQ(r.layout(), first_layout);
    EXPECT_EQ(r.app().scr_btl_field, -1);
    EXPECT_EQ(r.app().btbg_act_koma[2], 0);
  }
  EXPECT_EQ(state(), before);
  // The same texture handle as before means the sheet was kept in its slot through the ten
  // retries.
  EXPECT_EQ(r.gs().shared_data->all_img[game::kBtbgImageSlot], sheet_tex);
}

// ----------------------------------------------------------------- loading

TEST(BtbgSheet, EachBackgroundLoadsItsSetIntoSlot32WithItsRectangles) {
  for (int n = 0; n < game::kBtbgCount; ++n) {
    Rig r({n});
    game::btl_map_png_set(r.gs(), r.app(), n);
    ASSERT_GE(r.gs().shared_data->all_img[32], 0) << n;
    EXPECT_EQ(game::tex_getWidth(r.gs(), r.gs().shared_data->all_img[32]), 512) << n;
    const auto rects = game::btbg_ptn_get(n);
    // A pattern is stored in two tables: all_idx holds its image slot at p, and all_ptn its four
    // rectangle values from 4 * p on. Rectangle k of the sheet belongs to pattern kBtbgPtnFirst +
    // k.
    for (size_t k = 0; k < rects.size(); ++k) {
      const size_t p = game::kBtbgPtnFirst + k;
      EXPECT_EQ(r.app().all_idx[p], 32) << n << " " << k;
      for (size_t v = 0; v < 4; ++v) EXPECT_EQ(r.app().all_ptn[4 * p + v], rects[k][v]) << n << " " << k;
    }
  }
  // Set 0 is file 018, set 16 file 034: a sheet of another number is not
  // looked for.
  for (int n : {-1, 17, 40}) {
    Rig r({0, 16});
    // -7 is a marker no load would write, so finding it afterwards shows that the pattern table
    // was left untouched.
    r.app().all_idx.fill(-7);
    game::btl_map_png_set(r.gs(), r.app(), n);
    EXPECT_EQ(r.gs().shared_data->all_img[32], -1) << n;
    EXPECT_EQ(r.app().all_idx[game::kBtbgPtnFirst], -7) << n;
  }
}

TEST(BtbgSheet, AMissingSheetDrawsNothing) {
  Rig r;  // no sheets at all
  r.app().scr_btl_field = 0;
  r.choose();
  // The choice itself does not depend on the image: background 0 is still selected, and it is the
  // drawing that has to cope with the empty slot.
  EXPECT_EQ(r.bg(), 0);
  for (int f = 0; f < 3; ++f) EXPECT_EQ(r.frame(), (std::array<int, 2>{0, 0}));
}

// ------------------------------------------------------------------ pieces

TEST(BtbgPiece, PiecesSlideLoopAndCycleTheirPatterns) {
  // The crossing sprite covers 1300 in 7200 frames: frame 8 gives 1.4, cut to 1, and frame 3600
  // gives 650. Frame 7199 must reach 1200 exactly, where a plain division by 7200 would stop at
  // 1199. Its pattern is frame / 8 modulo 2, so 7199 / 8 = 899 is odd and shows 1152.
  const struct {
    const char* what;
    int layout, piece, koma;
    int x, y, ptn;
  } cases[] = {
      {"a crossing sprite starts at its start", 13, 2, 0, -100, 70, 1151},
      {"and flickers every 8 frames", 13, 2, 8, -100 + 1, 70, 1152},
      {"half way", 13, 2, 3600, 550, 70, 1151},
      {"on its last loop frame at its end", 13, 2, 7199, 1200, 70, 1151 + (7199 / 8) % 2},
      {"the frame before it short of the end", 13, 2, 7198, -100 + 1299, 70, 1152},
      {"a scrolling base layer", 28, 0, 450, -256, 0, 1147},
      {"a front strip of period 1 at its end", 21, 5, 0, -200, 571, 1148},
      {"a fixed sprite alternating 1161", 0, 7, 7, 362, 5, 1161},
      {"and 1162", 0, 7, 8, 362, 5, 1162},
      {"and back", 0, 7, 15, 362, 5, 1162},
  };
  for (const auto& c : cases) {
    game::BtbgPiecePlace at;
    ASSERT_TRUE(game::btl_map_piece_place(game::bt_map_kousei_piece(c.layout, c.piece), c.koma, at))
        << c.what;
    EXPECT_EQ(at.x, c.x) << c.what;
    EXPECT_EQ(at.y, c.y) << c.what;
    EXPECT_EQ(at.ptn, c.ptn) << c.what;
  }
}

TEST(BtbgPiece, ZeroPeriodsAndFrameCountsDivideByNothing) {
  // A piece lists its period, first pattern, start x and y, end x and y, one further value, the
  // number of patterns and the frames per pattern. In the second row frame 9 with step 8 would ask
  // for 1 modulo 0, so a count of 0 has to mean that the first pattern stays.
  const struct {
    const char* what;
    std::array<int16_t, 9> piece;
    int koma;
    int x, y, ptn;
  } cases[] = {
      {"period 0 stands at its end", {0, 1147, 0, 0, 90, 40, 1, 1, 0}, 5, 90, 40, 1147},
      {"no frames with a step does not cycle", {16, 1150, 10, 20, 10, 20, 1, 0, 8}, 9, 10, 20, 1150},
      {"period 0, no frames", {0, 1150, 10, 20, 30, 20, 1, 0, 4}, 100, 30, 20, 1150},
  };
  for (const auto& c : cases) {
    game::BtbgPiecePlace at;
    ASSERT_TRUE(game::btl_map_piece_place(c.piece, c.koma, at)) << c.what;
    EXPECT_EQ(at.x, c.x) << c.what;
    EXPECT_EQ(at.y, c.y) << c.what;
    EXPECT_EQ(at.ptn, c.ptn) << c.what;
  }
  game::BtbgPiecePlace at;
  // An empty piece has no place and is reported by the result, so a caller must test that before
  // reading at.
  EXPECT_FALSE(game::btl_map_piece_place({}, 0, at));
}

// ----------------------------------------------------------------- drawing

TEST(BtbgDraw, TheBasePassTilesItsPiecesAndTheFrontPassDrawsOnlyFrontPieces) {
  Rig r({0});
  r.app().scr_btl_field = 0;
  r.app().btl_retry_flg = 0;
  r.choose();
  // The choice loads the sheet but draws one of layouts 0 to 2 at random, so the layout is fixed
  // afterwards to make the counts below exact.
  r.app().btbg_kousei_tbl_idx = 0;
  // Layout 0: 15 pieces behind the combatants, 19 copies; none in front.
  EXPECT_EQ(r.frame(), (std::array<int, 2>{19, 0}));
  r.frame();
  r.new_step();
  game::btl_map_draw(r.gs(), r.app(), 0, 100, 0);
  // The base layer three times side by side from x -200, one sheet width apart.
  for (int i = 0; i < 3; ++i) {
    // The three copies start at -200, 312 and 824.
    EXPECT_FLOAT_EQ(r.left(i), -200 + 512 * i) << i;
    EXPECT_FLOAT_EQ(r.top(i), 0) << i;
  }

  // Layout 20: its one front strip is drawn after the combatants.
  Rig f({6});
  f.app().scr_btl_field = 6;
  f.choose();
  f.app().btbg_kousei_tbl_idx = 20;
  EXPECT_EQ(f.frame(), (std::array<int, 2>{5, 3}));
}

TEST(BtbgDraw, OnlyThePassAfterTheCombatantsAdvancesTheCounters) {
  Rig r({4});
  r.app().scr_btl_field = 4;
  r.choose();
  r.app().btbg_kousei_tbl_idx = 13;
  auto koma = [&] { return r.app().btbg_act_koma[2]; };
  // Repeated back passes show the same moment again; only the front pass moves time on, so drawing
  // both passes in a frame counts it once.
  for (int i = 0; i < 5; ++i) game::btl_map_draw(r.gs(), r.app(), 0, 100, 0);
  EXPECT_EQ(koma(), 0);
  for (int mode : {2, -1}) {
    r.new_step();
    game::btl_map_draw(r.gs(), r.app(), 0, 100, mode);
    EXPECT_EQ(r.gs().req_cnt, 0) << mode;
    EXPECT_EQ(koma(), 0) << mode;
  }
  // 7199 is the last count of the 7200-frame loop. The next front pass wraps it to 0, which the
  // checks below see as the sprite jumping from 1200 back to -100.
  for (int i = 0; i < 7199; ++i) game::btl_map_draw(r.gs(), r.app(), 0, 100, 1);
  EXPECT_EQ(koma(), 7199);
  // Piece 0 has period 1: its counter stays at 0.
  EXPECT_EQ(r.app().btbg_act_koma[0], 0);
  // On its last loop frame the crossing sprite stands at its end; then it
  // starts again.
  r.new_step();
  game::btl_map_draw(r.gs(), r.app(), 0, 100, 0);
  EXPECT_FLOAT_EQ(r.left(6), 1200);
  game::btl_map_draw(r.gs(), r.app(), 0, 100, 1);
  EXPECT_EQ(koma(), 0);
  r.new_step();
  game::btl_map_draw(r.gs(), r.app(), 0, 100, 0);
  EXPECT_FLOAT_EQ(r.left(6), -100);
}

TEST(BtbgDraw, AStaticLayoutLooksTheSameInEveryFrame) {
  Rig r({4});
  r.app().scr_btl_field = 4;
  r.choose();
  r.app().btbg_kousei_tbl_idx = 12;
  std::vector<float> first;
  for (int f = 0; f < 40; ++f) {
    r.frame();
    std::vector<float> now;
    // Left and top are packed into one number per request. A float is exact for whole numbers up
    // to 16777216, so even a left edge of 1200 keeps its top edge distinct.
    for (int i = 0; i < r.gs().req_cnt; ++i) now.push_back(r.left(i) * 10000 + r.top(i));
    if (f == 0) first = now;
    EXPECT_EQ(now, first) << f;
  }
  // Fixes the number of sprites, since two empty lists would also have compared equal.
  EXPECT_EQ(first.size(), 9u);
}

TEST(BtbgDraw, TheShakeMovesTheBackgroundRightBackLeftAndBack) {
  // With no shake running the offset passed in comes back unchanged.
  EXPECT_EQ(game::btl_map_shake_ofs(Rig().gs(), 7), 7);
  Rig r({4});
  r.app().scr_btl_field = 4;
  r.choose();
  r.app().btbg_kousei_tbl_idx = 12;
  r.gs().cam_shake_flg = true;
  // Each offset lasts two frames and the cycle eight: right 5, back, left 5, back. Times 8 and 9
  // repeat times 0 and 1.
  const int want[] = {5, 5, 0, 0, -5, -5, 0, 0, 5, 5};
  for (int t = 0; t < 10; ++t) {
    r.gs().cam_shake_time = t;
    EXPECT_EQ(game::btl_map_shake_ofs(r.gs(), 0), want[t]) << t;
    r.new_step();
    game::btl_map_draw(r.gs(), r.app(), 0, 100, 0);
    EXPECT_FLOAT_EQ(r.left(0), -200 + want[t]) << t;
  }
}

TEST(BtbgDraw, TheBrightnessDarkensEverySprite) {
  for (int col : {100, 30, 65}) {
    Rig r({0});
    r.app().scr_btl_field = 0;
    r.choose();
    r.app().btbg_kousei_tbl_idx = 0;
    r.frame(col);
    ASSERT_EQ(r.gs().req_cnt, 19);
    // The four corners of a sprite carry their own colours, so all are checked. Brightness 30
    // becomes 0.3 in red, green and blue, while alpha stays 1 so that a dimmed background remains
    // opaque.
    for (int i = 0; i < r.gs().req_cnt; ++i)
      for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(r.gs().req_col[i][k].r, col / 100.0f) << col;
        EXPECT_FLOAT_EQ(r.gs().req_col[i][k].g, col / 100.0f) << col;
        EXPECT_FLOAT_EQ(r.gs().req_col[i][k].b, col / 100.0f) << col;
        EXPECT_FLOAT_EQ(r.gs().req_col[i][k].a, 1.0f) << col;
      }
  }
}

TEST(BtbgDraw, LayoutNumbersOutsideTheTableDrawNothing) {
  // Layout 43 is in use above and 44 is the first number past the table; 127 and -128 are the
  // limits of the int8_t field.
  for (int layout : {-1, 44, 127, -128}) {
    Rig r({0});
    r.app().scr_btl_field = 0;
    r.choose();
    r.app().btbg_kousei_tbl_idx = static_cast<int8_t>(layout);
    EXPECT_EQ(r.frame(), (std::array<int, 2>{0, 0})) << layout;
  }
}

// -------------------------------------------------------------- brightness

TEST(BtbgBrightness, ASkillsEffectDimsTheBackgroundAndTheResetBrightensItBack) {
  Rig r;
  GameLib& a = r.app();
  a.skl_effect_on = true;
  a.ambient_light_chg_tim = 10;
  std::vector<int> got;
  // A call returns the brightness for the current timer and then counts it down. With the effect
  // on that is 30 + 7 * timer: 100 at 10, 93 at 9, 30 at 0, where the further calls stay.
  for (int f = 0; f < 13; ++f) got.push_back(game::btl_map_brightness_step(a));
  EXPECT_EQ(got, (std::vector<int>{100, 93, 86, 79, 72, 65, 58, 51, 44, 37, 30, 30, 30}));
  a.skl_effect_on = false;
  // The timer has run down to 0 and must be set again for the way back, which follows 100 - 7 *
  // timer: 30 at 10, 100 at 0.
  a.ambient_light_chg_tim = 10;
  got.clear();
  for (int f = 0; f < 12; ++f) got.push_back(game::btl_map_brightness_step(a));
  EXPECT_EQ(got, (std::vector<int>{30, 37, 44, 51, 58, 65, 72, 79, 86, 93, 100, 100}));
  // A timer out of its range counts as its nearest end.
  for (const auto& [flag, t, col] : {std::tuple{true, 40, 100}, std::tuple{true, -3, 30},
                                     std::tuple{false, 90, 30}, std::tuple{false, -9, 100}}) {
    // A timer of 40 counts as 10 and one of -3 as 0, so with the effect on they give 100 and 30;
    // with it off, 90 gives 30 and -9 gives 100.
    a.skl_effect_on = flag;
    a.ambient_light_chg_tim = static_cast<int8_t>(t);
    EXPECT_EQ(game::btl_map_brightness_step(a), col) << flag << " " << t;
  }
}

}  // namespace
