// Map layer drawing: which tile and which frame each cell's request cuts
// from the sheets and where it lands, the outside tile, the split of the
// upper parts under and over the characters, the shake, the zoomed grid and
// the area veil.
#include "field/map/map_draw.h"

#include <gtest/gtest.h>

#include <cmath>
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

constexpr int kLowerTex = 20, kUpperTex = 21;
constexpr int kSheetW = 1020, kSheetH = 900;

// What one request shows: the sheet it cuts from, the tile there and the
// piece of it, and the screen rectangle.
struct Piece {
  int tex = -1;
  int tile = -1, ofsx = 0, ofsy = 0;
  test::Box at{};
};

// A 960 x 640 screen with 1020 x 900 sheets in image slots 50 and 51, a map
// of 20 x 12 cells whose cell (i, j) holds tile j * 17 + i (none of them
// animated in the town tile set), one scroll-stop area over the whole map,
// and the player in it.
struct MapScreen : test::Screen {
  explicit MapScreen(int map = 2) {
    gameSystem& g = gs();
    game::makeTexture(g, kLowerTex, test::png_header(kSheetW, kSheetH), 1);
    game::makeTexture(g, kUpperTex, test::png_header(kSheetW, kSheetH), 1);
    g.shared_data->all_img.fill(-1);
    g.shared_data->all_img[game::kMapLowerSheetImg] = kLowerTex;
    g.shared_data->all_img[game::kMapUpperSheetImg] = kUpperTex;
    GameLib& a = app();
    a.scr_hensu[game::save_var::kMapNumber] = static_cast<int16_t>(map);
    a.null_parts_map_num = static_cast<int16_t>(map);
    a.map_size_x = 20;
    a.map_size_y = 12;
    for (int i = 0; i < 20; ++i)
      for (int j = 0; j < 12; ++j) {
        a.map_data_put[i][j] = j * 17 + i;
        a.map_ex_data[i][j] = -1;
      }
    limits(0, 0, 1200, 720);
    a.scr_stop_cnt = 1;
    a.scr_stop[0] = {0, 0, 1200, 720};
    a.plyIdx = 0;
    a.gchr_x[0] = 300;
    a.gchr_y[0] = 300;
    a.scr_put_dot_size_y = 640;
    open_layer();
  }
  void limits(int x0, int y0, int x1, int y1) {
    app().scr_min_x = x0;
    app().scr_min_y = y0;
    app().scr_max_x = x1;
    app().scr_max_y = y1;
  }
  // Draws one layer of a view at (0, 0) of sizex x sizey cells with the
  // camera at (sx, sy), and reads the requests back.
  std::vector<Piece> draw(int sx, int sy, int sizex, int sizey, int layer) {
    game::req_init(gs());
    game::g2d_req_init(gs(), 1.0f);
    // Every request the grid makes, also those the screen's clip would drop.
    gs().clip_enable_flg = false;
    game::gctrl_map_write(gs(), app(), 0, 0, 0, sx, sy, sizex, sizey, layer);
    return pieces();
  }
  std::vector<Piece> pieces() {
    std::vector<Piece> out;
    const gameSystem& g = gs();
    for (int i = 0; i < g.req_cnt; ++i) {
      Piece p;
      // A plain quad has no texture.
      p.tex = (g.req_flg[i] & game::kReqTextured) != 0 ? g.req_tno[i] : -1;
      p.at = test::request_box(g, i);
      if (p.tex == kLowerTex || p.tex == kUpperTex) {
        // The texture rectangle is inset by half a texel on each side.
        const float u = g.req_uv[i][0].x * kSheetW - 0.5f, v = (1 - g.req_uv[i][0].y) * kSheetH - 0.5f;
        const int px = static_cast<int>(std::lround(u)), py = static_cast<int>(std::lround(v));
        p.tile = (py / 60) * 17 + px / 60;
        p.ofsx = px % 60;
        p.ofsy = py % 60;
      }
      out.push_back(p);
    }
    return out;
  }
};

int cell_tile(int i, int j) {
  return j * 17 + i;
}

TEST(MapDraw, ColumnsAreCutByTheCameraOffset) {
  MapScreen s;
  // Camera at x 30 in a 16-cell view: the right half of cell 0, fifteen
  // whole cells, then the left half of cell 16.
  const auto p = s.draw(30, 0, 16, 1, 0);
  ASSERT_EQ(p.size(), 17u);
  EXPECT_EQ(p[0].tile, cell_tile(0, 0));
  EXPECT_EQ(p[0].ofsx, 30);
  test::expect_box(s.gs(), 0, {0, 0, 30, 60}, "first column");
  for (int c = 1; c < 16; ++c) {
    EXPECT_EQ(p[c].tile, cell_tile(c, 0)) << c;
    EXPECT_EQ(p[c].ofsx, 0) << c;
    test::expect_box(s.gs(), c, {30.0f + 60 * (c - 1), 0, 30.0f + 60 * c, 60}, "column " + std::to_string(c));
  }
  EXPECT_EQ(p[16].tile, cell_tile(16, 0));
  test::expect_box(s.gs(), 16, {930, 0, 960, 60}, "last column");

  // Rows likewise, downward; a camera at -30 starts in the column before
  // the map, which shows the area's outside tile cut the same way.
  const auto q = s.draw(-30, 45, 2, 2, 0);
  ASSERT_EQ(q.size(), 9u);
  EXPECT_EQ(q[0].tile, 25);
  EXPECT_EQ(q[0].ofsx, 30);
  EXPECT_EQ(q[0].ofsy, 45);
  test::expect_box(s.gs(), 0, {0, 0, 30, 15}, "corner piece");
  EXPECT_EQ(q[3].tile, cell_tile(0, 0));
  EXPECT_EQ(q[3].ofsy, 45);
  test::expect_box(s.gs(), 4, {30, 15, 90, 75}, "whole cell");
}

TEST(MapDraw, OutsideTheAreaTheMapsAreaTileShows) {
  struct Case {
    int map, area, tile;
    const char* what;
  };
  const Case cases[] = {
      {2, 0, 25, "a town outside area 0"},
      {2, 1, 0, "no pair for area 1: tile 0"},
      {13, 3, 25, "map 13 lists area 3"},
      {13, 2, 0, "map 13 does not list area 2"},
      {1, 0, 201, "the sample town's woods"},
      {16, 0, 0, "a map without pairs"},
      {0, 0, 76, "the world map's deep sea: its edges do not wrap round"},
      {33, 0, 76, "the second world map"},
  };
  for (const Case& c : cases) {
    MapScreen s(c.map);
    // Areas before the player's are single cells the player is not in; his
    // own is the whole map.
    GameLib& a = s.app();
    a.scr_stop_cnt = static_cast<int8_t>(c.area + 1);
    for (int k = 0; k < c.area; ++k)
      a.scr_stop[static_cast<size_t>(k)] = {static_cast<int16_t>(60 * k), 0,
                                            static_cast<int16_t>(60 * k + 60), 60};
    a.scr_stop[static_cast<size_t>(c.area)] = {0, 0, 1200, 720};
    // Columns -1 and 20 lie outside the map; the camera's limits are the map.
    auto p = s.draw(-60, 0, 22, 1, 0);
    ASSERT_EQ(p.size(), 22u) << c.what;
    EXPECT_EQ(p[0].tile, c.tile) << c.what;
    EXPECT_EQ(p[21].tile, c.tile) << c.what;
    EXPECT_EQ(p[1].tile, cell_tile(0, 0)) << c.what;
    // The upper layers draw nothing outside, even with a part there.
    a.map_ex_data[0][0] = 119;
    p = s.draw(-60, 0, 2, 1, 1);
    ASSERT_EQ(p.size(), 1u) << c.what;
    EXPECT_EQ(p[0].tex, kUpperTex) << c.what;
  }
}

TEST(MapDraw, OnlyTheActiveAreasCellsShow) {
  MapScreen s;
  // The view's limits are cells 0-7 of row 0 although the map is wider.
  s.limits(0, 0, 480, 60);
  const auto p = s.draw(-240, 0, 16, 2, 0);
  ASSERT_EQ(p.size(), 32u);
  for (int c = 0; c < 16; ++c) {
    const int i = c - 4;
    const bool inside = i >= 0 && i < 8;
    EXPECT_EQ(p[static_cast<size_t>(c * 2)].tile, inside ? cell_tile(i, 0) : 25) << "column " << i;
    EXPECT_EQ(p[static_cast<size_t>(c * 2 + 1)].tile, 25) << "row 1 of column " << i;
  }
}

TEST(MapDraw, AnEmptyCellShowsTileZero) {
  MapScreen s;
  s.app().map_data_put[1][0] = 0xFFFF;
  const auto p = s.draw(0, 0, 2, 1, 0);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[1].tile, 0);
}

TEST(MapDraw, AnimatedTilesStepThroughTheirFrames) {
  struct Case {
    int family, layer, part, tim, shown;
  };
  const Case cases[] = {
      {0, 0, 63, 0, 63},        {0, 0, 63, 15, 63},
      {0, 0, 63, 16, 128},      {0, 0, 63, 31, 128},
      {0, 0, 63, 32, 147},      {0, 0, 63, 48, 166},
      {0, 0, 63, 64, 63},       {0, 0, 111, 16, 140},
      {0, 0, 76, 16, 76},                              // the deep sea outside the world does not move
      {1, 0, 231, 42, 232},                            // frames 232, 233, 232
      {1, 1, 187, 14, 188},     {1, 2, 187, 14, 187},  // the spray animates on layer 1 only
      {1, 0, 187, 14, 187},     {5, 0, 172, 6, 171},
      {5, 0, 172, 24 * 6, 172}, {5, 0, 172, 25 * 6, 172},  // 25 frames: back to the base
      {3, 0, 230, 8 * 9, 220},                             // the row's own frame 9
      {6, 0, 63, 16, 63},                                  // no such tile set
      {-1, 0, 63, 16, 63},      {0, 3, 63, 16, 63},
      {0, 0, 63, -16, 166},  // a counter below 0 wraps like one that went round
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::map_ani_part(c.family, c.layer, c.part, c.tim), c.shown)
        << "set " << c.family << " layer " << c.layer << " part " << c.part << " step " << c.tim;

  // On the world map the grid shows the frame of the step.
  MapScreen s(0);
  s.app().map_data_put[0][0] = 63;
  s.app().sysTim = 35;
  const auto p = s.draw(0, 0, 1, 1, 0);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].tile, 147);
}

TEST(MapDraw, UpperPartsSplitAtRowSeven) {
  MapScreen s;
  GameLib& a = s.app();
  a.map_ex_data[0][0] = 118;
  a.map_ex_data[1][0] = 119;
  a.map_ex_data[2][0] = static_cast<int8_t>(200);  // stored as a signed byte, read unsigned
  // Cell 3 has none (-1 stored, 255 read).
  const auto under = s.draw(0, 0, 4, 1, 2);
  ASSERT_EQ(under.size(), 1u);
  EXPECT_EQ(under[0].tex, kUpperTex);
  EXPECT_EQ(under[0].tile, 118);
  test::expect_box(s.gs(), 0, {0, 0, 60, 60}, "part 118");
  const auto over = s.draw(0, 0, 4, 1, 1);
  ASSERT_EQ(over.size(), 2u);
  EXPECT_EQ(over[0].tile, 119);
  EXPECT_EQ(over[1].tile, 200);
  test::expect_box(s.gs(), 1, {120, 0, 180, 60}, "part 200");
  for (const Piece& p : over) EXPECT_EQ(p.tex, kUpperTex);
  // The ground comes from the lower sheet.
  const auto ground = s.draw(0, 0, 1, 1, 0);
  ASSERT_EQ(ground.size(), 1u);
  EXPECT_EQ(ground[0].tex, kLowerTex);
  // A layer number other than 0-2 draws nothing.
  EXPECT_TRUE(s.draw(0, 0, 4, 1, 3).empty());
}

TEST(MapDraw, NothingWithoutAMapOrASheet) {
  MapScreen s;
  s.app().map_size_x = 0;
  EXPECT_TRUE(s.draw(0, 0, 4, 4, 0).empty());
  s.app().map_size_x = 20;
  s.gs().shared_data->all_img[game::kMapLowerSheetImg] = -1;
  EXPECT_TRUE(s.draw(0, 0, 4, 4, 0).empty());
}

TEST(MapDraw, LayerPassScrollsShakesAndFillsBlack) {
  MapScreen s;
  GameLib& a = s.app();
  a.scr_put_size_x = 2;
  a.scr_put_size_y = 1;
  a.scr_x = 0;
  a.scr_y = 0;
  // The lower layer's pass first jumps the camera to its target.
  a.scr_now_x = 60;
  a.scr_now_y = 0;
  a.next_sroll_init = 1;
  game::req_init(s.gs());
  game::g2d_req_init(s.gs(), 1.0f);
  game::gctrl_scr_map_write(s.gs(), a, 0, 0, 0);
  EXPECT_EQ(a.scr_x, 60);
  auto p = s.pieces();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].tile, cell_tile(1, 0));

  // Shake effect, four steps run: offset (1, -3), the camera never moved.
  a.efe_draw_flg = 7;
  a.efe_draw_st_time = 10;
  a.efe_draw_time = 7;
  for (int layer : {0, 2}) {
    a.map_ex_data[1][0] = 5;
    a.map_ex_data[2][0] = 6;
    game::req_init(s.gs());
    game::g2d_req_init(s.gs(), 1.0f);
    game::gctrl_scr_map_write(s.gs(), a, 0, 0, layer);
    p = s.pieces();
    size_t first = 0;
    if (layer == 0) {
      // The whole display black first, then the tiles.
      ASSERT_FALSE(p.empty());
      EXPECT_EQ(p[0].tex, -1);
      test::expect_box(s.gs(), 0, {0, 0, 960, 640}, "black fill");
      EXPECT_FLOAT_EQ(s.gs().req_col[0][0].r, 0);
      EXPECT_FLOAT_EQ(s.gs().req_col[0][0].a, 1);
      first = 1;
    }
    // Camera at (61, -3): cell 1 from x 1 within it, rows -1 and 0.
    ASSERT_GE(p.size(), first + 2) << layer;
    const int row0 = layer == 0 ? 1 : 0;
    const Piece& q = p[first + static_cast<size_t>(row0)];
    EXPECT_EQ(q.tile, layer == 0 ? cell_tile(1, 0) : 5) << layer;
    EXPECT_EQ(q.ofsx, 1) << layer;
    EXPECT_EQ(a.scr_x, 60);
  }
  // With two steps left the map stands still.
  a.efe_draw_time = 1;
  game::req_init(s.gs());
  game::g2d_req_init(s.gs(), 1.0f);
  game::gctrl_scr_map_write(s.gs(), a, 0, 0, 0);
  p = s.pieces();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].ofsx, 0);
}

TEST(MapDraw, AZoomedFieldWidensTheGrid) {
  MapScreen s;
  s.gs().layer_zoom[1] = 0.5f;
  // k = 8 more columns each side; rows from y -360, those from y 960 not drawn.
  const auto p = s.draw(600, 480, 16, 11, 0);
  EXPECT_EQ(p.size(), 32u * 22u);
  test::expect_box(s.gs(), 0, {-480, -360, -420, -300}, "top-left piece");
  EXPECT_EQ(p[0].tile, cell_tile(2, 2));
}

TEST(MapDraw, TheVeilCoversThePlayersArea) {
  MapScreen s;
  GameLib& a = s.app();
  a.scr_stop_cnt = 2;
  a.scr_stop[0] = {0, 0, 600, 720};
  a.scr_stop[1] = {600, 0, 1200, 720};
  a.gchr_x[0] = 900;  // area 1
  struct Case {
    int veil, want;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 0}, Case{-1, 0}}) {
    a.scr_hensu[game::save_var::kMapOverlay] = static_cast<int16_t>(c.veil);
    EXPECT_EQ(game::map_half_poly_chk(s.gs(), a), c.want) << c.veil;
  }
}

}  // namespace
