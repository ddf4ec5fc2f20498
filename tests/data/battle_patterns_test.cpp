// The sample sheets' battle patterns fit the places the battle draws them
// at, the menu busts' views fit theirs and hold the faces laid over them,
// and the tutorial charts are the pictures the chart display assumes.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/tables/host_tables.h"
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
      {"combo word after the counter, from 895 to the screen's edge", {244}, 100, 65, 30},
      {"highest combo word over its number, from 4 to the number at 36", {245}, 100, 70, 32},
      {"rewards' heading, from 25 to the experience label at 198", {246}, 100, 173, 66},
      {"skill point label, before the digits of its number", {243}, 100, 35, 30},
      {"magic LV caption, 62 before NEXT and above the slot rows", {224}, 100, 62, 19},
      {"element icons at 50 %, before a slot's level", {323, 324, 325}, 50, 30, 25},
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

TEST(MenuBusts, ViewsFitTheirPlacesAndEveryViewHoldsTheFacesAtTheirAnchors) {
  // Views by the room their screens give them (the panel or box less 4 on
  // each side); the overlays are laid at fixed places of the sheet, so each
  // must fall inside every view it is drawn over.
  const struct {
    int view, w, h;
  } rooms[] = {{0, 241, 47},  {3, 185, 83}, {4, 132, 82}, {5, 158, 97},
               {6, 163, 107}, {7, 182, 76}, {8, 182, 85}};
  const struct {
    const game::PtnSet* set;
    int slot, base, eyes_x, eyes_y, mouth_x, mouth_y;
  } busts[] = {
      {&game::st_bup00_set, 35, 451, 80, 55, 109, 95}, {&game::st_bup01_set, 36, 469, 88, 57, 115, 95},
      {&game::st_bup02_set, 46, 487, 81, 43, 103, 85}, {&game::st_bup03_set, 47, 505, 89, 62, 118, 100},
      {&game::st_bup04_set, 56, 523, 91, 59, 122, 97},
  };
  auto rect = [](const game::PtnSet& set, int i) {
    const auto at = [&](int k) { return set.ptn[static_cast<size_t>(4 * i + k)]; };
    return std::array<int, 4>{at(0), at(1), at(2), at(3)};
  };
  auto inside = [](std::array<int, 4> in, std::array<int, 4> out) {
    return in[0] >= out[0] && in[1] >= out[1] && in[0] + in[2] <= out[0] + out[2] &&
           in[1] + in[3] <= out[1] + out[3];
  };
  for (const auto& b : busts) {
    SCOPED_TRACE(b.base);
    ASSERT_EQ(b.set->count(), 18);
    EXPECT_EQ(b.set->slot, b.slot);
    EXPECT_EQ(b.set->base, b.base);
    for (const auto& r : rooms) {
      const auto v = rect(*b.set, r.view);
      EXPECT_LE(v[2], r.w) << "view " << r.view;
      EXPECT_LE(v[3], r.h) << "view " << r.view;
    }
    for (int view = 0; view < 9; ++view) {
      const auto v = rect(*b.set, view);
      for (int eyes : {9, 10, 11, 15, 16, 17}) {
        const auto e = rect(*b.set, eyes);
        EXPECT_TRUE(inside({b.eyes_x, b.eyes_y, e[2], e[3]}, v))
            << "view " << view << " overlay " << eyes - 9;
      }
      // The name plates' strip only ever shows the quiet mouth.
      if (view == 0) continue;
      for (int mouth : {12, 13, 14}) {
        const auto m = rect(*b.set, mouth);
        EXPECT_TRUE(inside({b.mouth_x, b.mouth_y, m[2], m[3]}, v))
            << "view " << view << " overlay " << mouth - 9;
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
