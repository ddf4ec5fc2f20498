// The sample world's battle background sheets: each cuts its background's
// rectangle list exactly, and every rectangle holds a picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/tables/battle_layout_tables.h"
#include "graphics/pictures.h"
#include "support/picture.h"
#include "support/sample_sheets.h"
#include "support/test_support.h"
#include "worldbuild/pictures.h"

namespace {

namespace fs = std::filesystem;

TEST(BtbgSheets, EachSheetCutsItsBackgroundsRectangles) {
  worldbuild::Content content;
  worldbuild::ParseError err;
  const std::string text = test::read_file(fs::path(GAME_SOURCE_DIR) / "content/sample/backgrounds.txt");
  ASSERT_TRUE(worldbuild::parse_content(text, content, err)) << err.line << ": " << err.what;
  for (int n = 0; n < game::kBtbgCount; ++n) {
    const std::string name = game::image_set_name("set", game::kBtbgPictureSetBase + n);
    const worldbuild::Sheet* s = test::sheet_of(content, name);
    // The lookup's result is read through in the lines below, so a sheet missing from the content
    // has to end the test here.
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->width, game::kBtbgSheetWidth) << name;
    const auto rects = game::btbg_ptn_get(n);
    // The counts must agree first, because the loop runs over the rectangles but also indexes the
    // parts; a sheet with parts left over fails here too.
    ASSERT_EQ(s->parts.size(), rects.size()) << name;
    for (size_t k = 0; k < rects.size(); ++k) {
      const auto& p = s->parts[k];
      EXPECT_EQ((std::array<int, 4>{p.x, p.y, p.w, p.h}),
                (std::array<int, 4>{rects[k][0], rects[k][1], rects[k][2], rects[k][3]}))
          << name << " part " << k << " " << p.name;
    }
  }
}

TEST(BtbgSheets, EveryRectangleOfEverySheetHoldsAPicture) {
  for (int n = 0; n < game::kBtbgCount; ++n) {
    const std::string name = game::image_set_name("set", game::kBtbgPictureSetBase + n);
    test::Picture pic;
    ASSERT_TRUE(test::load_png(fs::path(GAME_SAMPLE_WORLD) / (name + ".png"), pic)) << name;
    const auto rects = game::btbg_ptn_get(n);
    for (size_t k = 0; k < rects.size(); ++k) {
      const auto& r = rects[k];
      // A rectangle is x, y, width and height, so its right and lower edges must lie within the
      // picture before the pixel loops read it. One that reaches outside ends the whole test,
      // later sheets included.
      ASSERT_LE(r[0] + r[2], pic.w) << name << " " << k;
      ASSERT_LE(r[1] + r[3], pic.h) << name << " " << k;
      int shown = 0;
      for (int y = r[1]; y < r[1] + r[3]; ++y)
        for (int x = r[0]; x < r[0] + r[2]; ++x) shown += pic.at(x, y)[3] > 128 ? 1 : 0;
      // The scene behind the battle is opaque; a piece covers a good part of
      // its rectangle.
      const int area = r[2] * r[3];
      // Rectangle 0 must be shown in full, the others over at least a twentieth of their area,
      // rounded down: 172 by 67 is 11524 pixels, so 576 of them are enough.
      EXPECT_GE(shown, k == 0 ? area : area / 20) << name << " rectangle " << k;
    }
  }
}

}  // namespace
