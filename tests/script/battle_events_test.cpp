// The events scripts hang on battles: which groups of wait conditions fire
// at which trigger, what firing leaves behind, and the combatants' scripted
// moves while an event runs.
#include "script/battle_events.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/game_lib.h"
#include "base/index.h"
#include "script/facilities.h"
#include "script/walks.h"
#include "support/battle_party.h"

namespace {

using game::GameLib;

using game::at;

// One wait condition as a request list gives it: kind (W), value (D),
// script combatant number (C) and label (L, 0 none).
struct Cond {
  // Script numbers 210 and up name characters (210 is character 0, 217 character 7), 220 and up
  // the enemies by position.
  int w, d, c, l;
};

// Character 2 in party slot 0 and character 0 in slot 1 (combatants 0, 1),
// three enemies (combatants 2-4, script numbers 220-222), everyone at 100
// of 200 HP, no screen move running; the member with character 0 acts, in
// its third turn.
struct EventRig : test::BattleParty {
  EventRig() {
    // The arguments are party slot, then character. Character 0 stands in slot 1, so script number
    // 210 has to resolve to combatant 1; a check that took the character number for the combatant
    // would read the wrong HP and turn.
    member(0, 2);
    member(1, 0);
    enemies(3);
    auto& a = app();
    for (size_t i = 0; i < 5; ++i) {
      a.btl_chr_hp[i] = 100;
      a.btl_chr_hp_max[i] = 200;
    }
    // Entry 0 of the queue names the acting combatant, so the cases change who acts by writing
    // that entry alone.
    a.btl_act_que_tbl.fill(-1);
    a.btl_act_que_tbl[0] = 1;
    a.btl_chr_turn[1] = 3;
    for (auto& m : a.btl_chr_move_req_mode) m = {-1, 0, 0, 0};
    for (auto& m : a.btl_chr_req_mov_dat) m = {-1, 0, 0};
    game::btl_wait_jyoken_reset(gs(), a);
  }
  void conds(const std::vector<Cond>& list) {
    auto& a = app();
    for (const Cond& c : list) {
      // The index names the last filled entry and is -1 when the list is empty, hence the
      // increment before use. A second call appends to the list rather than replacing it.
      const auto i = at(++a.scr_btl_wait_idx);
      a.scr_btl_wait[i] = static_cast<int16_t>(c.w);
      a.scr_btl_wait_dat[i] = c.d;
      // The script number is turned into a combatant index when the condition is listed, not when
      // it is checked, so the party and the enemies must be in place first.
      a.scr_btl_wait_chr[i] = static_cast<int16_t>(game::btl_chr_idx_get(a, c.c));
      a.scr_btl_wait_label[i] = c.l;
    }
  }
  int chk(int t) { return game::btl_wait_jyoken_chk(gs(), app(), t); }
};

// A group runs up to the next condition with a label, or to the end of the list. {4, 100, 220, 0},
// {2, 3, 210, 4100} is thus one group of two, and both must hold, while two labelled conditions
// are two groups tried in order.
TEST(BattleEventWait, WhichGroupFiresAtATurn) {
  struct Case {
    const char* name;
    std::vector<Cond> conds;
    // Runs after the conditions are listed and before the check, so each case changes one fact of
    // the rig's starting state.
    std::function<void(GameLib&)> set;
    int fired, label;
  };
  const auto none = [](GameLib&) {};
  const Case cases[] = {
      {"enemy 0 at 100 HP or less while character 0 acts in its third turn",
       {{4, 100, 220, 0}, {2, 3, 210, 4100}},
       none,
       1,
       4100},
      {"the same with enemy 0 above 100 HP",
       {{4, 100, 220, 0}, {2, 3, 210, 4100}},
       [](GameLib& a) { a.btl_chr_hp[2] = 101; },
       0,
       0},
      {"the same in its second turn",
       {{4, 100, 220, 0}, {2, 3, 210, 4100}},
       [](GameLib& a) { a.btl_chr_turn[1] = 2; },
       0,
       0},
      {"the same while the other member acts",
       {{4, 100, 220, 0}, {2, 3, 210, 4100}},
       [](GameLib& a) { a.btl_act_que_tbl[0] = 0; },
       0,
       0},
      {"an HP condition on a fallen enemy holds",
       {{4, 50, 221, 4200}},
       [](GameLib& a) { a.btl_chr_hp[3] = 0; },
       1,
       4200},
      {"a failing group starts afresh for the next", {{2, 5, 210, 4100}, {4, 100, 220, 4200}}, none, 1, 4200},
      {"both groups fail", {{2, 5, 210, 4100}, {4, 10, 220, 4200}}, none, 0, 0},
      {"a last group without a label fires with it", {{4, 100, 220, 0}}, none, 1, 0},
      {"half of the largest HP",
       {{5, 50, 220, 4300}},
       [](GameLib& a) {
         // Half of 99,999,999 is 49,999,999.5, so 49,999,999 is within 50 percent. Either side of
         // the comparison times 100 or 50 comes to about 5,000,000,000, more than 32 bits hold, so
         // the percentage must be worked out in a wider type.
         a.btl_chr_hp_max[2] = 99'999'999;
         a.btl_chr_hp[2] = 49'999'999;
       },
       1,
       4300},
      {"just above half of the largest HP",
       {{5, 50, 220, 4300}},
       [](GameLib& a) {
         // 50,000,000 is 50.0000005 percent of the largest HP. A percentage cut down to a whole
         // number would give 50 and let the condition hold; the case demands the exact comparison.
         a.btl_chr_hp_max[2] = 99'999'999;
         a.btl_chr_hp[2] = 50'000'000;
       },
       0,
       0},
      {"every enemy down",
       {{7, 0, 220, 4400}},
       [](GameLib& a) { a.btl_chr_hp[2] = a.btl_chr_hp[3] = a.btl_chr_hp[4] = 0; },
       1,
       4400},
      {"one enemy still standing",
       {{7, 0, 220, 4400}},
       [](GameLib& a) { a.btl_chr_hp[2] = a.btl_chr_hp[3] = 0; },
       0,
       0},
      {"a kind outside 1-16 leaves a holding group holding",
       {{17, 0, 220, 0}, {2, 3, 210, 4500}},
       none,
       1,
       4500},
      {"and a failing group failing", {{-1, 0, 220, 0}, {2, 5, 210, 4500}}, none, 0, 0},
      {"alone it holds like kind 0", {{300, 0, 220, 4500}}, none, 1, 4500},
      {"a combatant the battle lacks leaves a failing group failing",
       {{4, 100, 229, 0}, {2, 5, 210, 4600}},
       none,
       0,
       0},
      {"and a holding group holding", {{4, 100, 225, 0}, {2, 3, 210, 4600}}, none, 1, 4600},
  };
  for (const auto& c : cases) {
    EventRig r;
    r.conds(c.conds);
    c.set(r.app());
    EXPECT_EQ(r.chk(1), c.fired) << c.name;
    // The label is compared only after a firing; for the other cases the label column is a filler.
    if (c.fired == 1) {
      EXPECT_EQ(r.app().btl_eve_jmp_label, c.label) << c.name;
    }
    EXPECT_EQ(r.app().btl_dth_chr, -1) << c.name;
  }
}

// Each kind is tried at every listed trigger and must fire at its own alone: kind 12 gives 1 at
// trigger 6 and 0 at the seven others.
TEST(BattleEventWait, KindsOfOtherTriggersHoldOnlyAtTheirOwn) {
  struct Case {
    int kind, holds_at;
  };
  const Case cases[] = {{1, 0}, {3, 2}, {6, 3}, {8, 3}, {9, 3}, {12, 6}, {13, 2}, {14, 7}, {15, 8}, {16, 9}};
  for (const auto& c : cases) {
    for (const int t : {0, 1, 2, 3, 6, 7, 8, 9}) {
      // A firing empties the condition list and resets scripted settings, so every pair of kind
      // and trigger needs a rig of its own.
      EventRig r;
      auto& a = r.app();
      // Everyone down, combatant 1 acting in its third turn with nothing
      // chosen: each kind holds at its trigger.
      for (size_t i = 0; i < 5; ++i) a.btl_chr_hp[i] = 0;
      r.conds({{c.kind, 3, 210, 4000}});
      EXPECT_EQ(r.chk(t), t == c.holds_at ? 1 : 0) << "kind " << c.kind << " at trigger " << t;
    }
  }
  // A forced command keeps the time-up event away.
  EventRig r;
  // Kind 15 fires at trigger 8 in the table above; with 0x400 in this entry the same pair has to
  // return 0.
  r.app().toki_btl_act_ring_ico[3] = 0x400;
  r.conds({{15, 0, 210, 4000}});
  EXPECT_EQ(r.chk(8), 0);
}

// With 0 HP the actor meets both "50 or less" and "50 percent or less", so the group fires in all
// three cases. What differs is whether the downed combatant is the one acting: only then is it
// recorded in btl_dth_chr and raised to 1 HP.
TEST(BattleEventWait, ADownedActorIsKeptAliveAtOneHpAtTrigger2) {
  struct Case {
    const char* name;
    Cond cond;
    int acting, want_kept;
  };
  const Case cases[] = {
      {"the HP condition's actor", {4, 50, 210, 4100}, 1, 1},
      {"the HP percent condition's actor", {5, 50, 210, 4100}, 1, 1},
      {"a downed combatant that does not act", {4, 50, 210, 4100}, 0, -1},
  };
  for (const auto& c : cases) {
    EventRig r;
    auto& a = r.app();
    a.btl_chr_hp[1] = 0;
    a.btl_act_que_tbl[0] = static_cast<int16_t>(c.acting);
    r.conds({c.cond});
    ASSERT_EQ(r.chk(2), 1) << c.name;
    EXPECT_EQ(a.btl_dth_chr, c.want_kept) << c.name;
    // The first 1 is the combatant's index, the second its HP; they are equal by chance. The case
    // that keeps nobody must leave the HP at 0.
    EXPECT_EQ(a.btl_chr_hp[1], c.want_kept == 1 ? 1 : 0) << c.name;
  }
}

TEST(BattleEventWait, FiringClearsTheConditionsAndTheScriptedSettings) {
  EventRig r;
  auto& a = r.app();
  // The first group fails, as the actor is in turn 3 and not 5, and the second fires at exactly
  // 100 HP. The clearing has to remove the failed group too, taking the index from 1 to -1.
  r.conds({{2, 5, 210, 4100}, {4, 100, 220, 4200}});
  a.btl_chr_no_death = 0x4;
  a.btl_eve_target = 3;
  a.toki_btl_skl_use_select[1] = 200;
  a.btl_dth_chr = 2;  // left from an earlier event
  ASSERT_EQ(r.chk(1), 1);
  EXPECT_EQ(a.scr_btl_wait_idx, -1);
  EXPECT_EQ(a.btl_chr_no_death, 0);
  EXPECT_EQ(a.btl_eve_target, -1);
  EXPECT_EQ(a.toki_btl_skl_use_select[1], -1);
  EXPECT_EQ(a.btl_dth_chr, -1);
  // Plays the part of the event that consumes the label, so that a label written by a wrong second
  // firing would show below.
  a.btl_eve_jmp_label = -1;  // the event took it
  EXPECT_EQ(r.chk(1), 0) << "a second event needs a new list";
  EXPECT_EQ(a.btl_eve_jmp_label, -1);

  // A group that does not hold leaves everything as it was.
  EventRig q;
  q.conds({{2, 5, 210, 4100}});
  q.app().btl_chr_no_death = 0x4;
  EXPECT_EQ(q.chk(1), 0);
  EXPECT_EQ(q.app().scr_btl_wait_idx, 0);
  EXPECT_EQ(q.app().btl_chr_no_death, 0x4);
}

// ---------------------------------------------------------- scripted moves

// Enemy 0 (combatant 2, mover 220) standing at (600, 300) with one point.
struct MoveRig : EventRig {
  MoveRig() {
    app().btl_chr_cen_x[2] = 600;
    app().btl_chr_cen_y[2] = 300;
  }
  // A slot for mover `num` with points {x, y, speed, jump, wait, pose}.
  int slot(int num, const std::vector<std::array<int, 6>>& points, bool loop = false) {
    auto& a = app();
    const int s = game::move_chr_make_idx_get(gs(), a, num);
    // EXPECT rather than ASSERT, because gtest's fatal assertions can stand only in functions that
    // return void.
    EXPECT_GE(s, 0);
    const auto k = at(s);
    a.move_pos_cnt[k] = static_cast<int32_t>(points.size());
    a.move_pos_idx[k] = 0;
    a.move_wait_time[k] = 0;
    a.move_lop_flg[k] = loop ? 1 : 0;
    for (size_t i = 0; i < points.size(); ++i) {
      a.move_pos_x[k][i] = static_cast<int16_t>(points[i][0]);
      a.move_pos_y[k][i] = static_cast<int16_t>(points[i][1]);
      a.move_spd[k][i] = static_cast<int16_t>(points[i][2]);
      a.move_jmp[k][i] = static_cast<int8_t>(points[i][3]);
      a.move_wait[k][i] = static_cast<int16_t>(points[i][4]);
      a.move_ptn_num[k][i] = static_cast<int16_t>(points[i][5]);
    }
    return s;
  }
  void ctrl() { game::btl_eve_ctrl(gs(), app()); }
  bool held(int num) { return game::move_chr_chk(gs(), app(), num) >= 0; }
};

// The step count is (|dx| + |dy|) / 2 / speed, with speed 0 taken as 1 and the result kept within
// 1 to 127. For (30, -10) at speed 4 that is 40 / 2 / 4 = 5; 6 pixels at speed 8 would give 0 and
// becomes 1; 400 at speed 1 would give 200 and becomes 127.
TEST(BattleEventMoves, APointTakesHalfTheWalkOverTheSpeedAndAJumpOneStep) {
  struct Case {
    const char* name;
    int dx, dy, spd, jmp, steps;
  };
  const Case cases[] = {
      {"speed 0", 30, -10, 0, 0, 20},  {"speed 1", 30, -10, 1, 0, 20},
      {"speed 4", -30, 10, 4, 0, 5},   {"a jump", 30, -10, 4, 1, 1},
      {"a short step", 6, 0, 8, 0, 1}, {"a walk too long to count", 400, 0, 1, 0, 127},
  };
  for (const auto& c : cases) {
    MoveRig r;
    auto& a = r.app();
    const int x = 600 + c.dx, y = 300 + c.dy;
    r.slot(220, {{x, y, c.spd, c.jmp, 0, -1}});
    r.ctrl();
    EXPECT_EQ(a.btl_chr_move_req_mode[2][1], c.steps) << c.name;
    // The slot goes when the walk is done; the bound of 200 only keeps the test from hanging if it
    // never does.
    for (int i = 0; i < 200 && r.held(220); ++i) r.ctrl();
    // The place on screen is the centre plus the move offset, so the sum is compared and either
    // may carry the distance walked.
    EXPECT_EQ(a.btl_chr_cen_x[2] + a.btl_chr_move_x[2], x) << c.name;
    EXPECT_EQ(a.btl_chr_cen_y[2] + a.btl_chr_move_y[2], y) << c.name;
    EXPECT_FALSE(r.held(220)) << c.name << ": the slot is let go at the end";
  }
}

TEST(BattleEventMoves, PointsWaitSetPosesAndLoopOrEnd) {
  MoveRig r;
  auto& a = r.app();
  // A pose and a wait of 2 on the spot, then the pose back to none.
  r.slot(220, {{600, 300, 8, 0, 2, 5}, {600, 300, 8, 0, 0, 0}});
  r.ctrl();
  EXPECT_EQ(a.btl_chr_ptn_chg[2], 5);
  EXPECT_EQ(a.btl_chr_move_req_mode[2][0], -1) << "standing on the point: no move";
  r.ctrl();
  r.ctrl();
  EXPECT_TRUE(r.held(220)) << "waiting";
  EXPECT_EQ(a.btl_chr_ptn_chg[2], 5);
  r.ctrl();
  EXPECT_EQ(a.btl_chr_ptn_chg[2], -1);
  EXPECT_FALSE(r.held(220)) << "on its last point with no wait the slot goes at once";

  MoveRig l;
  const int s = l.slot(220, {{600, 300, 8, 0, 0, -1}}, true);
  for (int i = 0; i < 5; ++i) l.ctrl();
  EXPECT_TRUE(l.held(220)) << "a looping slot starts again";
  // With a single point the index must come back on each round; one that kept growing over the
  // five calls would run past the slot's points.
  EXPECT_LE(l.app().move_pos_idx[at(s)], 1);
}

TEST(BattleEventMoves, ASlotForAMoverTheBattleLacksIsLetGo) {
  MoveRig r;
  // 60 pixels at speed 8 take 60 / 2 / 8 = 3 steps, so this slot is still walking after one call
  // and its release cannot be mistaken for that of the other two.
  r.slot(220, {{660, 300, 8, 0, 0, -1}});
  r.slot(223, {{0, 0, 8, 0, 0, -1}});  // a fourth enemy
  r.slot(217, {{0, 0, 8, 0, 0, -1}});  // character 7, not in the party
  r.ctrl();
  EXPECT_TRUE(r.held(220));
  EXPECT_FALSE(r.held(223));
  EXPECT_FALSE(r.held(217));
  EXPECT_EQ(r.app().move_chr_cnt, 1);
}

}  // namespace
