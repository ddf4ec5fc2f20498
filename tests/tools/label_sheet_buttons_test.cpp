// The language sheets (set_017 / eset_017, patterns 0-129) hold the game's
// buttons and marks at the numbers the game draws them by: the HUD's soft
// keys and menu and map buttons, the pad toggle, the battle command bar, the
// camp and system menu icons, the target cells and the name entry keys.
// Our own words may fill only the numbers nothing draws.
#include <gtest/gtest.h>

#include <string>

#include "data/tables/host_tables.h"
#include "support/sample_sheets.h"

namespace {

using test::sheet_of;

TEST(LabelSheetButtons, EachNumberTheGameDrawsHoldsItsOwnPictureInBothLanguages) {
  worldbuild::Content content;
  std::string why;
  ASSERT_TRUE(test::read_sample_sheets(content, why)) << why;

  // w, h 0: any size; otherwise the size the screen lays its buttons out by.
  struct Case {
    int ptn;
    const char* part;
    int w, h;
  };
  const Case cases[] = {
      {6, "btn_map", 0, 0},
      {8, "btn_pad", 0, 0},
      {9, "btn_pad_wait", 0, 0},
      {22, "fight_magic", 0, 0},
      {23, "fight_charge", 0, 0},
      {24, "fight_escape", 0, 0},
      {25, "btn_battle_back", 0, 0},
      {26, "btn_battle_auto", 0, 0},
      {27, "fight_attack", 0, 0},
      {28, "fight_guard", 0, 0},
      {29, "fight_skills", 0, 0},
      {30, "fight_list", 0, 0},
      {31, "fight_items", 0, 0},
      {33, "icon_memo", 135, 124},
      {34, "icon_save", 0, 0},
      {36, "icon_points", 139, 124},
      {38, "icon_jewels", 142, 124},
      {61, "msg_critical", 0, 0},
      {62, "msg_overkill", 0, 0},
      {71, "cell_ally_cursor", 120, 100},
      {72, "cell_ally_on", 120, 100},
      {73, "cell_ally_off", 120, 100},
      {79, "shadow", 0, 0},
      {82, "key_cap", 0, 0},
      {122, "frame_inset_lit", 80, 80},
      {123, "btn_soft_menu", 0, 0},
      {124, "btn_history", 0, 0},
      {125, "btn_place", 0, 0},
      {127, "plate_quest_tab", 0, 0},
      {128, "plate_formation", 421, 0},
  };
  const std::pair<const char*, const game::PtnSet*> sheets[] = {{"set_017", &game::sys01_set},
                                                                {"eset_017", &game::e_sys01_set}};
  for (const auto& [name, set] : sheets) {
    const worldbuild::Sheet* sheet = sheet_of(content, name);
    ASSERT_NE(sheet, nullptr) << name;
    ASSERT_EQ(sheet->parts.size(), set->ptn.size() / 4) << name;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + " pattern " + std::to_string(c.ptn));
      const auto slot = static_cast<size_t>(c.ptn - set->base);
      const worldbuild::Part& part = sheet->parts[slot];
      EXPECT_EQ(part.name, c.part);
      if (c.w != 0) {
        EXPECT_EQ(part.w, c.w);
      }
      if (c.h != 0) {
        EXPECT_EQ(part.h, c.h);
      }
      // The game's list cuts that very part.
      EXPECT_EQ(set->ptn[slot * 4], part.x);
      EXPECT_EQ(set->ptn[slot * 4 + 1], part.y);
      EXPECT_EQ(set->ptn[slot * 4 + 2], part.w);
      EXPECT_EQ(set->ptn[slot * 4 + 3], part.h);
    }
  }
}

}  // namespace
