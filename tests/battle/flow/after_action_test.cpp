// After an action: the action end's waits, the fleeing enemies and the
// revenge blow; the aftermath's item messages, fades, action-time charge and
// re-queue, and its choice between the next turn, victory and defeat; the
// per-action reset and the enemy count.
#include "battle/flow/after_action.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/battle_work.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/scene/action_queue.h"
#include "battle/scene/effect_place.h"
#include "data/tables/battle_scene_tables.h"
#include "data/tables/enemy_call_tables.h"
#include "data/texts/text_tables.h"
#include "platform/particles.h"
#include "platform/stores.h"
#include "state/save_map.h"
#include "support/battle_party.h"
#include "support/dirty_record.h"
#include "support/headless_game.h"
#include "support/scripted_srnd.h"

namespace {

namespace sv = game::save_var;
namespace bpha = game::bpha;

using game::at;

// Two members (combatants 0 and 1) against three enemies (2-4) of monster
// 100, everyone at 1,000 HP, queued in index order with combatant 0 acting
// and the others waiting 100, 200, 300 and 400; the drawn queue caught up,
// no effect slot in use, a standard time unit of 10.
struct Rig {
  // The order matters at the end: the queue is copied to its drawn twin only after it has been
  // filled. The phase starts at kAftermath, and act_end switches it when a test needs the action
  // end.
  Rig() {
    auto& a = app();
    test::two_against_three(a);
    a.btl_emy_max = 3;
    a.btl_mst_max = 3;
    a.takara_num = 0;
    a.btl_chr_death = a.btl_ply_death = 0;
    a.btl_act_stn_time = 10;
    a.btl_act_que_tbl.fill(-1);
    for (int i = 0; i < 5; ++i) {
      a.btl_act_que_tbl[at(i)] = static_cast<int16_t>(i);
      // The times are 0, 100, 200, 300 and 400, so the actor stands at 0 and any charge it gets
      // can be read straight from its cell.
      a.btl_act_que_time_cnt[at(i)] = 100 * i;
      a.btl_chr_hp[at(i)] = 1000;
      a.edri_efe_buf_keep[at(i)] = -1;
    }
    for (int e = 0; e < 3; ++e) {
      a.btl_emy_no[at(e)] = 100;
      a.monster_dat_tbl[at(e)].fill(0);
    }
    // -1 marks an effect slot as free. A slot with a number in it, together with battle_efe_idx
    // pointing to it, is what makes the action end wait.
    gs().shared_data->efe_buff_data_efe_no.fill(-1);
    a.battle_efe_idx = -1;
    for (auto& row : a.req_dam_tbl) {
      row.fill(0);
      row[game::dam_col::kChr] = row[game::dam_col::kTime] = -1;
    }
    game::act_tbl_copy(a);
    a.btl_pha = bpha::kAftermath;
  }
  game::gameSystem& gs() { return g.gs(); }
  game::GameLib& app() { return g.app(); }
  // Sets the phase again before each step, so it can be called in a loop even after a step has
  // moved on. The phase read afterwards tells what this one step decided, not what an earlier one
  // did.
  void act_end() {
    app().btl_pha = bpha::kActEnd;
    game::btl_act_end_step(gs(), app());
  }
  // The queue is copied first because tests change it after the constructor has run, and the drawn
  // copy must match before the step. Unlike act_end, this leaves btl_pha as it finds it.
  void after() {
    game::act_tbl_copy(app());
    game::btl_after_step(gs(), app());
  }
  // Sets the real and the shown HP only. The counts of standing enemies and fallen members do not
  // follow, so a test that depends on btl_mst_max or btl_ply_death has to set them itself.
  void fall(int i) { app().btl_chr_hp[at(i)] = app().btl_chr_hp_write[at(i)] = 0; }

  test::HeadlessGame g;
};

// ------------------------------------------------------------ action end

TEST(ActionEndPhase, AnEffectThatNeverEndsHoldsThePhaseAtMost200Steps) {
  Rig r;
  // Nothing in this test frees the slot again, so only the step limit can end the wait.
  r.gs().shared_data->efe_buff_data_efe_no[3] = 40;
  r.app().battle_efe_idx = 3;
  // 201 steps are held and the 202nd moves on. A motion, tested further down, is given up one step
  // sooner: 200 held, and the 201st moves on.
  for (int s = 0; s < 201; ++s) {
    r.act_end();
    ASSERT_EQ(r.app().btl_pha, bpha::kActEnd) << "step " << s;
  }
  r.act_end();
  EXPECT_EQ(r.app().btl_pha, bpha::kAftermath);
}

TEST(ActionEndPhase, NoStepPastTheActionEndWhileANumberAMotionOrAMessageIsPending) {
  struct Case {
    const char* what;
    void (*hold)(game::GameLib&);
    void (*release)(game::GameLib&);
  };
  const Case cases[] = {
      {"a damage number", [](game::GameLib& a) { a.draw_dam_num_chk = true; },
       [](game::GameLib& a) { a.draw_dam_num_chk = false; }},
      {"a motion", [](game::GameLib& a) { a.chr_move_flg = true; },
       [](game::GameLib& a) { a.chr_move_flg = false; }},
      {"a message", [](game::GameLib& a) { a.moji_time = 20; }, [](game::GameLib& a) { a.moji_time = 0; }},
  };
  for (const Case& c : cases) {
    Rig r;
    c.hold(r.app());
    // 30 steps stay well under the limit of about 200, so a hold seen here is a real wait. The
    // message time of 20 also still holds after 30 steps, which shows that the action-end step
    // does not count it down itself.
    for (int s = 0; s < 30; ++s) r.act_end();
    EXPECT_EQ(r.app().btl_pha, bpha::kActEnd) << c.what;
    c.release(r.app());
    // One step after the release is enough: the wait leaves no delay of its own behind.
    r.act_end();
    EXPECT_EQ(r.app().btl_pha, bpha::kAftermath) << c.what;
  }
}

TEST(ActionEndPhase, AMotionThatNeverEndsIsGivenUpAfter200Steps) {
  Rig r;
  r.app().chr_move_flg = true;
  for (int s = 0; s < 200; ++s) {
    r.act_end();
    ASSERT_EQ(r.app().btl_pha, bpha::kActEnd) << "step " << s;
  }
  r.act_end();
  EXPECT_EQ(r.app().btl_pha, bpha::kAftermath);
}

// An enemy that runs off while it charges takes its mark out of the battle
// with it; the mark of one that stays, stays.
TEST(ActionEndPhase, AnEnemyThatRunsOffTakesItsChargeMarkWithIt) {
  Rig r;
  auto& a = r.app();
  // The cast is to a reference, so it throws if the headless game runs on some other kind of
  // resource store, and the test does not go on with a bad pointer.
  auto& res = dynamic_cast<game::platform::MemoryResources&>(r.g.hp->resources());
  res.put_text(game::platform::ResKind::Effect,
               "efe/" + game::pefe_name_get(game::kChargeMarkEffect, r.gs().japan),
               "particles 1\nobject fx\n  held\n  emitter duration 1 burst 1 rate 3 lifetime 0.9 loop 1\n"
               "  behaviour star2\nend\n");
  // Slots 1 and 2 are combatants 3 and 4. Two marks are needed, one to vanish and one to show that
  // the clean-up touches only the enemy that left.
  for (size_t s : {1u, 2u})
    game::efe_particle_hold(r.gs(), a, a.btl_efe_obj_id_emy[s], game::kChargeMarkEffect, 0, 0.4f, 0, 1, "");
  // Taken before the step, so the last check asks for the very object that was there and not for
  // whatever the slot holds afterwards.
  const auto stays = static_cast<game::platform::ObjectId>(a.btl_efe_obj_id_emy[2]);
  // Bit 0x1 of btl_chr_flg3 makes an enemy run off at the action end. Combatant 3 is enemy slot 1,
  // whose mark must go.
  a.btl_chr_flg3[3] |= 0x1;
  r.act_end();
  EXPECT_EQ(a.btl_chr_hp[3], 0) << "it left";
  EXPECT_EQ(a.btl_efe_obj_id_emy[1], game::kNoSceneObject);
  // Checks the particle system itself: clearing the handle alone would leave two effects alive
  // there.
  EXPECT_EQ(r.gs().host.pf.particles.effect_count(), 1u);
  EXPECT_TRUE(r.gs().host.pf.particles.is_effect_object(stays));
}

TEST(ActionEndPhase, FleeingEnemiesLeaveOneItemMessageEachShownOneAfterAnother) {
  Rig r;
  auto& a = r.app();
  a.btl_chr_flg3[3] |= 0x1;
  a.btl_chr_flg3[4] |= 0x1;
  // These requests are positions in choudai_get_item_tbl, not item numbers. Position 0 is a valid
  // request, so 0 must not be taken for none.
  a.emy_req_use_item[1] = 0;
  a.emy_req_use_item[2] = 1;
  r.act_end();
  ASSERT_EQ(a.steal_msg_idx, 2);
  EXPECT_EQ(a.btl_chr_hp[3], 0);
  EXPECT_EQ(a.btl_chr_hp[4], 0);
  // An enemy that runs off is counted like a fallen one: of three, one is left standing and two
  // are down.
  EXPECT_EQ(a.btl_mst_max, 1);
  EXPECT_EQ(a.btl_chr_death, 2);

  std::string shown[2];
  int got = 0;
  // The loop ends after two different texts. The limit of 200 steps makes a message that never
  // comes fail the test instead of hanging it.
  for (int s = 0; s < 200 && got < 2; ++s) {
    a.moji_time = 0;  // each message runs out before the next step
    r.after();
    // A text can stay in the log for several steps, so it is taken only when it differs from the
    // last one. The check for got == 0 comes first and keeps shown[got - 1] from reading before
    // the array.
    if (!a.btl_msg_log_tbl2.empty() && (got == 0 || a.btl_msg_log_tbl2 != shown[got - 1]))
      shown[got++] = a.btl_msg_log_tbl2;
  }
  ASSERT_EQ(got, 2);
  for (int k = 0; k < 2; ++k) {
    const auto item = game::choudai_get_item_tbl[at(k)];
    const std::string name(r.gs().japan ? game::item_nam_tbl[at(item)] : game::e_item_nam_tbl[at(item)]);
    EXPECT_NE(shown[k].find(name), std::string::npos) << shown[k];
    EXPECT_EQ(a.steal_item_no[at(k)], item);
  }
}

TEST(ActionEndPhase, TheRevengeBlowDrawsUntilAnEnemyStandsAndNeverWithoutAnEnemySide) {
  {
    Rig r;
    auto& a = r.app();
    a.scr_hensu[sv::kWeapon + 0] = 153;
    r.fall(0);
    r.fall(2);
    // A draw counts from the first enemy: 0 gives combatant 2, which is down, so a second draw is
    // made, and 2 gives combatant 4, which stands. Both numbers must be used up, which proves the
    // first was turned down.
    test::ScriptedSrnd draws(a, {0, 2});  // enemy 2 is down; enemy 4 stands
    r.act_end();
    EXPECT_TRUE(draws.all_drawn());
    EXPECT_TRUE(a.death_dam_req_flg);
    EXPECT_EQ(a.req_dam_tbl[0][game::dam_col::kChr], 4);
  }
  {
    Rig r;
    auto& a = r.app();
    a.scr_hensu[sv::kWeapon + 0] = 153;
    r.fall(0);
    // With two combatants in all there is nobody to draw for. A loop that repeats until an enemy
    // stands would never end here, so the empty side has to be noticed before the first draw.
    a.btl_chr_max = 2;  // the enemy side is empty
    test::ScriptedSrnd draws(a, {});
    r.act_end();
    EXPECT_TRUE(draws.all_drawn());
    EXPECT_FALSE(a.death_dam_req_flg);
  }
}

// ------------------------------------------------------------- aftermath

TEST(Aftermath, TheActorIsChargedAndGoesBeforeOthersOfTheSameTime) {
  Rig r;
  auto& a = r.app();
  // The charge is 20 units of 10, so the actor goes from 0 to 200 and ties with combatants 2 and
  // 3. It is placed behind combatant 1 at 150 but ahead of those two, which gives the order 1, 0,
  // 2, 3, 4.
  a.btl_act_que_time_cnt = {0, 150, 200, 200, 300};
  r.after();
  EXPECT_EQ(a.btl_pha, bpha::kTurnWait);
  EXPECT_EQ(a.btl_act_que_time_cnt[0], 200);  // 20 standard units
  const int16_t order[5] = {1, 0, 2, 3, 4};
  for (int p = 0; p < 5; ++p) EXPECT_EQ(a.btl_act_que_tbl[at(p)], order[p]) << "position " << p;
}

// A skill charged this turn holds its user back by the charge of that very
// skill (the per-action reset has left skillIdxSta at 0 by then): a member
// and an enemy alike, unless the monster's skills take no time or the
// skill is an ordinary one.
TEST(Aftermath, AChargingActorWaitsTheChargeOfItsChargedSkill) {
  constexpr int16_t kGrind = 164;   // charge 12: two tenths of a full bar more
  constexpr int16_t kTackle = 157;  // an ordinary skill, no charge
  const struct {
    const char* what;
    int actor;
    int16_t skill;
    int32_t monster_flags;
    int32_t want;  // the actor's time after the aftermath
  } cases[] = {
      {"a member charging Grind", 0, kGrind, 0, 40},
      {"an enemy charging Grind", 2, kGrind, 0, 40},
      {"an enemy whose skills take no time", 2, kGrind, 0x80, 0},
      {"an enemy charging an ordinary skill", 2, kTackle, 0, 0},
  };
  for (const auto& c : cases) {
    Rig r;
    auto& a = r.app();
    // Puts the actor at the head and, for an enemy, lets combatant 0 take its place: 2, 1, 0, 3,
    // 4. Each index stays in the queue once.
    a.btl_act_que_tbl = {static_cast<int16_t>(c.actor),
                         1,
                         static_cast<int16_t>(c.actor == 0 ? 2 : 0),
                         3,
                         4,
                         -1,
                         -1,
                         -1,
                         -1,
                         -1,
                         -1};
    a.btl_act_que_time_cnt = {100, 100, 100, 300, 400};
    // The actor starts at 0, so its time afterwards is the charge alone: 40 for Grind in place of
    // the usual 200, and 0 where no charge applies.
    a.btl_act_que_time_cnt[at(c.actor)] = 0;
    a.btl_chr_flg[at(c.actor)] |= game::flg_chosen;
    a.btl_chr_skill[at(c.actor)] = c.skill;
    a.monster_dat_tbl[0][21] = c.monster_flags;
    // With 0 here the skill can only come from btl_chr_skill. A charge looked up through
    // skillIdxSta would be that of another skill.
    a.skillIdxSta = 0;
    r.after();
    EXPECT_EQ(a.btl_act_que_time_cnt[at(c.actor)], c.want) << c.what;
    EXPECT_NE(a.btl_chr_flg[at(c.actor)] & game::flg_chosen, 0) << c.what << ": the skill still charges";
  }
}

TEST(Aftermath, AFallenActorIsNotCharged) {
  Rig r;
  auto& a = r.app();
  // The same mark the action end leaves when the actor falls while acting. HP is untouched, so the
  // mark alone has to keep the actor at time 0 and at the head.
  a.other_flg = 0x10;
  r.after();
  EXPECT_EQ(a.btl_act_que_time_cnt[0], 0);
  EXPECT_EQ(a.btl_act_que_tbl[0], 0);
}

TEST(Aftermath, ATwoActionEnemyActsTwiceInARowAnIdleOneOnce) {
  for (const bool idle : {false, true}) {
    Rig r;
    auto& a = r.app();
    a.btl_act_que_tbl = {2, 0, 1, 3, 4, -1, -1, -1, -1, -1, -1};
    a.btl_act_que_time_cnt = {100, 100, 0, 300, 400};
    // After its first action such an enemy keeps time 0 and the head of the queue. Only the second
    // action charges it with 200, which puts it behind the members waiting at 100.
    a.btl_chr_flg2[2] |= game::flg2_two_actions;
    if (idle) a.btl_chr_stat[2] |= game::stat_idle;
    r.after();
    // An Idle one is charged at once; the queue tick puts it in line.
    EXPECT_EQ(a.btl_act_que_time_cnt[2], idle ? 200 : 0) << "idle " << idle;
    // The idle enemy is charged but not yet moved in the queue by this step, so the checks on its
    // position do not apply to it.
    if (idle) continue;
    EXPECT_EQ(a.btl_act_que_tbl[0], 2);
    r.after();  // its second action
    EXPECT_NE(a.btl_act_que_tbl[0], 2);
    EXPECT_EQ(a.btl_act_que_time_cnt[2], 200);
  }
}

TEST(Aftermath, KnockedOutEnemiesFadeThenTheTimerRunsOnTo50Below) {
  struct Case {
    int16_t no;
    int8_t timer;
  };
  // The second field is only the timer's start. It falls by 1 a step until -50: from 21 that takes
  // 71 steps, and from 42 it takes 92.
  for (const Case c : {Case{100, 21}, Case{3, 42}}) {
    Rig r;
    auto& a = r.app();
    a.btl_emy_no[0] = c.no;
    r.fall(2);
    a.btl_chr_flg[2] |= game::flg_dying;
    // Two enemies still stand, so the battle goes on to the next turn once the fade is over and
    // does not end in victory.
    a.btl_mst_max = 2;
    a.btldeathTime = c.timer;
    int held = 0;
    while (held < 500) {
      r.after();
      if (a.btl_pha != bpha::kAftermath) break;
      ++held;
    }
    // The step that reaches -50 also changes the phase and is not counted as held, hence 49 and
    // not 50: 21 + 49 is 70 held steps out of 71.
    EXPECT_EQ(held, c.timer + 49) << "enemy " << c.no;
    EXPECT_EQ(a.btldeathTime, -50);
    EXPECT_EQ(a.btl_pha, bpha::kTurnWait);
  }
}

TEST(Aftermath, TheBattleEndsByEnemiesLeftTurnsAndTheParty) {
  struct Case {
    const char* what;
    void (*set)(Rig&);
    int32_t pha;
  };
  // The expected phases are plain numbers: 1 goes on to the next turn, 27 is victory and 28 is
  // defeat. For group 192 the 20th turn is the first that ends the battle, and a skill still being
  // charged puts that end off.
  const Case cases[] = {
      {"a real enemy stands", [](Rig& r) { r.fall(2), r.fall(3), r.app().btl_mst_max = 1; }, 1},
      {"only a treasure object stands",
       [](Rig& r) {
         r.fall(2), r.fall(3);
         // Row 2 is combatant 4, the one still standing. Flag 0x100 makes it a treasure object, so
         // the one enemy left is matched by one object and no real enemy remains.
         r.app().monster_dat_tbl[2][21] = 0x100;
         r.app().btl_mst_max = 1;
         r.app().takara_num = 1;
       },
       27},
      {"group 192 after 20 turns",
       [](Rig& r) { r.app().scr_hensu[sv::kFacilityParam] = 192, r.app().btl_all_trun = 20; }, 27},
      {"group 192 after 19 turns",
       [](Rig& r) { r.app().scr_hensu[sv::kFacilityParam] = 192, r.app().btl_all_trun = 19; }, 1},
      {"group 192 after 20 turns with a skill charging",
       [](Rig& r) {
         r.app().scr_hensu[sv::kFacilityParam] = 192, r.app().btl_all_trun = 20;
         r.app().btl_chr_flg[0] |= game::flg_chosen;
       },
       1},
      {"the party is down", [](Rig& r) { r.app().btl_ply_death = 2; }, 28},
  };
  for (const Case& c : cases) {
    Rig r;
    c.set(r);
    r.after();
    EXPECT_EQ(r.app().btl_pha, c.pha) << c.what;
  }
}

TEST(Aftermath, ADefeatLogsItsMessageAndPlaysTheDefeatMusic) {
  Rig r;
  auto& a = r.app();
  // Both members count as fallen, which is the whole party. The decision rests on this count:
  // their HP is still 1,000.
  a.btl_ply_death = 2;
  r.after();
  EXPECT_EQ(a.btl_pha, bpha::kDefeat);
  EXPECT_EQ(a.btl_msg_log_tbl, r.gs().japan ? "全滅した･･" : "The party was defeated...");
  EXPECT_EQ(r.gs().shared_data->bgm_no, 8);
  EXPECT_TRUE(a.battle_end_flg);
}

TEST(Aftermath, AVictoryEntersTheVictoryPhaseWhichShowsItsMessageInTheSameStep) {
  Rig r;
  auto& a = r.app();
  r.fall(2), r.fall(3), r.fall(4);
  // fall does not touch the count, and the aftermath goes by the count, so it has to be set to 0
  // by hand.
  a.btl_mst_max = 0;
  r.after();
  EXPECT_EQ(a.btl_pha, bpha::kVictory);
  EXPECT_TRUE(a.btl_end_flg);
  EXPECT_EQ(a.btlaniTime, 99) << "100 steps, the first one taken at once";
  EXPECT_EQ(a.scr_flg[game::save_flag::kBattleMenuSwitch], 1);
}

// ------------------------------------------------------ reset and counts

TEST(ActionReset, AnActorInEnemySlot1RaisesTheFallenEnemiesDeathTurns) {
  // The reset takes the actor from the head of the queue. Only combatant 3, which is enemy slot 1,
  // raises the death turns; combatant 2 is slot 0 and leaves them as they are.
  for (const int actor : {3, 2}) {
    Rig r;
    auto& a = r.app();
    r.fall(2);
    a.btl_act_que_tbl[0] = static_cast<int16_t>(actor);
    game::btl_data_ini(r.gs(), a);
    EXPECT_EQ(a.btl_chr_death_turn[0], actor == 3 ? 1 : 0) << "actor " << actor;
    // Slot 2 still stands, so its death turns stay at 0 even when the count is raised for the
    // fallen.
    EXPECT_EQ(a.btl_chr_death_turn[2], 0);
    // The actor's own turns and the battle's total go up with either actor, unlike the death
    // turns.
    EXPECT_EQ(a.btl_chr_turn[at(actor)], 1);
    EXPECT_EQ(a.btl_all_trun, 1);
  }
}

// Whatever the last action left in the action's work, and whatever a field
// added to it later holds, the next action starts with all of it fresh.
TEST(ActionReset, TheWholeActionWorkStartsFresh) {
  Rig r;
  // A reference to the base part of the game record, so the assignment below dirties only the
  // action's work and leaves the rest of the battle in order for the reset.
  auto& w = static_cast<game::BattleActionWork&>(r.app());
  w = test::dirty_record<game::BattleActionWork>();
  // Guards the test itself: if the dirty record happened to equal a fresh one, the comparison
  // after the reset would pass without proving anything.
  ASSERT_FALSE(w == game::BattleActionWork{});
  game::btl_data_ini(r.gs(), r.app());
  EXPECT_TRUE(w == game::BattleActionWork{});
  // Fresh does not mean all zero. Some fields start at -1, so a reset that merely zeroed the
  // record would point to effect 0 and item 0.
  EXPECT_EQ(w.battle_efe_idx, -1) << "no effect of the last action is running";
  EXPECT_EQ(w.steal_item_no[0], -1);
}

TEST(ActionReset, TheCommandCursorStartsOnTheLowestFixedCommand) {
  struct Case {
    int16_t ring;
    int32_t sel;
  };
  // Bit n of the ring stands for command n, and the lowest set bit wins: 0x14 has bits 2 and 4 and
  // gives 2. 0x40 is bit 6 and gives 6, but bit 7 in 0x80 counts as no fixed command and gives 0.
  for (const Case c : {Case{0, 0}, Case{0x4, 2}, Case{0x14, 2}, Case{0x40, 6}, Case{0x80, 0}}) {
    Rig r;
    r.app().btl_act_ring_ico = c.ring;
    game::btl_data_ini(r.gs(), r.app());
    EXPECT_EQ(r.app().selBtl, c.sel) << "ring " << c.ring;
    // selNum follows the command only below 6. For command 6 it stays at 0, so the two cursors may
    // differ.
    EXPECT_EQ(r.app().selNum, c.sel < 6 ? c.sel : 0) << "ring " << c.ring;
  }
}

TEST(EnemyCount, TreasureObjectsAreCountedApartAndAZeroHpEnemyIsDown) {
  struct Case {
    int16_t no;
    int32_t flags;
    int16_t agl;
    int8_t objects;
  };
  // Flag 0x100 alone makes enemy 100 an object, at any speed. Enemy 157 with the same flag counts
  // as one only while its agility is 0; at 50 it is a real enemy. Without the flag nothing is an
  // object.
  for (const Case c :
       {Case{100, 0x100, 50, 1}, Case{157, 0x100, 0, 1}, Case{157, 0x100, 50, 0}, Case{100, 0, 50, 0}}) {
    Rig r;
    auto& a = r.app();
    a.btl_emy_no[0] = c.no;
    a.monster_dat_tbl[0][21] = c.flags;
    a.btl_chr_agl[2] = c.agl;
    a.btl_chr_hp[3] = 0;  // registered with 0 HP
    // Deliberately too high: the check must count the enemies anew and bring it down to 2, since
    // combatant 3 has no HP.
    a.btl_mst_max = 3;
    // The result is 1 while at least one standing enemy is not an object. Two enemies stand, so a
    // single object among them still leaves one to fight.
    EXPECT_EQ(game::emy_zenmetu_chk(r.gs(), a), c.objects < 2 ? 1 : 0) << "enemy " << c.no;
    EXPECT_EQ(a.btl_mst_max, 2);
    EXPECT_EQ(a.btl_chr_death, 1);
    EXPECT_EQ(a.takara_num, c.objects) << "enemy " << c.no;
  }
}

}  // namespace
