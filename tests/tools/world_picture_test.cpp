// The charts of the world map display, painted by the world builder from the
// world maps: each cell fills the square of the picture that the display
// places its map position on, in the colour of its look, the coast inked,
// deep blue past the map, the two pictures written where the game loads
// "set" 11 and 36, and the sample world's town under the new game's mark.
#include "worldbuild/world_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables/host_tables.h"
#include "data/tables/world_map_tables.h"
#include "field/map/world_map_display.h"
#include "support/test_support.h"
#include "worldbuild/png_out.h"

namespace {

namespace fs = std::filesystem;
using worldbuild::ChartColour;
using worldbuild::Image;
using worldbuild::WorldCells;

// A 16 x 14 world whose cells from (10, 10) on show on the picture:
//   row 11: sea, forest, forest, forest, grass, sea
//   row 12: sea, forest, forest, empty,  grass under the town, sea
// and sea everywhere else.
const char kTinyWorld[] =
    "size 16 14\n"
    "tile ~ 63\n"
    "tile T 4\n"
    "tile . 0\n"
    "tile e empty\n"
    "part . none\n"
    "part t 0\n"
    "lower\n"
    "~~~~~~~~~~~~~~~~\n~~~~~~~~~~~~~~~~\n~~~~~~~~~~~~~~~~\n~~~~~~~~~~~~~~~~\n~~~~~~~~~~~~~~~~\n"
    "~~~~~~~~~~~~~~~~\n~~~~~~~~~~~~~~~~\n~~~~~~~~~~~~~~~~\n~~~~~~~~~~~~~~~~\n~~~~~~~~~~~~~~~~\n"
    "~~~~~~~~~~~~~~~~\n"
    "~~~~~~~~~~~TTT.~\n"
    "~~~~~~~~~~~TTe.~\n"
    "~~~~~~~~~~~~~~~~\n"
    "end\n"
    "upper\n"
    "................\n................\n................\n................\n................\n"
    "................\n................\n................\n................\n................\n"
    "................\n"
    "................\n"
    "..............t.\n"
    "................\n"
    "end\n"
    "stop 0 0 16 14\n";

WorldCells tiny_world() {
  WorldCells cells;
  worldbuild::MapError err;
  EXPECT_TRUE(worldbuild::world_cells_from_source("w_map", kTinyWorld, cells, err))
      << err.line << ": " << err.what;
  return cells;
}

ChartColour look(uint16_t tile, uint8_t part = 255) {
  bool water = false;
  return worldbuild::world_cell_colour(tile, part, water);
}

ChartColour pixel(const Image& img, int x, int y) {
  const uint8_t* p = img.at(x, y);
  EXPECT_EQ(p[3], 255) << "the chart is opaque at (" << x << ", " << y << ")";
  return {p[0], p[1], p[2]};
}

std::string show(ChartColour c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The pixels of the picture whose centres fall in cell c at `scale`, from
// the display's placing (60 c - 600) * 65536 / scale: first and last.
struct Span {
  int first, last;
};
Span square(int c, int32_t scale) {
  const double per_pixel = scale / 65536.0;
  const double from = (60.0 * c - 600) / per_pixel, to = (60.0 * (c + 1) - 600) / per_pixel;
  return {static_cast<int>(std::ceil(from - 0.5)), static_cast<int>(std::ceil(to - 0.5)) - 1};
}

constexpr int32_t kScales[] = {worldbuild::kWorldPictureScale0, worldbuild::kWorldPictureScale1};

TEST(WorldPicture, ACellFillsTheSquareTheDisplayPlacesItOnInItsColour) {
  const WorldCells cells = tiny_world();
  ASSERT_EQ(cells.width, 16);
  for (const int32_t scale : kScales) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    const Image img = worldbuild::draw_world_picture(cells, scale);
    ASSERT_EQ(img.width, 640);
    ASSERT_EQ(img.height, 640);
    // The empty cell (13, 12), shown as grass, between forest on its left
    // and the town on its right: its square is grass from edge to edge and
    // its neighbours' colours begin right beside it.
    const Span x = square(13, scale), y = square(12, scale);
    ASSERT_GE(x.last - x.first, 2);
    const int mid = (y.first + y.last) / 2;
    for (int px = x.first; px <= x.last; ++px)
      EXPECT_EQ(pixel(img, px, mid), look(0)) << px << ": " << show(pixel(img, px, mid));
    EXPECT_EQ(pixel(img, x.first - 1, mid), look(4));
    EXPECT_EQ(pixel(img, x.last + 1, mid), look(0, 0));
    // Its row above is grass too; the sea below it starts on the next row.
    EXPECT_EQ(pixel(img, x.first + 1, y.first + 1), look(0));
    EXPECT_EQ(pixel(img, x.first + 1, y.last + 1), look(63));
  }
}

TEST(WorldPicture, TheCoastIsInkedAndPastTheMapTheChartIsDeepBlue) {
  const WorldCells cells = tiny_world();
  const int32_t scale = worldbuild::kWorldPictureScale0;
  const Image img = worldbuild::draw_world_picture(cells, scale);
  // The forest cell (12, 11) has the sea above it: its top row is darker
  // than the forest below it.
  const Span x = square(12, scale), y = square(11, scale);
  const ChartColour top = pixel(img, (x.first + x.last) / 2, y.first);
  const ChartColour below = pixel(img, (x.first + x.last) / 2, y.first + 1);
  EXPECT_EQ(below, look(4));
  EXPECT_LT(top.r + top.g + top.b, below.r + below.g + below.b) << show(top);
  // The open sea, and the picture past the map's right and bottom edges.
  const Span sx = square(10, scale), sy = square(10, scale);
  EXPECT_EQ(pixel(img, sx.first + 1, sy.first + 1), look(63));
  const Span past = square(16, scale);
  EXPECT_EQ(pixel(img, past.first, sy.first), worldbuild::world_outside_colour());
  EXPECT_EQ(pixel(img, 639, 639), worldbuild::world_outside_colour());
  // No scale places nothing.
  EXPECT_EQ(pixel(worldbuild::draw_world_picture(cells, 0), 200, 10), worldbuild::world_outside_colour());
}

TEST(WorldPicture, EveryLookOfTheWorldTilesHasItsOwnColourAndTheSeaIsBlue) {
  struct Case {
    uint16_t tile;
    uint8_t part;
    bool water;
  };
  const Case cases[] = {
      {0, 255, false}, {1, 255, false}, {2, 255, false}, {3, 255, false}, {4, 255, false},
      {5, 255, false}, {6, 255, false}, {7, 255, false}, {8, 255, false}, {44, 255, false},
      {0, 0, false},   {63, 255, true}, {64, 255, true}, {76, 255, true},
  };
  std::vector<ChartColour> seen;
  for (const Case& c : cases) {
    bool water = !c.water;
    const ChartColour col = worldbuild::world_cell_colour(c.tile, c.part, water);
    EXPECT_EQ(water, c.water) << "tile " << c.tile;
    if (c.water) {
      EXPECT_TRUE(col.b > col.r && col.b > col.g) << "tile " << c.tile << " " << show(col);
    }
    for (const ChartColour& s : seen) EXPECT_NE(col, s) << "tile " << c.tile << " part " << int{c.part};
    seen.push_back(col);
  }
  // The two bridges and the shores with their animation frames share one
  // look each; the tree tops leave the forest as it is.
  EXPECT_EQ(look(9), look(8));
  EXPECT_EQ(look(111), look(64));
  EXPECT_EQ(look(150), look(64));
  EXPECT_EQ(look(4, 119), look(4));
}

TEST(WorldPicture, TheBuilderWritesBothWorldsAndNamesARefusedMap) {
  test::TempDir dir;
  fs::create_directories(dir / "maps");
  fs::create_directories(dir / "out");
  test::write_file(dir / "maps" / "w_map.txt", kTinyWorld);
  std::ostringstream log;
  ASSERT_TRUE(worldbuild::build_world_pictures(dir / "maps", dir / "out", log)) << log.str();
  // The first world is the chart of its map, the second (no map yet) the
  // open sea.
  const struct {
    const char* file;
    Image image;
  } made[] = {
      {"set_011.png", worldbuild::draw_world_picture(tiny_world(), worldbuild::kWorldPictureScale0)},
      {"set_036.png", worldbuild::draw_open_sea_picture(worldbuild::kWorldPictureScale1)},
  };
  for (const auto& m : made) {
    std::vector<uint8_t> png;
    std::string why;
    ASSERT_TRUE(worldbuild::encode_png(m.image, png, why)) << why;
    EXPECT_EQ(test::read_file(dir / "out" / m.file), std::string(png.begin(), png.end())) << m.file;
  }
  const Image sea = worldbuild::draw_open_sea_picture(worldbuild::kWorldPictureScale1);
  EXPECT_EQ(pixel(sea, 0, 0), look(63));
  EXPECT_EQ(pixel(sea, 639, 639), look(63));

  test::write_file(dir / "maps" / "w_map.txt", "size 4 4\nlower\n");
  std::ostringstream bad;
  EXPECT_FALSE(worldbuild::build_world_pictures(dir / "maps", dir / "out", bad));
  EXPECT_EQ(bad.str().rfind("worldbuild: maps/w_map.txt:2:", 0), 0u) << bad.str();
  EXPECT_FALSE(fs::exists(dir / "out" / "set_011.png"));
}

// A new game has visited world point 0, the town, and the sample world's
// warps mark no other: its mark, drawn at the point's place on the chart the
// builder paints from the sample world map, must stand on land and over the
// town itself, not out in the sea.
TEST(WorldPicture, TheNewGamesTownMarkStandsOverTheSampleTown) {
  WorldCells cells;
  worldbuild::MapError err;
  const std::string source = test::read_file(fs::path(GAME_SOURCE_DIR) / "content/sample/maps/w_map.txt");
  ASSERT_TRUE(worldbuild::world_cells_from_source("w_map", source, cells, err))
      << err.line << ": " << err.what;
  const Image img = worldbuild::draw_world_picture(cells, game::kWorldMapScale0);

  const auto& point = game::world_point_tbl[0];
  ASSERT_EQ(point[game::world_point::kWorld], 0);
  const int x = point[game::world_point::kX], y = point[game::world_point::kY];
  const ChartColour under = pixel(img, x, y);
  EXPECT_FALSE(under.b > under.r && under.b > under.g) << "sea under the mark's centre: " << show(under);

  const int ptn = game::point_col_tb.at(static_cast<size_t>(point[game::world_point::kKind]));
  const auto at = static_cast<size_t>(ptn - game::sys00_set.base) * 4;
  const int w = game::sys00_set.ptn[at + 2], h = game::sys00_set.ptn[at + 3];
  ASSERT_GT(w, 0);
  const ChartColour town = look(0, 0);
  bool found = false;
  for (int py = y - h / 2; py < y - h / 2 + h && !found; ++py)
    for (int px = x - w / 2; px < x - w / 2 + w && !found; ++px) found = pixel(img, px, py) == town;
  EXPECT_TRUE(found) << "no town under the " << w << "x" << h << " mark at (" << x << ", " << y << ")";
}

TEST(WorldPicture, TheSampleWorldHoldsBothCharts) {
  for (const char* name : {"set_011.png", "set_036.png"}) {
    const std::string bytes = test::read_file(fs::path(GAME_SAMPLE_WORLD) / name);
    ASSERT_GE(bytes.size(), 24u) << name;
    auto be32 = [&](size_t at) {
      uint32_t v = 0;
      for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
      return v;
    };
    EXPECT_EQ(bytes.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0) << name;
    EXPECT_EQ(be32(16), 640u) << name;
    EXPECT_EQ(be32(20), 640u) << name;
  }
}

}  // namespace
