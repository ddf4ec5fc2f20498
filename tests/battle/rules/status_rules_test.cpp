// Ailments and their durations: the infliction chance with its formation,
// jewels, leader effect, boss rule and immunities; what each status starts;
// Rage and Idle cancelling; the multi-ailment and random-ailment rolls; the
// Rage roll; the cures; the duration check and how long each length lasts.
#include "battle/rules/status_rules.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/game_lib.h"
#include "base/index.h"
#include "base/shared_data.h"
#include "battle/damage_rig.h"
#include "battle/flow/action_end.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effect_slots.h"
#include "battle/rules/status_counters.h"
#include "support/scripted_srnd.h"

namespace {

using game::GameLib;

constexpr int kMember = 0, kEnemy = 2;

using game::at;

// Two party members (0, 1) and two enemies (2, 3) of an escapable battle,
// no formation, no leader, plain monsters.
struct Rig : test::DamageRig {
  Rig() {
    auto& a = app();
    a.btl_esc_flg = true;
    a.leader_kouka = -1;
    a.btl_jinkei_type = 0;
    a.btl_emy_no.fill(40);
    a.btl_com_dat = 1;
    game::efe_all_reset(gs(), 0, 0);  // every effect slot free
  }
  // Six enemies as combatants 2-7, all standing.
  void six_enemies() {
    auto& a = app();
    a.btl_emy_max = 6;
    a.btl_chr_max = 8;
    // Both hit point arrays are filled because the rules do not all read the same one: the random
    // ailment roll passes over a combatant whose btl_chr_hp_write is 0.
    for (int i = 2; i < 8; ++i) a.btl_chr_hp[at(i)] = a.btl_chr_hp_write[at(i)] = 500;
  }
  int32_t stat(int idx) { return app().btl_chr_stat[at(idx)]; }
  struct Slot {
    int32_t counter, first, last;
    bool operator==(const Slot&) const = default;
    // GoogleTest finds this friend through argument-dependent lookup and prints the three numbers
    // when a comparison fails, where it would otherwise dump the bytes.
    friend void PrintTo(const Slot& s, std::ostream* os) {
      *os << "{" << s.counter << ", " << s.first << ", " << s.last << "}";
    }
  };
  Slot counter(int idx, int s) {
    return {app().btl_chr_stat_counter[at(idx)][at(s)], app().btl_stat_chk_start_cnt[at(idx)][at(s)],
            app().btl_stat_chk_max_cnt[at(idx)][at(s)]};
  }
  // The common entry with the given roll; whether the status took.
  bool inflict(int idx, int32_t kind, int32_t chance, int32_t r) {
    // One number is scripted and must be used up, so the entry has to draw even when the chance is
    // forced or an immunity will refuse the status. attack_hit_flg can serve as the answer because
    // the entry clears it when the status fails.
    test::ScriptedSrnd s(app(), {r});
    game::kyoutuu_stat_set(gs(), app(), idx, kind, 0, chance, 0, 0);
    EXPECT_TRUE(s.all_drawn());
    return app().attack_hit_flg;
  }
};

TEST(StatusRules, TheInflictionChanceFollowsFormationJewelsLeaderBossRuleAndImmunity) {
  // The kind is also the bit number of the status in btl_chr_stat. The fields from escapable on
  // have defaults that describe an ordinary battle, so a row only spells out values up to the last
  // one it changes.
  struct Case {
    const char* what;
    int idx;
    int32_t kind, chance, roll;
    bool took;
    bool escapable = true;
    int32_t jewel = -1, copies = 0;  // on the member's board
    int formation = 0;
    int leader = -1;
    int16_t monster = 40;
    int32_t mon_flags = 0;
    int32_t flg2 = 0;
  };
  constexpr int32_t kTreasure = 0x100, kRegen = 0x10;
  // A status takes when the roll is below the chance: 49 passes 50, 50 does not. A chance of 200
  // is the forced form. Regeneration and the maid jewel do not weaken it, but a treasure enemy or
  // monster 314 still refuses; monster 158 takes it in spite of its treasure flag. Unforced,
  // regeneration halves 50 to 25, so 24 takes and 25 fails.
  const Case cases[] = {
      {"plain, below", kMember, 11, 50, 49, true},
      {"plain, at the chance", kMember, 11, 50, 50, false},
      {"forced on a treasure enemy", kEnemy, 11, 200, 0, false, true, -1, 0, 0, -1, 40, kTreasure},
      {"forced on monster 314", kEnemy, 9, 200, 0, false, true, -1, 0, 0, -1, 314},
      {"forced on a treasure 158", kEnemy, 9, 200, 99, true, true, -1, 0, 0, -1, 158, kTreasure},
      {"forced with regeneration stays sure", kEnemy, 9, 200, 99, true, true, -1, 0, 0, -1, 40, 0, kRegen},
      {"regeneration halves 50", kMember, 9, 50, 24, true, true, -1, 0, 0, -1, 40, 0, kRegen},
      {"regeneration halves 50, at 25", kMember, 9, 50, 25, false, true, -1, 0, 0, -1, 40, 0, kRegen},
      {"boss battle: 90 becomes 10", kEnemy, 11, 90, 10, false, false},
      {"boss battle: 5 becomes 10", kEnemy, 11, 5, 9, true, false},
      {"boss battle: leader 9's 0 becomes 10", kEnemy, 11, 100, 9, true, false, -1, 0, 0, 9},
      {"boss battle: a member keeps 90", kMember, 11, 90, 89, true, false},
      {"leader 9: no enemy is ailed", kEnemy, 13, 100, 0, false, true, -1, 0, 0, 9},
      {"leader 9: members are", kMember, 13, 100, 99, true, true, -1, 0, 0, 9},
      {"formation 6 then two guards: 42", kMember, 11, 50, 41, true, true, 271, 2, 6},
      {"formation 6 then two guards: not 42", kMember, 11, 50, 42, false, true, 271, 2, 6},
      {"formation 6 spares enemies", kEnemy, 11, 50, 50, false, true, -1, 0, 6},
      {"six guards leave 10", kMember, 11, 100, 9, true, true, 271, 6},
      {"seven guards: never", kMember, 11, 100, 0, false, true, 271, 7},
      {"another status's guard", kMember, 11, 100, 99, true, true, 270, 7},
      {"angel jewel: a quarter off", kMember, 12, 100, 74, true, true, 328, 1},
      {"angel jewel: 75 fails", kMember, 12, 100, 75, false, true, 328, 1},
      {"maid jewel: immune", kMember, 16, 100, 0, false, true, 376, 1},
      {"maid jewel: forced still takes", kMember, 16, 200, 99, true, true, 376, 1},
  };
  // The order of the steps matters. Leader 9 brings an enemy's chance to 0 and the boss rule then
  // makes it 10, so roll 9 takes. Six guards leave 10 of 100, which is 15 points each, and seven
  // leave nothing. Two guards alone would leave 35 of 50, so the 42 means formation 6 raised the
  // chance first, in line with 60 less 30 percent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    auto& a = r.app();
    a.btl_esc_flg = c.escapable;
    a.btl_jinkei_type = static_cast<int16_t>(c.formation);
    a.leader_kouka = static_cast<int8_t>(c.leader);
    // Index 0 of the enemy arrays is combatant 2, the first enemy. Rows about a member set these
    // too, without effect on their result.
    a.btl_emy_no[0] = c.monster;
    a.monster_dat_tbl[0][21] = c.mon_flags;
    a.btl_chr_flg2[at(c.idx)] = c.flg2;
    for (int k = 0; k < c.copies; ++k) r.jewel(0, k, c.jewel);
    EXPECT_EQ(r.inflict(c.idx, c.kind, c.chance, c.roll), c.took);
    EXPECT_EQ((r.stat(c.idx) & (1 << c.kind)) != 0, c.took);
  }
}

TEST(StatusRules, EachResistJewelGuardsItsOwnAilment) {
  const struct {
    int32_t kind, jewel;
  } guards[] = {{9, 270}, {10, 272}, {11, 271}, {12, 274}, {13, 273}, {16, 275}};
  for (const auto& g : guards) {
    SCOPED_TRACE(g.kind);
    Rig r;
    // Seven copies take the chance of 100 down to nothing, so even a roll of 0 fails. With one
    // copy fewer, 10 would be left and the same roll would take.
    for (int k = 0; k < 7; ++k) r.jewel(0, k, g.jewel);
    EXPECT_FALSE(r.inflict(kMember, g.kind, 100, 0));
    EXPECT_TRUE(r.inflict(1, g.kind, 100, 99));  // the other member wears none
  }
}

TEST(StatusRules, EachStatusStartsItsCounterAndSleepAndConfusionAreMarkedFresh) {
  struct Case {
    int32_t kind;
    int idx;
    bool escapable;
    int32_t flg2;
    int slot;
    Rig::Slot got;
    bool fresh;
  };
  // Slot numbers do not follow the kinds, so each pair is written out: kind 8 runs in slot 3, kind
  // 11 in slot 4 and kind 15 in slot 0. Kinds 8 and 15 start with a fixed length of 5, the others
  // with 3 to 5.
  const Case cases[] = {
      {8, kMember, true, 0, 3, {0, 5, 5}, false},
      {9, kMember, true, 0, 1, {0, 3, 5}, false},
      {10, kMember, true, 0, 2, {0, 3, 5}, false},
      {11, kMember, true, 0, 4, {0, 3, 5}, true},
      {12, kMember, true, 0, 5, {0, 3, 5}, false},
      {13, kMember, true, 0, 6, {0, 3, 5}, true},
      {15, kMember, true, 0, 0, {0, 5, 5}, false},
      {16, kMember, true, 0, 7, {0, 3, 5}, false},
      // Enemies of a boss battle are cut to 2, but poison runs its length.
      {11, kEnemy, false, 0, 4, {0, 2, 2}, true},
      {9, kEnemy, false, 0, 1, {0, 3, 5}, false},
      {15, kEnemy, false, 0, 0, {0, 2, 2}, false},
      // The giant and the leader to 3.
      {11, kEnemy, true, game::flg2_big, 4, {0, 3, 3}, true},
      {8, kEnemy, true, game::flg2_leader, 3, {0, 3, 3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 100 + c.idx);
    Rig r;
    r.app().btl_esc_flg = c.escapable;
    r.app().btl_chr_flg2[at(c.idx)] = c.flg2;
    r.app().btl_chr_stat_counter[at(c.idx)][at(c.slot)] = 4;  // a running slot starts again
    // Forcing the status here settles only whether it takes. The length is still cut for enemies,
    // unlike in all_stat_set, where a chance of 200 also spares most lengths.
    ASSERT_TRUE(r.inflict(c.idx, c.kind, 200, 0));
    EXPECT_EQ(r.stat(c.idx), 1 << c.kind);
    EXPECT_EQ(r.counter(c.idx, c.slot), c.got);
    EXPECT_EQ((r.app().btl_chr_flg[at(c.idx)] & game::flg_stat_new) != 0, c.fresh);
    EXPECT_EQ(r.used(), 0);
  }
}

TEST(StatusRules, AnEnemysStatusIconShowsAgainForFortyFrames) {
  Rig r;
  // Icon times are indexed by enemy, so combatant 3 uses entry 1. The old 3 is replaced by 40, not
  // added to it.
  r.app().stat_icon_draw_time[1] = 3;
  ASSERT_TRUE(r.inflict(3, 10, 100, 0));
  EXPECT_EQ(r.app().stat_icon_draw_time[1], 40);
}

TEST(StatusRules, AFailedStatusShowsTheNoEffectMarkOnlyWithTheMissFlag) {
  for (const int32_t miss : {0, 1}) {
    Rig r;
    test::ScriptedSrnd s(r.app(), {99});
    // Roll 99 fails against 50. The 7 passed just before the miss flag comes back as the last
    // field of the mark's effect slot, so a caller's value has to be handed through.
    game::kyoutuu_stat_set(r.gs(), r.app(), kEnemy, 9, 0, 50, 7, miss);
    EXPECT_TRUE(s.all_drawn());
    EXPECT_FALSE(r.app().attack_hit_flg);
    EXPECT_EQ(r.stat(kEnemy), 0);
    EXPECT_EQ(r.counter(kEnemy, 1), (Rig::Slot{0, 0, 0}));
    if (miss == 0) {
      EXPECT_EQ(r.used(), 0);
    } else {
      ASSERT_EQ(r.used(), 1);
      EXPECT_EQ(r.slot(0), (test::DamageRig::Slot{kEnemy, 0, 0, 14, 7}));
    }
  }
}

TEST(StatusRules, FloatAndKindsOutsideFourToSixteenDoNothingAndDrawNothing) {
  // In C++, shifting by a negative count or by 32 and more is undefined for a 32-bit int, so the
  // kind must be checked before its bit is formed.
  for (const int32_t kind : {14, 3, 0, -1, 17, 31, 32, 99, -2147483647}) {
    SCOPED_TRACE(kind);
    Rig r;
    // Set beforehand so that the false below proves the entry clears the flag itself, even for a
    // kind it turns away. The miss flag is 1 as well, yet no mark may appear: a refused kind is
    // not a failed roll.
    r.app().attack_hit_flg = true;
    test::ScriptedSrnd s(r.app(), {});
    game::kyoutuu_stat_set(r.gs(), r.app(), kEnemy, kind, -25, 200, 0, 1);
    EXPECT_TRUE(s.all_drawn());
    EXPECT_FALSE(r.app().attack_hit_flg);
    EXPECT_EQ(r.stat(kEnemy), 0);
    EXPECT_EQ(r.used(), 0);
  }
  // Nor does a target outside the combatants.
  Rig r;
  test::ScriptedSrnd s(r.app(), {});
  for (const int idx : {-1, 11, 300}) game::kyoutuu_stat_set(r.gs(), r.app(), idx, 9, 0, 200, 0, 1);
  EXPECT_TRUE(s.all_drawn());
  EXPECT_EQ(r.used(), 0);
}

TEST(StatusRules, RageAndIdleCancelEachOther) {
  struct Case {
    int32_t held, kind;
  };
  // Asking for Idle on a raging target, or for Rage on an idle one, removes the held state and
  // adds nothing. It still counts as a hit, and the poison bit beside it has to survive.
  for (const Case& c : {Case{game::stat_rage, 8}, Case{game::stat_idle, 15}}) {
    SCOPED_TRACE(c.kind);
    Rig r;
    r.app().btl_chr_stat[kEnemy] = c.held | game::stat_poison;
    // This is the slot of the status asked for, not of the one held. It staying at zero shows that
    // the cancel returns before a counter is started.
    const int slot = c.kind == 8 ? game::kStatSlotIdle : game::kStatSlotRage;
    EXPECT_TRUE(r.inflict(kEnemy, c.kind, 100, 0));
    EXPECT_EQ(r.stat(kEnemy), game::stat_poison);
    EXPECT_EQ(r.counter(kEnemy, slot), (Rig::Slot{0, 0, 0}));  // no counter starts
  }
}

TEST(StatusRules, TheMultiAilmentRollGoesThroughItsAilmentsInOrder) {
  using S = Rig::Slot;
  struct Case {
    const char* what;
    int32_t mode, chance;
    int idx;
    bool escapable;
    size_t draws;
    int32_t stat;
    std::vector<std::pair<int, S>> slots;
  };
  // The four ailments that every mode tries. Modes 0 and 1 add sleep and confusion and finish with
  // Idle or Rage, 7 draws in all; mode 2 leaves out sleep for 6, and mode 3 leaves out confusion
  // too for 5.
  const int32_t always = game::stat_poison | game::stat_paralysis | game::stat_fever | game::stat_fatigue;
  // Idle and Rage start with 3 to 5 here, not with the fixed 5 of a single infliction. On a boss
  // battle's enemy a chance of 200 keeps the full length for all but Idle, which is cut to 2. At
  // 100, sleep and paralysis are cut as well, while poison keeps 3 to 5.
  const Case cases[] = {
      {"mode 0",
       0,
       100,
       kMember,
       true,
       7,
       always | game::stat_sleep | game::stat_confusion | game::stat_idle,
       {{1, S{0, 3, 5}}, {4, S{0, 3, 5}}, {6, S{0, 3, 5}}, {3, S{0, 3, 5}}, {2, S{0, 3, 5}}}},
      {"mode 1 rages",
       1,
       100,
       kMember,
       true,
       7,
       always | game::stat_sleep | game::stat_confusion | game::stat_rage,
       {{0, S{0, 3, 5}}}},
      {"mode 2 spares sleep",
       2,
       100,
       kMember,
       true,
       6,
       always | game::stat_confusion | game::stat_idle,
       {{4, S{0, 0, 0}}}},
      {"mode 3 spares confusion too", 3, 100, kMember, true, 5, always | game::stat_idle, {{6, S{0, 0, 0}}}},
      // Forced: the stars keep their length on a boss battle's enemy, the
      // rest are cut.
      {"forced on a boss enemy",
       0,
       200,
       kEnemy,
       false,
       7,
       always | game::stat_sleep | game::stat_confusion | game::stat_idle,
       {{1, S{0, 3, 5}},
        {4, S{0, 3, 5}},
        {6, S{0, 3, 5}},
        {3, S{0, 2, 2}},
        {5, S{0, 3, 5}},
        {7, S{0, 3, 5}},
        {2, S{0, 3, 5}}}},
      {"unforced on a boss enemy",
       0,
       100,
       kEnemy,
       false,
       7,
       always | game::stat_sleep | game::stat_confusion | game::stat_idle,
       {{1, S{0, 3, 5}}, {4, S{0, 2, 2}}, {2, S{0, 2, 2}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.app().btl_esc_flg = c.escapable;
    // Zero is below the chance in each row, and seven numbers cover the longest modes. The shorter
    // ones leave some over, so the draws are counted and checked for overrun instead of asking for
    // all_drawn().
    test::ScriptedSrnd s(r.app(), {0, 0, 0, 0, 0, 0, 0});
    game::all_stat_set(r.app(), c.idx, c.mode, c.chance);
    EXPECT_EQ(s.drawn(), c.draws);
    EXPECT_EQ(s.overrun(), 0);
    EXPECT_TRUE(r.app().attack_hit_flg);
    EXPECT_EQ(r.stat(c.idx), c.stat);
    for (const auto& [slot, got] : c.slots) EXPECT_EQ(r.counter(c.idx, slot), got) << "slot " << slot;
    // The fresh mark must follow what was really given: mode 3 gives neither sleep nor confusion
    // and has to leave it clear.
    EXPECT_EQ((r.app().btl_chr_flg[at(c.idx)] & game::flg_stat_new) != 0,
              (c.stat & game::stat_woken_by_damage) != 0);
  }
}

TEST(StatusRules, TheMultiAilmentRollClearsRageAndIdleEvenWhenNothingTakes) {
  for (const int32_t held : {game::stat_rage, game::stat_idle}) {
    for (const int32_t mode : {0, 1}) {
      Rig r;
      r.app().btl_chr_stat[kMember] = held | game::stat_sleep;
      // At a chance of 50 a roll of 99 fails for each ailment, so the only change left to see is
      // the clearing. Each held state is tried under both modes, which shows that it goes whether
      // or not the mode would have given the same one. Sleep, held beside it, stays.
      test::ScriptedSrnd s(r.app(), {99, 99, 99, 99, 99, 99, 99});
      game::all_stat_set(r.app(), kMember, mode, 50);
      EXPECT_TRUE(s.all_drawn());
      EXPECT_FALSE(r.app().attack_hit_flg);
      EXPECT_EQ(r.stat(kMember), game::stat_sleep);
    }
  }
}

TEST(StatusRules, RandomAilmentsOnSixEnemiesAreAllDifferentTwoOfThemNothing) {
  Rig r;
  r.six_enemies();
  // Outcome picks (mod 6) and the chance-100 rolls of those that ail:
  // poison; paralysis after a repeat; nothing; sleep; nothing; confusion
  // after a repeat.
  test::ScriptedSrnd s(r.app(), {0, 0, 6, 1, 0, 3, 2, 0, 5, 3, 10, 0});
  // The script reads as follows. Pick 0 is poison, roll 0. Pick 6 is 0 again, a repeat, so 1 is
  // drawn for paralysis, roll 0. Pick 3 is nothing and draws no roll. Pick 2 is sleep, roll 0.
  // Pick 5 is the other nothing. Pick 3 repeats, then 10 mod 6 = 4 is confusion, roll 0. An
  // outcome of nothing is used up like the rest.
  game::rand_ijyou_set(r.gs(), r.app(), -2);
  EXPECT_TRUE(s.all_drawn());
  EXPECT_EQ(r.stat(2), game::stat_poison);
  EXPECT_EQ(r.stat(3), game::stat_paralysis);
  EXPECT_EQ(r.stat(4), 0);
  EXPECT_EQ(r.stat(5), game::stat_sleep);
  EXPECT_EQ(r.stat(6), 0);
  EXPECT_EQ(r.stat(7), game::stat_confusion);
  EXPECT_EQ(r.counter(5, game::kStatSlotSleep), (Rig::Slot{0, 3, 5}));
  EXPECT_NE(r.app().btl_chr_flg[5] & game::flg_stat_new, 0);
  EXPECT_NE(r.app().btl_chr_flg[7] & game::flg_stat_new, 0);
  EXPECT_EQ(r.stat(0) | r.stat(1), 0);
}

TEST(StatusRules, RandomAilmentsSkipTheFallenAndTakeTheRangeAsked) {
  // Party (any negative but -2): member 0 is down, member 1 gets poison.
  {
    Rig r;
    // Only btl_chr_hp_write is zeroed, and that alone makes member 0 count as fallen. A skipped
    // combatant draws nothing, so the two scripted numbers are the pick and the roll of member 1.
    r.app().btl_chr_hp_write[0] = 0;
    test::ScriptedSrnd s(r.app(), {0, 0});
    game::rand_ijyou_set(r.gs(), r.app(), -1);
    EXPECT_TRUE(s.all_drawn());
    EXPECT_EQ(r.stat(0), 0);
    EXPECT_EQ(r.stat(1), game::stat_poison);
    EXPECT_EQ(r.stat(2) | r.stat(3), 0);
  }
  // One combatant; one outside the combatants draws nothing.
  Rig r;
  test::ScriptedSrnd s(r.app(), {1, 0});
  game::rand_ijyou_set(r.gs(), r.app(), 3);
  game::rand_ijyou_set(r.gs(), r.app(), 11);
  EXPECT_TRUE(s.all_drawn());
  EXPECT_EQ(r.stat(3), game::stat_paralysis);
  EXPECT_EQ(r.stat(2), 0);

  // A stream that answers only 0 still gives every enemy an outcome.
  Rig z;
  z.six_enemies();
  test::ScriptedSrnd none(z.app(), {});
  // With the script empty each draw gives 0, so redrawing until an unused outcome came up would
  // never end. The search has to move on to the next free outcome by itself: combatant 2 gets
  // outcome 0, 3 gets 1, 4 gets 2, 5 gets the nothing of 3, and 6 gets confusion.
  game::rand_ijyou_set(z.gs(), z.app(), -2);
  EXPECT_EQ(z.stat(2), game::stat_poison);
  EXPECT_EQ(z.stat(3), game::stat_paralysis);
  EXPECT_EQ(z.stat(4), game::stat_sleep);
  EXPECT_EQ(z.stat(6), game::stat_confusion);
}

TEST(StatusRules, AnEnemyFliesIntoARageUnlessIdleAndMembersNever) {
  struct Case {
    const char* what;
    int idx;
    int32_t held, chance;
    std::initializer_list<int32_t> rolls;
    bool rages;
    bool escapable = true;
  };
  // Two rolls stand between an enemy and Rage. The first is against the chance passed in: 1 is
  // below 2, while 2 is not and ends it there. The second is the infliction roll, which the boss
  // rule holds at 10, so a 10 fails even after a first chance of 100. An idle enemy is left out
  // before either roll, so its Idle is not cancelled.
  const Case cases[] = {
      {"below the chance", kEnemy, 0, 2, {1, 0}, true},
      {"at the chance", kEnemy, 0, 2, {2}, false},
      {"a boss battle's enemy rages at 10 %", kEnemy, 0, 100, {0, 10}, false, false},
      {"idle: no roll", kEnemy, game::stat_idle, 100, {}, false},
      {"a member: no roll", kMember, 0, 100, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.app().btl_esc_flg = c.escapable;
    r.app().btl_chr_stat[at(c.idx)] = c.held;
    // Starts at -1 so that the test can tell whether an effect was begun: a new rage leaves the
    // effect's slot number here, and a failed one must leave it untouched.
    r.app().battle_efe_idx = -1;
    test::ScriptedSrnd s(r.app(), c.rolls);
    game::ikari_set(r.gs(), r.app(), c.idx, c.chance);
    EXPECT_TRUE(s.all_drawn());
    EXPECT_EQ((r.stat(c.idx) & game::stat_rage) != 0, c.rages);
    if (c.rages) {
      EXPECT_EQ(r.counter(c.idx, game::kStatSlotRage), (Rig::Slot{0, 5, 5}));
      const int32_t slot = r.app().battle_efe_idx;
      ASSERT_GE(slot, 0);
      EXPECT_EQ(r.gs().shared_data->efe_buff_data_efe_no[at(slot)], 273);
    } else {
      EXPECT_EQ(r.app().battle_efe_idx, -1);
    }
  }
}

TEST(StatusRules, CuresClearTheirBitsCountersAndBuffs) {
  Rig r;
  auto& a = r.app();
  a.btl_chr_stat[kMember] = 0x1FF00 | 0x21 | 0x04;
  // The target is a party member, so no length is cut and each slot holds (3, 5). Any slot that
  // differs afterwards was reset by the cure.
  for (int s = 0; s < 31; ++s) game::stat_counter_set_sub(a, kMember, s, 3, 5, 0);
  a.btl_chr_add_agl[0] = -25;
  a.btl_chr_add_str[0] = -50;
  a.btl_chr_add_def[0] = 25;
  a.btl_chr_add_mnd[0] = a.btl_chr_add_mdef[0] = 25;
  // The cure works from the mask it is given, not from the bits held: no mnd bit is set in the
  // status word, yet the mnd and mdef changes both go back to 0. Naming agl likewise clears a
  // decrease of -25. stat_all_ailments leaves out Idle, Float and Rage, so these bits and the
  // counters in slots 0 and 3 remain.
  game::btl_statu_reset(r.gs(), a, kMember,
                        game::stat_all_ailments | game::stat_buff_agl | game::stat_buff_mnd);
  EXPECT_EQ(r.stat(kMember), game::stat_idle | game::stat_float | game::stat_rage | 0x20 | 0x04);
  for (const int s : {1, 2, 4, 5, 6, 7}) EXPECT_EQ(r.counter(kMember, s), (Rig::Slot{0, 0, 0})) << s;
  for (const int s : {0, 3, 9, 11, 21}) EXPECT_EQ(r.counter(kMember, s), (Rig::Slot{0, 3, 5})) << s;
  EXPECT_EQ(a.btl_chr_add_agl[0], 0);
  EXPECT_EQ(a.btl_chr_add_str[0], -50);  // its pair was not named
  EXPECT_EQ(a.btl_chr_add_mnd[0], 0);
  EXPECT_EQ(a.btl_chr_add_mdef[0], 0);

  // Every decrease goes, raises and counters stay.
  a.btl_chr_stat[kMember] = 0x20 | 0x04 | 0x80 | game::stat_poison;
  // Now the same two values are decreases, matching the 0x80 bit, and must go together with the
  // str decrease of 0x20. The def raise of 25 and its 0x04 bit show that the sign decides; poison
  // shows that ailments are not touched.
  a.btl_chr_add_mnd[0] = a.btl_chr_add_mdef[0] = -25;
  game::bad_stat_del(a, kMember);
  EXPECT_EQ(r.stat(kMember), 0x04 | game::stat_poison);
  EXPECT_EQ(a.btl_chr_add_str[0], 0);
  EXPECT_EQ(a.btl_chr_add_def[0], 25);
  EXPECT_EQ(a.btl_chr_add_mnd[0], 0);
  EXPECT_EQ(a.btl_chr_add_mdef[0], 0);
  EXPECT_EQ(r.counter(kMember, 9), (Rig::Slot{0, 3, 5}));
}

TEST(StatusRules, SleepFromTheBlowThatLandsIsNotWokenByItButALaterBlowWakes) {
  Rig r;
  auto& a = r.app();
  a.btl_act_que_tbl[0] = kMember;
  // Sleep is given before the damage is requested, as when one blow brings both. That leaves
  // flg_stat_new set while btl_act_end looks for sleepers to wake, and the mark is what protects
  // the new sleep.
  ASSERT_TRUE(r.inflict(kEnemy, 11, 100, 0));
  game::dam_draw_req(r.gs(), a, kEnemy, -10, game::dam_kind::kAttack, 10, 0);
  game::btl_act_end(r.gs(), a, 0);
  EXPECT_NE(r.stat(kEnemy) & game::stat_sleep, 0);
  a.btl_chr_flg[kEnemy] &= ~game::flg_stat_new;  // the flow's clear once the action is over
  // The same blow again, with the cleared mark as the only difference. If the mark were left
  // standing after an action, later blows would not wake the sleeper either.
  game::dam_draw_req(r.gs(), a, kEnemy, -10, game::dam_kind::kAttack, 10, 0);
  game::btl_act_end(r.gs(), a, 0);
  EXPECT_EQ(r.stat(kEnemy) & game::stat_sleep, 0);
  EXPECT_EQ(r.counter(kEnemy, game::kStatSlotSleep), (Rig::Slot{0, 0, 0}));
}

TEST(StatusRules, TheFlagMarkOfFlg2EndsTheActionOnlyWhenNoNumberWaits) {
  Rig r;
  auto& a = r.app();
  a.btl_pha = 4;
  a.btlaniTime = 9;
  // Requests a real damage number so that one is waiting when the flag is marked; the action must
  // then stay in phase 4 until the number has been shown.
  game::dam_draw_req(r.gs(), a, kEnemy, -10, game::dam_kind::kAttack, 10, 0);
  game::btl_chr_flg_set2(a, kEnemy, 0x10);
  EXPECT_EQ(a.btl_chr_flg2[kEnemy], 0x10);
  EXPECT_TRUE(a.attack_hit_flg);
  EXPECT_EQ(a.btl_pha, 4);
  // A fresh rig has no number waiting, so the same call now moves the phase on from 4 to 5.
  Rig q;
  q.app().btl_pha = 4;
  game::btl_chr_flg_set2(q.app(), kEnemy, 0x20);
  EXPECT_EQ(q.app().btl_pha, 5);
  EXPECT_EQ(q.app().btlaniTime, 0);
}

// ------------------------------------------------------------ durations

// How many checks a state lasts when every roll favours it going on (r = 0):
// the check at which it surely ends, and the random numbers drawn on the way.
TEST(StatusDurations, EachLengthEndsSurelyAtItsCheck) {
  struct Case {
    int first, last, ends_at, draws;
  };
  // Checks before the first draw nothing. From then on the chance grows by 100 / (last - first +
  // 1) in whole numbers. (3, 5) gives 33, 66, 99 at checks 3 to 5, and as 99 can still fail, the
  // sure end comes at check 6 after 4 draws. (5, 8) divides evenly into 25, 50, 75, 100 and ends
  // at 8. With equal ends the first draw is already certain.
  const Case cases[] = {{3, 5, 6, 4}, {5, 5, 5, 1}, {4, 6, 7, 4}, {5, 8, 8, 4},
                        {2, 2, 2, 1}, {3, 3, 3, 1}, {1, 1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first * 10 + c.last);
    Rig r;
    auto& a = r.app();
    a.btl_chr_stat[kMember] = game::stat_paralysis;
    game::stat_counter_set_sub(a, kMember, game::kStatSlotParalysis, c.first, c.last, 0);
    test::ScriptedSrnd s(a, {0, 0, 0, 0, 0, 0, 0, 0});
    int ended = 0;
    for (int check = 1; check <= 8 && ended == 0; ++check)
      if (game::stat_counter_reset(r.gs(), a, kMember, game::kStatSlotParalysis, game::stat_paralysis, 0) ==
          1)
        ended = check;
    EXPECT_EQ(ended, c.ends_at);
    EXPECT_EQ(s.drawn(), at(c.draws));
    EXPECT_EQ(r.stat(kMember), 0);
    EXPECT_EQ(r.counter(kMember, game::kStatSlotParalysis), (Rig::Slot{0, 0, 0}));
  }
}

TEST(StatusDurations, ACheckEndsTheStateWithItsGrowingChance) {
  struct Case {
    const char* what;
    int first, last, checks;  // checks before the one rolled
    int32_t roll;
    int ends;
    size_t draws;
  };
  // High rolls end a state, the reverse of an infliction: it ends when the roll is at least 100
  // minus the chance, so 33 needs 67 or more. For (1, 30) the step is 100 / 30 = 3. The first
  // check draws but cannot end the state, since 99 would otherwise be enough; the second stands at
  // 6 and ends from 94.
  const Case cases[] = {
      {"(3, 5) third check 33 %: 66 goes on", 3, 5, 2, 66, 0, 1},
      {"(3, 5) third check 33 %: 67 ends", 3, 5, 2, 67, 1, 1},
      {"(5, 8) fifth check 25 %: 74 goes on", 5, 8, 4, 74, 0, 1},
      {"(5, 8) fifth check 25 %: 75 ends", 5, 8, 4, 75, 1, 1},
      {"before the first check: no draw", 3, 5, 1, 99, 0, 0},
      {"q = 3: the first check's 3 draws and is ignored", 1, 30, 0, 99, 0, 1},
      {"q = 3: the second check's 6: 93 goes on", 1, 30, 1, 93, 0, 1},
      {"q = 3: the second check's 6: 94 ends", 1, 30, 1, 94, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    auto& a = r.app();
    a.btl_chr_flg[kMember] = game::flg_reflect;
    game::stat_counter_set_sub(a, kMember, game::kStatSlotReflect, c.first, c.last, 0);
    // The check adds one to the counter before comparing it, so 2 stored here makes the next call
    // the third check.
    a.btl_chr_stat_counter[kMember][game::kStatSlotReflect] = static_cast<int8_t>(c.checks);
    test::ScriptedSrnd s(a, {c.roll});
    EXPECT_EQ(game::stat_counter_reset(r.gs(), a, kMember, game::kStatSlotReflect, game::flg_reflect, 1),
              c.ends);
    EXPECT_EQ(s.drawn(), c.draws);
    EXPECT_EQ(a.btl_chr_flg[kMember], c.ends == 1 ? 0 : game::flg_reflect);
  }
}

TEST(StatusDurations, ASureEndOf99StandsStill) {
  Rig r;
  auto& a = r.app();
  a.btl_chr_flg2[kMember] = 0x8080;
  // A last check of 99 keeps the counter from advancing, which makes the state permanent. Here it
  // stays at 0 and never reaches 99. In slot 24 the first check is 0, so each call does draw, but
  // the chance remains at 100 / 100 = 1 and is too small to end anything.
  game::stat_counter_set_sub(a, kMember, 20, 99, 99, 0);
  game::stat_counter_set_sub(a, kMember, 24, 0, 99, 0);
  test::ScriptedSrnd s(a, {});
  for (int k = 0; k < 50; ++k) EXPECT_EQ(game::stat_counter_reset(r.gs(), a, kMember, 20, 0x8080, 2), 0);
  EXPECT_EQ(s.drawn(), 0u);  // never reaches its first check
  EXPECT_EQ(r.counter(kMember, 20), (Rig::Slot{0, 99, 99}));
  // From first check 0 it checks at chance 1 for ever: one ignored draw each.
  test::ScriptedSrnd s2(a, {99, 99, 99, 99, 99});
  for (int k = 0; k < 5; ++k) EXPECT_EQ(game::stat_counter_reset(r.gs(), a, kMember, 24, 0x8080, 2), 0);
  EXPECT_TRUE(s2.all_drawn());
  EXPECT_EQ(r.counter(kMember, 24), (Rig::Slot{0, 0, 99}));
  EXPECT_EQ(a.btl_chr_flg2[kMember], 0x8080);
}

TEST(StatusDurations, EndingClearsTheWordOfItsMode) {
  // Mode 0 clears the status word, 1 to 3 clear btl_chr_flg, btl_chr_flg2 and btl_chr_flg3. Mode 4
  // matches none of them, yet the state still ends: the answer is 1 and the slot is reset.
  for (const int mode : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(mode);
    Rig r;
    auto& a = r.app();
    a.btl_chr_stat[kMember] = game::stat_poison | game::stat_buff_str;
    a.btl_chr_add_str[0] = 25;
    a.btl_chr_flg[kMember] = a.btl_chr_flg2[kMember] = a.btl_chr_flg3[kMember] = 0x222;
    game::stat_counter_set_sub(a, kMember, 1, 1, 1, 0);
    // The mask 0x202 covers two of the three bits in 0x222, so 0x20 must be left over in the
    // chosen word. In mode 0 the mask also names the str buff, and ending it puts the stored str
    // change back to 0 along with the bit.
    const int32_t bits = mode == 0 ? game::stat_poison | game::stat_buff_str : 0x202;
    test::ScriptedSrnd s(a, {0});
    EXPECT_EQ(game::stat_counter_reset(r.gs(), a, kMember, 1, bits, mode), 1);
    EXPECT_EQ(r.stat(kMember), mode == 0 ? 0 : game::stat_poison | game::stat_buff_str);
    EXPECT_EQ(a.btl_chr_add_str[0], mode == 0 ? 0 : 25);
    EXPECT_EQ(a.btl_chr_flg[kMember], mode == 1 ? 0x20 : 0x222);
    EXPECT_EQ(a.btl_chr_flg2[kMember], mode == 2 ? 0x20 : 0x222);
    EXPECT_EQ(a.btl_chr_flg3[kMember], mode == 3 ? 0x20 : 0x222);
    EXPECT_EQ(r.counter(kMember, 1), (Rig::Slot{0, 0, 0}));
  }
}

TEST(StatusDurations, ChecksOutsideTheCombatantsOrSlotsAnswerZeroAndDrawNothing) {
  Rig r;
  test::ScriptedSrnd s(r.app(), {});
  // The script is empty because the range check has to come before any random draw; a number used
  // up here would shift the rolls that follow.
  for (const int idx : {-1, 11})
    EXPECT_EQ(game::stat_counter_reset(r.gs(), r.app(), idx, 1, game::stat_poison, 0), 0);
  for (const int slot : {-1, 31, 255})
    EXPECT_EQ(game::stat_counter_reset(r.gs(), r.app(), kMember, slot, game::stat_poison, 0), 0);
  EXPECT_TRUE(s.all_drawn());
}

}  // namespace
