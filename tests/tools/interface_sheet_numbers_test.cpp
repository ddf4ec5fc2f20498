// The interface sheet holds each picture at the pattern number the game
// draws it by: the number drawers' digits of every colour, and the labels,
// buttons and marks that screens draw by a fixed number.  A part one place
// off shows a wrong digit (800 gold as "911"), so both language sheets are
// read against the game's own rectangle list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/host_tables.h"
#include "support/sample_sheets.h"

namespace {

class InterfaceSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(test::read_sample_sheets(content_, why)) << why;
    for (const auto& s : content_.sheets)
      if (s.list == "sys00_ptn") sheets_.push_back(&s);
    ASSERT_EQ(sheets_.size(), 2u) << "the Japanese and the English sheet";
  }

  // The part pattern `ptn` of the common set cuts in `sheet`, checked to be
  // the rectangle the game's list gives that pattern.
  void expect_part(const worldbuild::Sheet* sheet, int ptn, const std::string& name) {
    SCOPED_TRACE(sheet->names.front() + " pattern " + std::to_string(ptn));
    const game::PtnSet& set = game::sys00_set;
    const int slot = ptn - set.base;
    ASSERT_TRUE(slot >= 0 && slot < static_cast<int>(sheet->parts.size()));
    const worldbuild::Part& part = sheet->parts[static_cast<size_t>(slot)];
    EXPECT_EQ(part.name, name);
    const auto at = static_cast<size_t>(slot) * 4;
    EXPECT_EQ(set.ptn[at], part.x);
    EXPECT_EQ(set.ptn[at + 1], part.y);
    EXPECT_EQ(set.ptn[at + 2], part.w);
    EXPECT_EQ(set.ptn[at + 3], part.h);
  }

  worldbuild::Content content_;
  std::vector<const worldbuild::Sheet*> sheets_;
};

TEST_F(InterfaceSheet, EveryColourHasItsDigitsSignsAndSlashWhereTheNumberDrawersLook) {
  const char* colours[] = {"white", "red", "green", "blue", "gold", "grey"};
  for (const worldbuild::Sheet* sheet : sheets_) {
    for (int col = 0; col < 6; ++col) {
      const std::string c = colours[col];
      const int base = 131 + 15 * col;  // where the number drawers start a colour
      for (int d = 0; d < 10; ++d) expect_part(sheet, base + d, c + "_" + std::to_string(d));
      expect_part(sheet, base + 12, c + "_plus");
      expect_part(sheet, base + 13, c + "_minus");
      expect_part(sheet, base + 14, c + "_slash");
    }
  }
}

TEST_F(InterfaceSheet, ScreensFindTheirLabelsButtonsAndMarksAtTheirNumbers) {
  const struct {
    int ptn;
    const char* part;
  } cases[] = {
      {130, "digit_colon"},                               // the play time's separator
      {233, "icon_coin"},                                 // gold beside the inn's and shops' plates
      {234, "icon_medal"},                                // medals on the same plate
      {412, "icon_point"},      {417, "icon_play_time"},  // the camp menu's header
      {302, "menu_items"},      {301, "menu_skills"},     // the camp menu's entries
      {306, "menu_status"},     {303, "menu_equip"},      // status, equipment
      {305, "menu_formation"},  {308, "menu_help"},       // formation, help
      {307, "menu_system"},                               // system
      {221, "label_hp"},        {222, "label_mp"},        // a member's panel
      {223, "label_lv"},        {228, "label_str"},       // its level and parameters
      {229, "label_vit"},       {230, "label_int"},       // vitality, intelligence
      {231, "label_spd"},                                 // speed
      {382, "love_left"},       {383, "love_right"},      // its affection row
      {249, "dialog_wait"},                               // under a finished page
      {310, "round_cancel_up"},                           // a counter's leave button
      {315, "round_plus_up"},                             // buy
      {316, "round_minus_up"},                            // sell
      {356, "spinner"},                                   // the loading screen
      {357, "loading_text"},    {376, "scroll_thumb"},    // a scroll bar's knob
      {397, "frame_line"},                                // the window drawer's lines
      {407, "frame_side_l"},    {429, "frame_side_r"},
      {292, "tab_items"},       {293, "tab_equipment"},  // the item screen's tabs
      {294, "tab_jewels"},      {295, "tab_key_items"},
      {330, "icon_potion"},     {331, "icon_key"},            // item icons: use and key items
      {318, "icon_sword_kind"}, {322, "icon_fan"},            // the weapon kinds, first and last
      {328, "icon_robe"},       {329, "icon_board"},          // armour; boards and jewels
      {323, "elem_icon_light"}, {326, "icon_special_magic"},  // magic by element
      {408, "rank_0"},          {400, "rank_1"},              // jewel ranks by grade
      {404, "rank_5"},          {405, "bestiary_mark"},       // the top grade; the bestiary's mark
      {406, "jewel_cell"},                                    // a jewel's shape in miniature
      {225, "label_atk"},       {226, "label_def"},           // a shop cell's attack and defence
      {413, "world_town"},      {415, "world_dungeon"},       // the warp map's markers
      {416, "world_here"},                                    // and the party's place
  };
  for (const worldbuild::Sheet* sheet : sheets_)
    for (const auto& c : cases) expect_part(sheet, c.ptn, c.part);
}

// The item screen lays its pictures at fixed steps: the tabs 162 apart from
// x 186, a cell's icon at 50 % from x 19 with the item's name at x 50, the
// rank icon at 50 % beside the counts, a jewel's shape cell by cell 12 apart.
// A picture larger than its step runs over its neighbour.
TEST_F(InterfaceSheet, ItemScreenPicturesFitTheirSteps) {
  const struct {
    int first, last, max_w, max_h;
  } cases[] = {
      {292, 295, 162, 100},  // the tabs, side by side above the list
      {318, 326, 62, 72},    // weapon kinds and magic, at 50 % before the name
      {328, 331, 62, 72},    // armour, boards, use and key items
      {400, 404, 62, 72},    // jewel ranks 1-5
      {408, 408, 62, 72},    // jewel rank 0
      {406, 406, 12, 12},    // one cell of a jewel's shape
  };
  const game::PtnSet& set = game::sys00_set;
  for (const auto& c : cases)
    for (int p = c.first; p <= c.last; ++p) {
      SCOPED_TRACE("pattern " + std::to_string(p));
      const auto at = static_cast<size_t>(p - set.base) * 4;
      EXPECT_GT(set.ptn[at + 2], 0);
      EXPECT_LE(set.ptn[at + 2], c.max_w);
      EXPECT_LE(set.ptn[at + 3], c.max_h);
    }
}

// A gauge's bar is laid inside its frame: stretched from (2, 2) for HP, MP
// and the battle skills, cut from (2, 4) for affection.  A bar that does not
// fit shows a full gauge spilling over its frame or never reaching its end.
TEST_F(InterfaceSheet, GaugeBarsFitInsideTheirFrames) {
  const struct {
    int frame, bar, inset_y;
  } cases[] = {{250, 251, 2}, {250, 252, 2}, {387, 386, 2}, {385, 384, 4}};
  const game::PtnSet& set = game::sys00_set;
  auto size = [&](int ptn, int i) { return set.ptn[static_cast<size_t>(ptn - set.base) * 4 + 2 + i]; };
  for (const auto& c : cases) {
    SCOPED_TRACE("bar " + std::to_string(c.bar));
    EXPECT_EQ(size(c.bar, 0), size(c.frame, 0) - 4);
    EXPECT_EQ(size(c.bar, 1), size(c.frame, 1) - 2 * c.inset_y);
  }
}

}  // namespace
