// The arena counter's steps: the cup cursor over shut cups, the levels a
// cup offers, the entry question, the fee and the two ways out.
#include "ui/town/arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;

// Fixture holding a game that already stands at the counter. Flags and the story value go in
// through the constructor because set-up reads them: the flag for the fourth cup, for one, changes
// how many buttons are listed.
struct Arena : test::HeadlessGame {
  explicit Arena(std::initializer_list<int> open = {}, int story = 40) {
    for (const int f : open) app().scr_flg[static_cast<size_t>(f)] = 1;
    var(sv::kArenaCupGate) = static_cast<int16_t>(story);
    // Start values that no outcome checked here produces: a chosen cup is 0 to 3 and leaving
    // writes 99, while finished() looks for state 1 and kind 0. A passing check therefore proves
    // that the step wrote them.
    var(sv::kArenaCup) = -5;
    var(sv::kFacilityState) = 3;
    var(sv::kFacilityKind) = 5;
    game::tougijyou_init(gs(), app());
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  // Gold goes through sint_set and sint_get because the save variables are 16 bits wide and sums
  // such as 99999 don't fit in one.
  void set_gold(int32_t g) { game::sint_set(app(), app().scr_hensu, sv::kGold, g); }
  int32_t gold() { return game::sint_get(app(), app().scr_hensu, sv::kGold); }
  // One step; direction and select keys count as held too, as the pad gives them.
  void step(int64_t trg) {
    app().joyTrg = trg;
    // A tap on a button is a trigger only, so its bit is masked out of the held keys.
    app().joyCnt = trg & (game::_KEY_DIR_SELECT | game::_KEY_DIR_LEFT | game::_KEY_DIR_RIGHT);
    game::tougijyou_ctrl(gs(), app());
  }
  // Both ways out end like this, paid entry as well as leaving; kArenaCup tells them apart.
  bool finished() { return var(sv::kFacilityState) == 1 && var(sv::kFacilityKind) == 0; }
  // Onto the level page of `cup`, the cursor moved there by taps.
  void to_levels(int cup) { step(game::_KEY_DIR_0 << cup); }
};

// Cups 1 to 3 need both their flag and a story value of 40, while cup 0 needs neither. The cursor
// skips what is shut and wraps at both ends. With only the fourth cup's flag and story 39, right
// from 0 passes 1, 2 and 3 and stops on the exit, 4.
TEST(ArenaCups, TheCursorStepsOverCupsThatCannotBeChosen) {
  struct Case {
    const char* what;
    std::initializer_list<int> open;
    int story, from;
    int64_t key;
    int want;
  };
  const int c1 = sf::arena_course_open(1, 0), c2 = sf::arena_course_open(2, 0), c3 = sf::kFourthCupOpen;
  const Case cases[] = {
      {"only cup 0: right lands on the exit", {}, 40, 0, game::_KEY_DIR_RIGHT, 3},
      {"only cup 0: left from the exit lands on cup 0", {}, 40, 3, game::_KEY_DIR_LEFT, 0},
      {"left from cup 0 wraps to the exit", {}, 40, 0, game::_KEY_DIR_LEFT, 3},
      {"right from the exit wraps to cup 0", {}, 40, 3, game::_KEY_DIR_RIGHT, 0},
      {"open cups wait for the story", {c1, c2}, 39, 0, game::_KEY_DIR_RIGHT, 3},
      {"the story reached: cup 1", {c1, c2}, 40, 0, game::_KEY_DIR_RIGHT, 1},
      {"from the exit left onto cup 2", {c1, c2}, 40, 3, game::_KEY_DIR_LEFT, 2},
      {"a shut cup 1 is passed to cup 2", {c2}, 40, 0, game::_KEY_DIR_RIGHT, 2},
      {"and passed back to cup 0", {c2}, 40, 2, game::_KEY_DIR_LEFT, 0},
      {"the fourth cup listed and chosen", {c3}, 40, 0, game::_KEY_DIR_RIGHT, 3},
      {"after it the exit is button 4", {c3}, 40, 3, game::_KEY_DIR_RIGHT, 4},
      {"the fourth cup listed but waiting", {c3}, 39, 0, game::_KEY_DIR_RIGHT, 4},
  };
  for (const auto& c : cases) {
    Arena a(c.open, c.story);
    // Set after set-up, which puts the cursor on 0.
    a.app().selEqu = c.from;
    a.step(c.key);
    EXPECT_EQ(a.app().selEqu, c.want) << c.what;
    EXPECT_EQ(a.app().selGrp, 0) << c.what;
    EXPECT_NE(a.app().cptDrw & 0x40000, 0) << c.what;
  }
}

// selMax counts the exit too: three cups and the exit make 4, and the fourth cup makes 5. Cups 1
// and 2 are counted even while shut, as no flag opens them here.
TEST(ArenaCups, SetUpListsTheFourthCupOnlyWithItsFlag) {
  for (const bool fourth : {false, true}) {
    Arena a(fourth ? std::initializer_list<int>{sf::kFourthCupOpen} : std::initializer_list<int>{});
    EXPECT_EQ(a.app().selMax, fourth ? 5 : 4);
    EXPECT_EQ(a.app().selVec, 1);
    EXPECT_EQ(a.app().sftKeyChg, game::soft::kReturn);
    EXPECT_EQ(a.app().selGrp, 0);
    EXPECT_EQ(a.app().selEqu, 0);
  }
}

// The story value blocks a tap just as it blocks the cursor. An open cup needs a single tap,
// unlike a level, which needs the cursor on it first.
TEST(ArenaCups, AShutCupIgnoresATapAndAnOpenOneOpensItsLevels) {
  Arena shut({sf::arena_course_open(1, 0)}, 39);
  shut.to_levels(1);
  EXPECT_EQ(shut.app().selGrp, 0);
  EXPECT_EQ(shut.app().selEqu, 0);
  Arena open({sf::arena_course_open(1, 0)}, 40);
  open.to_levels(1);
  EXPECT_EQ(open.app().selGrp, 1);
  EXPECT_EQ(open.app().selEqu, 1);
  EXPECT_EQ(open.app().selMnu, 0);
}

// Levels open in order: the hard flag without the normal one still offers one level.
TEST(ArenaLevels, ACupOffersTheLevelsItsFlagsOpen) {
  struct Case {
    int cup;
    bool normal, hard;  // flags 120 + 3 cup and 121 + 3 cup
    int offered;
  };
  const Case cases[] = {{0, false, false, 1}, {0, true, false, 2}, {0, true, true, 3},
                        {0, false, true, 1},  {2, true, false, 2}, {2, true, true, 3}};
  for (const auto& c : cases) {
    std::initializer_list<int> none{};
    Arena a(none, 40);
    // These flags are set after set-up and still count, so a cup's openness is looked up when it
    // is tapped.
    for (int cup = 1; cup < 4; ++cup) a.app().scr_flg[static_cast<size_t>(sf::arena_course_open(cup, 0))] = 1;
    if (c.normal) a.app().scr_flg[static_cast<size_t>(sf::arena_course_open(c.cup, 1))] = 1;
    if (c.hard) a.app().scr_flg[static_cast<size_t>(sf::arena_course_open(c.cup, 2))] = 1;
    a.to_levels(c.cup);
    ASSERT_EQ(a.app().selGrp, 1);
    // On this page selMax counts levels only, with no exit among them. With two offered, two steps
    // right give 1 and then 0; with one, the cursor stays on 0.
    EXPECT_EQ(a.app().selMax, c.offered) << c.cup;
    // Walking right visits exactly the offered levels and comes back to 0.
    for (int i = 1; i <= c.offered; ++i) {
      a.step(game::_KEY_DIR_RIGHT);
      EXPECT_EQ(a.app().selMnu, i % c.offered) << c.cup << " step " << i;
    }
    // A shut level's button is not there: a tap on it does nothing.
    if (c.offered < 3) {
      a.step(game::_KEY_DIR_0 << 2);
      EXPECT_EQ(a.app().selMnu, 0);
      EXPECT_EQ(a.app().selGrp, 1);
    }
  }
}

// Page numbers in selGrp run 0 cups, 1 levels, 2 question. Back climbs one page at a time and
// keeps the cursor of the page it returns to, so it takes two presses to reach the cups from the
// question.
TEST(ArenaLevels, ATapMovesTheCursorAndASecondTapAsks) {
  Arena a({sf::arena_course_open(0, 1)});
  a.to_levels(0);
  a.step((game::_KEY_DIR_0 << 1));
  EXPECT_EQ(a.app().selMnu, 1);
  EXPECT_EQ(a.app().selGrp, 1);
  a.step((game::_KEY_DIR_0 << 1));
  EXPECT_EQ(a.app().selGrp, 2);
  EXPECT_EQ(a.app().selAsk, 0);
  a.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(a.app().selGrp, 1);
  EXPECT_EQ(a.app().selMnu, 1);
  a.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(a.app().selGrp, 0);
  EXPECT_EQ(a.app().selEqu, 0);
  EXPECT_FALSE(a.finished());
}

// Having exactly the fee is enough: 2500 enters cup 0 and leaves 0 gold, 2499 is turned away.
TEST(ArenaEntry, TheFeeDecidesBetweenTheCourseAndTheNotEnoughPage) {
  struct Case {
    int cup, level;
    int32_t gold;
    bool enters;
  };
  const Case cases[] = {{0, 0, 2500, true},
                        {0, 0, 2499, false},
                        {0, 0, 99999, true},
                        {3, 2, 50000, true},
                        {3, 2, 49999, false}};
  for (const auto& c : cases) {
    // Level 2 of cup 3 needs the flags of both levels 1 and 2, or the walk to the right below
    // would wrap early.
    Arena a({sf::kFourthCupOpen, sf::arena_course_open(3, 1), sf::arena_course_open(3, 2)});
    a.set_gold(c.gold);
    a.to_levels(c.cup);
    for (int i = 0; i < c.level; ++i) a.step(game::_KEY_DIR_RIGHT);
    a.step(game::_KEY_DIR_SELECT);
    ASSERT_EQ(a.app().selGrp, 2);
    // The question opens with selAsk at 0, which is Yes, so a second select accepts.
    a.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(a.finished(), c.enters) << c.gold;
    if (c.enters) {
      // Choosing the fee by cup alone is enough here, as cup 0 appears only with level 0 and cup 3
      // only with level 2.
      const int fee = c.cup == 0 ? 2500 : 50000;
      EXPECT_EQ(a.gold(), c.gold - fee);
      EXPECT_EQ(a.var(sv::kArenaCup), c.cup);
      EXPECT_EQ(a.var(sv::kArenaLevel), c.level);
      EXPECT_EQ(a.var(sv::kArenaBattle), 0);
      EXPECT_EQ(a.app().scr_flg[sf::kArenaRunning], 1);
      EXPECT_EQ(a.app().not_flip_cnt, 1);
      continue;
    }
    // A refusal changes no gold and shows page 3 without soft keys. The next tap returns to the
    // levels rather than the question, with the cursor where it was.
    EXPECT_EQ(a.gold(), c.gold);
    EXPECT_EQ(a.app().selGrp, 3);
    EXPECT_EQ(a.app().sftKeyChg, game::soft::kNone);
    EXPECT_EQ(a.app().scr_flg[sf::kArenaRunning], 0);
    a.step(game::_KEY_DIR_0);
    EXPECT_EQ(a.app().selGrp, 1);
    EXPECT_EQ(a.app().selMnu, c.level);
    EXPECT_EQ(a.app().sftKeyChg, game::soft::kReturn);
  }
}

// In selAsk 0 is Yes and 1 is No. The same tap on No either answers or just moves the cursor,
// depending on the pad setting in the system record.
TEST(ArenaEntry, TheQuestionsAnswersByKeyAndByTap) {
  struct Case {
    const char* what;
    bool pad;
    int64_t key;
    int want_page, want_ask;
  };
  const Case cases[] = {
      {"No by select", false, game::_KEY_DIR_RIGHT, 2, 1},
      {"a tap on No in touch mode answers at once", false, (game::_KEY_DIR_0 << 1), 1, 1},
      {"a tap on No with a pad only moves there", true, (game::_KEY_DIR_0 << 1), 2, 1},
      {"back goes to the levels", false, game::_KEY_DIR_SOFT1, 1, 0},
  };
  for (const auto& c : cases) {
    Arena a;
    // With no gold, a Yes taken by mistake would end on page 3, which no row expects.
    a.set_gold(0);
    a.app().sys_save[game::sys_byte::kPadCursor] = c.pad ? 1 : 0;
    a.to_levels(0);
    a.step(game::_KEY_DIR_SELECT);
    a.step(c.key);
    EXPECT_EQ(a.app().selGrp, c.want_page) << c.what;
    EXPECT_EQ(a.app().selAsk, c.want_ask) << c.what;
    // Only the first row gets here: moving to No has not answered yet, so select must still do it.
    if (c.key == game::_KEY_DIR_RIGHT) {
      a.step(game::_KEY_DIR_SELECT);
      EXPECT_EQ(a.app().selGrp, 1) << c.what;
    }
    EXPECT_FALSE(a.finished()) << c.what;
  }
}

// 3000 gold would cover cup 0's fee, so a fee taken on the way out would show. The value 99 in
// kArenaCup marks leaving without an entry.
TEST(ArenaLeave, BackOrTheExitLeavesWithoutTakingGold) {
  // Without the fourth cup the exit is button 3.
  const int64_t ways[] = {game::_KEY_DIR_SOFT1, game::_KEY_DIR_0 << 3};
  for (const int64_t key : ways) {
    Arena a;
    a.set_gold(3000);
    a.step(key);
    EXPECT_TRUE(a.finished());
    EXPECT_EQ(a.var(sv::kArenaCup), 99);
    EXPECT_EQ(a.gold(), 3000);
    EXPECT_EQ(a.app().scr_flg[sf::kArenaRunning], 0);
    EXPECT_EQ(a.app().not_flip_cnt, 1);
  }
  // The third way out is select with the cursor already on the exit.
  Arena a;
  a.app().selEqu = 3;
  a.step(game::_KEY_DIR_SELECT);
  EXPECT_TRUE(a.finished());
  EXPECT_EQ(a.var(sv::kArenaCup), 99);
}

}  // namespace
