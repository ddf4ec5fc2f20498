// The sample sheets' battle patterns fit the places the battle draws them
// at, and the tutorial charts are the pictures the chart display assumes.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/host_tables.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

struct Size {
  int w = 0, h = 0;
};

Size size_of(const game::PtnSet& set, int ptn) {
  const int i = ptn - set.base;
  if (i < 0 || i >= set.count()) return {};
  return {set.ptn[static_cast<size_t>(4 * i + 2)], set.ptn[static_cast<size_t>(4 * i + 3)]};
}

TEST(BattlePatterns, EachFitsTheRoomTheBattleGivesIt) {
  // Sizes at the zoom the battle draws them by, against the room between
  // neighbours (or the box they stand in).
  const struct {
    const char* what;
    std::vector<int> ptns;
    int zoom, room_w, room_h;
  } cases[] = {
      {"command buttons, 166 apart, the chosen one at 105 %", {27, 29, 22, 28, 31, 30}, 105, 166, 188},
      {"enemy areas, 175 across and 185 down", {68, 69, 70}, 100, 175, 185},
      {"party gauge name, in its box from 22 to 193", {47}, 100, 171, 17},
      {"party gauge percent sign, 17 high", {48}, 100, 92, 17},
      {"parameter words at 72 %, 28 before their arrow", {239, 240, 241, 242}, 72, 28, 22},
      {"ailment icons at 50 %, 22 apart", {253, 255, 257, 259, 261, 263, 254, 265, 256}, 50, 22, 25},
      {"state icons at 50 %, 22 apart", {424, 425}, 50, 22, 25},
  };
  for (const game::PtnSet* lang : {&game::sys01_set, &game::e_sys01_set}) {
    for (const auto& c : cases) {
      for (int p : c.ptns) {
        const game::PtnSet& set = p < game::sys00_set.base ? *lang : game::sys00_set;
        const Size s = size_of(set, p);
        EXPECT_GT(s.w, 0) << c.what << ": pattern " << p;
        EXPECT_LE(s.w * c.zoom / 100, c.room_w) << lang->root << " " << c.what << ": pattern " << p;
        EXPECT_LE(s.h * c.zoom / 100, c.room_h) << lang->root << " " << c.what << ": pattern " << p;
      }
    }
  }
}

TEST(BattlePatterns, TheGaugeFillsSpanTheFrameInside) {
  // The fill is drawn 2 in from the frame's corner and stretched to the share
  // left, so a full gauge ends where the frame's inside does.
  const Size frame = size_of(game::sys00_set, 409);
  for (int fill : {410, 411}) {
    const Size f = size_of(game::sys00_set, fill);
    EXPECT_EQ(f.w, frame.w - 4) << fill;
    EXPECT_EQ(f.h, frame.h - 4) << fill;
  }
}

// Width and height in a PNG's header; 0 when the file is not one.
std::array<int, 2> png_size(const fs::path& file) {
  const std::string b = test::read_file(file);
  if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {0, 0};
  auto be32 = [&](size_t at) {
    int v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

TEST(BattlePatterns, TheTutorialChartsAreWholePicturesInBothLanguages) {
  // The chart display centres the picture by a fixed 1024 x 512.
  for (const char* lang : {"set_", "eset_"}) {
    for (int n = 37; n <= 40; ++n) {
      const std::string name = std::string(lang) + "0" + std::to_string(n) + ".png";
      EXPECT_EQ(png_size(fs::path(GAME_SAMPLE_WORLD) / name), (std::array<int, 2>{1024, 512})) << name;
    }
  }
}

}  // namespace
