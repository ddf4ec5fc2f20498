// The start of a combatant's turn: recoveries before ailment damage, each
// shown before it is applied; the amounts of poison and regeneration; what
// an action already chosen and a combatant out of the fight skip; the
// statuses that cost the turn with and without a roll; a model turned away;
// the leader effects and their absence; the falls at once.
#include "battle/flow/turn_start.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/enemy_name.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/status_counters.h"
#include "support/battle_party.h"
#include "support/scripted_srnd.h"
#include "ui/widgets/chr_names.h"

namespace {

namespace dk = game::dam_kind;
namespace pha = game::pha;
namespace bpha = game::bpha;

constexpr int kEnemy = 2;  // the first enemy combatant

using game::at;

// Characters 0 and 1 as combatants 0 and 1 in the front row, three enemies
// (monster 100) as 2-4, everyone at 1,000 of 1,000 HP and 100 of 100 SP;
// the combatant under test heads the queue in the turn start, every damage
// slot free, no effect playing, the decision held back so that a test sees
// the hand-over (battle phase 2) and no draw of its own.
struct TurnRig : test::BattleParty {
  explicit TurnRig(int actor = 0) {
    member(0, 0);
    member(1, 1);
    enemies(3);
    auto& a = app();
    a.gamPha = pha::kBattle;
    a.btl_emy_max = 3;
    a.btl_esc_flg = true;
    for (int i = 0; i < 5; ++i) {
      const auto c = at(i);
      // The plain and the _write copy start equal. Tests that lower HP set both, except the fever
      // case, which lowers only _write.
      a.btl_chr_hp[c] = a.btl_chr_hp_write[c] = a.btl_chr_hp_max[c] = 1000;
      a.btl_chr_sp[c] = a.btl_chr_sp_write[c] = a.btl_chr_sp_max[c] = 100;
      a.btl_chr_agl[c] = 100;
      a.btl_chr_scale[c] = {1, 1, 1};
    }
    for (int e = 0; e < 3; ++e) a.btl_emy_no[at(e)] = 100;
    // A slot is free when its kChr column is -1; zeroes alone would read as a number waiting on
    // combatant 0.
    for (auto& row : a.req_dam_tbl) {
      row.fill(0);
      row[game::dam_col::kChr] = row[game::dam_col::kTime] = -1;
    }
    a.dam_req_idx_max = 0;
    a.btl_act_que_tbl.fill(-1);
    a.btl_act_que_tbl[0] = static_cast<int16_t>(actor);
    a.act_chr_idx = static_cast<int16_t>(actor);
    a.battle_efe_idx = -1;
    a.command_ini_wait_time = 1000;
    gs().japan = false;
    new_turn();
  }
  // What the set-up of each action clears.
  void new_turn() {
    // HP, statuses, their counters and the queue are left alone, so calling this again gives the
    // same actor its next turn with its ailments as they stood.
    auto& a = app();
    a.btl_pha = bpha::kTurnStart;
    // Holds the bits for what has been shown so far and for a fallen actor; at 0 the next step
    // begins with the recoveries.
    a.other_flg = 0;
    a.mahi_sleep_flg = false;
    a.btl_moji_flg = 0;
    a.death_set_flg = false;
  }
  // With nothing to show, one step runs through to the outcome of the turn; queued numbers stop it
  // in kTurnStart, and a later step applies them.
  void step() { game::btl_turn_start_step(gs(), app()); }
  // Read from the head of the queue and not from act_chr_idx, which the combo test sets to whoever
  // acted before.
  int actor() { return app().btl_act_que_tbl[0]; }
  // Status `bits` on the actor with counter `slot` started at (first, last).
  void status(int32_t bits, int slot, int first = 3, int last = 5) {
    app().btl_chr_stat[at(actor())] |= bits;
    // The counter starts at 0 and rises by one at each check. With 3 and 5, checks 1 and 2 cannot
    // end the status, check 3 ends it with a chance of 33 % and check 4 with 66 %; the high draws
    // are the ones that end it.
    game::stat_counter_set_sub(app(), actor(), slot, first, last, 1);
  }
  // The signed amount is negative for a loss. The defaulted comparison lets whole vectors be
  // matched, and PrintTo makes a mismatch readable in gtest's output.
  struct Num {
    int32_t chr, value, kind, wait;
    bool operator==(const Num&) const = default;
    friend void PrintTo(const Num& n, std::ostream* os) {
      *os << "{chr " << n.chr << ", value " << n.value << ", kind " << n.kind << ", wait " << n.wait << "}";
    }
  };
  // The numbers waiting, in slot order.
  std::vector<Num> queued() {
    std::vector<Num> out;
    const auto& a = app();
    // Skips free slots instead of stopping at the first, so a number behind a gap is still seen.
    // Amounts sit in a table of their own under the same slot index.
    for (size_t s = 0; s < a.req_dam_tbl.size(); ++s) {
      const auto& row = a.req_dam_tbl[s];
      if (row[game::dam_col::kChr] == -1) continue;
      out.push_back({row[game::dam_col::kChr], a.req_dam_tbl_num[s], row[game::dam_col::kKind],
                     row[game::dam_col::kWait]});
    }
    return out;
  }
  std::string name(int c) {
    // Below btl_ply_max the index is a place in the party and must first be turned into a
    // character number.
    return c < app().btl_ply_max ? game::get_chr_name(gs(), app(), btl_ply_chr_no(app(), c))
                                 : game::emy_name_get(gs(), app(), c);
  }
  std::string line() { return app().btl_msg_log_tbl; }
};

// ------------------------------------------------- recoveries and damage

TEST(TurnStartNumbers, RegenerationIsShownAndAppliedBeforePoisonAndPoisonNeverFells) {
  TurnRig r;
  auto& a = r.app();
  // 30 is less than the poison's 50, so the order matters: with regeneration first the actor
  // stands at 130 when the poison comes; the other way round it would be cut to 1 and then healed
  // to 101.
  a.btl_chr_hp[0] = a.btl_chr_hp_write[0] = 30;
  a.btl_chr_flg2[0] |= game::flg2_regeneration;
  game::stat_counter_set_sub(a, 0, 29, 3, 5, 1);
  r.status(game::stat_poison, 1);
  // The poison's share, then fever's check, idle without fever: it ends at once.
  test::ScriptedSrnd rnd(a, {2, 0});

  r.step();  // the regeneration is queued and shown
  EXPECT_EQ(r.queued(), (std::vector<TurnRig::Num>{{0, 100, dk::kPlain, 6}}));
  EXPECT_EQ(a.other_flg, game::other::kRecoveryShown);
  EXPECT_EQ(a.btl_pha, bpha::kTurnStart);
  EXPECT_EQ(a.btl_chr_hp[0], 30);

  a.draw_dam_num_chk = true;  // still on screen: the turn waits
  r.step();
  EXPECT_EQ(a.btl_chr_hp[0], 30);
  EXPECT_EQ(a.btl_pha, bpha::kTurnStart);

  a.draw_dam_num_chk = false;
  r.step();  // applied; then the poison: (2 + 3) x 1,000 / 100 = 50
  EXPECT_EQ(a.btl_chr_hp[0], 130);
  EXPECT_EQ(r.queued(), (std::vector<TurnRig::Num>{{0, -50, dk::kNoFall, 8}}));
  // The whole flag word is compared, so the recovery bit must be gone by now and not merely joined
  // by the ailment bit.
  EXPECT_EQ(a.other_flg, game::other::kAilmentShown);
  EXPECT_EQ(a.btl_pha, bpha::kTurnStart);

  // Lowered between showing and applying: 20 - 50 would be -30, so the floor of 1 has to hold at
  // the moment the loss is taken, whatever number was queued.
  a.btl_chr_hp[0] = a.btl_chr_hp_write[0] = 20;  // less than the poison takes
  r.step();
  EXPECT_EQ(a.btl_chr_hp[0], 1);  // poison leaves 1 HP: the turn goes on to the choice
  EXPECT_EQ(a.other_flg & game::other::kActorFell, 0);
  EXPECT_EQ(a.btl_pha, bpha::kDecide);
  EXPECT_TRUE(rnd.all_drawn());
}

// The loss is (roll + 3) x max HP / 100 in whole numbers, then held between 1 and 200. 6,699 x 3 =
// 20,097 gives 200 by itself, while 6,700 x 3 = 20,100 gives 201 and is cut; 33 x 3 = 99 gives 0
// and is raised to 1.
TEST(TurnStartNumbers, PoisonTakesThreeToFivePercentFromOneToTwoHundred) {
  const struct {
    int32_t hp_max, roll, loss;
  } cases[] = {
      {100, 0, 3},      {100, 1, 4},      {100, 2, 5},      // 3-5 % of 100
      {10'000, 0, 200}, {10'000, 2, 200},                   // 300 would be too much: 200
      {6'699, 0, 200},  {6'700, 0, 200},  {6'701, 2, 200},  // v around 20,099
      {20, 0, 1},       {20, 2, 1},                         // 60 and 100 of a hundredth: 1
      {33, 0, 1},       {34, 0, 1},       {50, 1, 2},
  };
  for (const auto& k : cases) {
    TurnRig r;
    auto& a = r.app();
    // Only the maximum changes and the current HP stays at 1,000, which shows that the share is
    // taken from the maximum.
    a.btl_chr_hp_max[0] = k.hp_max;
    r.status(game::stat_poison, 1);
    test::ScriptedSrnd rnd(a, {k.roll, 0});
    r.step();
    SCOPED_TRACE(testing::Message() << "max HP " << k.hp_max << ", roll " << k.roll);
    ASSERT_EQ(r.queued().size(), 1u);
    EXPECT_EQ(r.queued()[0].value, -k.loss);
    EXPECT_TRUE(rnd.all_drawn());
  }
}

// A tenth in whole numbers with a ceiling: 100,009 / 10 rounds down to 10,000, while 100,010 / 10
// is 10,001 and is cut.
TEST(TurnStartNumbers, RegenerationRestoresATenthUpToTenThousand) {
  const struct {
    int32_t hp_max, gain;
  } cases[] = {{1'000, 100}, {100'009, 10'000}, {100'010, 10'000}, {200'000, 10'000}, {99'999'999, 10'000}};
  for (const auto& k : cases) {
    TurnRig r;
    auto& a = r.app();
    a.btl_chr_hp_max[0] = k.hp_max;
    // Starting at 1 leaves room below the maximum for the whole gain. The first step then shows
    // the number and the second adds it.
    a.btl_chr_hp[0] = a.btl_chr_hp_write[0] = 1;
    a.btl_chr_flg2[0] |= game::flg2_regeneration;
    game::stat_counter_set_sub(a, 0, 29, 3, 5, 1);
    r.step();
    r.step();
    EXPECT_EQ(a.btl_chr_hp[0], 1 + k.gain) << "max HP " << k.hp_max;
  }
}

TEST(TurnStartNumbers, FeverBloodPoolJewelsAndTheLeaderQueueTheirNumbersInOrder) {
  using Num = TurnRig::Num;
  // The waits are part of the check: ailment losses start at 8 and follow 5 apart, recoveries
  // start at 6 and follow 10 apart. The blood pool's price keeps the second rhythm although it is
  // a loss.
  const struct {
    const char* what;
    int actor;
    void (*set)(TurnRig&);
    std::vector<Num> want;
  } cases[] = {
      {"fever: a quarter of the HP and SP shown",
       0,
       [](TurnRig& r) {
         // 401 / 4 gives 100, and 3 / 4 gives 0, which is raised to 1. A quarter of btl_chr_hp,
         // still at 1,000, would have been 250.
         r.app().btl_chr_hp_write[0] = 401;
         r.app().btl_chr_sp_write[0] = 3;
         r.status(game::stat_fever, 5);
       },
       {{0, -100, dk::kNoFall, 8}, {0, -1, dk::kMndDown, 13}}},
      {"poison, fever and the draining jewel",
       0,
       [](TurnRig& r) {
         // The amounts are worked out before any is applied: a roll of 0 gives 3 % of 1,000 = 30,
         // and fever still takes 250, a quarter of 1,000 and not of the 970 left.
         r.status(game::stat_poison, 1);
         r.status(game::stat_fever, 5);
         r.jewel(0, 0, 352);
       },
       {{0, -30, dk::kNoFall, 8},
        {0, -250, dk::kNoFall, 13},
        {0, -25, dk::kMndDown, 18},
        {0, -50, dk::kMndDown, 23}}},
      {"the blood pool's back row, then both restoring jewels",
       0,
       [](TurnRig& r) {
         // Place 2 is what puts the actor in the back row; the next case keeps the rig's own place
         // and gets neither the gain nor the price.
         r.app().btl_jinkei_type = game::jinkei_blood_pool;
         r.app().btl_chr_pos[0] = 2;
         r.jewel(0, 0, 339);
         r.jewel(0, 1, 340);
       },
       {{0, 20, dk::kMp, 6}, {0, -50, dk::kPlain, 16}, {0, 100, dk::kPlain, 26}, {0, 10, dk::kMp, 36}}},
      {"the blood pool's front row",
       0,
       [](TurnRig& r) { r.app().btl_jinkei_type = game::jinkei_blood_pool; },
       {}},
      {"the restoring leader on an enemy",
       kEnemy,
       [](TurnRig& r) { r.app().leader_kouka = static_cast<int8_t>(game::leader_auto_restore); },
       {{kEnemy, 100, dk::kPlain, 6}}},
      {"the restoring leader passes the party by",
       0,
       [](TurnRig& r) { r.app().leader_kouka = static_cast<int8_t>(game::leader_auto_restore); },
       {}},
      {"no leader", kEnemy, [](TurnRig& r) { r.app().leader_kouka = -1; }, {}},
  };
  for (const auto& k : cases) {
    TurnRig r(k.actor);
    k.set(r);
    test::ScriptedSrnd rnd(r.app(), {0});
    r.step();
    EXPECT_EQ(r.queued(), k.want) << k.what;
    // 2 is kDecide and 26 is kTurnStart: without a number the same step goes on to the choice,
    // with one it waits.
    EXPECT_EQ(r.app().btl_pha, k.want.empty() ? 2 : 26) << k.what;
  }
}

TEST(TurnStartNumbers, TheBloodPoolsPriceCanFellTheActorAndEndsItsTurn) {
  TurnRig r;
  auto& a = r.app();
  a.btl_jinkei_type = game::jinkei_blood_pool;
  a.btl_chr_pos[0] = 2;
  // The price is 50, as in the back-row case above, and 40 - 50 is held at 0. It is queued as
  // kPlain and not kNoFall, so unlike the poison it does not stop at 1 HP.
  a.btl_chr_hp[0] = a.btl_chr_hp_write[0] = 40;
  r.step();
  r.step();
  EXPECT_EQ(a.btl_chr_hp[0], 0);
  EXPECT_EQ(a.btl_pha, bpha::kAftermath);
  EXPECT_NE(a.other_flg & game::other::kActorFell, 0);
}

// ------------------------------------------------- what is skipped

TEST(TurnStartSkips, AChosenActionAndAnActorOutOfTheFightSkipTheirPart) {
  const struct {
    const char* what;
    int32_t flg;
    int32_t stat;  // besides poison and an attack buff
    bool numbers, checks;
    int pha;
  } cases[] = {
      {"chosen: no numbers, no checks", game::flg_chosen, 0, false, false, 2},
      {"chosen and asleep: no numbers, the checks and the lost turn", game::flg_chosen, game::stat_sleep,
       false, true, 5},
      {"out of the fight: straight to the choice", game::flg_excluded, 0, false, false, 2},
      {"out of the fight and asleep: the poison bites, then the choice", game::flg_excluded, game::stat_sleep,
       true, false, 26},
  };
  for (const auto& k : cases) {
    TurnRig r;
    auto& a = r.app();
    a.btl_chr_flg[0] |= k.flg;
    // Regeneration and poison are both set in every case, so an empty queue means that the numbers
    // were skipped and not that there was nothing to show.
    a.btl_chr_flg2[0] |= game::flg2_regeneration;
    game::stat_counter_set_sub(a, 0, 29, 3, 5, 1);
    r.status(game::stat_poison, 1);
    // A probe for the checks: with 5 and 8 the first check cannot end it, so its counter reads 1
    // if the checks ran in this step and 0 if not. In the last case the turn is still waiting on a
    // number.
    r.status(0x2, 9, 5, 8);  // an attack raise
    if (k.stat != 0) r.status(k.stat, 4);
    test::ScriptedSrnd rnd(a, {0});
    r.step();
    SCOPED_TRACE(k.what);
    EXPECT_EQ(!r.queued().empty(), k.numbers);
    EXPECT_EQ(a.btl_chr_stat_counter[0][9], k.checks ? 1 : 0);
    EXPECT_EQ(a.btl_pha, k.pha);
  }
}

// ------------------------------------------------- lost turns

TEST(TurnStartLostTurns, SleepAndParalysisCostEveryTurnWithoutARollUntilTheirCheckEndsThem) {
  const struct {
    int32_t bit;
    int slot;
    const char* words;
  } cases[] = {{game::stat_sleep, 4, " is asleep..."},
               {game::stat_paralysis, 2, " is paralyzed and cannot move!"}};
  for (const auto& k : cases) {
    TurnRig r;
    auto& a = r.app();
    r.status(k.bit, k.slot);
    // Checks 1 and 2 draw nothing; 3 (33 %) goes on with 0; 4 (66 %) ends with 99.
    test::ScriptedSrnd rnd(a, {0, 99});
    // Turn 3 draws the 0 and stays lost. The fourth turn, below, draws the 99 and is free at once,
    // because the check comes before the turn is given up.
    for (int turn = 1; turn <= 3; ++turn) {
      r.new_turn();
      r.step();
      EXPECT_EQ(a.btl_pha, bpha::kAftermath) << k.words << " turn " << turn;
      EXPECT_TRUE(a.mahi_sleep_flg);
      EXPECT_EQ(r.line(), r.name(0) + k.words);
    }
    r.new_turn();
    r.step();
    EXPECT_EQ(a.btl_pha, bpha::kDecide) << k.words;
    EXPECT_EQ(a.btl_chr_stat[0] & k.bit, 0);
    EXPECT_TRUE(rnd.all_drawn());
  }
}

// The turn is lost when the roll is below 20 for confusion and below 25 for fatigue, hence the
// pairs 19 and 20, 24 and 25. A second draw then picks the line.
TEST(TurnStartLostTurns, ConfusionCostsOneTurnInFiveAndFatigueOneInFour) {
  const struct {
    int actor;
    int32_t bit;
    int slot;
    int32_t roll;
    int32_t line;       // the draw of the line
    const char* words;  // after the name; empty when the actor chooses
  } cases[] = {
      {0, game::stat_confusion, 6, 19, 3, " is teasing and poking their thighs..."},
      {0, game::stat_confusion, 6, 20, 0, ""},
      {kEnemy, game::stat_confusion, 6, 0, 10, " is staring this way as if infatuated with someone..."},
      {0, game::stat_fatigue, 7, 24, 1, " cannot stop laughing from fatigue..."},
      {0, game::stat_fatigue, 7, 25, 0, ""},
      {kEnemy, game::stat_fatigue, 7, 24, 4, " has given up hope..."},
  };
  for (const auto& k : cases) {
    TurnRig r(k.actor);
    auto& a = r.app();
    r.status(k.bit, k.slot);
    test::ScriptedSrnd rnd(a, {k.roll, k.line});
    r.step();
    SCOPED_TRACE(testing::Message() << "actor " << k.actor << ", roll " << k.roll);
    const bool lost = *k.words != '\0';
    EXPECT_EQ(a.btl_pha, lost ? 5 : 2);
    EXPECT_EQ(a.mahi_sleep_flg, lost);
    if (lost) {
      EXPECT_EQ(r.line(), r.name(k.actor) + k.words);
    }
    // The script holds two values in each case, so the count is compared instead of all_drawn(): a
    // turn that is kept must leave the line's draw unused.
    EXPECT_EQ(rnd.drawn(), lost ? 2u : 1u);
  }
}

TEST(TurnStartLostTurns, JapaneseLinesPutTheParticleAfterTheName) {
  TurnRig r;
  r.gs().japan = true;
  r.status(game::stat_fatigue, 7);
  test::ScriptedSrnd rnd(r.app(), {0, 0});
  r.step();
  EXPECT_EQ(r.line(), r.name(0) + "はため息が押し寄せてくる");
}

TEST(TurnStartLostTurns, AMemberTurnedAwaySpendsItsTurnTurningBackWithoutAWord) {
  TurnRig r;
  auto& a = r.app();
  // The step sets this back to 0, so the cost is a single turn and the next one reaches the
  // choice.
  a.btl_chr_vector[0] = 1;
  a.btlaniTime = 0;
  test::ScriptedSrnd rnd(a, {});
  r.step();
  EXPECT_EQ(a.btl_chr_vector[0], 0);
  EXPECT_EQ(a.btl_pha, bpha::kAftermath);
  EXPECT_TRUE(a.mahi_sleep_flg);
  EXPECT_EQ(a.btlaniTime, 0);
  EXPECT_EQ(r.line(), "");
  r.new_turn();
  r.step();
  EXPECT_EQ(a.btl_pha, bpha::kDecide);
  EXPECT_TRUE(rnd.all_drawn());
}

TEST(TurnStartLostTurns, TheIdleLeaderEffectOnlyWithALeaderAndNeverOnTheLeaderItself) {
  const struct {
    const char* what;
    int8_t leader;
    bool is_leader;
    // An initializer_list only refers to its values. They live as long as `cases` because it is
    // brace-initialised in place; a list built elsewhere and stored here would not keep them.
    std::initializer_list<int32_t> rolls;
    bool lost;
  } cases[] = {
      {"a follower, 49", static_cast<int8_t>(game::leader_hooky), false, {49}, true},
      {"a follower, 50", static_cast<int8_t>(game::leader_hooky), false, {50}, false},
      {"the leader", static_cast<int8_t>(game::leader_hooky), true, {}, false},
      {"no leader", -1, false, {}, false},
  };
  for (const auto& k : cases) {
    TurnRig r(kEnemy);
    auto& a = r.app();
    a.leader_kouka = k.leader;
    // This flag marks the combatant as the leader, while leader_kouka holds the effect in force,
    // with -1 for no leader.
    if (k.is_leader) a.btl_chr_flg2[kEnemy] |= game::flg2_leader;
    test::ScriptedSrnd rnd(a, k.rolls);
    r.step();
    SCOPED_TRACE(k.what);
    EXPECT_EQ(a.btl_pha, k.lost ? 5 : 2);
    EXPECT_EQ(r.line(), k.lost ? " cannot respect the leader and is doing nothing." : "");
    EXPECT_TRUE(rnd.all_drawn());
  }
}

TEST(TurnStartLostTurns, ALostTurnKeepsTheComboCountAndAChoiceBreaksItOnANewSide) {
  const struct {
    const char* what;
    int actor, last;
    int32_t stat;
    int combo;
  } cases[] = {
      {"the same side goes on", 1, 0, 0, 4},
      {"a new side", kEnemy, 0, 0, 0},
      {"a new side, asleep", kEnemy, 0, game::stat_sleep, 4},
  };
  for (const auto& k : cases) {
    TurnRig r(k.actor);
    auto& a = r.app();
    // Must name whoever acted before, since its side is compared with that of the queue's head.
    // Members are 0 and 1, so last 0 and actor 1 share a side, while last 0 and actor 2 do not.
    a.act_chr_idx = static_cast<int16_t>(k.last);
    a.skl_combo_num = a.skl_combo_draw_num_sub = 4;
    if (k.stat != 0) r.status(k.stat, 4);
    r.step();
    EXPECT_EQ(a.skl_combo_num, k.combo) << k.what;
    // It moves to the new actor only when the turn reaches the choice; after a lost turn it still
    // names the last one.
    EXPECT_EQ(a.act_chr_idx, k.stat != 0 ? k.last : k.actor) << k.what;
  }
}

// ------------------------------------------------- falls at once

TEST(TurnStartFalls, TheAbsoluteFormationTheDeadEndJewelAndTheCountdownSendTheActorToItsEnd) {
  const struct {
    const char* what;
    void (*set)(TurnRig&);
    // The formation fells on a draw below 33 and the jewel on one below 25. The countdown is a
    // status check and ends on a high draw, hence its 99.
    std::initializer_list<int32_t> rolls;
    const char* words;  // on the second line; empty when the actor goes on
  } cases[] = {
      {"formation 12, 32",
       [](TurnRig& r) { r.app().btl_jinkei_type = game::jinkei_absolute; },
       {32},
       "Formation: Absolute's effects unleashed..."},
      {"formation 12, 33", [](TurnRig& r) { r.app().btl_jinkei_type = game::jinkei_absolute; }, {33}, ""},
      {"jewel 336, 24",
       [](TurnRig& r) { r.jewel(0, 0, 336); },
       {24},
       "Dead End Jewel's effects unleashed..."},
      {"jewel 336, 25", [](TurnRig& r) { r.jewel(0, 0, 336); }, {25}, ""},
      {"the countdown runs out",
       [](TurnRig& r) {
         r.app().btl_chr_flg[0] |= game::flg_death_count;
         // With first and last both 1 the first check already ends it, though a draw is still
         // taken; with 3 and 3 the first check draws nothing.
         game::stat_counter_set_sub(r.app(), 0, 17, 1, 1, 1);
       },
       {99},
       "Countdown has reached 0..."},
      {"the countdown runs",
       [](TurnRig& r) {
         r.app().btl_chr_flg[0] |= game::flg_death_count;
         game::stat_counter_set_sub(r.app(), 0, 17, 3, 3, 1);
       },
       {},
       ""},
  };
  for (const auto& k : cases) {
    TurnRig r;
    auto& a = r.app();
    k.set(r);
    test::ScriptedSrnd rnd(a, k.rolls);
    r.step();
    SCOPED_TRACE(k.what);
    const bool falls = *k.words != '\0';
    // 32 is the phase of a fall at once, distinct from kAftermath (5), where the blood pool's
    // price leads.
    EXPECT_EQ(a.btl_pha, falls ? 32 : 2);
    EXPECT_EQ(a.death_set_flg, falls);
    EXPECT_EQ(a.btl_msg_log_tbl2, k.words);
    EXPECT_TRUE(rnd.all_drawn());
  }
}

}  // namespace
