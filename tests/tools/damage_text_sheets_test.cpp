// The battle's damage texts draw the sample sheets' own pictures by their
// numbers: the digits of the five number colours, the critical, overkill
// and no-effect labels, the rising and falling arrows and the parameter
// words beside them, in both languages' sheets.
#include <gtest/gtest.h>

#include <string>

#include "battle/scene/damage_draw.h"
#include "data/tables/host_tables.h"
#include "support/sample_sheets.h"

namespace {

TEST(DamageTextSheets, EachTextIsItsOwnPictureAtTheNumberTheDisplayDrawsItBy) {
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
      {"set_016", &game::sys00_set, 131, "white_0"},
      {"set_016", &game::sys00_set, 146 + 7, "red_7"},
      {"set_016", &game::sys00_set, 161, "green_0"},
      {"set_016", &game::sys00_set, 176 + 9, "blue_9"},
      {"set_016", &game::sys00_set, 191 + 3, "gold_3"},
      {"set_016", &game::sys00_set, game::kDamPtnParamWord + 0, "word_agl"},
      {"set_016", &game::sys00_set, game::kDamPtnParamWord + 1, "word_str"},
      {"set_016", &game::sys00_set, game::kDamPtnParamWord + 2, "word_def"},
      {"set_016", &game::sys00_set, game::kDamPtnParamWord + 3, "word_mnd"},
      {"eset_016", &game::sys00_set, game::kDamPtnParamWord + 3, "word_mnd"},
      {"set_016", &game::sys00_set, game::kDamPtnDownArrow, "stat_fall"},
      {"set_016", &game::sys00_set, game::kDamPtnUpArrow, "stat_rise"},
      {"set_017", &game::sys01_set, game::kDamPtnCritical, "msg_critical"},
      {"set_017", &game::sys01_set, game::kDamPtnOverkill, "msg_overkill"},
      {"set_017", &game::sys01_set, game::kDamPtnNoEffect, "msg_miss"},
      {"eset_017", &game::e_sys01_set, game::kDamPtnCritical, "msg_critical"},
      {"eset_017", &game::e_sys01_set, game::kDamPtnOverkill, "msg_overkill"},
      {"eset_017", &game::e_sys01_set, game::kDamPtnNoEffect, "msg_miss"},
  };
  for (const Case& c : cases) test::part_at(content, c.sheet, *c.set, c.ptn, c.part);
  // A word fits in the 28 units left of its arrow.
  const worldbuild::Sheet* sheet = test::sheet_of(content, "set_016");
  for (int p = 0; p < 4; ++p)
    EXPECT_LE(sheet->parts[static_cast<size_t>(game::kDamPtnParamWord + p - game::sys00_set.base)].w, 28);
}

}  // namespace
