// The running action frame by frame: a normal attack through the combatant
// pass to its end, a sweeping counter, an empty target list, the enemies'
// flight, a plain wait, a skill waiting for its main effect, the
// status-change display.
#include "battle/flow/action_driver.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "base/shared_data.h"
#include "battle/flow/combatant_pass.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/equip_effects.h"
#include "battle/scene/attack_setup.h"
#include "battle/scene/motion_queues.h"
#include "graphics/draw.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/battle_party.h"
#include "support/model_rig.h"
#include "support/scripted_srnd.h"

namespace {

namespace sv = game::save_var;
namespace bpha = game::bpha;
using game::GameLib;

using game::at;

// Two members against three enemies (test::two_against_three) on a
// headless screen, member 0 at the head of the queue and acting.
struct Drive : test::ModelRig {
  // Leaves the battle in the action phase without targets, effect or running motion; a test then
  // chooses the kind of action through btl_effect.
  Drive() {
    auto& a = app();
    test::two_against_three(a);
    a.btl_emy_max = 3;
    a.btl_mst_max = 3;
    for (size_t c = 0; c < 5; ++c) {
      a.btl_chr_hp[c] = 1000;
      a.btl_chr_hp_max[c] = 1000;
      a.btl_chr_scale[c] = {1, 1, 1};
      a.btl_chr_ptn_chg[c] = -1;
    }
    for (auto& row : a.req_dam_tbl) {
      // Without the -1, a zeroed row would count as a text on combatant 0 in damage_on.
      row.fill(0);
      row[game::dam_col::kChr] = row[game::dam_col::kTime] = -1;
    }
    game::btl_chr_motion_req_reset(a);
    a.btl_act_que_tbl.fill(-1);
    for (int16_t i = 0; i < 5; ++i) a.btl_act_que_tbl[at(i)] = i;
    a.act_chr_flg = true;
    a.sys_save[game::sys_byte::kBattleEffects] = 1;
    a.btl_pha = bpha::kAction;
    a.battle_efe_idx = -1;
  }
  void targets(std::initializer_list<int16_t> t) {
    // The whole list is cleared first, so no target of an earlier call stays behind the new count.
    app().btl_tag_set_tbl.fill(-1);
    int16_t n = 0;
    for (int16_t c : t) app().btl_tag_set_tbl[at(n++)] = c;
    app().tag_set_idx_max = n;
  }
  // Runs the driver alone, without the picture's timer count, so btlaniTime changes just as far as
  // the driver or the test changes it.
  void frame() { game::btl_act_ani_ctrl(gs(), app()); }
  // Frames until the action leaves its phase (at most 1000).
  int frames_in_action() {
    // The frame that leaves the phase is counted too. An action that hangs returns 1000 and fails
    // the test instead of blocking it.
    int frames = 0;
    while (app().btl_pha == bpha::kAction && frames < 1000) {
      frame();
      ++frames;
    }
    return frames;
  }
  void var_weapon(int chr, int32_t wep) {
    app().scr_hensu[at(sv::kWeapon + chr)] = static_cast<int16_t>(wep);
  }
  // Adds up the damage texts asked for on one combatant. The numbers are subtracted, so a stored
  // -120 counts as 120 damage, and a result above 0 means it was struck.
  int32_t damage_on(int32_t c) {
    int32_t sum = 0;
    for (size_t s = 0; s < app().req_dam_tbl.size(); ++s)
      if (app().req_dam_tbl[s][game::dam_col::kChr] == c) sum -= app().req_dam_tbl_num[s];
    return sum;
  }
  // In the active part of the queue.
  bool in_queue(int c) {
    // Entries past the living are leftovers and not looked at: with 5 combatants and 1 down, the
    // first 4 count. The answer is right only if btl_chr_death is.
    const int n = app().btl_chr_max - app().btl_chr_death;
    for (int k = 0; k < n; ++k)
      if (app().btl_act_que_tbl[at(k)] == c) return true;
    return false;
  }
};

TEST(ActionDriver, ANormalAttackMarksItsHitAtStepTenAndEndsOnItsLastFrame) {
  Drive d;
  auto& a = d.app();
  // Attacker and target stand apart, so that the attack has a way to go.
  a.btl_chr_def_trans[0] = {-3, 0, 2};
  a.btl_chr_def_trans[2] = {4, 0, 6};
  {
    // A critical hit, so that its shake shows the frame of the hit mark.
    test::ScriptedSrnd r(a, {99, 0, 99});
    // The attack's data come before its target. Together the two calls use up the three scripted
    // draws, which make the hit critical.
    game::btl_attack_dat_set(d.gs(), a);
    game::nor_atk_tag_set(d.gs(), a, 0, 2);
    EXPECT_TRUE(r.all_drawn());
  }
  std::vector<int> marked;
  int frames = 0;
  while (a.btl_pha == bpha::kAction && frames < 60) {
    // Read before the frame is drawn, so it is the step that this frame shows.
    const int step = a.startbtlaniTime - a.btlaniTime;
    game::req_init(d.gs());
    game::btl_char_disp(d.gs(), a);
    ++frames;
    // The list must hold 10 once. A mark left standing would add 11 and the steps after it.
    if ((a.other_flg & 0x200) != 0) marked.push_back(step);
  }
  EXPECT_EQ(a.btl_pha, bpha::kActEnd);
  EXPECT_EQ(frames, 5 + 15 + 1) << "the step up, the attack frames, the landing";
  EXPECT_EQ(marked, (std::vector<int>{10}));
  EXPECT_GT(d.damage_on(2), 0);
  EXPECT_FALSE(a.atk_hit_draw_flg);
}

// Here the queue's head is the one attacked back: enemy 2 struck, and member 0 answers with a
// weapon whose counter sweeps.
TEST(ActionDriver, ASweepingCounterStrikesEveryEnemyStillStandingInOneFrame) {
  Drive d;
  auto& a = d.app();
  d.var_weapon(0, game::wep_call_me_queen);
  a.btl_act_que_tbl[0] = 2;  // enemy 2 attacked; member 0 answers
  a.other_flg = 0x8;
  a.btl_counter_use_idx = 0;
  a.Attack_Target = 0;
  a.btl_effect = 20;
  a.btlaniTime = 0;
  // Down in both HP fields, and given no hit flag below, so enemy 4 must take no damage.
  a.btl_chr_hp[4] = a.btl_chr_hp_write[4] = 0;
  for (size_t e : {2u, 3u}) a.nor_atk_hit_flg[e] = true;
  // The list names the member first attacked, not the enemies; the damage on 2 and 3 does not come
  // from it.
  d.targets({0});
  d.frame();
  EXPECT_GT(d.damage_on(2), 0);
  EXPECT_GT(d.damage_on(3), 0);
  EXPECT_EQ(d.damage_on(4), 0);
  // The counter must leave the queue as it was, with the attacker still at the head.
  EXPECT_EQ(a.btl_act_que_tbl[0], 2);
  EXPECT_EQ(a.btl_pha, bpha::kActEnd);
}

// Each case gets one frame. 32 means the action has ended, 4 that it goes on, which is right only
// for the skill whose effect is still playing. The entries 11, -5 and 300 lie outside combatants 0
// to 4 and must be passed over.
TEST(ActionDriver, AnActionWithNobodyToStrikeEndsAtOnce) {
  const struct {
    const char* what;
    int effect;
    std::vector<int16_t> list;
    int16_t slot;
    int16_t slot_effect;
    int want;
  } cases[] = {
      {"an attack on an empty list", 13, {}, -1, -1, 32},
      {"an item on spent entries", 14, {-1, -1}, -1, -1, 32},
      {"an attack on entries that name nobody", 13, {11, -5, 300}, -1, -1, 32},
      {"a skill with no main effect", 15, {-1}, -1, -1, 32},
      {"a skill whose main effect is freed", 15, {}, 3, -1, 32},
      {"a skill whose main effect still plays", 15, {}, 3, 40, 4},
      {"a skill with an effect slot from nowhere", 15, {}, 500, -1, 32},
  };
  for (const auto& c : cases) {
    Drive d;
    auto& a = d.app();
    a.btl_effect = c.effect;
    a.btl_tag_set_tbl.fill(-1);
    for (size_t k = 0; k < c.list.size(); ++k) a.btl_tag_set_tbl[k] = c.list[k];
    a.tag_set_idx_max = static_cast<int16_t>(c.list.size());
    a.battle_efe_idx = c.slot;
    // Slot 500 is given to the driver, but the test itself must not write there, so the effect
    // number is set only for low slots.
    if (c.slot >= 0 && c.slot < 100) d.gs().shared_data->efe_buff_data_efe_no[at(c.slot)] = c.slot_effect;
    // Time is still left, so an end after one frame comes from the lack of targets and not from
    // the timer.
    a.btlaniTime = 5;
    d.frame();
    EXPECT_EQ(a.btl_pha, c.want) << c.what;
  }
}

TEST(ActionDriver, ASkillWhoseEffectNeverEndsIsWaitedForAtMost200Frames) {
  Drive d;
  auto& a = d.app();
  a.btl_effect = 15;
  a.btl_tag_set_tbl.fill(-1);
  a.tag_set_idx_max = 0;
  a.battle_efe_idx = 3;
  d.gs().shared_data->efe_buff_data_efe_no[3] = 40;  // never freed
  a.efe_chk_cnt = 0;
  // 200 frames of waiting and the one that gives up.
  EXPECT_EQ(d.frames_in_action(), 201);
  EXPECT_EQ(a.btl_pha, bpha::kActEnd);
  EXPECT_GT(a.efe_chk_cnt, 200) << "the action end does not wait for it again";
}

// A skill that hits in a rhythm sets its hits' effects off as late as its
// last hit lands: Tail Meteor's last effect starts 230 frames on, Shining
// Drive's 280.  The action waits the 200 frames from the end of the rhythm.
TEST(ActionDriver, ASkillWithARhythmIsWaitedFor200FramesAfterItsLastHit) {
  {
    Drive d;
    auto& a = d.app();
    a.btl_effect = 15;
    a.skillIdxSta = 121;  // 24 hits, the last after 240 frames
    d.targets({2, 3});
    a.battle_efe_idx = 3;  // the last hit's effect, holding the targets
    d.gs().shared_data->efe_buff_data_efe_no[3] = 135;
    a.efe_chk_cnt = 0;
    // 240 frames of rhythm and 200 of waiting make 440, all inside the action; the next frame is
    // the one that ends it.
    for (int f = 0; f < 440; ++f) d.frame();
    EXPECT_EQ(a.btl_pha, bpha::kAction) << "the targets still wait for the rhythm's effects";
    EXPECT_EQ(d.gs().shared_data->efe_buff_data_efe_no[3], 135) << "and those are not cut short";
    EXPECT_EQ(d.frames_in_action(), 1);
    EXPECT_EQ(a.btl_pha, bpha::kActEnd);
  }
  {
    Drive d;
    auto& a = d.app();
    a.btl_effect = 15;
    a.skillIdxSta = 149;  // 20 hits, the last after 290 frames
    a.btl_tag_set_tbl.fill(-1);
    a.tag_set_idx_max = 0;
    a.battle_efe_idx = 3;
    d.gs().shared_data->efe_buff_data_efe_no[3] = 40;  // never freed
    a.efe_chk_cnt = 0;
    // 290 for the rhythm, 200 for the wait, 1 to leave. The target list is empty here, so the wait
    // hangs on the effect slot alone.
    EXPECT_EQ(d.frames_in_action(), 491);
    EXPECT_EQ(a.btl_pha, bpha::kActEnd);
  }
}

// Both targets are down and there is no main effect, yet the list does name combatants, so the
// action does not end at once as with an empty list. The limit on the wait is what gets it out.
TEST(ActionDriver, ASkillOnlyOnFallenEnemiesEndsAfterTheEffectWaitInsteadOfHanging) {
  Drive d;
  auto& a = d.app();
  a.btl_effect = 15;
  a.skillIdxSta = 20;  // a spell on one target
  a.btl_chr_hp[2] = 0;
  a.btl_chr_hp[3] = 0;
  d.targets({2, 3});
  a.efe_chk_cnt = 0;
  EXPECT_EQ(d.frames_in_action(), 201);
  EXPECT_EQ(a.btl_pha, bpha::kActEnd);
}

TEST(ActionDriver, AnItemWaitsForItsEffectBeforeItsResolverRuns) {
  Drive d;
  auto& a = d.app();
  a.btl_effect = 14;
  // Counted down once a frame: 1 after the first, 0 after the second, and the action still stands.
  // Only the third frame goes on to the targets, finds none and ends.
  a.btl_acm_mov_wait = 2;
  d.targets({});
  d.frame();
  EXPECT_EQ(a.btl_pha, bpha::kAction);
  d.frame();
  EXPECT_EQ(a.btl_acm_mov_wait, 0);
  EXPECT_EQ(a.not_flip_cnt, 2);
  EXPECT_EQ(a.btl_pha, bpha::kAction);
  d.frame();
  EXPECT_EQ(a.btl_pha, bpha::kActEnd);
}

// ------------------------------------------------------------------ flight

TEST(ActionDriver, AllEnemiesFleeTogetherStraightToTheAftermathWithTreasureSettled) {
  Drive d;
  auto& a = d.app();
  a.btl_effect = 21;
  a.btl_all_esc_flg = true;
  a.btl_chr_hp[4] = a.btl_chr_hp_write[4] = 0;  // already down
  // HP, the count of the fallen and the count of enemies left are separate fields and must agree:
  // one down, two to flee.
  a.btl_chr_death = 1;
  a.btl_mst_max = 2;
  a.takara_num = 1;
  a.btl_chr_flg2[2] = game::flg2_leader | game::flg2_two_actions;
  a.dam_bar_write_flg.fill(true);
  // The timer is set by hand. With time left, a frame marks the enemies as fled and keeps them in
  // battle; the frame at 0 takes them out.
  a.btlaniTime = 1;
  d.frame();
  EXPECT_EQ(a.btl_pha, bpha::kAction);
  EXPECT_NE(a.btl_chr_flg[2] & game::flg_fled, 0);
  EXPECT_NE(a.btl_chr_flg[3] & game::flg_fled, 0);
  a.btlaniTime = 0;
  d.frame();
  EXPECT_EQ(a.btl_pha, bpha::kAftermath);
  EXPECT_FALSE(a.btl_all_esc_flg);
  EXPECT_EQ(a.btl_mst_max, 0);
  // The one already down and the two that fled; enemy 4 must not be counted a second time.
  EXPECT_EQ(a.btl_chr_death, 3);
  EXPECT_EQ(a.takara_num, 0);
  for (bool settled : a.kibako_open_chr_flg) EXPECT_TRUE(settled);
  for (bool bar : a.dam_bar_write_flg) EXPECT_FALSE(bar);
  for (int e : {2, 3}) {
    EXPECT_EQ(a.btl_chr_hp[at(e)], 0) << e;
    // The fled mark itself goes as well, since the flags are cleared whole.
    EXPECT_EQ(a.btl_chr_flg[at(e)], 0) << e;
    EXPECT_EQ(a.btl_chr_alpha[at(e)], 0) << e;
    EXPECT_FALSE(d.in_queue(e)) << e;
  }
  EXPECT_EQ(a.btl_chr_flg2[2], game::flg2_leader) << "only the build traits stay";
  // No cell of the field may still name the enemy that left.
  for (int8_t cell : a.area_emy_idx_tbl) EXPECT_NE(cell, 2);
}

// Enemy 2 runs on its own turn. With another enemy standing the battle goes on in phase 1,
// otherwise in 5. The morale line needs three things at once: the runner is the leader, the effect
// is 18, and somebody is left to hear it.
TEST(ActionDriver, AFleeingEnemyLeavesTheOthersFightingOrEndsTheBattle) {
  const struct {
    const char* what;
    int8_t leader;
    bool is_leader;
    std::vector<int> standing;  // the other enemies with HP shown
    int want_pha;
    bool morale_line;
  } cases[] = {
      {"one of three runs", -1, false, {3, 4}, 1, false},
      {"a morale leader runs", 18, true, {3, 4}, 1, true},
      {"a morale leader runs with nobody left to cheer", 18, true, {}, 5, false},
      {"another leader runs", 5, true, {3}, 1, false},
      {"the last one runs", -1, false, {}, 5, false},
  };
  for (const auto& c : cases) {
    Drive d;
    auto& a = d.app();
    a.btl_effect = 21;
    a.btl_act_que_tbl.fill(-1);
    a.btl_act_que_tbl[0] = 2;
    a.btl_act_que_tbl[1] = 0;
    a.btl_act_que_tbl[2] = 1;
    // Counts just those already down; the runner is still in. With one other standing this is 1,
    // which makes the active queue the four entries 2, 0, 1, 3.
    a.btl_chr_death = static_cast<int16_t>(2 - c.standing.size());
    a.leader_kouka = c.leader;
    if (c.is_leader) a.btl_chr_flg2[2] = game::flg2_leader;
    // Both others are put down first, then those listed get their HP back.
    for (int e : {3, 4}) a.btl_chr_hp[at(e)] = a.btl_chr_hp_write[at(e)] = 0;
    a.btl_mst_max = 1;
    for (int e : c.standing) {
      a.btl_chr_hp[at(e)] = a.btl_chr_hp_write[at(e)] = 500;
      // btl_mst_max starts at 1 for the runner and grows with each one added, so they take entries
      // 3 and 4, right behind the members.
      a.btl_act_que_tbl[at(2 + a.btl_mst_max)] = static_cast<int16_t>(e);
      ++a.btl_mst_max;
    }
    a.dam_bar_write_flg.fill(true);
    a.btlaniTime = 0;
    d.frame();
    EXPECT_EQ(a.btl_pha, c.want_pha) << c.what;
    EXPECT_EQ(a.btl_chr_hp[2], 0) << c.what;
    EXPECT_FALSE(d.in_queue(2)) << c.what;
    EXPECT_EQ(a.btl_mst_max, static_cast<int16_t>(c.standing.size())) << c.what;
    if (c.is_leader) {
      EXPECT_EQ(a.leader_kouka, -1) << c.what;
    }
    // Either language is accepted, as this test does not set one.
    EXPECT_EQ(a.btl_msg_log_tbl2 == "With the leader gone, enemy morale has increased!" ||
                  a.btl_msg_log_tbl2 == "ダメな隊長が居なくなったので敵はやる気が出た！",
              c.morale_line)
        << c.what;
    const bool over = c.want_pha == 5;
    EXPECT_EQ((a.other_flg & 0x10) != 0, over) << c.what;
    EXPECT_EQ(a.dam_bar_write_flg[0], over) << c.what << ": the bars stay only when the battle is over";
    if (!over) {
      // The runner's turn is over, so nobody may be marked as acting when the battle goes on.
      EXPECT_FALSE(a.act_chr_flg) << c.what;
    }
  }
}

// ------------------------------------------------------------- wait, status

TEST(ActionDriver, AWaitCountsDownUnlessHeldThenGoesOn) {
  const struct {
    const char* what;
    int8_t time;
    int16_t held;
    bool ranaway;
    int8_t want_time;
    int want_pha;
  } cases[] = {
      {"counting", 2, 0, false, 1, 4},
      {"done", 1, 0, false, 0, 5},
      {"done, back to the command", 1, 0, true, 0, 2},
      {"held", 2, 1, false, 2, 4},
      {"already over", 0, 0, false, 0, 5},
  };
  for (const auto& c : cases) {
    Drive d;
    auto& a = d.app();
    a.btl_effect = 24;
    a.btlaniTime = c.time;
    a.bikubiku_flg = c.held;
    a.btl_ranaway_flg = c.ranaway;
    d.frame();
    EXPECT_EQ(a.btlaniTime, c.want_time) << c.what;
    EXPECT_EQ(a.btl_pha, c.want_pha) << c.what;
  }
}

TEST(ActionDriver, TheStatusDisplayCountsItsTimeAndEndsWithNobodyToShow) {
  Drive d;
  auto& a = d.app();
  a.btl_pha = bpha::kStatusShow;
  a.damage_wait = 7;
  a.btlaniTime = 4;
  // Neither -1 nor 12 names one of the five combatants, so there is nobody to show. The phase ends
  // in the first frame, although time is left: it goes from 4 to 3, and the damage wait is
  // cleared.
  d.targets({-1, 12});
  d.frame();
  EXPECT_EQ(a.btl_pha, bpha::kActEnd);
  EXPECT_EQ(a.btlaniTime, 3);
  EXPECT_EQ(a.damage_wait, 0);
}

}  // namespace
