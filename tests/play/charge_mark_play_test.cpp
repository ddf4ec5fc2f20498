// The mark over a charging enemy, played in the wood's random battle: the
// enemies charge a skill on each of their turns, the player leaves the hero
// waiting on the command bar well past a minute while one of them charges,
// and its mark stays over it, shown; the skill goes off on the enemy's next
// turn and takes the mark with it.  Won, the battle leaves no mark behind,
// on the field or in the next battle.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "platform/particles.h"
#include "support/battle_walk.h"
#include "support/field_walk.h"
#include "support/play.h"

namespace {

constexpr int kGuardKey = 16;
constexpr int16_t kGrind = 164;        // a blow charged a turn ahead, its mark shown
constexpr int16_t kAlwaysSkills = 17;  // a thinking pattern that takes a skill on every turn
constexpr int16_t kNoSkill = -120;
constexpr int kWaitSteps = 2500;  // some 83 seconds on the command bar

// Every enemy of the battle charges Grind on each of its turns, and the
// hero outlasts them.
void teach_to_charge(game::GameLib& a) {
  for (int s = 0; s < a.btl_emy_max; ++s) {
    const auto e = static_cast<size_t>(a.btl_ply_max + s);
    const auto slot = static_cast<size_t>(s);
    a.btl_mst_thk[slot] = kAlwaysSkills;
    a.btl_emy_skill[slot] = {kGrind, kGrind, kNoSkill, kNoSkill, kNoSkill};
    if (a.monster_dat_tbl[slot][20] <= 0) a.monster_dat_tbl[slot][20] = 1;
    a.monster_dat_tbl[slot][21] &= ~game::mon_flg_no_skill_cost;
    a.btl_chr_sp_max[e] = a.btl_chr_sp[e] = a.btl_chr_sp_write[e] = 999;
  }
  a.btl_chr_hp_max[0] = a.btl_chr_hp[0] = a.btl_chr_hp_write[0] = 99999;
}

// The hero guards on each of its turns until `pred` holds; false when it
// never does within `limit` steps.
template <class Pred>
bool guard_until(test::Play& p, Pred pred, int limit = 6000) {
  const int64_t end = p.host.gsys.steps_run + limit;
  while (p.host.gsys.steps_run < end) {
    if (pred()) return true;
    if (test::party_turn(p.app()) && test::key_up(p, kGuardKey))
      p.run(3, test::tap_on(p, kGuardKey));
    else
      p.run(1);
  }
  return false;
}

std::string mark_name(int combatant) {
  return "efe_wait" + std::to_string(combatant + 10);
}

// Some object of the effect of `root` has particles on the screen.
bool shown(game::platform::Particles& fx, game::platform::ObjectId root) {
  for (const auto& q : fx.quads())
    if (q.object == root) return true;
  return false;
}

// No mark or glow is held, and none of their effects runs.
void expect_no_marks(test::Play& p, const char* where) {
  const auto& a = p.app();
  auto& fx = p.host.pf.particles;
  for (auto h : a.btl_efe_obj_id_emy) EXPECT_EQ(h, game::kNoSceneObject) << where;
  for (auto h : a.btl_efe_obj_id) EXPECT_EQ(h, game::kNoSceneObject) << where;
  EXPECT_EQ(a.lboss_gokou_id, game::kNoSceneObject) << where;
  for (int c = 0; c < 11; ++c) EXPECT_EQ(fx.find(mark_name(c)), 0u) << where << ", combatant " << c;
}

TEST(ChargeMarkPlay, AChargingEnemyKeepsItsMarkWhileThePlayerWaitsAndLosesItWhenTheSkillGoesOff) {
  test::Play p(test::sample_world());
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  auto& fx = p.host.pf.particles;
  teach_to_charge(a);
  const int e = a.btl_ply_max;  // the first enemy
  const auto ec = static_cast<size_t>(e);

  // The hero's command bar while the enemy charges under its mark.
  ASSERT_TRUE(guard_until(p, [&] {
    return test::party_turn(a) && test::key_up(p, kGuardKey) && (a.btl_chr_flg[ec] & game::flg_chosen) != 0 &&
           a.btl_efe_obj_id_emy[0] != game::kNoSceneObject;
  })) << "the hero's turn never came while the enemy charged";
  const auto mark = static_cast<game::platform::ObjectId>(a.btl_efe_obj_id_emy[0]);
  EXPECT_EQ(fx.find(mark_name(e)), mark);
  EXPECT_TRUE(shown(fx, mark));

  // The player waits well past a minute: the mark stays, shown over the
  // enemy, and the battle still waits for the hero.
  p.run(kWaitSteps);
  ASSERT_TRUE(test::party_turn(a)) << "the hero still chooses";
  EXPECT_NE(a.btl_chr_flg[ec] & game::flg_chosen, 0) << "the enemy still charges";
  ASSERT_EQ(a.btl_efe_obj_id_emy[0], static_cast<game::SceneHandle>(mark));
  EXPECT_TRUE(fx.is_effect_object(mark)) << "the mark ended by itself";
  EXPECT_EQ(fx.find(mark_name(e)), mark);
  EXPECT_GT(fx.live_count(mark), 0);
  EXPECT_TRUE(shown(fx, mark)) << "the mark is on the screen";

  // The skill goes off on the enemy's next turn and the mark goes with it.
  int released_by = -1, released_skill = -1;
  ASSERT_TRUE(guard_until(p, [&] {
    if (a.btl_efe_obj_id_emy[0] != game::kNoSceneObject) return false;
    released_by = a.btl_act_que_tbl[0];
    released_skill = a.skillIdxSta;
    return true;
  })) << "the charged skill never went off";
  EXPECT_EQ(released_by, e);
  EXPECT_EQ(released_skill, kGrind);
  EXPECT_FALSE(fx.is_effect_object(mark));
  EXPECT_EQ(fx.find(mark_name(e)), 0u);

  // Won, the battle leaves no mark on the field, and the next battle
  // begins without one.
  for (int s = 0; s < a.btl_emy_max; ++s) {
    const auto c = static_cast<size_t>(a.btl_ply_max + s);
    if (a.btl_chr_hp[c] > 0) a.btl_chr_hp[c] = a.btl_chr_hp_write[c] = 1;
  }
  ASSERT_TRUE(test::win_battle(p)) << "back on the field";
  p.run(30);
  EXPECT_EQ(fx.effect_count(), 0u) << "an effect of the battle runs on the field";
  expect_no_marks(p, "on the field");
  ASSERT_TRUE(test::walk_to(p, "down", -1, 188)) << "back at the wood's edge";
  ASSERT_TRUE(test::walk_wood_until_battle(p)) << "no second battle";
  ASSERT_TRUE(test::run_into_battle(p)) << "the second battle never stood";
  expect_no_marks(p, "in the next battle");
}

}  // namespace
