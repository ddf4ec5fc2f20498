// The action-time queue: speeds, the opening order and times of a normal,
// pre-emptive and surprised start, the tick (and the clock that would stand
// still), the order rebuild, removal and scripted placement, the settle
// check, and the queue bar's layout; bad counts and entries never index.
#include "battle/scene/action_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "data/tables/skill_data.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

using game::at;

namespace sv = game::save_var;
namespace bpha = game::bpha;
using game::QueBarPicture;

// Item number that jewel codes count from: the code in the save map holds the item's distance from
// 264, not the item itself.
constexpr int32_t kFirstJewelItem = 264;

// Each test gets its own fixture and so its own headless game. The helpers write straight into
// that game's tables, then the tests call the queue functions on the same tables and read the
// result back. Whatever battle() does not set is left as the test, or an earlier pass of its loop,
// had it.
struct Queue : ::testing::Test {
  Queue() {
    // -1 marks an empty party place. battle() fills only as many places as it gets members, so the
    // others have to be empty beforehand.
    for (int i = 0; i < 6; ++i) var(sv::kPartyOrder + i) = -1;
    for (auto& s : app().btl_chr_scale) s = {1.0f, 1.0f, 1.0f};
    // -1 means that no script is waiting. With another value here and the tutorial flag up, the
    // order is held, as the tutorial test shows.
    app().scr_btl_wait_idx = -1;
    app().battle_flg = true;
  }
  game::GameLib& app() { return g.app(); }
  game::gameSystem& gs() { return g.gs(); }
  // Hands out a reference, so that the tests can assign to a save variable as well as read it.
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }

  // A battle of party members (characters 0, 1, ...) and enemies with these
  // agilities, all standing, every time stn x 20.
  void battle(const std::vector<int16_t>& party, const std::vector<int16_t>& enemies, int16_t stn = 100) {
    // Party members take the indices from 0 and the enemies follow on: battle({40, 90}, {80})
    // makes the enemy combatant 2. Calling it again restores counts, agility, HP and times, but
    // not flags, jewels, additions or the queue, so loops that change those must put them back
    // themselves.
    auto& a = app();
    a.btl_ply_max = static_cast<int16_t>(party.size());
    a.btl_emy_max = static_cast<int16_t>(enemies.size());
    a.btl_chr_max = static_cast<int16_t>(party.size() + enemies.size());
    a.btl_chr_death = 0;
    // Must be set before stand() runs, because stand() works out the full time from it.
    a.btl_act_stn_time = stn;
    // One counter runs through both loops, which is what keeps the enemies' indices directly
    // behind the party's.
    int c = 0;
    for (int16_t v : party) {
      var(sv::kPartyOrder + c) = static_cast<int16_t>(c);
      stand(c++, v);
    }
    for (int16_t v : enemies) stand(c++, v);
  }
  // Sets the real and the shown HP together, since the order rebuild looks at both when nobody is
  // left. The full time is 20 per unit of stn: the default 100 gives 2000.
  void stand(int c, int16_t agl) {
    app().btl_chr_agl[at(c)] = agl;
    app().btl_chr_hp[at(c)] = app().btl_chr_hp_write[at(c)] = 100;
    app().btl_act_que_time_cnt[at(c)] = app().btl_act_stn_time * 20;
  }
  // Jewel `item` placed on the board of character c.
  void jewel(int c, int item) {
    // Bit 13 marks the place as taken and the item's distance from 264 starts at bit 6. Item 356
    // gives 92, so 8192 + 92 * 64 = 14080. A distance of 128 or more would run into bit 13, so
    // only items 264 to 391 can be written this way.
    var(sv::jewel_placed(c)) = static_cast<int16_t>(1 << 13 | (item - kFirstJewelItem) << 6);
  }
  // Writes only the leading positions. Those behind keep their old entries, which several tests
  // use to see that nothing beyond the active part changes.
  void set_queue(const std::vector<int16_t>& q) {
    for (size_t i = 0; i < q.size(); ++i) app().btl_act_que_tbl[i] = q[i];
  }
  std::vector<int16_t> queue(int n) const {
    // The fixture's own app() is not const, so the const readers reach the tables through the host
    // instead.
    const auto& q = g.host->gs->app().btl_act_que_tbl;
    return {q.begin(), q.begin() + n};
  }
  int32_t time(int c) const { return g.host->gs->app().btl_act_que_time_cnt[at(c)]; }
  // Indexed by combatant, not by queue position, and to be called after battle(), which sets
  // everyone to the full time.
  void times(const std::vector<int32_t>& t) {
    for (size_t i = 0; i < t.size(); ++i) app().btl_act_que_time_cnt[i] = t[i];
  }
  void tick() { game::que_tbl_move_chk(gs(), app(), 0); }
  int32_t bar(int32_t t) { return game::que_bar_pos_get(gs(), app(), t); }

  test::HeadlessGame g;
};

// ------------------------------------------------------------------ speeds

TEST_F(Queue, SpeedTakesAgilityItsAdditionPercentagesJewelAndLeader) {
  struct Case {
    const char* what;
    // agl is the base, agl2 a flat addition, and add1 to add3 are percentages of the base alone.
    int16_t agl, agl2, add1, add2, add3;
    bool enemy, jewel, formation;
    int8_t leader;
    // The speed with the leader effect, the speed without it, and the agility used for the opening
    // order. The last one knows the base and the jewel but neither agl2 nor the three percentages.
    int32_t spd, spd_no_leader, order;
  };
  // Second case: 100 + 20, then 10 + 5 - 5 percent of the base 100, makes 130; percentages of the
  // sum 120 would make 132. The jewel works on the sum instead: 120 + 30 % = 156. In the third
  // case 10 % of 33 is 3.3, which is cut to 3 and leaves 30.
  const Case cases[] = {
      {"plain", 100, 0, 0, 0, 0, false, false, false, 0, 100, 100, 100},
      {"addition and percentages", 100, 20, 10, 5, -5, false, false, false, 0, 130, 130, 100},
      {"percentages truncate toward zero", 33, 0, -10, 0, 0, false, false, false, 0, 30, 30, 33},
      {"jewel without formation", 100, 0, 0, 0, 0, false, true, false, 0, 70, 70, 70},
      {"jewel under a formation", 100, 20, 0, 0, 0, false, true, true, 0, 156, 156, 130},
      {"leader effect speeds an enemy", 100, 0, 0, 0, 0, true, false, false, 8, 115, 100, 100},
      {"leader effect leaves the party", 100, 0, 0, 0, 0, false, false, false, 8, 100, 100, 100},
      {"other leader effects do nothing", 100, 0, 0, 0, 0, true, false, false, 7, 100, 100, 100},
      {"addition can stop a combatant", 10, -10, 0, 0, 0, false, false, false, 0, 0, 0, 10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A fresh game for each case instead of the fixture's, so no jewel, flag or leader effect
    // carries over. It also means that the fixture's setup has to be repeated here for the party
    // order and the battle flag.
    test::HeadlessGame h;
    auto& a = h.app();
    a.battle_flg = true;
    for (int i = 0; i < 6; ++i) a.scr_hensu[at(sv::kPartyOrder + i)] = -1;
    a.btl_ply_max = 1;
    a.btl_emy_max = 1;
    a.btl_chr_max = 2;
    a.scr_hensu[at(sv::kPartyOrder)] = 0;
    // With one member and one enemy, the enemy is combatant 1.
    const int c = k.enemy ? 1 : 0;
    a.btl_chr_agl[at(c)] = k.agl;
    a.btl_chr_agl2[at(c)] = k.agl2;
    a.btl_chr_add_agl[at(c)] = k.add1;
    a.btl_chr_add_agl2[at(c)] = k.add2;
    a.btl_chr_add_agl3[at(c)] = k.add3;
    if (k.jewel)
      a.scr_hensu[at(sv::jewel_placed(0))] = static_cast<int16_t>(1 << 13 | (356 - kFirstJewelItem) << 6);
    if (k.formation) a.btl_chr_flg3[at(c)] = game::flg3_formation_speed;
    a.leader_kouka = k.leader;
    EXPECT_EQ(game::que_chr_spd_get(a, c, true), k.spd);
    EXPECT_EQ(game::que_chr_spd_get(a, c, false), k.spd_no_leader);
    EXPECT_EQ(game::que_chr_agl_get(a, c), k.order);
  }
}

TEST_F(Queue, SpeedOfAnIndexOutsideTheCombatantsIsZero) {
  battle({50}, {50});
  // The combatant tables have 11 slots, 0 to 10. So 11 is the first index past the end, and -1 the
  // first before the start.
  for (int32_t c : {-1, 11, 200}) {
    EXPECT_EQ(game::que_chr_spd_get(app(), c, true), 0);
    EXPECT_EQ(game::que_chr_agl_get(app(), c), 0);
  }
}

// ---------------------------------------------------------- opening order

TEST_F(Queue, OpeningSortPutsHigherAgilityFirstAndTiesByIndex) {
  // By index the agilities are 30, 50, 30, 50, 10, 70. Combatant 5 leads with 70, 1 and 3 tie at
  // 50 and 0 and 2 at 30, each pair going lower index first, and 4 comes last with 10.
  battle({30, 50, 30}, {50, 10, 70});
  game::que_tbl_fset(app(), 0, 0, 6);
  EXPECT_EQ(queue(6), (std::vector<int16_t>{5, 1, 3, 0, 2, 4}));
}

TEST_F(Queue, OpeningSortUsesTheSpeedJewelButNotTheBattleAddition) {
  battle({100, 80}, {});
  app().btl_chr_agl2[1] = 50;  // no part of the order
  jewel(0, 356);               // 100 - 30 % = 70
  game::que_tbl_fset(app(), 0, 0, 2);
  EXPECT_EQ(queue(2), (std::vector<int16_t>{1, 0}));
  // The flag turns the same jewel from a loss into a gain: 70 stood behind the other member's 80,
  // 130 stands in front of it.
  app().btl_chr_flg3[0] = game::flg3_formation_speed;  // 100 + 30 %
  game::que_tbl_fset(app(), 0, 0, 2);
  EXPECT_EQ(queue(2), (std::vector<int16_t>{0, 1}));
}

TEST_F(Queue, OpeningSortCutsARangePastTheSlots) {
  battle({10, 20, 30, 40, 50}, {60, 70, 80, 90, 95, 99});
  // -7 is no value the sort would write, so each position that still holds it was left alone.
  app().btl_act_que_tbl.fill(-7);
  // The arguments are the first queue position, the first combatant and the count. From 8 only
  // three slots remain, so the count of 10 is cut to 3, and agilities 90, 95 and 99 come out as
  // 10, 9, 8.
  game::que_tbl_fset(app(), 8, 8, 10);  // only combatants 8-10 into positions 8-10
  EXPECT_EQ(queue(11), (std::vector<int16_t>{-7, -7, -7, -7, -7, -7, -7, -7, 10, 9, 8}));
  // A start or first combatant outside 0 to 10, or a negative count, must write nothing at all;
  // such a range is dropped, not shifted to fit.
  for (auto [start, first, count] :
       {std::array<int32_t, 3>{-1, 0, 3}, {0, -1, 3}, {11, 0, 3}, {0, 11, 3}, {0, 0, -4}})
    game::que_tbl_fset(app(), start, first, count);
  EXPECT_EQ(queue(8), std::vector<int16_t>(8, -7));
}

TEST_F(Queue, NormalOpeningWithFourMembersAndThreeEnemiesSpreadsBothSidesFromK3) {
  // The indices run 0 to 3 for the party and 4 to 6 for the enemies. Both sides are ranked
  // separately for their times, but the queue itself mixes them by agility.
  battle({40, 90, 60, 20}, {80, 30, 50}, 100);
  game::btl_que_tbl_set(gs(), app(), game::kQueOpenNormal);
  EXPECT_EQ(queue(7), (std::vector<int16_t>{1, 4, 2, 6, 0, 5, 3}));
  const int32_t full = 100 * 20, w = 539;
  // Each place k takes 37 of the bar's 539 units off the full time. The share is cut to a whole
  // percent first: k = 3 gives 428 * 100 / 539 = 79 %, so 1580 of 2000; k = 2 gives 86 %, 1720; k
  // = 1 gives 93 %, 1860. Rearranging the divisions would change these results.
  const auto scaled = [&](int k) { return full * ((w - 37 * k) * 100 / w) / 100; };
  // The fastest of both sides at k = 3: the same time.
  EXPECT_EQ(time(1), scaled(3));
  EXPECT_EQ(time(4), scaled(3));
  EXPECT_EQ(time(2), scaled(2));
  EXPECT_EQ(time(0), scaled(1));
  // Both sides count down from 3. Four members reach k = 0 and with it the full time, while three
  // enemies stop at k = 1.
  EXPECT_EQ(time(3), full);  // the slowest member keeps the full time
  EXPECT_EQ(time(6), scaled(2));
  EXPECT_EQ(time(5), scaled(1));  // the slowest enemy is scaled with k = 1
  EXPECT_EQ(app().moji_time, 0);
}

TEST_F(Queue, PreemptiveStrikeLaddersThePartyAndTurnsTheEnemiesAway) {
  // stn 539: the ladder's 740 / W steps come out whole.
  battle({40, 90, 60}, {80, 30, 50}, 539);
  game::btl_que_tbl_set(gs(), app(), game::kQueOpenPreemptive);
  // The whole party stands before all enemies, each side in its own agility order, although enemy
  // 3 with 80 is faster than members 2 and 0.
  EXPECT_EQ(queue(6), (std::vector<int16_t>{1, 2, 0, 3, 5, 4}));
  // The first in agility order acts at once, the others 37 units apart.
  EXPECT_EQ(time(1), 0);
  // One ladder step is 539 * 740 / 539 = 740, and on the bar 740 * 539 / 10780 = 37. Two steps are
  // 1480, which lands on 74.
  EXPECT_EQ(bar(time(2)), 37);
  EXPECT_EQ(bar(time(0)), 74);
  // The enemies from k0 = 2: the slowest keeps the full time.
  const int32_t full = 539 * 20;
  // k0 is the number of enemies less one. The percentages are 86 and 93 as in a normal opening,
  // here of 10780: 9270 and 10025.
  EXPECT_EQ(time(3), full * ((539 - 74) * 100 / 539) / 100);
  EXPECT_EQ(time(5), full * ((539 - 37) * 100 / 539) / 100);
  EXPECT_EQ(time(4), full);
  // The opening leaves its message in this flag word: 0x4 for a pre-emptive start, 0x8 for a
  // surprised one. Both set the message time, which a normal opening leaves at 0.
  EXPECT_NE(app().btl_moji_flg & 0x4, 0);
  EXPECT_EQ(app().moji_time, 6);
  // 1 means turned away. Only the side that was caught out is turned.
  for (int c = 0; c < 6; ++c) EXPECT_EQ(app().btl_chr_vector[at(c)], c >= 3 ? 1 : 0) << c;
}

TEST_F(Queue, PreemptiveStrikeInTheTwoSpecialBattlesKeepsTheEnemiesFacing) {
  for (int16_t battle_id : {150, 160}) {
    battle({40}, {80, 30});
    app().btl_chr_vector.fill(0);
    // The opening reads the battle's number from this save variable. For 150 and 160 the order and
    // times are still set up, but the enemies are not turned.
    var(sv::kFacilityParam) = battle_id;
    game::btl_que_tbl_set(gs(), app(), game::kQueOpenPreemptive);
    EXPECT_EQ(app().btl_chr_vector[1], 0) << battle_id;
    EXPECT_EQ(app().btl_chr_vector[2], 0) << battle_id;
  }
}

TEST_F(Queue, SurpriseAttackLaddersTheEnemiesAndTurnsThePartyAway) {
  battle({40, 90}, {80, 30, 50}, 539);
  game::btl_que_tbl_set(gs(), app(), game::kQueOpenSurprised);
  // The mirror image of the pre-emptive start: enemies by agility 80, 50, 30, then the party by
  // 90, 40.
  EXPECT_EQ(queue(5), (std::vector<int16_t>{2, 4, 3, 1, 0}));
  EXPECT_EQ(time(2), 0);
  EXPECT_EQ(bar(time(4)), 37);
  EXPECT_EQ(bar(time(3)), 74);
  EXPECT_EQ(time(1), 10780 * ((539 - 37) * 100 / 539) / 100);  // party from k0 = 1
  EXPECT_EQ(time(0), 10780);
  EXPECT_NE(app().btl_moji_flg & 0x8, 0);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(app().btl_chr_vector[at(c)], c < 2 ? 1 : 0) << c;
}

TEST_F(Queue, LadderWidensWithTheScreenOffset) {
  battle({40, 90}, {80}, 100);
  gs().screen_ofx = 60;  // W = 659
  game::btl_que_tbl_set(gs(), app(), game::kQueOpenPreemptive);
  // Member 0 is second on the ladder, one step from zero. Dividing by 659 makes that step 74000 /
  // 659 = 112, where a screen without offset would give 74000 / 539 = 137.
  EXPECT_EQ(time(0), 100 * 1 * 740 / 659);
}

TEST_F(Queue, UnknownOpeningIsANormalOne) {
  battle({40, 90}, {80}, 100);
  game::btl_que_tbl_set(gs(), app(), 9);
  // Mixed by agility, 90, 80, 40, and nobody is turned, which only a normal opening does.
  EXPECT_EQ(queue(3), (std::vector<int16_t>{1, 2, 0}));
  EXPECT_EQ(app().btl_chr_vector[0] + app().btl_chr_vector[1] + app().btl_chr_vector[2], 0);
}

// ------------------------------------------------------------------- tick

TEST_F(Queue, TickCountsDownOncePerStepWithoutAutoBattle) {
  battle({10}, {4});
  times({100, 100});
  // Each time falls by that combatant's own speed, 10 and 4. No queue was set beforehand, so the
  // order checked below was written by the tick itself.
  tick();
  EXPECT_EQ(time(0), 90);
  EXPECT_EQ(time(1), 96);
  EXPECT_FALSE(app().act_chr_flg);
  EXPECT_EQ(queue(2), (std::vector<int16_t>{0, 1}));
}

TEST_F(Queue, DoubleSpeedTakesTheSpeedTwice) {
  battle({10}, {10});
  times({100, 100});
  // Speed 10 counts twice, 100 - 20 = 80, and the lower time brings combatant 1 to the head in the
  // same step.
  app().btl_chr_flg2[1] = game::flg2_quick;
  tick();
  EXPECT_EQ(time(0), 90);
  EXPECT_EQ(time(1), 80);
  EXPECT_EQ(queue(2), (std::vector<int16_t>{1, 0}));
}

TEST_F(Queue, TwoReachingZeroTogetherActLowerIndexFirstThenTheOtherWithoutATick) {
  battle({10, 10}, {7});
  // 10 - 10 is exactly 0, while 5 - 10 would be -5: the tick stops a time at 0. Without that,
  // combatant 1 would sort before 0 instead of tying with it.
  times({10, 5, 100});
  tick();
  EXPECT_TRUE(app().act_chr_flg);
  EXPECT_EQ(time(0), 0);
  EXPECT_EQ(time(1), 0);
  EXPECT_EQ(queue(3), (std::vector<int16_t>{0, 1, 2}));
  // The turn of 0 ends: it is charged again and the tick resumes.
  tick();
  EXPECT_EQ(time(2), 93) << "no tick while a turn is due";
  // Stands in for the end of a turn: a new time, then the flag down. If the time were left at 0,
  // combatant 0 would be due again at once and 1 would never get its turn.
  app().btl_act_que_time_cnt[0] = 500;
  app().act_chr_flg = false;
  // A living combatant already at 0 is looked for before any counting, so 1 is found and the enemy
  // stays at 93.
  tick();
  EXPECT_TRUE(app().act_chr_flg);
  EXPECT_EQ(app().btl_act_que_tbl[0], 1);
  EXPECT_EQ(time(2), 93) << "the waiting one acts without a further tick";
}

TEST_F(Queue, AutoBattleFastForwardsWithinOneStep) {
  battle({10}, {3});
  // 95 at speed 10 needs ten rounds, and all of them run inside this one call. The other one pays
  // for the same ten rounds: 100 - 10 * 3 = 70.
  times({95, 100});
  app().btl_auto_flg = true;
  tick();
  EXPECT_TRUE(app().act_chr_flg);
  EXPECT_EQ(app().btl_act_que_tbl[0], 0);
  EXPECT_EQ(time(0), 0);
  EXPECT_EQ(time(1), 100 - 10 * 3);
}

TEST_F(Queue, AStandingClockGivesTheHeadItsTurnWithOrWithoutAutoBattle) {
  for (bool autob : {true, false}) {
    SCOPED_TRACE(autob ? "auto battle" : "without auto battle");
    battle({10, 10}, {8});
    // All speeds come to 0: 10 - 10, 10 less 100 %, and 8 - 8. No time could ever reach zero, so a
    // fast-forward that waited for one would not end. Instead the lowest time, combatant 1's 200,
    // decides who acts.
    app().btl_chr_agl2[0] = -10;
    app().btl_chr_add_agl[1] = -100;
    app().btl_chr_agl2[2] = -8;
    times({300, 200, 400});
    app().btl_auto_flg = autob;
    // The first pass leaves the flag up. Were it not cleared, the second tick would do nothing and
    // the check below would see the old flag.
    app().act_chr_flg = false;
    tick();
    EXPECT_TRUE(app().act_chr_flg);
    EXPECT_EQ(app().btl_act_que_tbl[0], 1);
    EXPECT_EQ(time(1), 200) << "the head takes its turn with its time as it is";
  }
}

TEST_F(Queue, TheClockMovesWhileOneLivingCombatantHasSpeed) {
  battle({10, 5}, {8});
  // The speeds are -10, 5 and 0. One positive speed among the living is enough for a normal count:
  // 300 grows to 310 and 200 falls to 195.
  app().btl_chr_agl2[0] = -20;  // negative speed: its time grows
  app().btl_chr_agl2[2] = -8;
  times({300, 200, 400});
  tick();
  EXPECT_FALSE(app().act_chr_flg);
  EXPECT_EQ(time(0), 310);
  EXPECT_EQ(time(1), 195);
  // A knocked-out combatant's speed does not move it.
  app().btl_chr_hp[1] = 0;
  tick();
  EXPECT_TRUE(app().act_chr_flg);
  EXPECT_EQ(app().btl_act_que_tbl[0], 0);
}

TEST_F(Queue, ZeroCheckTakesTheFirstLivingByIndexAndRaisesANegativeTime) {
  battle({10, 10, 10}, {});
  // Combatant 0 is at zero but down, so it is passed over. Of the two negative times the lower
  // index wins, not the lower time, and only the one taken is raised to 0.
  times({0, -40, -80});
  app().btl_chr_hp[0] = 0;
  EXPECT_EQ(game::act_que_time_cnt_zero_chk(app()), 1);
  EXPECT_EQ(time(1), 0);
  EXPECT_EQ(time(2), -80);
  EXPECT_TRUE(app().act_chr_flg);
  // Combatant 0 is still down, so its 0 does not count, and 5 and 6 are above zero. The answer 0
  // therefore means that nobody is due.
  times({0, 5, 6});
  EXPECT_EQ(game::act_que_time_cnt_zero_chk(app()), 0);
}

// ------------------------------------------------------------ order rebuild

TEST_F(Queue, RebuildOrdersTheLivingByTimeWithTiesInIndexOrder) {
  battle({10, 10, 10}, {10, 10});
  times({50, 20, 50, 20, 5});
  app().btl_chr_hp[2] = 0;
  // 9 is no combatant of this battle, so it shows which positions were written. Four are standing,
  // with times 5, 20, 20 and 50, and the fifth position keeps its 9.
  set_queue({9, 9, 9, 9, 9});
  game::que_tbl_reset(app());
  EXPECT_EQ(queue(5), (std::vector<int16_t>{4, 1, 3, 0, 9})) << "only the living are written";
}

TEST_F(Queue, RebuildWithNobodyStandingPutsCombatantZeroAtTheHead) {
  battle({10}, {10});
  // The rebuild tells two empty fields apart. With real and shown HP both gone the head becomes 0;
  // with shown HP left anywhere it becomes -1, and every user of the head has to cope with that.
  for (int c = 0; c < 2; ++c) app().btl_chr_hp[at(c)] = app().btl_chr_hp_write[at(c)] = 0;
  game::que_tbl_reset(app());
  EXPECT_EQ(app().btl_act_que_tbl[0], 0);
  // Shown HP still up while the real HP is gone: the head stays empty.
  app().btl_chr_hp_write[1] = 5;
  game::que_tbl_reset(app());
  EXPECT_EQ(app().btl_act_que_tbl[0], -1);
  tick();  // an empty head is no index
  EXPECT_FALSE(app().act_chr_flg);
}

TEST_F(Queue, TutorialScriptWaitHoldsTheOrderAndPlacementZeroesEveryTime) {
  battle({10, 10}, {10});
  times({300, 200, 100});
  set_queue({0, 1, 2});
  app().btl_tut_flg = 1;
  // Both this and the tutorial flag are set. The times alone would ask for 2, 1, 0, so an
  // unchanged 0, 1, 2 proves that the tick did not sort.
  app().scr_btl_wait_idx = 3;
  tick();
  EXPECT_EQ(queue(3), (std::vector<int16_t>{0, 1, 2}));
  game::btl_que_chr_pos_set(gs(), app(), 2, 0);
  EXPECT_EQ(queue(3), (std::vector<int16_t>{2, 0, 1}));
  // The placement has set all times equal. A rebuild would now fall back to index order and undo
  // the placement, which is why the held order matters here.
  for (int c = 0; c < 11; ++c) EXPECT_EQ(time(c), 0) << c;
  // Without the wait the order follows the times again.
  app().scr_btl_wait_idx = -1;
  times({30, 20, 10});
  game::que_tbl_reset(app());
  EXPECT_EQ(queue(3), (std::vector<int16_t>{2, 1, 0}));
}

// ------------------------------------------------------ removal and lookups

TEST_F(Queue, PositionLookupsAnswerElevenForAnAbsentOrBadIndex) {
  battle({10, 10}, {10});
  set_queue({2, 0, 1});
  // Both lists contain a -1 entry, so a plain search for -1 would find a place. The lookups must
  // turn the index down before they search.
  app().btl_act_que_tbl[3] = -1;
  app().btl_act_que_tbl_back = {1, 2, 0, -1, -1, -1, -1, -1, -1, -1, -1};
  // The first lookup reads the current order, the second the kept back list, where the same
  // combatant stands at 0 instead of 2. An absent one is answered with 11, one past the last
  // position, so the answer must be checked before it is used as an index.
  EXPECT_EQ(game::que_tbl_pos_get(app(), 1), 2);
  EXPECT_EQ(game::que_tbl_pos_get2(app(), 1), 0);
  for (int32_t c : {5, -1, 11, 300}) {
    EXPECT_EQ(game::que_tbl_pos_get(app(), c), game::kQueAbsent) << c;
    EXPECT_EQ(game::que_tbl_pos_get2(app(), c), game::kQueAbsent) << c;
  }
}

TEST_F(Queue, RemovalShiftsBothListsAndLeavesTheLastActivePlace) {
  battle({10, 10, 10}, {10});
  set_queue({3, 1, 0, 2});
  app().btl_act_que_tbl_back = {0, 1, 2, 3, 7, 7, 7, 7, 7, 7, 7};
  game::btl_que_chr_del(app(), 1);
  // What stood behind the removed one moves up by one place. Of the four active places the last is
  // not cleared, so 2 stands there twice; the position behind it is not pulled in.
  EXPECT_EQ(queue(5), (std::vector<int16_t>{3, 0, 2, 2, 0}));
  EXPECT_EQ(app().btl_act_que_tbl_back[0], 0);
  EXPECT_EQ(app().btl_act_que_tbl_back[1], 2);
  EXPECT_EQ(app().btl_act_que_tbl_back[2], 3);
  EXPECT_EQ(app().btl_act_que_tbl_back[3], 3);
  // The 7 behind the active part shows that the back list is shifted over the same four places
  // only.
  EXPECT_EQ(app().btl_act_que_tbl_back[4], 7);
}

TEST_F(Queue, RemovingAnAbsentCombatantChangesNothing) {
  battle({10, 10}, {10});
  set_queue({2, 0, 1, 9});
  const auto before = app().btl_act_que_tbl;
  const auto back = app().btl_act_que_tbl_back;
  for (int32_t c : {5, -1, 11}) game::btl_que_chr_del(app(), c);
  EXPECT_EQ(app().btl_act_que_tbl, before);
  EXPECT_EQ(app().btl_act_que_tbl_back, back);
}

TEST_F(Queue, ReplacementAfterATimeChange) {
  struct Case {
    const char* what;
    std::vector<int16_t> before;
    std::vector<int32_t> t;
    int32_t who;
    std::vector<int16_t> after;
  };
  // In the third case combatant 1 has 25. Seen from the back, entry 3 has 30, which is not below
  // 25, so 1 goes right behind it. In the first case 30 and 20 are both below 900, and the scan
  // comes to its old place and leaves it there.
  const Case cases[] = {
      // Scanned from the back: it stops behind the first entry whose time
      // is not below its own, or at its old place.
      {"slower than all behind it keeps its place", {0, 1, 2, 3}, {0, 900, 20, 30}, 1, {0, 1, 2, 3}},
      {"the last keeps its place", {0, 1, 2, 3}, {0, 10, 20, 5}, 3, {0, 1, 2, 3}},
      {"goes behind the last one not faster", {0, 1, 2, 3}, {0, 25, 20, 30}, 1, {0, 2, 3, 1}},
      {"a head slower than all comes back to the head", {1, 0, 2, 3}, {5, 900, 20, 30}, 1, {1, 0, 2, 3}},
      {"a head behind the last one not faster", {1, 0, 2, 3}, {5, 25, 20, 30}, 1, {0, 2, 3, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    battle({10, 10}, {10, 10});
    set_queue(k.before);
    // After battle(), which would overwrite these times with the full time for all four.
    times(k.t);
    game::btl_que_chr_sort(app(), k.who);
    EXPECT_EQ(queue(4), k.after);
  }
}

TEST_F(Queue, ReplacementLeavesAnAbsentDeadOrBadCombatantAlone) {
  battle({10, 10, 10}, {10});
  // Four combatants less one down leaves three active positions. Combatant 3 stands in the fourth,
  // so it counts as absent although its entry is there.
  app().btl_chr_death = 1;  // three active
  set_queue({0, 1, 2, 3});
  // Not only 0 but also a negative HP counts as down.
  app().btl_chr_hp[2] = -5;
  const auto before = app().btl_act_que_tbl;
  for (int32_t c : {3, 2, -1, 11}) {
    game::btl_que_chr_sort(app(), c);
    game::btl_que_chr_pos_set(gs(), app(), c, 0);
  }
  EXPECT_EQ(app().btl_act_que_tbl, before);
  game::btl_que_chr_pos_set(gs(), app(), 1, -1);
  EXPECT_EQ(app().btl_act_que_tbl, before);
}

TEST_F(Queue, ScriptedPlacement) {
  struct Case {
    const char* what;
    int32_t who, pos;
    std::vector<int16_t> after;
  };
  // The position counts in the list without the one being moved: taking 2 out of 0, 1, 2, 3 and
  // putting it in at 1 gives 0, 2, 1, 3. Anything past the end is cut to the last active place, so
  // 9 works like 3.
  const Case cases[] = {
      {"to the top", 3, 0, {3, 0, 1, 2}},
      {"next", 2, 1, {0, 2, 1, 3}},
      {"beyond the end goes last", 0, 9, {1, 2, 3, 0}},
      {"to its own place", 1, 1, {0, 1, 2, 3}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    battle({10, 10}, {10, 10});
    set_queue({0, 1, 2, 3});
    const auto t = app().btl_act_que_time_cnt;
    game::btl_que_chr_pos_set(gs(), app(), k.who, k.pos);
    EXPECT_EQ(queue(4), k.after);
    EXPECT_EQ(app().btl_act_que_time_cnt, t) << "times stay outside a tutorial";
  }
}

TEST_F(Queue, ScriptedPositionsStartEmpty) {
  app().btl_que_chr_pos_ini.fill(4);
  game::btl_que_chr_pos_ini_init(app());
  for (int32_t v : app().btl_que_chr_pos_ini) EXPECT_EQ(v, -1);
}

// ----------------------------------------------------------- settle check

TEST_F(Queue, SettleCheckWaitsSixStepsForALastingReorder) {
  battle({10, 10}, {10});
  set_queue({0, 1, 2});
  // Makes the current order the kept one. The check compares against this copy, so until the order
  // changes it has nothing to wait for.
  game::act_tbl_copy(app());
  EXPECT_FALSE(game::keep_act_tbl_chk(app(), 0));
  set_queue({1, 0, 2});
  int waited = 0;
  // A battle step: the turn start asks, then the step follows.
  for (int step = 0; step < 20 && game::keep_act_tbl_chk(app(), 0); ++step) {
    ++waited;
    game::keep_act_tbl_chk(app(), 1);
  }
  EXPECT_EQ(waited, 6);
  // Each kept entry is a pair: the combatant at that position and the steps it has differed.
  // Taking over the new order sets the count back to 0.
  EXPECT_EQ(app().keep_act_que_tbl[0][0], 1);
  EXPECT_EQ(app().keep_act_que_tbl[0][1], 0);
}

TEST_F(Queue, SettleCheckAskingCountsNothing) {
  battle({10, 10}, {10});
  set_queue({0, 1, 2});
  game::act_tbl_copy(app());
  set_queue({2, 1, 0});
  // Ten questions are more than the six steps a change needs, so if asking counted, the answer
  // would turn to false on the way.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(game::keep_act_tbl_chk(app(), 0));
  EXPECT_EQ(app().keep_act_que_tbl[0][1], 0);
}

TEST_F(Queue, SettleCheckNeverWaitsInAutoBattle) {
  battle({10, 10}, {10});
  set_queue({0, 1, 2});
  game::act_tbl_copy(app());
  // A count left over from an unfinished wait. Auto battle must clear it too, or the next wait
  // would begin with three steps already behind it.
  app().keep_act_que_tbl[2][1] = 3;
  set_queue({2, 1, 0});
  app().btl_auto_flg = true;
  EXPECT_FALSE(game::keep_act_tbl_chk(app(), 0));
  for (int p = 0; p < 11; ++p) {
    EXPECT_EQ(app().keep_act_que_tbl[at(p)][0], app().btl_act_que_tbl[at(p)]) << p;
    EXPECT_EQ(app().keep_act_que_tbl[at(p)][1], 0) << p;
  }
}

// ------------------------------------------------------------------- bar

bool has(const QueBarPicture& p, int32_t ptn, int32_t x, int32_t y) {
  // Only the first `count` sprites belong to the picture, so the search must not go through the
  // whole array.
  for (int i = 0; i < p.count; ++i) {
    const auto& s = p.spr[static_cast<size_t>(i)];
    if (s.ptn == ptn && s.x == x && s.y == y) return true;
  }
  return false;
}
int count_of(const QueBarPicture& p, int32_t ptn) {
  int n = 0;
  for (int i = 0; i < p.count; ++i) n += p.spr[static_cast<size_t>(i)].ptn == ptn ? 1 : 0;
  return n;
}

TEST_F(Queue, BarPositionIsTimeOverTheFullLengthCappedAtItsEnd) {
  battle({10}, {10}, 100);  // F = 2000, L = 539
  EXPECT_EQ(bar(0), 0);
  // 1000 * 539 / 2000 is 269.5 and is cut to 269.
  EXPECT_EQ(bar(1000), 269);
  EXPECT_EQ(bar(2000), 539);
  EXPECT_EQ(bar(99999), 539);
  gs().screen_ofx = 40;
  EXPECT_EQ(bar(2000), 579);
  app().btl_act_stn_time = 0;  // no time unit: no division
  EXPECT_EQ(bar(0), 0);
  EXPECT_EQ(bar(5), 579);
}

TEST_F(Queue, BarShowsBackingFacesFramesAndMarks) {
  battle({10, 10}, {10, 10}, 100);
  // Faces of members go by character, not by place: characters 3 and 5 give pictures 350 and 352.
  var(sv::kPartyOrder + 0) = 3;
  var(sv::kPartyOrder + 1) = 5;
  set_queue({0, 2, 1, 3});
  // Indexed by combatant, and deliberately not in queue order: a face's place on the bar comes
  // from its time alone. 500 gives 134, 1000 gives 269 and 2000 the end at 539, all counted from x
  // = 240.
  times({0, 1000, 2000, 500});
  app().btl_chr_img_no[2] = 12;
  app().btl_chr_img_no[3] = 40;
  // The element kinds and enemy numbers are indexed by enemy, images, agility and flags by
  // combatant. Enemy 0 is combatant 2 here, enemy 1 is combatant 3.
  app().btl_mst_zoku[0] = 1;
  app().btl_mst_zoku[1] = 0;
  app().btl_emy_no[1] = 158;  // a shut box: agility 0
  app().btl_chr_agl[3] = 0;
  app().btl_chr_flg[0] = app().btl_chr_flg[1] = game::flg_chosen;
  // During the opening the whole bar is shifted up. That is why each expected y below carries the
  // same -14.
  app().btl_start_mov_wait = 2;  // s = 14
  app().sysTim = 7;              // no blinking marks
  app().btl_pha = bpha::kDecide;
  const QueBarPicture p = game::que_bar_picture(gs(), app());
  EXPECT_EQ(p.fill_x, 238);
  EXPECT_EQ(p.fill_y, 4 - 14);
  EXPECT_EQ(p.fill_w, 576);
  EXPECT_EQ(p.fill_h, 60);
  EXPECT_EQ(p.fill_col, 0x7F284297u);
  EXPECT_TRUE(has(p, 343, 142, -14));
  EXPECT_TRUE(has(p, 344, 238, -14));
  EXPECT_TRUE(has(p, 346, 787, -14));
  EXPECT_EQ(p.spr[2].ptn, 345);
  // The middle piece is stretched over the 533 units from 254 to 787. The scale is a percentage of
  // its width of 18: 53300 / 18 = 2961.
  EXPECT_EQ(p.spr[2].scalex, 533 * 100 / 18);
  EXPECT_TRUE(has(p, 347 + 3, 240, 2 - 14));
  EXPECT_TRUE(has(p, 347 + 5, 240 + 269, 2 - 14));
  EXPECT_TRUE(has(p, 352, 240 + 539, 34 - 14));  // element kind 1
  EXPECT_TRUE(has(p, 83 + 12, 240 + 539, 34 - 14));
  EXPECT_TRUE(has(p, 354, 240 + 134, 34 - 14));
  EXPECT_TRUE(has(p, 82 + 40, 240 + 134, 34 - 14)) << "a shut box shows the face before its own";
  // The head's chosen action is not marked; the waiting one is.
  EXPECT_EQ(count_of(p, 421), 1);
  EXPECT_TRUE(has(p, 421, 240 + 269 - 1, 1 - 14));
  EXPECT_EQ(count_of(p, 422), 0);
  EXPECT_EQ(count_of(p, 420), 0);
}

TEST_F(Queue, BarMarksTargetsWhileTheyBlinkInTheActionPhases) {
  battle({10}, {10, 10}, 100);
  var(sv::kPartyOrder) = 0;
  set_queue({0, 1, 2});
  times({0, 1000, 2000});
  app().btl_tag_set_tbl.fill(-1);
  // The target stands in the middle of the table with -1 all around it, so a search that stopped
  // at the first empty entry would miss it.
  app().btl_tag_set_tbl[5] = 2;
  app().Attack_Target = 0;
  struct Case {
    int32_t pha, tim, target;
    int marks;
  };
  // The mark shows in phases 4, 6 and 7 but not in 2, at clock values 0, 5 and 12 but not at 6,
  // and not while the target is -1.
  for (const Case& k : {Case{4, 0, 0, 1}, Case{6, 5, 0, 1}, Case{7, 12, 0, 1}, Case{7, 6, 0, 0},
                        Case{2, 0, 0, 0}, Case{4, 0, -1, 0}}) {
    app().btl_pha = k.pha;
    app().sysTim = k.tim;
    app().Attack_Target = static_cast<int16_t>(k.target);
    const QueBarPicture p = game::que_bar_picture(gs(), app());
    EXPECT_EQ(count_of(p, 422), k.marks) << k.pha << " " << k.tim << " " << k.target;
    if (k.marks != 0) {
      EXPECT_TRUE(has(p, 422, 240 + 539 - 1, 33));
    }
  }
}

TEST_F(Queue, BarPreviewsWhereAChargingMemberWillStand) {
  // Skill 0's charge time from the table; the member's speed 10.
  const int32_t t = game::skill_data_tbl[0][4];
  struct Case {
    const char* what;
    int32_t skill;
    bool jewel370, armour221;
    int64_t u;
  };
  const Case cases[] = {
      {"plain charge", 0, false, false, t - 10},
      {"jewel 370", 0, true, false, std::max(0, t - 15)},
      {"armour 221", 0, false, true, 0},
      {"no such skill", 304, false, false, 0},
      {"a negative skill number", -3, false, false, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    battle({10}, {10}, 100);
    // The same game serves all cases and battle() does not touch jewels or armour, so both are
    // taken off before each case puts on its own.
    var(sv::jewel_placed(0)) = 0;
    var(sv::kArmour + 0) = -1;
    set_queue({0, 1});
    times({0, 700});
    app().btl_chr_flg[0] = game::flg_chosen;
    app().skillIdxSta = k.skill;
    app().sysTim = 0;
    app().btl_pha = bpha::kDecide;
    if (k.jewel370) jewel(0, 370);
    if (k.armour221) var(sv::kArmour + 0) = 221;
    const QueBarPicture p = game::que_bar_picture(gs(), app());
    const int64_t o = k.u * 2000 / 10;
    // u is the charge left and o the time it takes at speed 10. A u of 5 gives o = 1000, then 990
    // * 539 / 2000 = 266, so x = 538. A charge of zero or less ends at the left edge, 272, and a
    // long one is capped at 529 + 272 = 801.
    const int64_t x = std::min<int64_t>(539 - 10, std::max<int64_t>(0, o - 10) * 539 / 2000) + 272;
    EXPECT_TRUE(has(p, 420, static_cast<int32_t>(x), 0)) << x;
    // Not while the action plays, and not for an enemy at the head.
    app().btl_pha = bpha::kAction;
    EXPECT_EQ(count_of(game::que_bar_picture(gs(), app()), 420), 0);
    app().btl_pha = bpha::kDecide;
    set_queue({1, 0});
    app().btl_chr_flg[1] = game::flg_chosen;
    EXPECT_EQ(count_of(game::que_bar_picture(gs(), app()), 420), 0);
  }
}

// ------------------------------------------------------------ bad values

TEST_F(Queue, BadCountsAndEntriesNeverIndexOutside) {
  struct Case {
    const char* what;
    int16_t ply, emy, chr, death, stn;
  };
  // The active count is the total less those down, so these cases bring it to 40, -1, -16 and 34
  // as well as a usable 6. The last two also take away the time unit that would otherwise be a
  // divisor.
  const Case cases[] = {
      {"counts past the slots", 9, 9, 40, 0, 100},
      {"negative counts", -3, -2, -1, 0, 100},
      {"more down than fight", 2, 2, 4, 20, 100},
      {"negative down count", 2, 2, 4, -30, 0},
      {"no time unit", 3, 3, 6, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Fills all 11 slots with fighters who can stand and move, so that the bad values below are
    // the only thing wrong.
    battle({10, 20, 30, 40, 50}, {60, 70, 80, 90, 95, 99});
    auto& a = app();
    a.btl_ply_max = k.ply;
    a.btl_emy_max = k.emy;
    a.btl_chr_max = k.chr;
    a.btl_chr_death = k.death;
    a.btl_act_stn_time = k.stn;
    a.btl_act_que_tbl = {-1, 99, -30, 4, 10, 11, 0, 3, -1, 2, 7};
    a.btl_act_que_tbl_back = {12, -1, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    a.btl_mst_zoku.fill(9);
    a.btl_chr_img_no.fill(-4);
    a.btl_tag_set_tbl.fill(99);
    a.btl_pha = bpha::kAction;
    a.Attack_Target = 1;
    a.btl_chr_flg.fill(game::flg_chosen);
    a.skillIdxSta = 9000;
    a.sysTim = -7;
    for (int32_t m = -1; m <= 4; ++m) game::act_time_ini(gs(), a, m);
    game::que_tbl_move_chk(gs(), a, 1);
    for (int32_t m = 0; m < 3; ++m) game::btl_que_tbl_set(gs(), a, m);
    // The openings have written an order of their own, so the bad entries are put in again for the
    // ticks to meet.
    a.btl_act_que_tbl = {-1, 99, -30, 4, 10, 11, 0, 3, -1, 2, 7};
    game::que_tbl_move_chk(gs(), a, 0);
    // An earlier tick may have raised the flag, and a raised flag keeps the next one from
    // counting. Cleared, with auto battle on, the call goes through the fast-forward, which has to
    // come to an end.
    a.act_chr_flg = false;
    a.btl_auto_flg = true;
    game::que_tbl_move_chk(gs(), a, 0);
    game::que_tbl_move_chk(gs(), a, 1);
    // Runs from two below the first slot to three past the last, each value serving as combatant
    // and as position.
    for (int32_t c = -2; c < 14; ++c) {
      game::btl_que_chr_sort(a, c);
      game::btl_que_chr_pos_set(gs(), a, c, c);
      game::btl_que_chr_del(a, c);
    }
    game::keep_act_tbl_chk(a, 1);
    const QueBarPicture p = game::que_bar_picture(gs(), a);
    EXPECT_LE(p.count, static_cast<int32_t>(p.spr.size()));
    // -30 and 99 are the lowest and highest entries planted above, so an entry beyond them must
    // have come from outside the list.
    for (int16_t e : a.btl_act_que_tbl) EXPECT_TRUE(e >= -30 && e <= 99);
  }
}

}  // namespace
