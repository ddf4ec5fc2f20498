// The sample world's tile sheets as the builder draws them: whole rows of
// 60 x 60 tiles, every tile and upper part the sample maps use drawn, each
// animation frame looking unlike its base, and the upper parts clear where
// the ground is to show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/tables/map_display_tables.h"
#include "support/picture.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using test::Picture;

struct TileSet {
  const char* set;  // "w" or "m"
  int family;       // its row of the animation table
  int outside;      // the tile its maps show outside their areas
  int lower_h, upper_h;
};
constexpr TileSet kSets[] = {{"w", 0, 76, 660, 480}, {"m", 1, 201, 900, 720}};

Picture sheet(const std::string& name) {
  Picture p;
  EXPECT_TRUE(test::load_png(fs::path(GAME_SAMPLE_WORLD) / (name + ".png"), p)) << name;
  return p;
}

bool on_sheet(const Picture& p, int t) {
  return t >= 0 && (t / 17 + 1) * 60 <= p.h;
}

// Pixels of tile t with alpha at least `alpha`.
int covered(const Picture& p, int t, int alpha) {
  int n = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      if (p.at((t % 17) * 60 + x, (t / 17) * 60 + y)[3] >= alpha) ++n;
  return n;
}

// Mean difference per channel of two tiles of one sheet, alpha included.
double unlike(const Picture& p, int a, int b) {
  double sum = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      const uint8_t* pa = p.at((a % 17) * 60 + x, (a / 17) * 60 + y);
      const uint8_t* pb = p.at((b % 17) * 60 + x, (b / 17) * 60 + y);
      for (int k = 0; k < 4; ++k) sum += std::abs(pa[k] - pb[k]);
    }
  return sum / (60 * 60 * 4);
}

// The tiles of every cells file and the parts of every upper-layer file of
// the tile set's maps in the built world.
void used_by_maps(const char* set, std::set<int>& tiles, std::set<int>& parts) {
  const std::string prefix = std::string(set) + "_map";
  for (const auto& e : fs::directory_iterator(GAME_SAMPLE_WORLD)) {
    const std::string n = e.path().filename().string();
    if (n.rfind(prefix, 0) != 0 || n.find('(') != std::string::npos || n.find("_cel_") != std::string::npos)
      continue;
    const std::string bytes = test::read_file(e.path());
    if (bytes.size() < 4) continue;
    const bool upper = n.size() > 9 && n.compare(n.size() - 9, 9, "_1_mp.bin") == 0;
    const bool cells = !upper && n.size() > 7 && n.compare(n.size() - 7, 7, "_mp.bin") == 0;
    const auto b = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
    if (cells) {
      for (size_t i = 4; i + 1 < bytes.size(); i += 2) {
        const int t = b(i) | b(i + 1) << 8;
        if (t != 0xFFFF) tiles.insert(t);
      }
    } else if (upper) {
      for (size_t i = 4; i < bytes.size(); ++i)
        if (b(i) != 255) parts.insert(b(i));
    }
  }
}

TEST(TileSheets, SheetsAreWholeRowsOfSeventeenTiles) {
  for (const TileSet& s : kSets) {
    const Picture lower = sheet(std::string(s.set) + "_map_png");
    const Picture upper = sheet(std::string(s.set) + "_map_k_png");
    EXPECT_EQ(lower.w, 1020) << s.set;
    EXPECT_EQ(lower.h, s.lower_h) << s.set;
    EXPECT_EQ(upper.w, 1020) << s.set;
    EXPECT_EQ(upper.h, s.upper_h) << s.set;
  }
}

TEST(TileSheets, EveryTileTheMapsUseIsDrawnAndItsFramesDiffer) {
  for (const TileSet& s : kSets) {
    const Picture lower = sheet(std::string(s.set) + "_map_png");
    const Picture upper = sheet(std::string(s.set) + "_map_k_png");
    std::set<int> tiles, parts;
    used_by_maps(s.set, tiles, parts);
    ASSERT_FALSE(tiles.empty()) << s.set << ": no map of this tile set was built";
    tiles.insert(0);  // an empty cell
    tiles.insert(s.outside);
    // The ground covers its whole cell.
    for (int t : tiles) {
      ASSERT_TRUE(on_sheet(lower, t)) << s.set << " tile " << t;
      EXPECT_EQ(covered(lower, t, 255), 3600) << s.set << " tile " << t;
    }
    for (int p : parts) {
      ASSERT_TRUE(on_sheet(upper, p)) << s.set << " part " << p;
      EXPECT_GT(covered(upper, p, 128), 200) << s.set << " part " << p;
    }
    // Each frame of a used base is drawn too, and unlike the frame before.
    const auto& layers = game::map_ani_ofs_tbl[static_cast<size_t>(s.family)];
    for (int layer = 0; layer < 3; ++layer) {
      const Picture& p = layer == 0 ? lower : upper;
      const std::set<int>& used = layer == 0 ? tiles : parts;
      for (const auto& row : layers[static_cast<size_t>(layer)]) {
        if (row.size() < 3 || !used.count(row[0])) continue;
        for (size_t k = 2; k < row.size(); ++k) {
          ASSERT_TRUE(on_sheet(p, row[k])) << s.set << " frame " << row[k];
          EXPECT_GT(covered(p, row[k], 128), layer == 0 ? 3599 : 200) << s.set << " frame " << row[k];
          EXPECT_GT(unlike(p, row[k], row[k - 1]), 2.0)
              << s.set << " frames " << row[k - 1] << ", " << row[k];
        }
      }
    }
  }
}

TEST(TileSheets, UpperPartsAreClearWhereTheGroundShows) {
  const struct {
    const char* sheet;
    int part;
  } cases[] = {{"w_map_k_png", 0},   {"w_map_k_png", 119}, {"m_map_k_png", 0},  {"m_map_k_png", 1},
               {"m_map_k_png", 123}, {"m_map_k_png", 187}, {"m_map_k_png", 190}};
  for (const auto& c : cases) {
    const Picture p = sheet(c.sheet);
    ASSERT_TRUE(on_sheet(p, c.part)) << c.sheet << " " << c.part;
    EXPECT_GT(3600 - covered(p, c.part, 1), 200) << c.sheet << " part " << c.part << " hides all the ground";
    EXPECT_GT(covered(p, c.part, 128), 100) << c.sheet << " part " << c.part;
  }
}

}  // namespace
