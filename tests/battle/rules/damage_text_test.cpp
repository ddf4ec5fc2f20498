// The damage-text request: the target's reactions (the minimum, the
// cancels, damage turned back on the attacker once), the golden armours'
// chance, the caps and heal cancel, the waits and times of manual and auto
// battle, the overkill marker in front of a number, a full table, and
// which numbers count as showing now.
#include "battle/rules/damage_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/damage_rig.h"
#include "battle/rules/combatants.h"
#include "support/scripted_srnd.h"

namespace {

using Slot = test::DamageRig::Slot;

// Defaults make req(idx, damage) a damage number of kind 20 lasting 14 frames with no wait, so a
// test names just the arguments it varies. A negative value is damage and a positive one healing.
struct TextRig : test::DamageRig {
  int32_t req(int32_t idx, int32_t damage, int32_t kind = 20, int32_t time = 14, int32_t wait = 0) {
    return game::dam_draw_req(gs(), app(), idx, damage, kind, time, wait);
  }
};
// The fixture is itself a rig, so test bodies call req, slot and app directly. Table-driven tests
// build a separate TextRig per case instead, because flags, armour and used slots would otherwise
// carry over.
struct DamageText : ::testing::Test, TextRig {};

TEST_F(DamageText, ReactionsOfTheTargetAndDamageTurnedBackOnce) {
  // Enemy 2 attacks party member 0 (or member 0 attacks enemy 2) for 300.
  struct Case {
    const char* what;
    // com goes into btl_com_dat and selects which reactions can apply: 1 and 9 meet the physical
    // ones, 2 the magic ones, 3 neither.
    int32_t com, target;
    std::function<void(TextRig&)> set;
    int32_t kept;  // value stored for the target
    int32_t back;  // value turned back on the attacker (0: none)
    // Compared only when back is not 0.
    int32_t back_wait;
  };
  // Where two reactions meet, the order matters. With 0x8000 and 0x4000 together the minimum wins,
  // so the target keeps -1 and nothing goes back; with 0x400000 and 0x40000000 the immunity wins
  // and leaves 0. The poncho's wait is the requested 5 plus 19, hence 24.
  const Case cases[] = {
      {"plain attack", 1, 2, [](TextRig&) {}, -300, 0, 0},
      {"guarding enemy takes 1", 1, 2, [](TextRig& t) { t.app().btl_chr_flg[2] = game::flg_guard; }, -1, 0,
       0},
      {"physical turned back", 1, 2, [](TextRig& t) { t.app().btl_chr_flg2[2] = 0x10000; }, 0, -300, 5},
      {"battle skill turned back", 9, 2, [](TextRig& t) { t.app().btl_chr_flg2[2] = 0x10000; }, 0, -300, 5},
      {"magic is not physical", 2, 2, [](TextRig& t) { t.app().btl_chr_flg2[2] = 0x10000; }, -300, 0, 0},
      {"magic turned back", 2, 2, [](TextRig& t) { t.app().btl_chr_flg2[2] = 0x4000; }, 0, -300, 5},
      {"magic minimum", 2, 2, [](TextRig& t) { t.app().btl_chr_flg2[2] = 0x8000 | 0x4000; }, -1, 0, 0},
      {"physical minimum", 1, 2, [](TextRig& t) { t.app().btl_chr_flg2[2] = 0x80; }, -1, 0, 0},
      {"leader 6 spares enemies weapons", 1, 2, [](TextRig& t) { t.app().leader_kouka = 6; }, 0, 0, 0},
      {"leader 6 not members", 1, 1, [](TextRig& t) { t.app().leader_kouka = 6; }, -300, 0, 0},
      {"leader 7 spares enemies magic", 2, 2, [](TextRig& t) { t.app().leader_kouka = 7; }, 0, 0, 0},
      {"other action kinds have none", 3, 2, [](TextRig& t) { t.app().btl_chr_flg2[2] = 0x10000; }, -300, 0,
       0},
      {"flag minimum", 1, 2, [](TextRig& t) { t.app().btl_chr_flg[2] = 0x400000; }, -1, 0, 0},
      {"flag immunity wins", 1, 2, [](TextRig& t) { t.app().btl_chr_flg[2] = 0x400000 | 0x40000000; }, 0, 0,
       0},
      {"poncho turns it back 19 later", 1, 1, [](TextRig& t) { t.armour(1, 209); }, 0, -300, 24},
      // The attacker's own reactions apply to what comes back, but it never
      // goes back again.
      {"back to a guarded attacker", 1, 2,
       [](TextRig& t) {
         t.app().btl_chr_flg2[2] = 0x10000;
         // The attacker carries the turn-back flag as well, so without the once-only rule the hit
         // would bounce between the two. Instead 300 comes back, 0x80 cuts it to 1, and it stays
         // there.
         t.app().btl_chr_flg2[0] = 0x10000 | 0x80;
       },
       0, -1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextRig t;
    t.app().btl_com_dat = c.com;
    // The attacker is taken from the other side: enemy 2 against member 1, otherwise member 0. The
    // turned-back number finds it through the first entry of the action queue.
    const int32_t attacker = c.target == 1 ? 2 : 0;
    t.app().btl_act_que_tbl[0] = static_cast<int16_t>(attacker);
    c.set(t);
    // Kind 2 is passed rather than the default, so the target's own entry can be told from the
    // turned-back one, which gets kind 21.
    EXPECT_EQ(t.req(c.target, -300, 2, 14, 5), c.kept);
    if (c.back != 0) {
      ASSERT_EQ(t.used(), 2);
      // The returned damage is queued before the target's own entry, so the attacker holds slot 0
      // and the target slot 1. The target still gets an entry, with value 0.
      EXPECT_EQ(t.slot(0), (Slot{attacker, c.back, 21, 14, c.back_wait}));
      EXPECT_EQ(t.slot(1), (Slot{c.target, 0, 2, 14, 5}));
    } else {
      ASSERT_EQ(t.used(), 1);
      EXPECT_EQ(t.slot(0), (Slot{c.target, c.kept, 2, 14, 5}));
    }
  }
}

TEST_F(DamageText, CounterDamageIsCreditedToTheAttackTarget) {
  // With this flag set, the turned-back damage goes to Attack_Target instead of the combatant at
  // the head of the action queue. Slot 1 is the struck member's own row, and its attacker column
  // must name 3 too.
  app().other_flg = 0x8;
  app().Attack_Target = 3;
  app().btl_com_dat = 1;
  app().btl_chr_flg2[1] = 0x10000;
  req(1, -40);
  EXPECT_EQ(slot(0), (Slot{3, -40, 21, 14, 0}));
  EXPECT_EQ(app().req_dam_tbl[1][game::dam_col::kAttacker], 3);
}

TEST_F(DamageText, GoldenArmoursCancelAQuarterOfTheHitsThatStillLand) {
  app().btl_com_dat = 1;
  app().btl_act_que_tbl[0] = 2;
  armour(1, 253);
  {
    // The draw is taken modulo 100 and cancels below 25: 124 becomes 24 and cancels, while 25 in
    // the next block is the first value that lets the hit land.
    test::ScriptedSrnd r(app(), {124});  // 24: cancelled
    EXPECT_EQ(req(1, -50), 0);
    EXPECT_TRUE(r.all_drawn());
  }
  {
    test::ScriptedSrnd r(app(), {25});
    EXPECT_EQ(req(1, -50), -50);
    EXPECT_TRUE(r.all_drawn());
  }
  // A hit already turned back, or already 0, draws nothing.
  app().btl_chr_flg2[1] = 0x10000;
  {
    // An empty script means no draw is expected. Both requests here return 0, exactly as a
    // cancelled hit would, so only the script shows that the armour's chance was not consulted.
    test::ScriptedSrnd r(app(), {});
    EXPECT_EQ(req(1, -50), 0);
    app().btl_chr_flg2[1] = 0;
    app().btl_chr_flg[1] = 0x40000000;
    EXPECT_EQ(req(1, -50), 0);
    EXPECT_TRUE(r.all_drawn());
  }
  // Healing, silent damage and an unarmoured member draw nothing either.
  test::ScriptedSrnd r(app(), {});
  // The immunity flag must go first. Left set, it would bring the damage to 0 before the chance is
  // reached, and the two requests for -50 below would prove nothing.
  app().btl_chr_flg[1] = 0;
  req(1, 50);
  req(1, -50, 22);
  req(0, -50);
  EXPECT_TRUE(r.all_drawn());
}

TEST_F(DamageText, StruckDressRaisesOneParameterAndPainJewelTheAdditions) {
  app().btl_com_dat = 1;
  app().btl_act_que_tbl[0] = 2;
  armour(1, 252);
  jewel(1, 0, 375);
  app().btl_chr_str[1] = 400;
  app().btl_chr_mnd[1] = 210;
  // A base of 19 is too small to add anything, so its addition stays 0, while the base of 210 adds
  // 10.
  app().btl_chr_mdef[1] = 19;
  // Starts just under 10000, the value the addition must end on.
  app().btl_chr_atk2[1] = 9990;
  {
    test::ScriptedSrnd r(app(), {60});
    EXPECT_EQ(req(1, -50), -50);
    EXPECT_TRUE(r.all_drawn());
  }
  EXPECT_EQ(app().btl_chr_atk2[1], 10000);
  EXPECT_EQ(app().btl_chr_mnd2[1], 10);
  EXPECT_EQ(app().btl_chr_mdef2[1], 0);
  // Only a normal attack does it; a battle skill draws nothing.
  app().btl_com_dat = 9;
  test::ScriptedSrnd r(app(), {});
  req(1, -50);
  EXPECT_TRUE(r.all_drawn());
  // Still 10 from the first hit, so the battle skill added nothing on top.
  EXPECT_EQ(app().btl_chr_mnd2[1], 10);
}

TEST_F(DamageText, CapsAndHealCancel) {
  struct Case {
    int32_t value, kind;
    bool cancel;
    int32_t stored;
  };
  // Heal cancel turns healing into 1, but leaves 0 at 0, damage alone and kind 22 untouched. The
  // cap of 999,999 holds in both directions, except for kinds 8, 22 and 23, which keep the full
  // value.
  const Case cases[] = {
      {5000, 0, true, 1},
      {5000, 22, true, 5000},
      {2'000'000, 0, false, 999'999},
      {-2'000'000, 20, false, -999'999},
      {-2'000'000, 22, false, -2'000'000},
      {-2'000'000, 8, false, -2'000'000},
      {-2'000'000, 23, false, -2'000'000},
      {0, 0, true, 0},
      {-5000, 20, true, -5000},
  };
  for (const Case& c : cases) {
    TextRig t;
    t.app().heal_chansel_flg = c.cancel;
    EXPECT_EQ(t.req(2, c.value, c.kind), c.stored) << c.value << " kind " << c.kind;
    EXPECT_EQ(t.slot(0).value, c.stored);
  }
}

TEST_F(DamageText, WaitsAndTimesInManualAndAutoBattle) {
  struct Case {
    bool autob;
    int32_t value, kind, time, wait, stagger;
    int32_t want_time, want_wait;
  };
  // The stagger is added to the wait first. Manual battle then uses the magnitude: 10 + 3 gives
  // 13, and -10 gives 10. Auto battle drops a positive wait to 0 and halves the magnitude of a
  // negative one: -10 - 2 is -12, giving 6. Times grow with long numbers in manual battle, by 2
  // for four digits and 3 for five, but not for kind 22; auto battle just takes off 2.
  const Case cases[] = {
      {false, -300, 20, 14, 10, 0, 14, 10}, {false, -300, 20, 14, -10, 0, 14, 10},
      {true, -300, 20, 14, 10, 0, 12, 0},   {true, -300, 20, 14, -10, 0, 12, 5},
      {false, -300, 20, 14, 10, 3, 14, 13}, {true, -300, 20, 14, -10, -2, 12, 6},
      {false, -1234, 20, 14, 0, 0, 16, 0},  {false, -12345, 20, 14, 0, 0, 17, 0},
      {true, -12345, 20, 14, 0, 0, 12, 0},  {false, -12345, 22, 14, 0, 0, 14, 0},
      {false, 1234, 0, 10, 0, 0, 12, 0},
  };
  for (const Case& c : cases) {
    TextRig t;
    t.app().btl_auto_flg = c.autob;
    t.app().btl_req_wait_time[2] = static_cast<int8_t>(c.stagger);
    t.req(2, c.value, c.kind, c.time, c.wait);
    EXPECT_EQ(t.slot(0).time, c.want_time) << c.value << " wait " << c.wait << (c.autob ? " auto" : "");
    EXPECT_EQ(t.slot(0).wait, c.want_wait) << c.value << " wait " << c.wait << (c.autob ? " auto" : "");
  }
}

TEST_F(DamageText, DigitsSplitOnesFirstEachStartingAFrameLater) {
  // The sign is dropped and the return value is the digit count. The record after the last digit
  // holds -1, which ends the number.
  EXPECT_EQ(game::damage_bunkai_set(app(), 7, -1234), 4);
  using D = std::array<int8_t, 3>;
  const auto& d = app().btl_dam_moji[7];
  EXPECT_EQ(d[0], (D{4, 1, 0}));
  EXPECT_EQ(d[1], (D{3, 0, 0}));
  EXPECT_EQ(d[2], (D{2, 0, 1}));
  EXPECT_EQ(d[3], (D{1, 0, 2}));
  EXPECT_EQ(d[4], (D{-1, -1, 0}));
  EXPECT_EQ(game::damage_bunkai_set(app(), 8, 0), 0);
  // Seven digits keep six records and tell all seven.
  EXPECT_EQ(game::damage_bunkai_set(app(), 9, 9'876'543), 7);
  // From the ones upward the digits run 3, 4, 5, 6, 7, 8, so the sixth record holds 8 and the
  // leading 9 has no record.
  EXPECT_EQ(app().btl_dam_moji[9][5][0], 8);
}

TEST_F(DamageText, OverkilledTargetGetsTheMarkerFirst) {
  struct Case {
    const char* what;
    int32_t idx, battle, monster;
    bool marker;
  };
  const Case cases[] = {
      {"member", 1, 0, 0, true},
      {"enemy", 2, 0, 0, true},
      {"enemy of battle 192", 2, 192, 0, false},
      {"monster 314", 2, 0, 314, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextRig t;
    t.var(game::save_var::kFacilityParam) = static_cast<int16_t>(c.battle);
    t.app().btl_emy_no[0] = static_cast<int16_t>(c.monster);
    t.app().over_kill_num[static_cast<size_t>(c.idx)] = 1;
    // This entry point takes damage as a positive value and stores it negated, the reverse of
    // dam_draw_req's sign.
    EXPECT_EQ(game::dam_draw_req_sub(t.gs(), t.app(), c.idx, 70, 3, 6), -70);
    if (c.marker) {
      // The marker takes the requested wait of 3 and the number follows 4 later, at 7. The
      // number's kind also changes from the requested 6 to 20; without a marker both kind and wait
      // stay as asked.
      EXPECT_EQ(t.slot(0), (Slot{c.idx, 0, 19, 10, 3}));
      EXPECT_EQ(t.slot(1), (Slot{c.idx, -70, 20, 14, 7}));
    } else {
      EXPECT_EQ(t.used(), 1);
      EXPECT_EQ(t.slot(0), (Slot{c.idx, -70, 6, 14, 3}));
    }
  }
  // Healing is kind 0, or 22 when asked; damage kind 0 means 20.
  TextRig t;
  game::dam_draw_req_sub(t.gs(), t.app(), 2, -40, 0, 7);
  game::dam_draw_req_sub(t.gs(), t.app(), 2, -40, 0, 22);
  game::dam_draw_req_sub(t.gs(), t.app(), 2, 40, 0, 0);
  EXPECT_EQ(t.slot(0).kind, 0);
  EXPECT_EQ(t.slot(1).kind, 22);
  EXPECT_EQ(t.slot(2).kind, 20);
}

TEST_F(DamageText, FullTableReturnsTheValueAndQueuesNothing) {
  for (int i = 0; i < game::kDamSlots; ++i) req(2 + i % 2, -1);
  ASSERT_EQ(used(), game::kDamSlots);
  app().btl_chr_flg[3] = game::flg_guard;
  const auto before = app().req_dam_tbl;
  // The reactions are still worked out when no slot is free: the guard reduces 500 to 1 and the
  // caller gets that value, though nothing is shown.
  EXPECT_EQ(req(3, -500), -1);
  EXPECT_EQ(req(1, 500), 500);
  EXPECT_EQ(app().req_dam_tbl, before);
  EXPECT_EQ(used(), game::kDamSlots);
  // A target that is no combatant queues nothing.
  EXPECT_EQ(req(11, -5), 0);
  EXPECT_EQ(req(-1, -5), 0);
}

TEST_F(DamageText, NowShowingIsADamageNumberPastItsWaitOnAStandingTarget) {
  EXPECT_EQ(game::dam_draw_now_chk(gs(), app(), 2), 0);
  req(2, -10, 20, 14, 2);
  req(3, 10);
  EXPECT_EQ(game::dam_draw_now_chk(gs(), app(), 2), 0) << "still waiting";
  // The first request took slot 0, so editing that row moves its number past the wait without
  // running any frames.
  app().req_dam_tbl[0][game::dam_col::kWait] = 0;
  EXPECT_EQ(game::dam_draw_now_chk(gs(), app(), 2), 1);
  EXPECT_EQ(game::dam_draw_now_chk(gs(), app(), 3), 0) << "healing";
  app().btl_chr_hp[2] = 0;
  EXPECT_EQ(game::dam_draw_now_chk(gs(), app(), 2), 0);
  // Standing again, so the next 0 can come only from the finished time.
  app().btl_chr_hp[2] = 5;
  app().req_dam_tbl[0][game::dam_col::kTime] = -1;
  EXPECT_EQ(game::dam_draw_now_chk(gs(), app(), 2), 0) << "finished";
}

}  // namespace
