// The battle's action-time bar draws its pieces, the members' faces, its
// marks and the monsters' faces by number: each number cuts its own part of
// the sample sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/host_tables.h"
#include "support/sample_sheets.h"

namespace {

TEST(QueueBarSheets, EachPieceFaceAndMarkIsItsOwnPictureAtTheNumberTheBarDrawsItBy) {
  worldbuild::Content content;
  std::string why;
  ASSERT_TRUE(test::read_sample_sheets(content, why)) << why;
  struct Case {
    const char* sheet;
    const game::PtnSet* set;
    int ptn;
    std::string part;
  };
  std::vector<Case> cases{
      {"set_016", &game::sys00_set, 343, "que_bar_left"},
      {"set_016", &game::sys00_set, 344, "que_bar_start"},
      {"set_016", &game::sys00_set, 345, "que_bar_mid"},
      {"set_016", &game::sys00_set, 346, "que_bar_right"},
      {"set_016", &game::sys00_set, 420, "que_charge_mark"},
      {"set_016", &game::sys00_set, 421, "que_chosen_mark"},
      {"eset_016", &game::sys00_set, 422, "que_target_mark"},
  };
  for (int c = 0; c < 8; ++c)
    cases.push_back({"set_016", &game::sys00_set, 347 + c, "que_face_" + std::to_string(c)});
  // A monster's face is 83 + its model, 0-37, in both languages.
  for (int m : {0, 5, 37}) {
    cases.push_back({"set_017", &game::sys01_set, 83 + m, "mon_face_" + std::to_string(m)});
    cases.push_back({"eset_017", &game::e_sys01_set, 83 + m, "mon_face_" + std::to_string(m)});
  }
  for (const Case& c : cases) test::part_at(content, c.sheet, *c.set, c.ptn, c.part.c_str());
}

}  // namespace
