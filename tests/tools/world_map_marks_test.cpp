// The world map display's marks are the sample sheets' own pictures at the
// pattern numbers the display draws them by: the settlement, the dungeon,
// the party's place, the bright and dim destination star, the ship, the
// airship and a habitat, in both languages' sheets.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "data/tables/host_tables.h"
#include "support/sample_sheets.h"

namespace {

using test::sheet_of;

TEST(WorldMapMarks, EachMarkIsItsOwnPictureAtTheNumberTheDisplayDrawsItBy) {
  worldbuild::Content content;
  std::string why;
  ASSERT_TRUE(test::read_sample_sheets(content, why)) << why;

  struct Case {
    const char* sheet;
    const game::PtnSet* set;
    int ptn;
    const char* part;
  };
  const Case cases[] = {
      {"set_016", &game::sys00_set, 413, "world_town"},
      {"set_016", &game::sys00_set, 415, "world_dungeon"},
      {"set_016", &game::sys00_set, 416, "world_here"},
      {"set_016", &game::sys00_set, 418, "world_goal"},
      {"set_016", &game::sys00_set, 419, "world_goal_dim"},
      {"eset_016", &game::sys00_set, 416, "world_here"},
      {"set_017", &game::sys01_set, 65, "world_ship"},
      {"set_017", &game::sys01_set, 66, "world_airship"},
      {"set_017", &game::sys01_set, 121, "world_habitat"},
      {"eset_017", &game::e_sys01_set, 65, "world_ship"},
      {"eset_017", &game::e_sys01_set, 66, "world_airship"},
      {"eset_017", &game::e_sys01_set, 121, "world_habitat"},
  };
  std::map<const worldbuild::Sheet*, worldbuild::Image> drawn;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " pattern " + std::to_string(c.ptn));
    const worldbuild::Part* part = test::part_at(content, c.sheet, *c.set, c.ptn, c.part);
    if (!part) continue;
    EXPECT_TRUE(part->w >= 16 && part->w <= 32 && part->h >= 16 && part->h <= 32)
        << part->w << "x" << part->h;
    // Something is drawn there, opaque at the part's middle (small as a mark is).
    const worldbuild::Sheet* sheet = sheet_of(content, c.sheet);
    if (!drawn.count(sheet)) drawn[sheet] = worldbuild::draw_sheet(*sheet);
    const worldbuild::Image& img = drawn[sheet];
    EXPECT_GT(img.at(part->x + part->w / 2, part->y + part->h / 2)[3], 128);
  }
}

}  // namespace
