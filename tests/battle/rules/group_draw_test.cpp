// Choosing a battle's enemies from its group row: the count, the draw of
// the candidates with their limits, the stand-in for a row that cannot be
// filled, and the barrels and rocks of the player's place.
#include "battle/rules/group_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/game_lib.h"
#include "base/random_math.h"
#include "data/tables/monster_group_tables.h"
#include "state/save_map.h"

namespace {

namespace mg = game::monster_group;
using game::MonsterGroupDrawn;

constexpr int kTries = 400;

struct Draw : ::testing::Test {
  // The order of these two members matters: `app` is bound to what `owned` points at, and members
  // are initialised in the order they are declared.
  std::unique_ptr<game::GameLib> owned = std::make_unique<game::GameLib>();
  game::GameLib& app = *owned;
  Draw() {
    game::srnd_seed(app);
    app.plyIdx = 0;
    app.map_cel_size = 60;
    place(5, 5, 0);
  }
  // The player stands in cell (cx, cy) over zone byte `zone`.
  void place(int cx, int cy, int zone) {
    // The player is put in the middle of the cell: cell 5 becomes 5 * 60 + 30 = 330. The size must
    // match map_cel_size, or the zone would be read from another cell than the one written here.
    app.gchr_x[0] = static_cast<int16_t>(cx * 60 + 30);
    app.gchr_y[0] = static_cast<int16_t>(cy * 60 + 30);
    app.map_emy_data[static_cast<size_t>(cx)][static_cast<size_t>(cy)] = static_cast<int8_t>(zone);
  }
  void travel(int t) { app.scr_flg[game::save_flag::kTravel] = static_cast<int8_t>(t); }
  std::vector<int16_t> group() const {
    return {app.now_monster_group_tbl.begin(), app.now_monster_group_tbl.end()};
  }
  int copies(int16_t m) const {
    return static_cast<int>(
        std::count(app.now_monster_group_tbl.begin(), app.now_monster_group_tbl.end(), m));
  }
};

TEST_F(Draw, EveryRandomGroupGetsItsCountOfItsCandidatesWithinTheLimit) {
  for (int b = 0; b < game::kRandomGroups; ++b) {
    const auto row = game::monster_group_row(b);
    // Forty draws for each group, so that the bounds are tried with many different outcomes and
    // not with one lucky draw.
    for (int t = 0; t < 40; ++t) {
      const MonsterGroupDrawn d = game::monster_group_draw(app, b);
      ASSERT_GE(d.filled, row[mg::kFewest]) << b;
      ASSERT_LE(d.filled, row[mg::kMost]) << b;
      for (int s = 0; s < game::kGroupSlots; ++s) {
        const int16_t m = app.now_monster_group_tbl[static_cast<size_t>(s)];
        // A random group is packed from slot 0: the first `filled` slots hold monsters and the
        // rest hold -1, with no gaps between.
        if (s >= d.filled) {
          EXPECT_EQ(m, -1) << b;
          continue;
        }
        EXPECT_NE(std::find(row.begin(), row.begin() + mg::kCandidates, m), row.begin() + mg::kCandidates)
            << "battle " << b << " monster " << m;
      }
      // A negative limit means the row names no monster to hold back, so only rows with 0 or more
      // are checked.
      if (row[mg::kLimit] >= 0) {
        EXPECT_LE(copies(row[mg::kLimited]), row[mg::kLimit]) << b;
      }
    }
  }
}

TEST_F(Draw, StatedRandomGroups) {
  std::vector<int> counts_18, monsters_61;
  bool two_of_120 = false;
  for (int t = 0; t < kTries; ++t) {
    // Group 18 draws -1 in 60 % of its draws and draws again.
    const auto d18 = game::monster_group_draw(app, 18);
    counts_18.push_back(d18.filled);
    // A drawn -1 must not use up a slot: if it did, fewer copies of 132 would be found than the
    // number reported as filled.
    EXPECT_EQ(copies(132), d18.filled);
    // Group 0 never brings two of monster 216.
    game::monster_group_draw(app, 0);
    EXPECT_LE(copies(216), 1);
    // Group 11 names monster 120 without a limit.
    game::monster_group_draw(app, 11);
    two_of_120 = two_of_120 || copies(120) >= 2;
    // Group 61 always brings exactly one monster.
    EXPECT_EQ(game::monster_group_draw(app, 61).filled, 1);
    monsters_61.push_back(app.now_monster_group_tbl[0]);
  }
  // Both counts have to turn up among the tries; a draw stuck at one or two monsters would pass
  // every check inside the loop.
  EXPECT_NE(std::count(counts_18.begin(), counts_18.end(), 1), 0);
  EXPECT_NE(std::count(counts_18.begin(), counts_18.end(), 2), 0);
  EXPECT_TRUE(two_of_120);
  EXPECT_NE(std::count(monsters_61.begin(), monsters_61.end(), 139), 0);
  EXPECT_NE(std::count(monsters_61.begin(), monsters_61.end(), 220), 0);
}

TEST_F(Draw, CandidatesComeWithTheirChances) {
  // Four distinct candidates that always fill one slot.
  const std::array<int16_t, 8> row{1, 2, 3, 4, 1, 1, -1, -1};
  std::array<int, 5> seen{};
  constexpr int kDraws = 4000;
  for (int t = 0; t < kDraws; ++t) {
    game::random_group_draw(app, row);
    ++seen[static_cast<size_t>(app.now_monster_group_tbl[0])];
  }
  // The chances add up to 100. Over 4000 draws a share of 40 % has a standard deviation of about
  // 0.8 points, so the margin of 3 leaves room for chance and still tells 40 from 26.
  const std::array<int, 4> percent{40, 26, 24, 10};
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(seen[static_cast<size_t>(i + 1)] * 100.0 / kDraws, percent[i], 3.0) << i;
}

TEST_F(Draw, ARowThatCannotBeFilledGivesMonster30) {
  struct Case {
    const char* what;
    std::array<int16_t, 8> row;
    std::vector<int16_t> group;
  };
  // The limit stops the draw before the fewest monsters are reached. With two copies of three, 30
  // takes slot 0 and a 7 stays in slot 1, so two are reported; with one copy of three, only the 30
  // is left.
  const Case cases[] = {
      {"no candidates", {-1, -1, -1, -1, 1, 1, -1, -1}, {30, -1, -1, -1, -1, -1}},
      {"limit 0", {7, 7, 7, 7, 1, 1, 7, 0}, {30, -1, -1, -1, -1, -1}},
      {"one copy of three", {7, 7, 7, 7, 3, 3, 7, 1}, {30, -1, -1, -1, -1, -1}},
      {"two copies of three", {7, -1, -1, -1, 3, 3, 7, 2}, {30, 7, -1, -1, -1, -1}},
  };
  for (const auto& c : cases) {
    app.now_monster_group_tbl.fill(-1);
    const MonsterGroupDrawn d = game::random_group_draw(app, c.row);
    EXPECT_EQ(group(), c.group) << c.what;
    EXPECT_EQ(d.filled, std::max<int>(1, static_cast<int>(std::count_if(c.group.begin(), c.group.end(),
                                                                        [](int16_t m) { return m >= 0; }))))
        << c.what;
  }
}

TEST_F(Draw, FixedGroupsAreCopiedSlotBySlot) {
  struct Case {
    int battle;
    std::vector<int16_t> group;
    int filled;
  };
  // Gaps in a fixed row are kept, so `filled` is a count and not the end of the group: battle 131
  // has two monsters, and the second stands in slot 3.
  const Case cases[] = {
      {126, {0, -1, -1, -1, -1, -1}, 1},     {131, {180, -1, -1, 181, -1, -1}, 2},
      {136, {-1, 185, 184, -1, -1, 186}, 3}, {141, {65, 242, 65, 242, 65, 242}, 6},
      {168, {-1, -1, -1, 313, 314, -1}, 2},
  };
  for (const auto& c : cases) {
    const auto before = app.srnd_x;
    EXPECT_EQ(game::monster_group_draw(app, c.battle).filled, c.filled) << c.battle;
    EXPECT_EQ(group(), c.group) << c.battle;
    EXPECT_EQ(app.srnd_x, before) << c.battle;  // a fixed group draws nothing
  }
}

TEST_F(Draw, ABattleNumberOutsideTheTableMakesAnEmptyGroup) {
  for (int32_t b : {-1, 193, 30000}) {
    // The group starts full of 5s, so the check below shows that it was emptied and not simply
    // left as it was.
    app.now_monster_group_tbl.fill(5);
    EXPECT_EQ(game::monster_group_draw(app, b).filled, 0) << b;
    EXPECT_EQ(group(), std::vector<int16_t>(6, -1)) << b;
  }
}

TEST_F(Draw, ThePlaceOfTheBarrelsAndRocks) {
  struct Case {
    const char* what;
    int travel, cx, cy, zone, clear;
    int32_t row;
  };
  // On foot the zone byte itself is the row, if there is such a row. By ship and airship the byte
  // does not matter: -56 gives -1 on foot, yet 73, 71 or 74 when travelling. The ship goes by its
  // cell, the airship by the clear mark.
  const Case cases[] = {
      {"on foot", 0, 5, 5, 12, 0, 12},
      {"no encounters", 0, 5, 5, -56, 0, -1},  // a byte with bit 7 set
      {"a byte past the zone rows", 0, 5, 5, 90, 0, -1},
      {"ship in the strait", 1, 150, 35, -56, 0, 73},
      {"ship at the strait's corner", 1, 142, 43, 0, 0, 73},
      {"ship south", 1, 100, 100, -56, 0, 71},
      {"ship south of the strait", 1, 150, 79, 0, 0, 71},
      {"ship north", 1, 20, 10, 3, 0, 72},
      {"ship far south", 1, 20, 152, 3, 0, 72},
      {"airship", 2, 5, 5, -56, 0, 74},
      {"airship after the ending", 2, 5, 5, 3, 1, 75},
  };
  for (const auto& c : cases) {
    travel(c.travel);
    place(c.cx, c.cy, c.zone);
    app.scr_hensu[game::save_var::kClearMark] = static_cast<int16_t>(c.clear);
    EXPECT_EQ(game::haichi_place_get(app), c.row) << c.what;
  }
}

TEST_F(Draw, APlayerOutsideTheMapHasNoPlace) {
  app.gchr_x[0] = -1;
  EXPECT_EQ(game::haichi_place_get(app), -1);
  // A valid position again, so that the two checks below can fail only by the player index.
  app.gchr_x[0] = 30;
  app.plyIdx = -1;
  EXPECT_EQ(game::haichi_place_get(app), -1);
  app.plyIdx = 1000;
  EXPECT_EQ(game::haichi_place_get(app), -1);
}

TEST_F(Draw, TheTierAndAttemptsOfThePlace) {
  struct Case {
    int zone;
    int32_t kibako, kibako_num, iwa, iwa_num;
  };
  // Tier and attempts are independent: zone 24 has no barrels, tier -1, and still reports one
  // attempt. A place without a row gives -1 and 0.
  const Case cases[] = {
      {9, 1, 2, 1, 2},   {24, -1, 1, 0, 1},   {76, 5, 5, -1, 1},
      {77, -1, 1, 5, 5}, {-56, -1, 0, -1, 0}, {100, -1, 0, -1, 0},
  };
  for (const auto& c : cases) {
    place(5, 5, c.zone);
    // The call returns the tier and also stores the attempts, so the number below is only
    // meaningful after it. The last two rows follow rows with attempts and show that 0 is written
    // as well.
    EXPECT_EQ(game::haichi_kibako_idx(app), c.kibako) << c.zone;
    EXPECT_EQ(app.emy_takara_num, c.kibako_num) << c.zone;
    EXPECT_EQ(game::haichi_iwa_idx(app), c.iwa) << c.zone;
    EXPECT_EQ(app.emy_iwa_num, c.iwa_num) << c.zone;
  }
}

TEST_F(Draw, TiersFallFromTheTopAQuarterOfTheTimeEachStep) {
  const auto before = app.srnd_x;
  EXPECT_EQ(game::haichi_tier_draw(app, 0), 0);
  EXPECT_EQ(app.srnd_x, before);  // the lowest tier draws nothing
  std::array<int, 6> seen{};
  constexpr int kDraws = 4000;
  for (int t = 0; t < kDraws; ++t) ++seen[static_cast<size_t>(game::haichi_tier_draw(app, 2))];
  // From tier 2 the draw stays in 75 of 100 cases. Of the 25 that fall, three quarters stop at
  // tier 1, 18.75, and the remaining 6.25 end at tier 0, from which nothing falls further.
  EXPECT_NEAR(seen[2] * 100.0 / kDraws, 75.0, 3.0);
  EXPECT_NEAR(seen[1] * 100.0 / kDraws, 18.75, 3.0);
  EXPECT_NEAR(seen[0] * 100.0 / kDraws, 6.25, 2.0);
  EXPECT_EQ(seen[3] + seen[4] + seen[5], 0);
}

// Barrels are two runs of six, 150-155 and 156-161, one number for each tier. Both runs start at a
// multiple of 6, so m % 6 is the tier.
bool is_kibako(int16_t m) {
  return m >= 150 && m <= 161;
}
bool is_iwa(int16_t m) {
  return m >= 162 && m <= 167;
}

TEST_F(Draw, TheBarrelBattlesAlwaysFillTheGroupWithBarrels) {
  // Zone 76 gives tier 5 and five barrel attempts, just enough for the five slots after the first
  // monster.
  place(5, 5, 76);
  for (int t = 0; t < 50; ++t) {
    const int b = t % 2 == 0 ? 116 : 117;
    game::now_monster_set(app, b);
    const auto g = group();
    EXPECT_EQ(g[0], b == 116 ? 28 : 316);
    for (int s = 1; s < 6; ++s) EXPECT_TRUE(is_kibako(g[static_cast<size_t>(s)])) << s << " " << g[s];
  }
}

TEST_F(Draw, TheRockBattlesBringAtMostFourRocks) {
  // Zone 77 allows five rock attempts and five slots are free, yet the group ends after four
  // rocks, so slot 5 must stay -1.
  place(5, 5, 77);
  for (int t = 0; t < 50; ++t) {
    const int b = t % 2 == 0 ? 118 : 119;
    game::now_monster_set(app, b);
    const auto g = group();
    EXPECT_EQ(g[0], b == 118 ? 28 : 317);
    for (int s = 1; s < 5; ++s) EXPECT_TRUE(is_iwa(g[static_cast<size_t>(s)])) << s;
    EXPECT_EQ(g[5], -1);
  }
}

TEST_F(Draw, ALoneMonsterGetsNoBarrelsOrRocksUnlessCertain) {
  place(5, 5, 76);
  const auto d = game::monster_group_draw(app, 116);
  const auto before = app.srnd_x;
  // Even at 99 % the single monster stays alone and not one number is drawn: the attempts are
  // skipped before any draw. Only a full 100 % would add to it.
  game::kibako_iwa_add(app, d, 99, 99);
  EXPECT_EQ(group(), (std::vector<int16_t>{28, -1, -1, -1, -1, -1}));
  EXPECT_EQ(app.srnd_x, before);
}

TEST_F(Draw, AdditionsComeAfterTheMonstersBarrelsFirstAndNeverPastSixEntries) {
  place(5, 5, 41);  // barrels and rocks up to tier 3, two attempts each
  bool kibako = false, iwa = false;
  for (int t = 0; t < kTries; ++t) {
    const auto d = game::monster_group_draw(app, 36);  // two to six monsters
    game::kibako_iwa_add(app, d, 100, 100);
    const auto g = group();
    // The walk starts behind the drawn monsters and takes the barrels, then the rocks, then only
    // empty slots. A barrel behind a rock would stop the second loop and fail in the third.
    int s = d.filled;
    while (s < 6 && is_kibako(g[static_cast<size_t>(s)])) {
      EXPECT_LE(g[static_cast<size_t>(s)] % 6, 3) << "tier above the zone's";
      kibako = true;
      ++s;
    }
    while (s < 6 && is_iwa(g[static_cast<size_t>(s)])) {
      EXPECT_LE(g[static_cast<size_t>(s)] - 162, 3) << "tier above the zone's";
      iwa = true;
      ++s;
    }
    for (; s < 6; ++s) EXPECT_EQ(g[static_cast<size_t>(s)], -1);
    const int added = static_cast<int>(
        std::count_if(g.begin(), g.end(), [](int16_t m) { return is_kibako(m) || is_iwa(m); }));
    // Two attempts of each kind make four, cut down to the free slots: two monsters leave room for
    // all four, five monsters for one.
    EXPECT_EQ(added, std::min(4, 6 - d.filled)) << "all attempts certain";
  }
  // Both kinds must have appeared at least once; otherwise the loops above could have passed
  // without looking at a single barrel or rock.
  EXPECT_TRUE(kibako);
  EXPECT_TRUE(iwa);
}

TEST_F(Draw, NoBarrelsWhereThePlaceHasNone) {
  place(5, 5, -56);  // no encounters on foot
  const auto d = game::monster_group_draw(app, 36);
  game::kibako_iwa_add(app, d, 100, 100);
  for (int s = d.filled; s < 6; ++s) EXPECT_EQ(group()[static_cast<size_t>(s)], -1);
}

// Barrels and rocks by the jewels the battle party has placed: 10 % and
// 12 % a try without them, each jewel 25 % more.
TEST_F(Draw, JewelsOfTheBattlePartyBringMoreBarrelsAndRocks) {
  place(5, 5, 41);  // two attempts each
  auto& var = app.scr_hensu;
  var[game::save_var::kPartyOrder] = 0;
  var[game::save_var::kPartyOrder + 1] = 1;
  app.btl_ply_max = 2;
  auto place_jewel = [&](int c, int e, int item) {
    // The packing is that of a placed jewel: 371 in entry 0 gives 8192 + 107 * 64 = 15040.
    var[static_cast<size_t>(game::save_var::jewel_placed(c) + e)] =
        static_cast<int16_t>(1 << 13 | (item - 264) << 6 | e);
  };
  struct Rates {
    double kibako, iwa;
  };
  auto rates = [&] {
    int kibako = 0, iwa = 0, tries = 0;
    for (int t = 0; t < 2000; ++t) {
      // Filled with 3 first, so the check after the call proves that all six entries were reset to
      // -1.
      app.mon_set_area_tbl.fill(3);
      game::now_monster_set(app, 36);
      EXPECT_EQ(app.mon_set_area_tbl, (std::array<int16_t, 6>{-1, -1, -1, -1, -1, -1}));
      const auto g = group();
      const int monsters = static_cast<int>(
          std::count_if(g.begin(), g.end(), [](int16_t m) { return m >= 0 && !is_kibako(m) && !is_iwa(m); }));
      // Two monsters leave four slots, enough for two barrel and two rock attempts. Fuller groups
      // would lose attempts for lack of room and pull the rates down.
      if (monsters != 2) continue;  // room for every attempt
      // Two attempts of each kind per counted group, so both rates come out per attempt and not
      // per battle.
      tries += 2;
      kibako += static_cast<int>(std::count_if(g.begin(), g.end(), is_kibako));
      iwa += static_cast<int>(std::count_if(g.begin(), g.end(), is_iwa));
    }
    return Rates{100.0 * kibako / tries, 100.0 * iwa / tries};
  };
  const Rates none = rates();
  EXPECT_NEAR(none.kibako, 10, 4);
  EXPECT_NEAR(none.iwa, 12, 4);
  place_jewel(0, 0, 371);
  place_jewel(1, 0, 371);
  place_jewel(1, 1, 372);
  // Jewel 371 raises barrels and 372 raises rocks, counted over both members: 10 + 2 * 25 = 60 and
  // 12 + 25 = 37.
  const Rates some = rates();
  EXPECT_NEAR(some.kibako, 60, 6);
  EXPECT_NEAR(some.iwa, 37, 6);
  place_jewel(0, 1, 371);
  place_jewel(0, 2, 371);  // 110 %: every try
  EXPECT_EQ(rates().kibako, 100);
  // Character 1 drops out with its one jewel 371. Character 0 keeps three, so the rate is 10 + 3 *
  // 25 = 85.
  app.btl_ply_max = 1;  // a member outside the battle party does not count
  EXPECT_NEAR(rates().kibako, 85, 6);
}

}  // namespace
