// The random-encounter counter: the periods drawn per map, vehicle and
// jewel; what a step is worth; the grace units; the battle start with its
// wipe, sound, battle number and continue slot; what cancels a battle; the
// repellent; and the jewels that act while walking.
#include "field/events/encounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/codes/opcodes.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/random_math.h"
#include "data/tables/encounter_tables.h"
#include "data/tables/jewel_tables.h"
#include "field/puzzle_rig.h"
#include "script/scene.h"
#include "script/script_rig.h"
#include "state/items.h"
#include "state/jewel_board.h"
#include "state/new_game.h"
#include "state/parameters.h"
#include "state/record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/text_map.h"

namespace {

namespace var = game::save_var;
namespace flag = game::save_flag;
namespace pha = game::pha;
namespace scr_cmd = game::scr_cmd;

const test::TextMap kCave{{"......", "......", "......", "......"}, {}, {}, 15};

constexpr int kX = 60, kY = 60;  // the player's place: cell (1, 1)
constexpr int kWeakZone = 8;     // monster level 20

// A ready field for one step at a time: after construction a step() lowers the counters without a
// battle, and after due() it brings one. The constructor writes its own values after
// game_data_init so that they stand whatever that call sets; a test overrides them after
// construction in the same way.
struct Walk : test::PuzzleField {
  Walk() : PuzzleField(kCave) {
    game::srnd_seed(app);
    game::game_data_init(gs, app);  // the characters' parameters
    party({0});
    var(var::kMapNumber) = 15;
    var(var::kLevel) = 0;  // level 1: every zone is a threat
    zone(0);
    far_period();
    app.ply_old_x = kX;
    app.ply_old_y = kY;
  }
  // A period whose threshold and budget lie far ahead.
  void far_period() {
    // The two counters fall together, a unit at a time. A unit that finds the threshold at 0
    // starts the battle, and the end of the budget draws the next period. The third value is the
    // grace, here none, which would be spent before either of them.
    var(var::kEncounterCounter) = 4000;
    var(var::kZoneEncounterCounter) = 3000;
    var(var::kEncounterSteps) = 0;
  }
  // Only the player's own cell gets the zone; -1 makes it a cell without encounters. A test that
  // puts the leader elsewhere has to write that cell itself.
  void zone(int z) { app.map_emy_data[kX / 60][kY / 60] = static_cast<int8_t>(z); }
  // The player comes to his place from (kX - dx, kY - dy) and the step is
  // counted.
  void step(int dx = 0, int dy = 15) {
    // encounter_chk rates the step by the way from ply_old to the leader's place, so the leader
    // stays put and only the old place varies. The default of 15 pixels straight down is worth one
    // unit.
    put_leader(0, kX, kY);
    app.ply_old_x = static_cast<int16_t>(kX - dx);
    app.ply_old_y = static_cast<int16_t>(kY - dy);
    game::encounter_chk(gs, app);
  }
  // The next step brings the battle.
  void due() {
    // 0 means due, whereas -1 would mean that the period has already had its battle. The budget
    // stays large so that the step does not also end the period and overwrite both counters.
    var(var::kZoneEncounterCounter) = 0;
    var(var::kEncounterCounter) = 4000;
  }
  // Both marks stay set after a battle starts. A test that looks for a second battle on the same
  // field clears them first, or it would see the old one.
  bool started() const { return app.efe_draw_flg == 22 && app.map_effect_mode == 1; }
  int32_t steps_walked() { return game::hensu32_get(app, var::kStepsWalked); }
  // Jewel item `jewel` placed on character 0's board.
  void wear_jewel(int jewel) {
    // The board is emptied before set_tides shapes it, so nothing is left on it to block the
    // jewel. Then one jewel is added to the items, because the placing takes it from there by its
    // jewel number, which is the item number less 264: item 331 is jewel 67.
    for (int e = 0; e < 12; ++e) var(game::jewel_equ_idx_tbl[0] + e) = -1;
    for (int p = 0; p < 25; ++p) var(game::tides_idx_tbl[0] + p) = -2;
    var(var::kBoard) = 260;
    game::set_tides(gs, app, 0, 3);
    app.item_chk_cnt = 1;
    game::item_chk(gs, app, jewel, 1);
    // An ASSERT in a helper leaves only the helper, not the test that called it, so a failed
    // placing is reported but the test runs on without the jewel.
    ASSERT_EQ(game::jewel_place(gs, app, 0, jewel - 264, 0, -1), 0) << jewel;
    ASSERT_EQ(game::chk_jewel_all(app, jewel), 1) << jewel;
  }
  std::vector<int16_t> row(int r) const {
    const auto s = game::map_monster_group_tbl[static_cast<size_t>(r)];
    return {s.begin(), s.end()};
  }
};

// ------------------------------------------------------------ the periods

TEST(EncounterPeriod, BudgetAndThresholdByMapVehicleLevelAndJewel) {
  // The ranges are in cells of four units, a cell being four straight steps of 15 pixels: the
  // cave's 40 to 58 cells are 160 to 232 units. A weak zone doubles the low end and the number of
  // possible values, so 19 values from 40 become 38 values from 80, up to 117. The distance jewel
  // multiplies the low end by 2.4 but keeps the spread: on foot 35 to 59 becomes 84 to 108.
  struct Case {
    const char* what;
    int map, travel;
    int jewel;  // 0 none
    bool weak;
    int lo, hi, least;  // the budget's range and the threshold's floor, in cells
  };
  const Case cases[] = {
      {"cave", 15, 0, 0, false, 40, 58, 30},
      {"cave, weak zone", 15, 0, 0, true, 80, 117, 60},
      {"first towns' row", 1, 0, 0, false, 23, 41, 15},
      {"last row", 32, 0, 0, false, 40, 58, 35},
      {"a map with no row walks by the towns' row", 99, 0, 0, false, 23, 41, 15},
      {"world on foot", 0, 0, 0, false, 35, 59, 19},
      {"world on foot, weak zone", 0, 0, 0, true, 70, 119, 38},
      {"world on foot, distance jewel", 0, 0, 331, false, 84, 108, 45},
      {"world on foot, weak zone, distance jewel", 0, 0, 331, true, 168, 217, 91},
      {"ship", 0, 1, 0, false, 60, 80, 35},
      {"ship, distance jewel", 33, 1, 331, false, 144, 164, 84},
      {"ship ignores the zone's level", 0, 1, 0, true, 60, 80, 35},
      {"airship", 33, 2, 0, false, 160, 200, 80},
      {"airship, distance jewel", 0, 2, 331, false, 384, 424, 192},
      {"the attract jewel draws as any period", 15, 0, 332, false, 40, 58, 30},
  };
  for (const auto& c : cases) {
    Walk w;
    w.var(var::kMapNumber) = static_cast<int16_t>(c.map);
    w.flag(flag::kTravel) = static_cast<int8_t>(c.travel);
    w.zone(kWeakZone);
    // Levels are stored less one, so 19 is level 20, which equals the level of kWeakZone and makes
    // it weak; 0 is level 1 and leaves it a threat.
    w.var(var::kLevel) = c.weak ? 19 : 0;
    if (c.jewel != 0) w.wear_jewel(c.jewel);
    int lo = 9999, hi = -1, least = 9999;
    // The ends of the range are compared exactly, so there must be enough draws to hit both. The
    // widest range has 50 values, and 1000 draws make a missed end very unlikely.
    for (int i = 0; i < 1000; ++i) {
      // encounter_init clears this request, so it is raised again for every draw. The grace starts
      // at 5 so that its reset to 0 shows.
      w.app.encounter_init_flg = 1;
      w.var(var::kEncounterSteps) = 5;
      game::encounter_init(w.gs, w.app);
      const int budget = w.var(var::kEncounterCounter), threshold = w.var(var::kZoneEncounterCounter);
      ASSERT_EQ(budget % 4, 0) << c.what;
      ASSERT_EQ(threshold % 4, 0) << c.what;
      // A threshold at or above the budget would let the period run out before its battle came
      // due.
      ASSERT_LT(threshold, budget) << c.what;
      ASSERT_EQ(w.var(var::kEncounterSteps), 0) << c.what;
      ASSERT_EQ(w.app.encounter_init_flg, 0) << c.what;
      lo = std::min(lo, budget / 4);
      hi = std::max(hi, budget / 4);
      least = std::min(least, threshold / 4);
    }
    EXPECT_EQ(lo, c.lo) << c.what;
    EXPECT_EQ(hi, c.hi) << c.what;
    EXPECT_EQ(least, c.least) << c.what;
  }
}

// monster_lv_chk gives 0 for a weak zone and 1 for a threat. The party's average level is cut to a
// whole number and the zone is weak once that reaches its level: stored 18 and 19 are levels 19
// and 20, whose 39 / 2 gives 19, still below 20. With nobody in the party, or with a byte that
// names no zone, the answer is 1.
TEST(EncounterPeriod, ZoneLevelCheckAveragesTheFilledSlots) {
  struct Case {
    const char* what;
    std::vector<int> party;  // level indexes of characters 0, 1, ...
    int zone, want;
  };
  const Case cases[] = {
      {"level 20 meets zone 8 (20) as weak", {19}, 8, 0},
      {"level 19 is still below it", {18}, 8, 1},
      {"(19 + 21) / 2 is 20", {18, 20}, 8, 0},
      {"(19 + 20) / 2 is 19 in whole numbers", {18, 19}, 8, 1},
      {"an empty party divides by nothing", {}, 8, 1},
      {"no encounters", {998}, -1, 1},
      {"a byte past the zone rows", {998}, 78, 1},
      {"999 is a threat below the top level", {997}, 63, 1},
      {"a party at the top level meets even 999 as weak", {998}, 63, 0},
  };
  for (const auto& c : cases) {
    Walk w;
    std::vector<int> chars;
    for (size_t i = 0; i < c.party.size(); ++i) {
      chars.push_back(static_cast<int>(i));
      w.var(var::kLevel + static_cast<int>(i)) = static_cast<int16_t>(c.party[i]);
    }
    // The party is set to exactly the characters given a level, since the average runs over the
    // filled slots only.
    w.party(chars);
    EXPECT_EQ(game::monster_lv_chk(w.app, c.zone), c.want) << c.what;
  }
}

// --------------------------------------------------------------- counting

TEST(EncounterCount, StepWorth) {
  // A step along one axis, or none at all, is worth 1 whatever its length. On a diagonal each axis
  // gives its distance / 15 in whole numbers, but at least 1, and the two are added: 45 and 14
  // give 3 + 1 = 4, while 29 and 16 give 1 + 1 = 2.
  struct Case {
    int dx, dy, units;
  };
  const Case cases[] = {{15, 15, 2}, {0, 15, 1},   {60, 0, 1},  {0, 0, 1},
                        {-5, 7, 2},  {30, -30, 4}, {45, 14, 4}, {29, 16, 2}};
  for (const auto& c : cases) {
    Walk w;
    w.step(c.dx, c.dy);
    EXPECT_EQ(w.var(var::kEncounterCounter), 4000 - c.units) << c.dx << "," << c.dy;
    EXPECT_EQ(w.var(var::kZoneEncounterCounter), 3000 - c.units) << c.dx << "," << c.dy;
    // The walked steps go up by one a call, however many units the step was worth.
    EXPECT_EQ(w.steps_walked(), 1) << c.dx << "," << c.dy;
  }
}

TEST(EncounterCount, GraceUnitsAreSpentInsteadOfThePeriod) {
  struct Case {
    // Every case starts with a battle due, so a unit leaking past the grace would start it. With 1
    // grace unit left and a step worth 2, the grace stops at 0 and the second unit is dropped, not
    // charged to the period.
    int grace, dx, dy, after;
  };
  const Case cases[] = {{3, 15, 15, 1}, {2, 15, 15, 0}, {1, 15, 15, 0}, {2, 0, 15, 1}};
  for (const auto& c : cases) {
    Walk w;
    w.due();
    w.var(var::kEncounterSteps) = static_cast<int16_t>(c.grace);
    w.step(c.dx, c.dy);
    EXPECT_EQ(w.var(var::kEncounterSteps), c.after) << c.grace;
    EXPECT_EQ(w.var(var::kZoneEncounterCounter), 0) << c.grace;
    EXPECT_EQ(w.var(var::kEncounterCounter), 4000) << c.grace;
    EXPECT_FALSE(w.started()) << c.grace;
  }
}

// The wait is tested before anything else in the step, so even the walked steps and the repellent
// stand still, unlike at the places without battles in the next test.
TEST(EncounterCount, NothingIsCountedWhileAMessageWaitsOrAScriptMoves) {
  for (int which = 0; which < 2; ++which) {
    Walk w;
    w.due();
    w.var(var::kRepellentSteps) = 5;
    if (which == 0)
      w.app.scr_msg_wait = 1;
    else
      w.app.chr_mov_flg = 1;
    w.step();
    EXPECT_EQ(w.steps_walked(), 0) << which;
    EXPECT_EQ(w.var(var::kEncounterCounter), 4000) << which;
    EXPECT_EQ(w.var(var::kRepellentSteps), 5) << which;
    EXPECT_FALSE(w.started()) << which;
  }
}

TEST(EncounterCount, PlacesWithoutBattlesCountNothingButTheRepellent) {
  // The step is worth 2 units. Where the place as a whole has no battles the repellent loses just
  // 1, from 5 to 4; where only the cell's zone byte gives none it loses the full 2, from 5 to 3.
  // The due battle stays due in both.
  struct Case {
    const char* what;
    int map, story, zone_byte;
    bool zone_file, occupied;
    int repellent_after;
  };
  const Case cases[] = {
      {"map 14 before its story", 14, 134, 0, true, false, 4},
      {"map 14 after its story", 14, 155, 0, true, false, 4},
      {"a town without a zone file", 3, 0, 0, false, false, 4},
      {"someone at the player's place", 15, 0, 0, true, true, 4},
      {"a cell without encounters", 15, 0, -1, true, false, 3},  // worth the step's 2 units
      {"a zone byte past the rows", 15, 0, 100, true, false, 3},
  };
  for (const auto& c : cases) {
    Walk w;
    w.due();
    w.var(var::kMapNumber) = static_cast<int16_t>(c.map);
    w.var(var::kArenaCupGate) = static_cast<int16_t>(c.story);
    w.zone(c.zone_byte);
    w.app.map_emy_flg = c.zone_file ? 1 : 0;
    if (c.occupied) test::place_char(w.g, 5, kX, kY);
    w.var(var::kRepellentSteps) = 5;
    w.step(15, 15);
    EXPECT_FALSE(w.started()) << c.what;
    EXPECT_EQ(w.var(var::kZoneEncounterCounter), 0) << c.what;
    EXPECT_EQ(w.var(var::kEncounterCounter), 4000) << c.what;
    EXPECT_EQ(w.var(var::kRepellentSteps), c.repellent_after) << c.what;
    EXPECT_EQ(w.steps_walked(), 1) << c.what;
  }
  // The same step on map 14 within its story does count.
  Walk w;
  // Story value 140 lies between the 134 and 155 that were refused above, and the diagonal step
  // takes its 2 units from 4000.
  w.var(var::kMapNumber) = 14;
  w.var(var::kArenaCupGate) = 140;
  w.step(15, 15);
  EXPECT_EQ(w.var(var::kEncounterCounter), 3998);
}

TEST(EncounterCount, UnitsOnCellsWithoutEncountersStopGrowingPastFifteen) {
  // The units are added whole while the value before the step is at most 15, so 15 + 3 gives 18,
  // and from 16 on nothing is added. The value is kept in a signed byte: 900 and 900 are worth 60
  // + 60, and 15 + 120 is held at 127 instead of wrapping below zero.
  struct Case {
    int before, dx, dy, after;
  };
  const Case cases[] = {
      {0, 0, 15, 1}, {15, 30, 15, 18}, {16, 30, 15, 16}, {14, 15, 15, 16}, {15, 900, 900, 127}};
  for (const auto& c : cases) {
    Walk w;
    w.zone(-1);
    w.flag(flag::kEncounterCheck) = static_cast<int8_t>(c.before);
    w.step(c.dx, c.dy);
    EXPECT_EQ(w.flag(flag::kEncounterCheck), c.after) << c.before << " +" << c.dx << "," << c.dy;
  }
  // A counted cell clears them.
  Walk w;
  w.flag(flag::kEncounterCheck) = 9;
  w.step();
  EXPECT_EQ(w.flag(flag::kEncounterCheck), 0);
}

TEST(EncounterCount, TheThresholdMetInTheStepThatEndsTheBudgetStillStartsTheBattle) {
  Walk w;
  // The order within a unit matters: the threshold has to be looked at before the end of the
  // budget draws a new period, or the redraw would wipe out the battle that had just come due.
  w.var(var::kZoneEncounterCounter) = 1;
  w.var(var::kEncounterCounter) = 2;
  w.step(15, 15);  // unit 1 brings the threshold to 0, unit 2 meets it and ends the budget
  EXPECT_TRUE(w.started());
  // The new period follows the cave's row, at least 40 cells of budget and 30 of threshold, and
  // replaces the -1 that a battle otherwise leaves.
  EXPECT_GE(w.var(var::kEncounterCounter), 40 * 4) << "a fresh period";
  EXPECT_GE(w.var(var::kZoneEncounterCounter), 30 * 4);
}

TEST(EncounterCount, OnePeriodHoldsOneBattle) {
  Walk w;
  w.due();
  w.step();
  ASSERT_TRUE(w.started());
  // -1 marks the battle as spent and is not counted down further. The budget goes on falling, here
  // by the battle's step and 20 more to 3979, and a new battle has to wait until it has run out.
  EXPECT_EQ(w.var(var::kZoneEncounterCounter), -1);
  w.app.efe_draw_flg = 0;
  w.app.map_effect_mode = 0;
  for (int i = 0; i < 20; ++i) w.step();
  EXPECT_FALSE(w.started());
  EXPECT_EQ(w.var(var::kZoneEncounterCounter), -1);
  EXPECT_EQ(w.var(var::kEncounterCounter), 4000 - 1 - 20);
}

// ------------------------------------------------------------ the battles

TEST(EncounterBattle, TheStartWipesPlaysTheSoundDrawsFromTheZoneAndWritesTheContinueSlot) {
  Walk w;
  w.zone(4);
  w.due();
  w.var(var::kEncounterSteps) = 0;
  // 77 and 9 are markers. The battle start overwrites both entries, so finding them in the
  // continue slot shows that the slot was written first.
  w.var(var::kFacilityParam) = 77;
  w.var(1107) = 9;
  w.flag(flag::kEncounterCheck) = 0;
  game::hensu32_set(w.app, var::kStepsWalked, 41);
  // A tapped destination is left pending, to show that the battle drops it; otherwise the player
  // would walk on toward it afterwards.
  w.app.ply_next_pos_x = w.app.ply_next_pos_y = 300;
  w.app.ply_next_pos_key = 0x40;
  w.step();

  ASSERT_TRUE(w.started());
  EXPECT_EQ(w.sounds(), std::vector<int>{game::se::kEncounter});
  const auto zone_row = w.row(4);
  EXPECT_NE(std::find(zone_row.begin(), zone_row.end(), w.var(var::kFacilityParam)), zone_row.end());
  EXPECT_EQ(w.var(1107), 0);
  EXPECT_EQ(w.app.ply_next_pos_x, -1);
  EXPECT_EQ(w.app.ply_next_pos_y, -1);
  EXPECT_EQ(w.app.ply_next_pos_key, 0);
  EXPECT_EQ(w.var(var::kZoneEncounterCounter), -1);
  EXPECT_EQ(w.var(var::kEncounterCounter), 3999);
  EXPECT_EQ(w.steps_walked(), 42);

  // The continue slot holds the counters from before the step.
  ASSERT_EQ(w.g.mem->files.count("savedata5"), 1u);
  const auto& bytes = w.g.mem->files["savedata5"];
  ASSERT_EQ(bytes.size(), static_cast<size_t>(game::record::kSlotBytes));
  std::vector<int8_t> in(bytes.begin(), bytes.end());
  std::array<int8_t, 2000> flg{};
  std::array<int16_t, 2000> hensu{};
  game::slot_record_unpack(in, flg, hensu);
  // The slot keeps the threshold at 0 and the budget at 4000, while the running game already has
  // -1 and 3999. A game continued from it therefore still has the battle due.
  EXPECT_EQ(hensu[var::kZoneEncounterCounter], 0);
  EXPECT_EQ(hensu[var::kEncounterCounter], 4000);
  EXPECT_EQ(hensu[var::kFacilityParam], 77);
  EXPECT_EQ(hensu[1107], 9);
  EXPECT_EQ(hensu[var::kStepsWalked], 41);
  EXPECT_EQ(w.app.sys_save[game::sys_byte::kContinueExists], 1);

  // The field runs the wipe out, then enters the battle set-up.
  test::Bytes b;
  // A script that loops for ever and yields on each round, so that every run_scr call returns
  // after one round and the wipe can advance between calls.
  b.label(0).cmd(scr_cmd::kAdd).ref(9).word(1).cmd(scr_cmd::kYield).cmd(scr_cmd::kGoto).ref(0).slot(9);
  std::fill(w.app.scr_data.begin(), w.app.scr_data.end(), 0);
  for (size_t i = 0; i < b.b.size(); ++i) w.app.scr_data[i] = static_cast<int8_t>(b.b[i]);
  game::scr_init(w.gs, w.app, 0, b.size());
  w.app.gamPha = pha::kField;
  int steps = 0;
  // The limit of 60 calls keeps the test from hanging if the phase never changes; the check after
  // the loop then fails instead.
  for (; steps < 60 && w.app.gamPha == pha::kField; ++steps) game::run_scr(w.gs, w.app);
  EXPECT_EQ(w.app.gamPha, pha::kBattleBuild);
  EXPECT_GT(steps, 1) << "not before the wipe has closed";
  EXPECT_EQ(w.app.map_effect_mode, 0);
}

// Two ways to get no slot: the map state forbids it, or the storage refuses the write. The mark
// that a continue exists must stay 0 in both, since it would otherwise point to a file that is not
// there, and the battle itself goes ahead.
TEST(EncounterBattle, TheContinueSlotIsLeftAloneWhenTheMapSaysSoOrTheWriteFails) {
  for (int which = 0; which < 2; ++which) {
    Walk w;
    w.due();
    if (which == 0)
      w.var(var::kMapState) = 1;
    else
      w.g.mem->fail_writes = true;
    w.step();
    ASSERT_TRUE(w.started()) << which;
    EXPECT_EQ(w.g.mem->files.count("savedata5"), 0u) << which;
    EXPECT_EQ(w.app.sys_save[game::sys_byte::kContinueExists], 0) << which;
    // The step is counted all the same.
    EXPECT_EQ(w.var(var::kZoneEncounterCounter), -1) << which;
    EXPECT_EQ(w.var(var::kEncounterCounter), 3999) << which;
    EXPECT_GE(w.var(var::kFacilityParam), 0) << which;
  }
}

// The ship's row depends on its cell, and the cases sit on the edges: (142, 43) is still the
// strait but (159, 44) is not, and row 151 is still the south but row 152 is not. The airship goes
// by the story mark alone in these cases.
TEST(EncounterBattle, VehiclesDrawFromTheirOwnRows) {
  struct Case {
    const char* what;
    int travel, cell_x, cell_y, later_skies, row;
  };
  const Case cases[] = {
      {"ship in the strait", 1, 150, 35, 0, 73},  {"ship at the strait's corner", 1, 142, 43, 0, 73},
      {"ship in the south", 1, 150, 79, 0, 71},   {"ship in the far south", 1, 10, 151, 0, 71},
      {"ship in the north", 1, 10, 10, 0, 72},    {"ship below the strait", 1, 159, 44, 0, 72},
      {"ship past the south", 1, 10, 152, 0, 72}, {"airship", 2, 10, 10, 0, 74},
      {"airship, later skies", 2, 10, 10, 1, 75},
  };
  for (const auto& c : cases) {
    Walk w;
    w.var(var::kMapNumber) = 0;
    w.flag(flag::kTravel) = static_cast<int8_t>(c.travel);
    w.var(var::kClearMark) = static_cast<int16_t>(c.later_skies);
    const int x = c.cell_x * 60, y = c.cell_y * 60;
    // On foot this byte would mean no encounters and the step would not count.
    w.app.map_emy_data[static_cast<size_t>(c.cell_x)][static_cast<size_t>(c.cell_y)] =
        -1;  // vehicles count anyway
    std::set<int16_t> seen;
    // Each battle spends the period, so the counters are set back to due every time round. The
    // repeated draws have to bring up every number of the row, because the sets must match in both
    // directions: nothing missing and nothing from another row.
    for (int i = 0; i < 200; ++i) {
      w.var(var::kZoneEncounterCounter) = 0;
      w.var(var::kEncounterCounter) = 4000;
      w.put_leader(0, x, y);
      w.app.ply_old_x = static_cast<int16_t>(x);
      w.app.ply_old_y = static_cast<int16_t>(y - 15);
      game::encounter_chk(w.gs, w.app);
      ASSERT_TRUE(w.started()) << c.what;
      seen.insert(w.var(var::kFacilityParam));
    }
    const auto r = w.row(c.row);
    EXPECT_EQ(seen, std::set<int16_t>(r.begin(), r.end())) << c.what;
  }
}

TEST(EncounterBattle, WhatCancelsADueBattle) {
  struct Case {
    const char* what;
    bool repellent, weak, armour;
    bool battle;
  };
  // The repellent works only where the zone is weak for the party, so neither condition cancels a
  // battle alone. The armour cancels without regard to the level.
  const Case cases[] = {
      {"nothing", false, false, false, true},
      {"repellent in a threatening zone", true, false, false, true},
      {"weak zone without the repellent", false, true, false, true},
      {"repellent in a weak zone", true, true, false, false},
      {"armour 256", false, false, true, false},
  };
  for (const auto& c : cases) {
    Walk w;
    w.zone(kWeakZone);
    w.due();
    if (c.weak) w.var(var::kLevel) = 19;
    if (c.repellent) w.var(var::kRepellentSteps) = 300;
    if (c.armour) w.var(var::kArmour) = 256;
    w.step();
    EXPECT_EQ(w.started(), c.battle) << c.what;
    // A cancelled battle leaves the battle number negative, which is how it can be told from a
    // drawn one.
    EXPECT_EQ(w.var(var::kFacilityParam) >= 0, c.battle) << c.what;
    // The cancelling comes after the battle has come due, so the period is used up either way and
    // the player is not asked again on the next step.
    EXPECT_EQ(w.var(var::kZoneEncounterCounter), -1) << c.what << ": the period's battle is spent";
    EXPECT_EQ(w.g.mem->files.count("savedata5"), c.battle ? 1u : 0u) << c.what;
    // A started battle leaves the repellent; a cancelled one spends a unit.
    if (c.repellent) {
      EXPECT_EQ(w.var(var::kRepellentSteps), c.battle ? 300 : 299) << c.what;
    }
  }
}

// No due() here: the threshold is still about 3000 units away, so the battles come from the jewel
// and not from the counter.
TEST(EncounterBattle, TheAttractJewelBringsABattleEveryCountedStep) {
  Walk w;
  w.wear_jewel(332);
  for (int i = 0; i < 3; ++i) {
    w.app.efe_draw_flg = 0;
    w.app.map_effect_mode = 0;
    w.step();
    EXPECT_TRUE(w.started()) << i;
  }
  // Cells without encounters are still not counted on foot.
  w.app.efe_draw_flg = 0;
  w.app.map_effect_mode = 0;
  w.zone(-1);
  w.step();
  EXPECT_FALSE(w.started());
}

TEST(EncounterBattle, ZoneBytesPastTheRowsAndEmptyRowsGiveNoBattle) {
  // The byte is turned into -1 before it can serve as a row index, so a damaged map file reads as
  // a cell without encounters.
  for (int z : {78, 127}) {
    Walk w;
    w.zone(z);
    w.due();
    w.step();
    EXPECT_FALSE(w.started()) << z;
    EXPECT_EQ(game::encounter_zone_get(w.app), -1) << z;
  }
  Walk w;
  // An empty row gives -1 and no draw is made from it; a row of one number can only give that
  // number.
  EXPECT_EQ(game::encounter_battle_draw(w.app, {}), -1);
  const int16_t one[] = {42};
  EXPECT_EQ(game::encounter_battle_draw(w.app, one), 42);
}

// ----------------------------------------------------- repellent and jewels

TEST(EncounterRepellent, ItsEndDrawsAPeriodAndQueuesItsNameEvent) {
  struct Case {
    int before, dx, dy, zone_byte, after;
    bool ended;
  };
  // The repellent is spent by the step's units on cells with and without encounters alike: 5 less
  // 2 is 3. It ends on the step that brings it to 0, as 2 less 2 does on the last line.
  const Case cases[] = {
      {5, 15, 15, 0, 3, false}, {5, 15, 15, -1, 3, false}, {1, 0, 15, 0, 0, true}, {2, 15, 15, -1, 0, true}};
  for (const auto& c : cases) {
    Walk w;
    w.zone(c.zone_byte);
    w.var(var::kRepellentSteps) = static_cast<int16_t>(c.before);
    w.var(var::kEncounterSteps) = 0;
    w.step(c.dx, c.dy);
    EXPECT_EQ(w.var(var::kRepellentSteps), c.after) << c.before;
    if (c.ended) {
      // Only the step that ends the repellent queues the event, once. The budget of 4000 falling
      // to at most 232 units shows the redraw, since plain counting would have taken off only a
      // unit or two.
      ASSERT_EQ(w.app.eat_keep_max, 1) << c.before;
      EXPECT_EQ(w.app.eat_keep_data[0], (std::array<int32_t, 2>{0, 70})) << c.before;
      EXPECT_LE(w.var(var::kEncounterCounter), 58 * 4) << c.before << ": a new period";
    } else {
      EXPECT_EQ(w.app.eat_keep_max, 0) << c.before;
    }
  }
}

TEST(EncounterJewels, WalkingJewelsActEveryStep) {
  struct Case {
    const char* what;
    int jewel, level;
    int64_t exp_next, exp_total;
    int hp, mp;
    int64_t want_next, want_total;
    int want_hp, want_mp;
    int zone_byte;
  };
  // Experience moves a point from what is still to go to the total, but stops at 1 to go, so
  // walking alone never completes a level. The total stops at its cap while the points to go still
  // fall, and at the top level neither moves. HP and MP gain 1 a step.
  const Case cases[] = {
      {"experience", 324, 10, 5, 100, 1, 1, 4, 101, 1, 1, 0},
      {"experience stops at one to go", 324, 10, 1, 100, 1, 1, 1, 100, 1, 1, 0},
      {"experience at the top level", 324, 998, 5, 100, 1, 1, 5, 100, 1, 1, 0},
      {"experience on a cell without encounters", 324, 10, 5, 100, 1, 1, 4, 101, 1, 1, -1},
      {"experience total at its cap", 324, 10, 5, 9'999'999'999, 1, 1, 4, 9'999'999'999, 1, 1, 0},
      {"hp", 320, 10, 5, 100, 1, 1, 5, 100, 2, 1, 0},
      {"mp", 321, 10, 5, 100, 1, 1, 5, 100, 1, 2, 0},
  };
  for (const auto& c : cases) {
    Walk w;
    w.zone(c.zone_byte);
    w.wear_jewel(c.jewel);
    w.var(var::kLevel) = static_cast<int16_t>(c.level);
    game::hensu32_set(w.app, var::kExpToNext, c.exp_next);
    // The total needs the 64-bit accessor, as its cap of 9'999'999'999 does not fit in 32 bits.
    game::slong_set(w.app, w.app.scr_hensu, var::kTotalExp, c.exp_total);
    game::hensu32_set(w.app, var::kHp, c.hp);
    w.var(var::kMp) = static_cast<int16_t>(c.mp);
    w.var(var::kMpMaxBase) = 5;
    w.var(var::kMpItemBonus) = 0;
    w.var(var::kMpPercentBonus) = 0;
    // The maximum HP has to leave room for the gain from 1 to 2; otherwise the case would test the
    // limit instead of the jewel.
    ASSERT_GT(game::chr_para_get(w.app, 0, 8), 2) << c.what;
    w.step();
    EXPECT_EQ(game::hensu32_get(w.app, var::kExpToNext), c.want_next) << c.what;
    EXPECT_EQ(game::slong_get(w.app, w.app.scr_hensu, var::kTotalExp), c.want_total) << c.what;
    EXPECT_EQ(game::hensu32_get(w.app, var::kHp), c.want_hp) << c.what;
    EXPECT_EQ(w.var(var::kMp), c.want_mp) << c.what;
  }
  // Full HP and MP stay full.
  for (int jewel : {320, 321}) {
    Walk w;
    w.wear_jewel(jewel);
    const int max_hp = game::chr_para_get(w.app, 0, 8);
    game::hensu32_set(w.app, var::kHp, max_hp);
    // The maximum is the base and both bonuses together, 5 + 2 + 1 = 8, so 8 MP is full although
    // it lies above the base.
    w.var(var::kMpMaxBase) = 5;
    w.var(var::kMpItemBonus) = 2;
    w.var(var::kMpPercentBonus) = 1;
    w.var(var::kMp) = 8;
    w.step();
    EXPECT_EQ(game::hensu32_get(w.app, var::kHp), max_hp) << jewel;
    EXPECT_EQ(w.var(var::kMp), 8) << jewel;
  }
}

}  // namespace
