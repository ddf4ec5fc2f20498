// The arena's course tables against the stated rows, and the message code
// that names the enemy team of the fight under way.
#include "data/tables/arena_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "base/codes/game_phase.h"
#include "base/codes/opcodes.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/texts/text_tables.h"
#include "script/messages.h"
#include "script/script_rig.h"

namespace {

namespace pha = game::pha;
namespace scr_cmd = game::scr_cmd;

TEST(ArenaTables, StatedRowsOfTheCourses) {
  struct Case {
    int row, level, fee;
    const char* prize;
    const char* orb_prize;
    const char* rule;
  };
  const Case cases[] = {
      {0, 26, 2500, "Power Tablet x10", "Power Tablet x10", "None"},
      {2, 34, 3500, "Guild Coin x60", "Guild Coin x120",
       "AA: All parameters down 2 ranks at start of battle."},
      {5, 54, 8000, "Guild Coin x140", "Guild Coin x280", "AE: Rage at start of battle."},
      {8, 74, 20000, "Veltaria Tides Points x2", "Veltaria Tides Points x2",
       "Caught off guard at start of battle."},
      {11, 94, 50000, "Veltaria Tides Points x4", "Veltaria Tides Points x4",
       "AA: Countdown from 5 at start of battle."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const auto r = static_cast<size_t>(c.row);
    EXPECT_EQ(game::tougijyou_info_tbl[r][game::kArenaInfoLevel], c.level);
    EXPECT_EQ(game::tougijyou_info_tbl[r][game::kArenaInfoFee], c.fee);
    // The second argument chooses the prize with the orb and the third the Japanese text, so these
    // two lines differ only in the orb.
    EXPECT_EQ(game::arena_prize_text(c.row, false, false), c.prize);
    EXPECT_EQ(game::arena_prize_text(c.row, true, false), c.orb_prize);
    EXPECT_EQ(game::e_tougijyou_jyouken_list[r], c.rule);
  }
  // The same prizes in Japanese: row 2 with the orb gives 120 coins and row 5 without it 140, as
  // in the English cases above.
  EXPECT_EQ(game::arena_prize_text(2, true, true), "ギルドコイン１２０枚");
  EXPECT_EQ(game::arena_prize_text(5, false, true), "ギルドコイン１４０枚");
}

TEST(ArenaTables, TheOrbChangesOnlyTheGuildCoinRows) {
  for (int row = 0; row < game::kArenaCourses; ++row) {
    for (const bool ja : {true, false}) {
      // Both texts are taken in the same language, so a difference can come from the orb alone. In
      // rows 2 and 5 it doubles the coins, 60 to 120 and 140 to 280.
      const bool changes = game::arena_prize_text(row, true, ja) != game::arena_prize_text(row, false, ja);
      EXPECT_EQ(changes, row == 2 || row == 5) << row << (ja ? " ja" : " en");
      EXPECT_FALSE(game::arena_prize_text(row, false, ja).empty()) << row;
    }
    EXPECT_EQ(game::tougijyou_syouhin_icon_tbl[static_cast<size_t>(row)], 330);
    // The fee climbs with the course.
    if (row > 0) {
      // The comparison is strict, so two neighbouring courses with the same fee fail. Row 0 has no
      // course before it and is left out.
      EXPECT_GT(game::tougijyou_info_tbl[static_cast<size_t>(row)][game::kArenaInfoFee],
                game::tougijyou_info_tbl[static_cast<size_t>(row - 1)][game::kArenaInfoFee]);
    }
  }
  // One row before the first and one past the last give an empty text.
  EXPECT_TRUE(game::arena_prize_text(-1, false, true).empty());
  EXPECT_TRUE(game::arena_prize_text(game::kArenaCourses, true, false).empty());
}

// The team-name code of a message over the saved course and fight: out of
// the 48 names it prints nothing.
TEST(ArenaTeamName, MessageCodeNamesTheTeamOfTheFightUnderWay) {
  struct Case {
    int cup, level, fight;
    const char* shown;
  };
  // The last four cases lie outside the names: a cup too high, a fight below 0, a fight one past
  // the last named one of cup 3 and level 2, and a cup below 0.
  const Case cases[] = {
      {0, 0, 0, "Worm's March"},
      {0, 2, 3, "Barricaded In"},
      {1, 1, 2, "Death Harbingers"},
      {3, 2, 3, "One-Snake Brigade"},
      {99, 0, 0, ""},
      {0, 0, -1, ""},
      {3, 2, 4, ""},
      {-1, 0, 0, ""},
  };
  for (const auto& c : cases) {
    // Each case gets a rig of its own, so no variable or message text is carried over from the
    // case before.
    test::ScriptRig r;
    // Maps each printable ASCII character, 0x20 to 0x7E, to itself, so that the finished message
    // can be compared as plain text.
    for (char16_t ch = 0x20; ch < 0x7F; ++ch) r.gs().uni[ch] = ch;
    r.gs().japan = false;
    r.app().gamPha = pha::kField;
    r.app().scr_msg_cnt_add = 10;
    r.app().msgFlg = 0;
    // The message code takes no arguments; it finds the team through script variables 18, 19 and
    // 28, which therefore have to be set before the step.
    r.var(18) = static_cast<int16_t>(c.cup);
    r.var(19) = static_cast<int16_t>(c.level);
    r.var(28) = static_cast<int16_t>(c.fight);
    test::Bytes b;
    // Label 0 yields and jumps back to itself, so the script never runs into the text at label 1.
    // The brackets make an empty name visible: the message is then exactly "[]".
    b.label(0).cmd(scr_cmd::kYield).cmd(scr_cmd::kGoto).ref(0).label(1).text("[%n8%]\\K");
    r.load(b);
    // The message is pointed at label 1 by hand, after the load and before the one step that
    // prints it.
    r.app().scr_msg_idx = r.app().scr_label[1];
    game::scr_msg_clr(r.gs(), r.app());
    r.step();
    EXPECT_EQ(r.app().scr_msg[0], std::string("[") + c.shown + "]")
        << c.cup << " " << c.level << " " << c.fight;
  }
}

}  // namespace
