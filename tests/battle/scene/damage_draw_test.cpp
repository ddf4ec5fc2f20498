// The damage numbers frame by frame: thousands as jumping digits in manual
// battle and whole in auto battle, the shown HP and MP moved on the first
// shown frame only, dropped texts, who does not fall, battle 192's total,
// the overkill reward, the hit count and the records.
#include "battle/scene/damage_draw.h"

#include <gtest/gtest.h>

#include "battle/damage_rig.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "state/save_values.h"

namespace {

namespace sv = game::save_var;

// Tests queue texts with req(), then step the drawing one frame at a time and compare the
// fighters' shown values with their real ones. Whatever a test changes between req() and frame()
// is what the first draw of that text sees, so the order of those lines is part of each case. Slot
// 0 holds the first text queued, and frames_shown() runs until its time becomes -1, the mark of a
// finished text. Cases that need untouched state build another DrawRig beside the fixture.
struct DrawRig : test::DamageRig {
  int32_t req(int32_t idx, int32_t damage, int32_t kind = 20, int32_t time = 14, int32_t wait = 0) {
    return game::dam_draw_req(gs(), app(), idx, damage, kind, time, wait);
  }
  void frame() { game::dam_draw(gs(), app()); }
  // Frames until slot 0 has finished.
  int frames_shown() {
    int n = 0;
    // The limit of 100 turns a text that never ends into a wrong count instead of a hung test.
    while (app().req_dam_tbl[0][game::dam_col::kTime] != -1 && n < 100) {
      frame();
      ++n;
    }
    return n;
  }
  int64_t record(int id) { return game::sint_get(app(), app().scr_hensu, id); }
};
struct DamageDraw : ::testing::Test, DrawRig {};

TEST_F(DamageDraw, ThousandsJumpDigitByDigitInManualBattleAndShowWholeInAuto) {
  app().btl_chr_hp[2] = app().btl_chr_hp_write[2] = app().btl_chr_hp_max[2] = 5000;
  req(2, -1234);
  EXPECT_EQ(slot(0).time, 16);
  frame();
  // The ones digit started first; the next ones follow a frame apart.
  EXPECT_EQ(app().btl_dam_moji[0][0][game::dam_digit::kFrame], 2);
  EXPECT_EQ(app().btl_dam_moji[0][1][game::dam_digit::kFrame], 1);
  EXPECT_EQ(app().btl_dam_moji[0][2][game::dam_digit::kFrame], 0);
  EXPECT_EQ(slot(0).time, 15);
  // A time of 16 takes 17 frames because the one drawn at time 0 counts too; the + 1 is the frame
  // already drawn above.
  EXPECT_EQ(frames_shown() + 1, 17);
  EXPECT_EQ(app().btl_dam_moji[0][0][game::dam_digit::kFrame], -1) << "the digits rest when it ends";

  DrawRig a;
  a.app().btl_auto_flg = true;
  a.req(2, -1234);
  EXPECT_EQ(a.slot(0).time, 12);
  a.frame();
  EXPECT_EQ(a.app().btl_dam_moji[0][0][game::dam_digit::kFrame], -1) << "no digit animation";
  // Thirteen frames of bounce, two of them cut.
  EXPECT_EQ(a.frames_shown() + 1, 11);

  // A short number asked for 20 frames is cut to the bounce's 15.
  DrawRig m;
  m.req(2, -123, 20, 20);
  EXPECT_EQ(m.frames_shown(), 15);
}

TEST_F(DamageDraw, ShownValuesMoveOnTheFirstShownFrameOnly) {
  // 900 leaves room to heal: 50 gives 950, and 500 more would give 1450 but is cut to 1000.
  app().btl_chr_hp_write[1] = 900;
  req(2, -300, 20, 14, 3);
  req(1, 50, 0, 10);
  req(1, 500, 0, 10);
  req(3, -80, 1);
  for (int f = 0; f < 3; ++f) {
    frame();
    EXPECT_TRUE(app().draw_dam_num_chk) << "a waiting text holds the battle";
    EXPECT_EQ(app().btl_chr_hp_write[2], 1000);
  }
  EXPECT_EQ(app().btl_chr_hp_write[1], 1000) << "healed, and held at the maximum";
  EXPECT_EQ(app().btl_chr_sp_write[3], 0) << "MP loss stops at 0";
  EXPECT_EQ(app().btl_chr_hp_write[3], 1000);
  frame();
  EXPECT_EQ(app().btl_chr_hp_write[2], 700);
  EXPECT_TRUE(app().dam_bar_write_flg[0]);
  // Twenty frames outlast the text, so a loss applied on every frame would show up as less than
  // 700.
  for (int f = 0; f < 20; ++f) frame();
  EXPECT_EQ(app().btl_chr_hp_write[2], 700);
  EXPECT_EQ(app().btl_chr_hp[2], 1000) << "the real HP waits for the action's end";
  // Once no text is left, a frame clears these change marks, except for a fighter whose shown HP
  // is 0.
  app().btl_chr_stat_chg_flg.fill(1);
  app().btl_chr_hp_write[0] = 0;
  frame();
  EXPECT_FALSE(app().draw_dam_num_chk);
  EXPECT_EQ(app().btl_chr_stat_chg_flg[2], 0);
  EXPECT_EQ(app().btl_chr_stat_chg_flg[0], 1) << "one shown as down keeps its mark";
}

TEST_F(DamageDraw, TextsOnTheFallenChangeNothing) {
  req(2, -300);
  // The target falls after the request but before the first frame, so the text has to be dropped
  // at drawing time.
  app().btl_chr_hp[2] = 0;
  frame();
  EXPECT_EQ(slot(0).time, -1) << "dropped";
  EXPECT_EQ(app().btl_chr_hp_write[2], 1000);
  EXPECT_EQ(app().dam_draw_num, 0);
  // A second hit on one already shown as down.
  app().btl_chr_hp_write[3] = 0;
  req(3, -300);
  frame();
  EXPECT_EQ(app().btl_chr_hp_write[3], 0);
}

TEST_F(DamageDraw, WhoCannotFallKeepsOneHp) {
  jewel(1, 0, 336);
  // A falling actor has its combo index moved up to this maximum, which is the 3 checked last.
  app().bcombo_num_max = 3;
  req(1, -5000);     // jewel 336
  req(2, -5000, 8);  // damage that cannot knock out
  req(3, -5000);     // falls
  req(0, -5000);     // the actor falls: its break combo ends
  frame();
  EXPECT_EQ(app().btl_chr_hp_write[1], 1);
  EXPECT_EQ(app().btl_chr_hp_write[2], 1);
  EXPECT_EQ(app().btl_chr_hp_write[3], 0);
  EXPECT_EQ(app().btl_chr_hp_write[0], 0);
  EXPECT_EQ(app().bcombo_num_idx, 3);
}

TEST_F(DamageDraw, Battle192TotalsEveryHitAndKeepsTheBest) {
  var(sv::kFacilityParam) = 192;
  // The old best lies between one hit and two: 60,000,000 leaves it and flag 194 alone,
  // 120,000,000 replaces it and sets the flag.
  game::slong_set(app(), app().scr_hensu, sv::kChallengeMaxDamage, 100'000'000);
  req(2, -60'000'000, 8);
  frame();
  EXPECT_EQ(app().btl_total_dam, 60'000'000);
  // Kind 8 by itself would leave 1 HP, so the full 1000 shows that this battle takes nothing from
  // the enemy's shown HP.
  EXPECT_EQ(app().btl_chr_hp_write[2], 1000) << "the enemy never runs out";
  EXPECT_EQ(app().scr_flg[194], 0);
  req(3, -60'000'000, 8);
  frame();
  EXPECT_EQ(app().btl_total_dam, 120'000'000);
  EXPECT_EQ(game::slong_get(app(), app().scr_hensu, sv::kChallengeMaxDamage), 120'000'000);
  EXPECT_EQ(app().scr_flg[194], 1);
  EXPECT_EQ(app().scr_flg[193], 1);
  // Damage on a member is no part of it.
  req(1, -500);
  frame();
  EXPECT_EQ(app().btl_total_dam, 120'000'000);
}

TEST_F(DamageDraw, OverkillRewardIsPaidOnceOnTheMarkersLastFrameForAnActingMember) {
  // The ten frames of the loop bring the marker's time from 10 down to 0, and the eleventh, drawn
  // at 0, pays.
  req(2, 0, 19, 10);
  for (int f = 0; f < 10; ++f) frame();
  EXPECT_EQ(app().btl_chr_sp_write[0], 50);
  frame();  // time 0
  EXPECT_EQ(app().btl_chr_sp_write[0], 55);
  EXPECT_EQ(app().btl_chr_sp[0], 55);
  EXPECT_EQ(var(sv::kMp + 0), 55);
  for (int f = 0; f < 5; ++f) frame();
  EXPECT_EQ(app().btl_chr_sp_write[0], 55);

  DrawRig e;
  // With enemy 2 acting nobody is paid, neither the actor nor member 1, who carries the marker.
  e.app().btl_act_que_tbl[0] = 2;
  e.req(1, 0, 19, 10);
  e.frames_shown();
  EXPECT_EQ(e.app().btl_chr_sp_write[2], 50);
  EXPECT_EQ(e.app().btl_chr_sp_write[1], 50);
}

TEST_F(DamageDraw, HitsCountIntoTheComboThreefoldWithTheHitmanJewel) {
  jewel(0, 0, 344);
  // Three plain hits count 3 each and make 9; kinds 21, 8 and 18 in the same frame add nothing.
  for (int i = 0; i < 3; ++i) req(2, -10);
  req(2, -10, 21);
  req(2, -10, 8);
  req(2, -10, 18);
  frame();
  EXPECT_EQ(app().skl_combo_draw_num_sub, 9);
  EXPECT_TRUE(app().skl_combo_num_flg);
  EXPECT_EQ(app().dam_draw_num, 3);
  EXPECT_EQ(app().skl_combo_draw_num_max, 9);
  EXPECT_EQ(var(sv::kMaxHits), 9);
  EXPECT_EQ(app().btl_chr_sp_write[2], 40) << "kind 18 is an MP loss";
  // 998 + 3 would be 1001; the count stops at 999.
  app().skl_combo_draw_num_sub = 998;
  req(3, -10);
  frame();
  EXPECT_EQ(app().skl_combo_draw_num_sub, 999);
}

TEST_F(DamageDraw, SilentDamageFeedsNoRecordAndNoGauge) {
  var(sv::kSkillGauge + 1) = 100;
  req(1, -70, 22);
  req(2, -90, 22);
  frame();
  EXPECT_EQ(app().btl_chr_hp_write[1], 930) << "applied all the same";
  EXPECT_EQ(record(sv::kMaxDamageTaken), 0);
  EXPECT_EQ(record(sv::kMaxDamageDealt), 0);
  EXPECT_EQ(var(sv::kSkillGauge + 1), 100);
  req(1, -70);
  req(2, -90);
  frame();
  EXPECT_EQ(record(sv::kMaxDamageTaken), 70);
  EXPECT_EQ(record(sv::kMaxDamageDealt), 90);
  EXPECT_EQ(var(sv::kSkillGauge + 1), 115) << "a hit that shows fills the member's gauge";
  // Under guard a hit of only 10 adds 50 to the gauge, where the open hit of 70 added 15.
  app().btl_chr_flg[1] |= game::flg_guard;
  req(1, -10);
  frame();
  EXPECT_EQ(var(sv::kSkillGauge + 1), 165) << "more while guarding";
}

}  // namespace
