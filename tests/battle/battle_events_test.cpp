// The events before a turn: where the check goes when no rule fires, who
// may start an enemy's event rule, how long a speech holds the battle and
// for whom it counts, the forced skill of a rule and where it is aimed,
// and each event rule condition.
#include "script/battle_events.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/flow/battle_events_flow.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/combatant_pass.h"
#include "battle/rules/combatants.h"
#include "data/tables/enemy_think_tables.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "support/battle_party.h"
#include "support/scripted_srnd.h"

namespace {

namespace bpha = game::bpha;

using game::GameLib;
using game::MonThinkRule;

using game::at;

// Thinking patterns of the table with telling event rules.
constexpr int16_t kPlain = 0;         // no event rule
constexpr int16_t kSpeech = 92;       // rule 0: at most 100 % HP -> speech 0, once
constexpr int16_t kBossOpening = 80;  // rule 0: at most 100 % HP -> skill 303, once
constexpr int16_t kLowHpSkill = 28;   // rule 1: own turn at most 30 % HP -> skill 170, once

// Two members (characters 0 and 1, areas 0 and 1) against three enemies
// (combatants 2-4 in areas 9-11) of monsters 10, 10 and 11, all at 1,000
// HP with no event rule; member 0 at the head of the queue; the battle in
// its event check with no scripted event waiting.
struct Rig {
  // The settings made before a test runs decide what the check may do: every enemy is alive, free
  // of rules and without a chosen action, so a test adds just the one thing it is about.
  Rig() {
    test::two_against_three(app());
    auto& a = app();
    a.btl_emy_max = a.btl_mst_max = 3;
    a.btl_act_que_tbl.fill(-1);
    for (int i = 0; i < 5; ++i) {
      // Entry i holds combatant i, which lets a test hand the turn to an enemy by swapping two
      // entries: entry 0 = 2 and entry 2 = 0 puts combatant 2 at the head.
      a.btl_act_que_tbl[at(i)] = static_cast<int16_t>(i);
      a.btl_chr_hp[at(i)] = 1000;
    }
    a.btl_mst_thk.fill(kPlain);
    // Enemies 0 and 1 share monster 10 while enemy 2 is monster 11; the speech test needs both a
    // pair and an odd one out.
    a.btl_emy_no = {10, 10, 11, 0, 0, 0};
    a.btl_pha = bpha::kEventCheck;
    a.act_chr_idx = 0;
    game::btl_wait_jyoken_reset(gs(), a);
    // The speech test compares the English line, so the language is fixed here.
    gs().japan = false;
  }
  game::gameSystem& gs() { return hg.gs(); }
  GameLib& app() { return hg.app(); }
  // One battle step: the flow, then the picture's count of the phase timer.
  void step() {
    // The flow goes first, so a phase entered in this step has its timer counted once before the
    // test looks: a speech of 40 reads 39 after the step that starts it.
    game::btl_main(gs(), app());
    game::btl_ani_time_step(app());
  }
  test::HeadlessGame hg;
};

// Calls the check by itself, without the picture's count, and reads both phases straight after it.
// The game phase stays at 34 except where a scripted event takes over.
TEST(BattleEventCheck, WhereTheCheckGoesAndWhoMayStartARule) {
  struct Case {
    const char* name;
    std::function<void(GameLib&)> set;
    int btl_pha, gam_pha;
  };
  // Index 0 counts enemies, while the btl_chr_ arrays count combatants, so the same enemy is
  // combatant 2 below. Its rule holds at any HP up to the full amount; where it still does not
  // start, the enemy's state is the reason and not the condition.
  const auto speaker = [](GameLib& a) { a.btl_mst_thk[0] = kSpeech; };
  const Case cases[] = {
      {"no rule fires: the turn starts", [](GameLib&) {}, 26, 34},
      {"the party wiped out: the aftermath", [](GameLib& a) { a.btl_ply_death = 2; }, 5, 34},
      {"an enemy's rule starts", speaker, 30, 34},
      {"a knocked-out enemy starts none",
       [&](GameLib& a) {
         speaker(a);
         // 0 HP is also at most 100 %, so the number alone would let the rule fire; it is being
         // knocked out that stops it.
         a.btl_chr_hp[2] = 0;
       },
       26, 34},
      {"nor one with its action chosen",
       [&](GameLib& a) {
         speaker(a);
         a.btl_chr_flg[2] |= game::flg_chosen;
       },
       26, 34},
      {"a scripted event comes first and the check waits for it",
       [&](GameLib& a) {
         // The speaker is set as well, to prove the precedence: alone it would lead to phase 30,
         // but with entry 0 of the scripted waits filled the result is 29.
         speaker(a);
         a.scr_btl_wait_idx = 0;
         a.scr_btl_wait[0] = 4;
         a.scr_btl_wait_dat[0] = 1000;
         a.scr_btl_wait_chr[0] = 2;
         a.scr_btl_wait_label[0] = 4100;
       },
       29, 55},
  };
  for (const auto& c : cases) {
    // A fresh battle for each case, so that no ticked rule or changed phase reaches the next one.
    Rig r;
    auto& a = r.app();
    c.set(a);
    game::btl_event_chk_step(r.gs(), a);
    EXPECT_EQ(a.btl_pha, c.btl_pha) << c.name;
    EXPECT_EQ(a.gamPha, c.gam_pha) << c.name;
  }
}

// Follows one speech from its first step to its end, then the next check. Rules marked "once" are
// ticked per enemy, and the second half depends on those ticks to move on to another speaker.
TEST(BattleEventCheck, ASpeechHoldsTheBattleThenTheCheckRunsAgain) {
  struct Case {
    const char* name;
    bool escapable, select;
    // What the case expects: the timer the speech starts with, the number of steps that end inside
    // the phase, and the text time.
    int start, hold, moji;
  };
  // The hold's start moves with it, so that select cuts either speech ten
  // steps in and no sooner.
  const Case cases[] = {
      {"a battle that cannot be fled", false, false, 40, 40, 85},
      {"an escapable battle", true, false, 30, 30, 30},
      {"select after ten steps", false, true, 40, 10, 85},
      {"select after ten steps, escapable", true, true, 30, 10, 30},
  };
  for (const auto& c : cases) {
    Rig r;
    auto& a = r.app();
    // Set before the first step, since that step starts the speech and fixes its times: 30 and 30
    // when the party may flee, 40 and 85 when not.
    a.btl_esc_flg = c.escapable;
    a.btl_mst_thk = {kSpeech, kSpeech, kSpeech, 0, 0, 0};
    r.step();
    ASSERT_EQ(a.btl_pha, bpha::kEnemyEvent) << c.name;
    // The speaker is kept as an enemy index, not a combatant: 0 here is combatant 2.
    EXPECT_EQ(a.keep_ev_chr, 0) << c.name;
    EXPECT_EQ(a.btl_msg_log_tbl, "Maid M2：It's time to begin your exam!") << c.name;
    EXPECT_EQ(a.moji_time, c.moji) << c.name;
    EXPECT_EQ(a.startbtlaniTime, c.start) << c.name;
    EXPECT_EQ(a.btlaniTime, c.start - 1) << c.name << ": counted once by the picture";
    EXPECT_TRUE(a.kaiwa_flg) << c.name;
    // The step above already ended inside the phase and counts as the first. From a start of 40
    // the timer reads 0 after forty such steps, and the forty-first leaves. The bound of 200 turns
    // a speech that does not end into a failed count instead of an endless loop.
    int hold = 1;
    while (a.btl_pha == bpha::kEnemyEvent && hold < 200) {
      // Pressed anew before each step from the second on, yet the hold is 10: the early presses
      // have no effect. The eleventh step finds the timer ten below its start, 30 of 40 or 20 of
      // 30, and there the press ends the speech.
      if (c.select) a.joyTrg = game::_KEY_DIR_SELECT;
      r.step();
      if (a.btl_pha == bpha::kEnemyEvent) ++hold;
    }
    EXPECT_EQ(hold, c.hold) << c.name;
    EXPECT_EQ(a.btl_pha, bpha::kEventCheck) << c.name;
    EXPECT_TRUE(a.btl_msg_log_tbl.empty()) << c.name;
    EXPECT_FALSE(a.kaiwa_flg) << c.name;
    // The speech counts for both enemies of monster 10, not for monster 11.
    EXPECT_TRUE(a.btl_mon_ev_chk[0][0] && a.btl_mon_ev_chk[1][0]) << c.name;
    // Enemy 1 did not speak itself, but its count rises with its tick, so the same line is not
    // heard twice from one kind of monster.
    EXPECT_EQ(a.btl_mon_ev_cnt[1][0], 1) << c.name;
    EXPECT_FALSE(a.btl_mon_ev_chk[2][0]) << c.name;
    // Select is let go first, so that the step below shows the check and nothing of the key.
    a.joyTrg = 0;
    r.step();
    EXPECT_EQ(a.btl_pha, bpha::kEnemyEvent) << c.name;
    // Enemies 0 and 1 are both ticked by now, so the check passes them and reaches enemy 2.
    EXPECT_EQ(a.keep_ev_chr, 2) << c.name << ": the other monster's speech";
  }
}

// Runs the check once and looks at what the rule leaves behind: the skill and its area on
// combatant 2, the chosen flag, the actor, the combo count and the tick of the rule that fired.
TEST(BattleEventCheck, AForcedSkillGoesToTheRulesEnemy) {
  struct Case {
    const char* name;
    int16_t pattern;
    std::function<void(GameLib&)> set;
    // Fed to the random source in this order; the test also requires that none is left over.
    std::initializer_list<int32_t> draws;
    int skill, area, act_chr, combo;
    size_t rule;
  };
  // A draw of 1 picks member 1, who stands in area 1. With member 0 fallen, the draws 0 and 1 show
  // the second try. Area 9 is the enemy's own. The opening rule fires during member 0's turn, so
  // the actor stays 0 and the combo of 5 is kept.
  const Case cases[] = {
      {"at a member's turn, aimed at a member drawn", kBossOpening, [](GameLib&) {}, {1}, 303, 1, 0, 5, 0},
      {"a fallen member is drawn again",
       kBossOpening,
       [](GameLib& a) { a.btl_chr_hp_write[0] = 0; },
       {0, 1},
       303,
       1,
       0,
       5,
       0},
      {"battle 168 makes it the milder skill on itself",
       kBossOpening,
       [](GameLib& a) { a.scr_hensu[game::save_var::kFacilityParam] = 168; },
       {},
       286,
       9,
       0,
       5,
       0},
      {"at its own turn it becomes the actor and the combo of the other side ends",
       kLowHpSkill,
       [](GameLib& a) {
         // The rule asks for the enemy's own turn, so combatant 2 must head the queue; both
         // entries change to keep each combatant in it once.
         a.btl_act_que_tbl[0] = 2;
         a.btl_act_que_tbl[2] = 0;
         // 300 of 1,000 HP is exactly 30 %, the highest value at which this rule still holds.
         a.btl_chr_hp[2] = 300;
       },
       {},
       170,
       9,
       2,
       0,
       1},
  };
  for (const auto& c : cases) {
    Rig r;
    auto& a = r.app();
    // Only enemy 0 gets the pattern; the last check of the loop relies on enemy 1 being the same
    // monster without a tick of its own.
    a.btl_mst_thk[0] = c.pattern;
    // A value other than 0, so that a combo kept (5) and a combo ended (0) can be told apart.
    a.skl_combo_num = 5;
    c.set(a);
    test::ScriptedSrnd rnd(a, c.draws);
    game::btl_event_chk_step(r.gs(), a);
    EXPECT_TRUE(rnd.all_drawn()) << c.name;
    EXPECT_EQ(a.btl_pha, bpha::kTurnStart) << c.name;
    EXPECT_EQ(a.btl_chr_skill[2], c.skill) << c.name;
    // The target is stored as an area, not as a combatant index.
    EXPECT_EQ(a.btl_chr_skill_tag[2], c.area) << c.name;
    EXPECT_NE(a.btl_chr_flg[2] & game::flg_chosen, 0) << c.name;
    // Member 0 heads the queue in most cases, but the choice made for the enemy must not be booked
    // on it.
    EXPECT_EQ(a.btl_chr_flg[0] & game::flg_chosen, 0) << c.name;
    EXPECT_EQ(a.act_chr_idx, c.act_chr) << c.name;
    EXPECT_EQ(a.skl_combo_num, c.combo) << c.name;
    EXPECT_TRUE(a.btl_mon_ev_chk[0][c.rule]) << c.name;
    EXPECT_EQ(a.btl_mon_ev_cnt[0][c.rule], 1) << c.name;
    EXPECT_FALSE(a.btl_mon_ev_chk[1][c.rule]) << c.name << ": only the rule's own enemy";
  }
}

// Asks for the area directly, with combatant 2 as the user in area 9, so no rule or phase is
// involved.
TEST(BattleEventCheck, TheForcedSkillsArea) {
  struct Case {
    const char* name;
    int skill;
    std::function<void(GameLib&)> set;
    std::initializer_list<int32_t> draws;
    int area;
  };
  const auto none = [](GameLib&) {};
  // With combatants 3 and 4 both down the revival goes to area 10, that of the first. For attacks,
  // the draw 3 gives area 1 and the draw 2 area 0, the remainders by the two members. With nobody
  // standing the result is area 0 rather than another try, which could not end.
  const Case cases[] = {
      {"a revival at the first fallen enemy",
       12,
       [](GameLib& a) { a.btl_chr_hp[3] = a.btl_chr_hp[4] = 0; },
       {},
       10},
      {"a revival with no enemy fallen on itself", 12, none, {}, 9},
      {"support on its own area", 199, none, {}, 9},
      {"a skill on the user alone", 286, none, {}, 9},
      {"an attack at a standing member", 157, none, {3}, 1},
      {"a skill outside the table as an attack", 9999, none, {2}, 0},
      {"nobody standing: nothing drawn",
       303,
       [](GameLib& a) { a.btl_chr_hp_write[0] = a.btl_chr_hp_write[1] = 0; },
       {},
       0},
  };
  for (const auto& c : cases) {
    Rig r;
    auto& a = r.app();
    c.set(a);
    test::ScriptedSrnd rnd(a, c.draws);
    EXPECT_EQ(game::btl_mon_ev_skill_area(a, 2, c.skill), c.area) << c.name;
    // A draw left over would mean that the area was found without the random choice the case
    // expects.
    EXPECT_TRUE(rnd.all_drawn()) << c.name;
  }
}

// Tests the condition alone, for combatant 2; whether the rule was used before plays no part.
TEST(BattleEventCheck, TheEventRuleConditions) {
  struct Case {
    const char* name;
    // What param means depends on cond: a percentage of HP, a turn number, a count of members or
    // turns, or a character.
    int16_t cond, param;
    std::function<void(GameLib&)> set;
    bool holds;
  };
  const auto none = [](GameLib&) {};
  // Puts combatant 2 at the head of the queue, which makes it the actor. Codes 9, 10 and 11 are
  // run with and without it to show that they need the enemy's own turn.
  const auto acts = [](GameLib& a) {
    a.btl_act_que_tbl[0] = 2;
    a.btl_act_que_tbl[2] = 0;
  };
  // Joins two settings, f first. Both are captured by copy, because the returned function runs
  // later in the loop, when the arguments themselves are gone.
  const auto then = [](std::function<void(GameLib&)> f, std::function<void(GameLib&)> g) {
    return [f, g](GameLib& a) {
      f(a);
      g(a);
    };
  };
  const auto hp = [](int32_t v) { return [v](GameLib& a) { a.btl_chr_hp[2] = v; }; };
  const auto turn = [](int16_t v) { return [v](GameLib& a) { a.btl_chr_turn[2] = v; }; };
  // Lowers the HP and leaves btl_ply_death as it is. That is why one member down does not satisfy
  // 6/4, which is met by the count of 2.
  const auto down = [](int i) { return [i](GameLib& a) { a.btl_chr_hp[at(i)] = 0; }; };
  // At 50 %, 500 of 1,000 holds and 501 does not. HP of 99,999,999 times 100 is 9,999,999,900, far
  // beyond 32 bits, and the condition must still hold there. For every third turn, 6 leaves no
  // remainder and 7 leaves 1; a parameter of 0 must give false, not a division by zero.
  const Case cases[] = {
      {"1: HP at half, at anyone's turn", 1, 50, hp(500), true},
      {"1: just above half", 1, 50, hp(501), false},
      {"1: the largest HP", 1, 100, [](GameLib& a) { a.btl_chr_hp[2] = a.btl_chr_hp_max[2] = 99'999'999; },
       true},
      {"9: at half HP only on its own turn", 9, 50, hp(500), false},
      {"9: on its own turn", 9, 50, then(acts, hp(500)), true},
      {"2: every third turn", 2, 3, then(acts, turn(6)), true},
      {"2: not the seventh", 2, 3, then(acts, turn(7)), false},
      {"2: a parameter of 0 never", 2, 0, then(acts, turn(6)), false},
      {"11: the fourth turn", 11, 4, then(acts, turn(4)), true},
      {"11: not at another's turn", 11, 4, turn(4), false},
      {"6/4: one member down", 6, 4, down(0), false},
      {"6/4: the party wiped out", 6, 4, [](GameLib& a) { a.btl_ply_death = 2; }, true},
      {"6: any member down", 6, 0, down(0), true},
      {"6: nobody down", 6, 0, none, false},
      {"7: the only one standing is character 1", 7, 1, down(0), true},
      {"7: the one standing is not character 0", 7, 0, down(0), false},
      {"7: both standing", 7, 1, none, false},
      {"10: as 7, on its own turn", 10, 1, then(acts, down(0)), true},
      {"10: not at another's turn", 10, 1, down(0), false},
      {"8: character 1 in the party", 8, 1, none, true},
      {"8: character 5 is not", 8, 5, none, false},
      {"12: an enemy down two turns", 12, 2, then(acts, [](GameLib& a) { a.btl_chr_death_turn[1] = 2; }),
       true},
      {"12: down one turn", 12, 2, then(acts, [](GameLib& a) { a.btl_chr_death_turn[1] = 1; }), false},
      {"13: a member reflecting", 13, 1,
       then(acts, [](GameLib& a) { a.btl_chr_flg[0] |= game::flg_reflect; }), true},
      {"13: a fallen member's reflection counts not", 13, 1,
       then(acts, then(down(0), [](GameLib& a) { a.btl_chr_flg[0] |= game::flg_reflect; })), false},
      {"16: its skill count", 16, 3, then(acts, [](GameLib& a) { a.skl_count[2] = 3; }), true},
      {"0 never starts an event", 0, 0, acts, false},
      {"4 never starts an event", 4, 3, acts, false},
      {"15 never starts an event", 15, 1, acts, false},
      {"a code above 16 never", 17, 0, acts, false},
      {"the end mark never", -1, 0, acts, false},
  };
  for (const auto& c : cases) {
    Rig r;
    auto& a = r.app();
    // Cleared before the case sets its own, so that code 12 sees one fallen combatant at most. The
    // "enemy" it looks for is the monster's: index 1 is a party member.
    a.btl_chr_death_turn.fill(-1);
    c.set(a);
    MonThinkRule rule;
    rule.cond = c.cond;
    rule.param = c.param;
    rule.action = game::kThinkEvSkill;
    EXPECT_EQ(game::btl_mon_ev_rule_holds(a, 2, rule), c.holds) << c.name;
  }
}

}  // namespace
