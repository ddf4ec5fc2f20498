// The due field event of a map: priority, done flags, the conditions of the
// rows, and maps without events.
#include "field/events/field_events.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/game_lib.h"
#include "data/tables/event_map_tables.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

// The helpers return references into the app's own save arrays, so a test sets up state by plain
// assignment and chk_event reads the same memory. The number goes straight to the array index, so
// it must be a valid entry.
struct Field : test::HeadlessGame {
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  int8_t& flag(int n) { return app().scr_flg[static_cast<size_t>(n)]; }
  void done(int e) { flag(game::save_flag::kEventDone + e) = 1; }
  int due(int map) { return game::chk_event(gs(), app(), 0, map); }
  bool row(std::vector<int16_t> r) { return game::chk_event_row(app(), r); }
};

// All three rows pass at the start, so the answer depends on row order alone. Marking the winner
// done uncovers the next: 73, then 69, then 13, then 0. Event 0 is a real event, so "none" needs
// its own value, kNoFieldEvent.
TEST(FieldEvents, FirstPassingRowOfMapZeroWinsUntilItIsDone) {
  Field g;
  g.var(23) = 98;  // event 73
  g.var(25) = 25;  // event 69, a later row
  g.flag(83) = 1;  // event 13, later still
  EXPECT_EQ(g.due(0), 73);
  g.done(73);
  EXPECT_EQ(g.due(0), 69);
  g.done(69);
  EXPECT_EQ(g.due(0), 13);
  g.done(13);
  EXPECT_EQ(g.due(0), 0) << "the last row has no condition";
  g.done(0);
  EXPECT_EQ(g.due(0), game::kNoFieldEvent);
}

TEST(FieldEvents, MapZeroFallsBackToEventZeroUntilFlag230) {
  Field g;
  // One below the 98 that makes event 73 due in the test above.
  g.var(23) = 97;  // no row of map 0 passes
  EXPECT_EQ(g.due(0), 0);
  EXPECT_EQ(g.due(0), 0) << "asking marks nothing done";
  g.flag(230) = 1;
  EXPECT_EQ(g.due(0), 9999);
}

TEST(FieldEvents, MapThirtyNeedsVariable90AtOneAndFlag186Clear) {
  struct Case {
    int16_t var90;
    int8_t flag186;
    int due;
  };
  // Variable 90 at 2 fails, so the row asks for equality and not a minimum. Flag 186 at -1 fails
  // too: clear means exactly zero.
  const Case cases[] = {{1, 0, 74}, {1, 1, 9999}, {0, 0, 9999}, {2, 0, 9999}, {1, -1, 9999}};
  for (const Case& c : cases) {
    Field g;
    g.var(90) = c.var90;
    g.flag(186) = c.flag186;
    EXPECT_EQ(g.due(30), c.due) << c.var90 << "/" << int{c.flag186};
  }
}

TEST(FieldEvents, VariableAtLeastComparesSigned) {
  struct Case {
    int16_t var33;
    int due;
  };
  // The limit is 8. Read as unsigned, -1 would be 65535 and -32768 would be 32768, and both would
  // wrongly pass.
  const Case cases[] = {{8, 70}, {300, 70}, {7, 9999}, {-1, 9999}, {-32768, 9999}};
  for (const Case& c : cases) {
    Field g;
    g.var(33) = c.var33;
    EXPECT_EQ(g.due(25), c.due) << c.var33;
  }
}

TEST(FieldEvents, MapsWithoutEventsAndUnknownMapsGiveNone) {
  Field g;
  for (int v = 20; v <= 25; ++v) g.var(v) = 0;
  g.flag(83) = 1;
  // Negative and oversized map numbers must give the same answer as real maps without events.
  for (int map : {7, 11, 12, 13, 16, 18, 24, 26, 27, 31, 32, -1, 34, 9999, -9999})
    EXPECT_EQ(g.due(map), 9999) << map;
  // This shows that the flag set above is live, so the 9999 results come from the maps and not
  // from missing state.
  EXPECT_EQ(g.due(17), 13) << "flag 83 is enough on map 17";
}

TEST(FieldEvents, RowConditionsAndTheirOperands) {
  constexpr int16_t kVarMin = game::kEveVarMin, kVarEq = game::kEveVarEq, kVarMax = game::kEveVarMax;
  constexpr int16_t kFlagClear = game::kEveFlagClear, kFlagSet = game::kEveFlagSet;
  constexpr int16_t kItemMin = game::kEveItemMin;
  struct Case {
    const char* what;
    std::vector<int16_t> row;
    bool passes;
  };
  // A row is the event number followed by condition words, each a kind plus an index; variable and
  // item kinds take the next word as operand. In the row with 0x0600 + 3, the word after it is
  // tested as "flag 60 clear" and fails because flag 60 is set; were it swallowed as an operand,
  // the row would pass.
  const Case cases[] = {
      {"no condition", {5}, true},
      {"var 40 = -3 >= -3", {5, kVarMin + 40, -3}, true},
      {"var 40 = -3 >= -2", {5, kVarMin + 40, -2}, false},
      {"var 40 = -3 <= -3", {5, kVarMax + 40, -3}, true},
      {"var 40 = -3 <= -4", {5, kVarMax + 40, -4}, false},
      {"var 40 = -3 <= 10, signed", {5, kVarMax + 40, 10}, true},
      {"var 40 = -3 equals -3", {5, kVarEq + 40, -3}, true},
      {"flag 60 set", {5, kFlagSet + 60}, true},
      {"flag 61 clear", {5, kFlagClear + 61}, true},
      {"flag 61 set", {5, kFlagSet + 61}, false},
      {"flags take no operand: the next word is a condition", {5, kFlagSet + 60, kVarEq + 40, -3}, true},
      {"... and it is tested", {5, kFlagSet + 60, kVarEq + 40, 3}, false},
      {"the first failing condition ends the row", {5, kFlagClear + 60, kVarEq + 40, -3}, false},
      {"another kind passes and takes no operand", {5, 0x0600 + 3, kFlagClear + 60}, false},
      {"another kind alone", {5, 0x0600 + 3}, true},
      {"an operand missing", {5, kVarEq + 40}, false},
      {"held 1 + worn 1 of item 100 >= 2", {5, kItemMin + 100, 2}, true},
      {"... >= 3", {5, kItemMin + 100, 3}, false},
      {"item 0 held 4 >= 4", {5, kItemMin + 0, 4}, true},
      {"an item number past the items is never held", {5, kItemMin + 500, 1}, false},
  };
  Field g;
  g.var(40) = -3;
  g.flag(60) = 1;
  g.flag(game::save_flag::kItemHeld + 0) = 4;
  g.flag(game::save_flag::kItemHeld + 100) = 1;
  g.var(game::save_var::kPartyOrder) = 0;  // character 0 alone, wielding weapon 100
  // With the other places at -1, the weapon of character 0 is the one worn copy of item 100: 1
  // held + 1 worn = 2, which meets 2 but not 3.
  for (int i = 1; i < game::save_var::kPartyOrderCount; ++i) g.var(game::save_var::kPartyOrder + i) = -1;
  g.var(game::save_var::kWeapon + 0) = 100;
  for (const Case& c : cases) EXPECT_EQ(g.row(c.row), c.passes) << c.what;
}

}  // namespace
