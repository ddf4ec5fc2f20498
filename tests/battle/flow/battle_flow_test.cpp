// The battle's phase machine: the auto toggle and where it is refused, the
// menu hand-off, the opening, the turn wait and what holds it, the
// decision's delays and targets, the victory message's length and the
// ways out of a won or lost battle.
#include "battle/flow/battle_flow.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "base/codes/battle_phase.h"
#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "battle/flow/decision.h"
#include "battle/rules/combatants.h"
#include "graphics/transitions.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "support/battle_party.h"
#include "support/scripted_srnd.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;
namespace pha = game::pha;
namespace bpha = game::bpha;

// Two members against three enemies, member 0 at the head of the queue,
// the battle in turn-wait with nothing pending.
struct FlowRig {
  // Combatants 0 and 1 are the party and 2 to 4 the enemies; the tests below rely on this
  // numbering for targets and for the queue.
  FlowRig() {
    test::two_against_three(app());
    auto& a = app();
    // Free places in the queue hold -1, so the queue is emptied first and then filled with the
    // five combatants in order.
    a.btl_act_que_tbl.fill(-1);
    for (int i = 0; i < 5; ++i) {
      a.btl_act_que_tbl[static_cast<size_t>(i)] = static_cast<int16_t>(i);
      // Hit points exist twice, and the rig starts both copies equal. Tests that fell a combatant
      // in mid-battle change btl_chr_hp alone.
      a.btl_chr_hp[static_cast<size_t>(i)] = a.btl_chr_hp_write[static_cast<size_t>(i)];
    }
    a.btl_emy_max = 3;
    a.btl_mst_max = 3;
    a.btl_pha = bpha::kTurnWait;
    // Says that somebody's time has run out. With nothing else pending, a step would leave the
    // turn wait at once, so a test that wants to stay there must clear this or add something that
    // holds the turn.
    a.act_chr_flg = true;
    a.battle_efe_idx = -1;  // no effect of an action plays
    // The victory tests compare English message text, so the language is fixed here.
    gs().japan = false;
  }
  game::gameSystem& gs() { return hg.gs(); }
  game::GameLib& app() { return hg.app(); }
  // One step is a whole pass of the phase machine, including the work done around the phases. The
  // victory tests call their phase's own function when they need to count its steps alone.
  void step() { game::btl_main(gs(), app()); }
  test::HeadlessGame hg;
};

// ------------------------------------------------------------ auto battle

TEST(BattleFlowAuto, TheSecondSoftKeyTogglesAutoBattleExceptWhereItIsRefused) {
  const struct {
    const char* what;
    int pha;
    // Plain function pointers are enough because none of the lambdas captures anything; each gets
    // the record and changes the one condition its row is about.
    void (*set)(game::GameLib&);
    bool was;
    bool want;
  } cases[] = {
      {"switched on", 1, [](game::GameLib&) {}, false, true},
      {"switched off", 1, [](game::GameLib&) {}, true, false},
      {"an item screen", 8, [](game::GameLib&) {}, false, false},
      {"a skill screen", 9, [](game::GameLib&) {}, false, false},
      {"a stun chain", 1, [](game::GameLib& a) { a.bcombo_ply_flg = true; }, false, false},
      {"the command bar rolls", 1, [](game::GameLib& a) { a.btl_com_roll_time = 3; }, false, false},
      {"a time stop", 1, [](game::GameLib& a) { a.time_stop_flg = 1; }, false, false},
      {"the battle is decided", 1, [](game::GameLib& a) { a.battle_end_flg = true; }, false, false},
      {"the toggle is locked", 1, [](game::GameLib& a) { a.auto_lock_flg = true; }, false, false},
      {"a script lock switches it off", 1, [](game::GameLib& a) { a.scr_btl_sakusen_lock = 1; }, true, false},
  };
  for (const auto& c : cases) {
    FlowRig r;
    auto& a = r.app();
    // Without this the battle would leave phase 1 during the step, and the rows for that phase
    // would test more than the toggle.
    a.act_chr_flg = false;  // the turn waits
    a.btl_pha = c.pha;
    a.btl_auto_flg = c.was;
    // Applied after the common values, so that a row may override them.
    c.set(a);
    a.joyTrg = game::_KEY_DIR_SOFT2;
    r.step();
    EXPECT_EQ(a.btl_auto_flg, c.want) << c.what;
    // The key's new label is checked just where auto battle ends up on.
    if (c.want) {
      EXPECT_EQ(a.sftKeyChg2, game::soft::kUnlock) << c.what << ": the key now unlocks";
    }
  }
}

// The switch takes two steps: the first notes the change in btl_auto_chg_flg, the second gives up
// the half-made choice and goes back to the decision.
TEST(BattleFlowAuto, SwitchedOnWhileATargetIsChosenTheTurnIsDecidedAgain) {
  FlowRig r;
  auto& a = r.app();
  a.btl_pha = bpha::kChooseEnemy;
  // Bits of the unfinished choice are mixed with an unrelated one, 0x1. The restart must remove
  // the former from both flag words and leave 0x1 standing.
  a.btl_chr_flg[0] = game::flg_chosen | 0x10000000 | 0x1;
  a.btl_moji_flg = 0x200 | 0x400000 | 0x1;
  a.selBtl = 4;
  a.joyTrg = game::_KEY_DIR_SOFT2;
  r.step();
  EXPECT_EQ(a.btl_pha, bpha::kChooseEnemy) << "the step that switched it on only notes it";
  EXPECT_TRUE(a.btl_auto_chg_flg);
  // The key has to be released, or the second step would see another press and switch auto battle
  // off again.
  a.joyTrg = 0;
  a.selNum = 0;
  a.command_ini_wait_time = 1;  // the decision waits a step: the change is seen alone
  r.step();
  EXPECT_EQ(a.btl_pha, bpha::kDecide);
  EXPECT_EQ(a.btl_chr_flg[0], 0x1);
  EXPECT_EQ(a.btl_moji_flg, 0x1);
  EXPECT_EQ(a.selNum, 4) << "the command cursor starts again on the command";

  // Switched off, the choice goes on; outside a stun chain it shows no
  // second soft key.
  FlowRig off;
  off.app().btl_pha = bpha::kChooseEnemy;
  off.app().btl_auto_flg = true;
  off.app().joyTrg = game::_KEY_DIR_SOFT2;
  off.step();
  off.app().joyTrg = 0;
  off.step();
  EXPECT_EQ(off.app().btl_pha, bpha::kChooseEnemy);
  EXPECT_FALSE(off.app().btl_auto_flg);
  EXPECT_EQ(off.app().sftKeyChg2, game::soft::kNone);
}

TEST(BattleFlow, NoPhaseRunsWhileAMenuIsOpen) {
  FlowRig r;
  auto& a = r.app();
  // Nothing else in this rig holds the turn, so it is the open menu that keeps the phase where it
  // is. The map is still marked to be redrawn.
  a.mnuFlg = 0x20;
  r.step();
  EXPECT_EQ(a.btl_pha, bpha::kTurnWait);
  EXPECT_EQ(a.map_rewrite_flg, 1);
}

// ------------------------------------------------------ opening and wait

TEST(BattleFlow, TheOpeningDrawsEachEnemysSkillCycleOnlyInABattleThatCanBeFled) {
  for (const bool esc : {true, false}) {
    FlowRig r;
    auto& a = r.app();
    a.btl_pha = bpha::kOpening;
    a.btl_esc_flg = esc;
    // The sevens are a marker for entries that were not drawn: they must survive where the battle
    // cannot be fled.
    a.btl_mst_skl_tbl_no.fill(7);
    // The opening moves the number of damage requests aside: the 4 goes to dam_req_idx_max_kp and
    // the live count becomes 0. The turn wait later moves it back.
    a.dam_req_idx_max = 4;
    a.renkei_chr_idx = 2;
    // Six draws are scripted for a battle that can be fled and none for the other. The draws 0 to
    // 5 must come out as 0, 1, 2, 0, 1, 2, the remainder of each by 3.
    test::ScriptedSrnd s(
        a, esc ? std::initializer_list<int32_t>{0, 1, 2, 3, 4, 5} : std::initializer_list<int32_t>{});
    r.step();
    EXPECT_TRUE(s.all_drawn());
    EXPECT_EQ(a.btl_pha, bpha::kTurnWait);
    EXPECT_EQ(a.renkei_chr_idx, -1);
    EXPECT_EQ(a.dam_req_idx_max, 0);
    EXPECT_EQ(a.dam_req_idx_max_kp, 4);
    if (esc) {
      EXPECT_EQ(a.btl_mst_skl_tbl_no, (std::array<int8_t, 6>{0, 1, 2, 0, 1, 2}));
    } else {
      EXPECT_EQ(a.btl_mst_skl_tbl_no[0], 7) << "an event battle keeps the set-up's cycle";
    }
  }
}

// Two results are watched, because a hold on the turn does not always stop the entrance's
// countdown: a message or a moving model lets it go from 4 to 3, while a scrolling camera leaves
// it at 4.
TEST(BattleFlow, ATurnBeginsOnlyWhenNoMessageMotionOrCameraHoldsIt) {
  const struct {
    const char* what;
    void (*set)(game::gameSystem&, game::GameLib&);
    int want_pha;
    int want_wait;
  } cases[] = {
      {"nobody's time has run out", [](game::gameSystem&, game::GameLib& a) { a.act_chr_flg = false; }, 1, 3},
      {"a message is up", [](game::gameSystem&, game::GameLib& a) { a.moji_time = 4; }, 1, 3},
      {"a model moves", [](game::gameSystem&, game::GameLib& a) { a.chr_move_flg = true; }, 1, 3},
      {"the camera scrolls", [](game::gameSystem& g, game::GameLib&) { g.shared_data->btl_scr_ofs_x = 5; }, 1,
       4},
      {"the entrance's last frames", [](game::gameSystem&, game::GameLib&) {}, 1, 3},
  };
  for (const auto& c : cases) {
    FlowRig r;
    auto& a = r.app();
    a.btl_start_mov = true;
    a.btl_start_mov_wait = 4;
    c.set(r.gs(), a);
    r.step();
    EXPECT_EQ(a.btl_pha, c.want_pha) << c.what;
    EXPECT_EQ(a.btl_start_mov_wait, c.want_wait) << c.what;
  }
  // Once the entrance is over the turn goes to the event check, the camera
  // stops shaking and the key shows auto battle.
  FlowRig r;
  auto& a = r.app();
  a.btl_start_mov = true;
  // With one step left, the first call uses up the wait and stays in the phase; the second finds
  // the entrance over and passes the turn on.
  a.btl_start_mov_wait = 1;
  r.gs().cam_shake_flg = true;
  a.dam_req_idx_max_kp = 3;
  r.step();
  EXPECT_EQ(a.btl_pha, bpha::kTurnWait);
  r.step();
  EXPECT_EQ(a.btl_pha, bpha::kEventCheck);
  EXPECT_FALSE(a.btl_start_mov);
  EXPECT_FALSE(r.gs().cam_shake_flg);
  EXPECT_EQ(a.sftKeyChg2, game::soft::kAuto);
  // The count put aside by the opening comes back here: 3 returns to the live count and the kept
  // one is emptied.
  EXPECT_EQ(a.dam_req_idx_max, 3);
  EXPECT_EQ(a.dam_req_idx_max_kp, 0);
}

TEST(BattleFlow, AMotionThatNeverEndsHoldsTheTurnAtMost200Steps) {
  FlowRig r;
  auto& a = r.app();
  int held = 0;
  // The second condition bounds the loop, so that a turn which is never released fails the count
  // below instead of hanging the test.
  while (a.btl_pha == bpha::kTurnWait && held < 1000) {
    a.chr_move_flg = true;  // the picture finds a model still moving every step
    r.step();
    ++held;
  }
  // The limit is 200 steps of waiting; step 201 goes on although the model is still reported as
  // moving.
  EXPECT_EQ(held, 201);
  EXPECT_EQ(a.btl_pha, bpha::kEventCheck);
}

TEST(BattleFlow, PhasesTheMachineDoesNotHandleChangeNothing) {
  for (const int pha : {3, 4, 10, 11, 13, 14, 15, 20, 25, 31, 33, 49, -1}) {
    FlowRig r;
    auto& a = r.app();
    a.btl_pha = pha;
    // Left at a value other than 0 so that it can be seen being cleared, which tells a phase
    // without a handler apart from a step that did nothing.
    a.tag_cur_pos_max = 3;
    r.step();
    EXPECT_EQ(a.btl_pha, pha);
    EXPECT_EQ(a.tag_cur_pos_max, 0) << "the frame work runs in every phase";
  }
}

// ------------------------------------------------------------ the decision

TEST(BattleFlowDecision, TheWaitBeforeTheCommandDelaysEveryBranch) {
  FlowRig r;
  auto& a = r.app();
  a.btl_pha = bpha::kDecide;
  a.btl_auto_flg = true;  // the member attacks on its own, without the command bar
  a.command_ini_wait_time = 3;
  // A wait of 3 costs three full steps in which the phase stays and btl_com_dat reads 8; the
  // member acts on the fourth.
  for (int i = 0; i < 3; ++i) {
    r.step();
    EXPECT_EQ(a.btl_pha, bpha::kDecide) << "step " << i;
    EXPECT_EQ(a.btl_com_dat, 8);
  }
  r.step();
  EXPECT_EQ(a.btl_pha, bpha::kAction) << "the party member attacks";
  EXPECT_EQ(a.btl_effect, 13);
}

TEST(BattleFlowDecision, AMemberOnItsOwnAttacksTheFirstEnemyStanding) {
  for (const bool fallen : {false, true}) {
    FlowRig r;
    auto& a = r.app();
    a.btl_pha = bpha::kDecide;
    a.btl_auto_flg = true;
    a.selUse = 2;  // the cursor starts again on the side's first enemy
    // Enemies begin at index 2. With that one at 0 hit points the search moves on, and the target
    // must be 3 rather than a fallen enemy.
    if (fallen) a.btl_chr_hp[2] = 0;
    r.step();
    EXPECT_EQ(a.Attack_Target, fallen ? 3 : 2);
    EXPECT_EQ(a.btl_pha, bpha::kAction);
    EXPECT_TRUE(a.btl_menu_flg);
  }
}

TEST(BattleFlowDecision, AnEnemyStrikesAMemberDrawnAmongThoseStanding) {
  FlowRig r;
  auto& a = r.app();
  // Combatant 3 is an enemy, so putting it at the head of the queue makes this decision an
  // enemy's.
  a.btl_act_que_tbl[0] = 3;
  a.btl_pha = bpha::kDecide;
  a.btl_chr_hp[1] = 0;  // member 1 is down: a draw of it falls on member 0
  {
    // The first draw, 1, names the member who is down, and the blow must pass to member 0. The
    // zeros serve whatever else the step draws.
    test::ScriptedSrnd s(a, {1, 0, 0, 0, 0, 0, 0, 0});
    r.step();
  }
  EXPECT_EQ(a.btl_pha, bpha::kAction);
  EXPECT_EQ(a.btl_effect, 20);
  EXPECT_EQ(a.btl_com_dat, 1);
  EXPECT_EQ(a.Attack_Target, 0);
  // The two timers belong together: the enemy's wait is set to 4 while the animation's own time
  // stays at 0.
  EXPECT_EQ(a.btlemyTime, 4);
  EXPECT_EQ(a.btlaniTime, 0) << "the blow lands as the enemy's wait runs out";
  EXPECT_EQ(a.btl_tag_set_tbl[0], 0);

  // Without any party member nothing is drawn and the turn ends.
  FlowRig none;
  none.app().btl_act_que_tbl[0] = 3;
  none.app().btl_pha = bpha::kDecide;
  // An empty party leaves no range to draw a target from, so the decision has to end the turn
  // before it asks for a random number.
  none.app().btl_ply_max = 0;
  test::ScriptedSrnd s(none.app(), {});
  none.step();
  EXPECT_TRUE(s.all_drawn());
  EXPECT_EQ(none.app().btl_pha, bpha::kActEnd);
}

TEST(BattleFlowDecision, EnemiesRegisteredWithNoHpAreDownAndTheBattleIsWon) {
  FlowRig r;
  auto& a = r.app();
  // Both copies of the hit points are set to 0, as for enemies that never had any, rather than for
  // enemies struck down in this battle.
  for (size_t e = 2; e < 5; ++e) a.btl_chr_hp[e] = a.btl_chr_hp_write[e] = 0;
  a.btl_auto_flg = true;  // the queue as drawn never holds the aftermath
  a.btl_mst_max = 0;      // as the build leaves it: the first aftermath counts
  a.btl_pha = bpha::kDecide;
  r.step();
  EXPECT_EQ(a.btl_pha, bpha::kAftermath) << "nobody to strike";
  // The aftermath may need several steps. The loop allows ten, so a battle that never finds its
  // end fails the next check instead of running on.
  for (int i = 0; i < 10 && a.btl_pha == bpha::kAftermath; ++i) r.step();
  EXPECT_EQ(a.btl_pha, bpha::kVictory) << "the aftermath finds every enemy down";
  EXPECT_TRUE(a.battle_end_flg);
}

// ------------------------------------------------------------ the ends

std::string first_line(const game::GameLib& a) {
  return a.btl_msg_log_tbl;
}

// btlaniTime counts down once per call and the fade begins when it reaches 0. From 100, calls 1 to
// 99 leave 99 to 1 and show the message, and call 100 fades. A tap on step 11 still shows that
// step and fades on the next, so 11 are counted.
TEST(BattleFlowEnd, TheVictoryMessageStaysNinetyNineStepsAndATapCutsItFromTheEleventh) {
  const struct {
    const char* what;
    int tap_at;  // step of the tap, 0 none
    int want_steps;
  } cases[] = {
      {"left alone", 0, 99},
      {"a tap in the first ten steps", 10, 99},
      {"a tap on the eleventh", 11, 11},
  };
  for (const auto& c : cases) {
    FlowRig r;
    auto& a = r.app();
    a.btl_end_flg = true;
    a.btlaniTime = 100;
    int shown = 0;
    for (int step = 1; step < 400 && a.btl_pha != bpha::kExitFade; ++step) {
      // The key code is a bit number, not a mask. The shift is done in 64 bits because the code
      // may lie beyond the range of an int.
      a.joyTrg = step == c.tap_at ? (int64_t{1} << game::kBtlWinKey) : 0;
      game::btl_victory_step(r.gs(), a);
      if (a.btl_pha == bpha::kVictory) ++shown;
    }
    EXPECT_EQ(shown, c.want_steps) << c.what;
    EXPECT_EQ(a.btl_pha, bpha::kExitFade) << c.what;
  }
  FlowRig r;
  r.app().btl_end_flg = true;
  r.app().btlaniTime = 100;
  game::btl_victory_step(r.gs(), r.app());
  EXPECT_EQ(first_line(r.app()), "Victory!");
}

TEST(BattleFlowEnd, TheShortcutsVictoryLastsAsLongAsItsByteCounterRuns) {
  FlowRig r;
  auto& a = r.app();
  a.btl_end_flg = true;
  // Starting at 0 makes the first countdown wrap to 255. The message then shows while the counter
  // runs from 255 down to 1, which is 255 steps, and the call that reaches 0 starts the fade.
  a.btlaniTime = 0;
  a.btl_short_cut_num = 16;
  int shown = 0;
  while (a.btl_pha != bpha::kExitFade && shown < 1000) {
    game::btl_victory_step(r.gs(), a);
    if (a.btl_pha == bpha::kVictory) ++shown;
  }
  EXPECT_EQ(shown, 255);
  EXPECT_EQ(first_line(a), "Overwhelmed the enemy for an incredible victory!");
}

TEST(BattleFlowEnd, AWonBattleFadesBackToTheFieldKeepingPoisonAndParalysis) {
  FlowRig r;
  auto& a = r.app();
  a.btl_end_flg = true;
  // With 1 left, a single call ends the message and goes on to the fade.
  a.btlaniTime = 1;
  a.player_max = 2;
  // Sleep is added to show the filter: of the two conditions just poison may reach the save, so
  // the kept status must equal stat_poison exactly.
  a.btl_chr_stat[0] = game::stat_poison | game::stat_sleep;
  // The second index picks the counter: the one at 1 goes with poison and is saved under
  // kStatusCounter1, the one at 2 goes with paralysis and is saved under kStatusCounter2.
  a.btl_chr_stat_counter[0][1] = 6;
  a.btl_chr_stat[1] = game::stat_paralysis;
  a.btl_chr_stat_counter[1][2] = 2;
  a.btl_get_exp = 0;  // no experience: no results
  r.app().scr_flg[sf::kScreenFill] = 1;
  game::btl_victory_step(r.gs(), a);
  EXPECT_EQ(a.btl_pha, bpha::kExitFade);
  // The battle counts as over as soon as the fade begins, while the game's own phase is still the
  // battle's until the transition ends.
  EXPECT_FALSE(a.battle_flg);
  EXPECT_NE(a.efe_draw_flg, 0) << "the closing transition runs";
  int steps = 0;
  while (a.gamPha == pha::kBattle && steps++ < 100) r.step();
  EXPECT_EQ(a.gamPha, pha::kBattleLeave);
  // The battle's phase is put back to the opening on the way out, so the next battle does not
  // begin in the exit fade.
  EXPECT_EQ(a.btl_pha, bpha::kOpening);
  EXPECT_EQ(a.efe_draw_flg, 0);
  EXPECT_EQ(a.scr_flg[sf::kScreenFill], 0);
  EXPECT_EQ(a.scr_hensu[sv::kKeptStatus + 0], game::stat_poison);
  EXPECT_EQ(a.scr_hensu[sv::kStatusCounter1 + 0], 6);
  EXPECT_EQ(a.scr_hensu[sv::kKeptStatus + 1], game::stat_paralysis);
  EXPECT_EQ(a.scr_hensu[sv::kStatusCounter2 + 1], 2);
}

// The way out depends on more than btl_esc_flg: a battle that can be fled leads to 38, one that
// cannot leads to 47, except that a facility battle of kind 5 leads to 38 as well.
TEST(BattleFlowEnd, ALostBattleFadesOutToTheGameOverOrBackToTheField) {
  const struct {
    const char* what;
    bool esc;
    int facility_state;
    int facility_kind;
    int want;
  } cases[] = {
      {"a random battle", true, 0, 0, 38},
      {"a scripted battle", false, 0, 0, 47},
      {"a facility battle of kind 2", false, 3, 2, 47},
      {"another facility battle", false, 3, 5, 38},
  };
  for (const auto& c : cases) {
    FlowRig r;
    auto& a = r.app();
    a.btl_pha = bpha::kDefeat;
    a.btlaniTime = 0;
    a.btl_esc_flg = c.esc;
    a.scr_hensu[sv::kFacilityState] = static_cast<int16_t>(c.facility_state);
    a.scr_hensu[sv::kFacilityKind] = static_cast<int16_t>(c.facility_kind);
    int before_fade = 0;
    // The wait is measured by the start of the closing transition, because the phase alone would
    // not show when it began. The limit of 500 keeps a missing fade from hanging the test.
    while (a.efe_draw_flg == 0 && before_fade < 500) {
      r.step();
      ++before_fade;
    }
    EXPECT_EQ(before_fade, 122) << c.what << ": 121 steps, then the fade";
    int steps = 0;
    while (a.gamPha == pha::kBattle && steps++ < 100) r.step();
    EXPECT_EQ(a.gamPha, c.want) << c.what;
    EXPECT_FALSE(a.battle_flg) << c.what;
  }
  // Select cuts the wait short from the eleventh step on.
  FlowRig r;
  auto& a = r.app();
  a.btl_pha = bpha::kDefeat;
  a.btlaniTime = 0;
  int steps = 0;
  while (a.efe_draw_flg == 0 && steps < 500) {
    // The key is pressed anew on each step, so the time before it is accepted is the only thing
    // that delays the fade.
    a.joyTrg = game::_KEY_DIR_SELECT;
    r.step();
    ++steps;
  }
  // The first ten presses are ignored, the eleventh ends the wait, and the fade starts on the step
  // after it.
  EXPECT_EQ(steps, 12);
}

}  // namespace
