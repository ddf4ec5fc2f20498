// Battles fought by hand from a new game: the wood's monster beaten with
// taps alone (Attack on the command bar, then the monster tapped twice), a
// member guarding from the bar, and auto battle switched on by its soft key
// in the middle of a fight finishing it with no input at all (the result
// screen then waits for the player).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/keys_work.h"
#include "battle/rules/combatants.h"
#include "support/battle_walk.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace bpha = game::bpha;

using test::key_up;
using test::party_turn;
using test::tap_on;

constexpr int kAttackKey = 13, kGuardKey = 16, kAutoKey = 9;

// The won battle's result screen, which waits for the player.
bool results_up(const game::GameLib& a) {
  return a.gamPha == game::pha::kBattle && a.btl_pha == test::kResultScreen;
}

// The touch key of the first enemy standing whose area takes a tap (one an
// imp calls in may stand where none is offered), -1 when there is none.
int first_enemy_key(test::Play& p) {
  const auto& a = p.app();
  for (int e = a.btl_ply_max; e < a.btl_chr_max; ++e) {
    const int key = 12 + a.btl_chr_area[static_cast<size_t>(e)];
    if (a.btl_chr_hp[static_cast<size_t>(e)] > 0 && key_up(p, key)) return key;
  }
  return -1;
}

TEST(HandFightPlay, TheWoodsMonsterIsBeatenWithTapsAlone) {
  test::Play p(test::sample_world());
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  const size_t logged = p.input_log.size();
  int attacks = 0, aimed = 0;
  const int64_t limit = p.host.gsys.steps_run + 20000;
  while (!results_up(a) && a.gamPha != game::pha::kField && p.host.gsys.steps_run < limit && !p.at_title()) {
    if (party_turn(a, 2) && key_up(p, kAttackKey)) {
      p.run(3, tap_on(p, kAttackKey));
      ++attacks;
    } else if (const int key = party_turn(a, 7) ? first_enemy_key(p) : -1; key >= 0) {
      p.run(3, tap_on(p, key));  // the cursor goes to it
      p.run(3, tap_on(p, key));  // and the second tap confirms
      ++aimed;
    } else {
      p.run(1);
    }
  }
  ASSERT_TRUE(results_up(a)) << "the battle was won";
  EXPECT_GE(attacks, 1);
  EXPECT_GE(aimed, 1);
  EXPECT_EQ(p.input_log.find(" key ", logged), std::string::npos) << "no key was pressed in the fight";
  EXPECT_FALSE(a.btl_auto_flg);
  ASSERT_TRUE(test::win_battle(p)) << "and left";
}

TEST(HandFightPlay, AMemberGuardsFromTheBar) {
  test::Play p(test::sample_world());
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  ASSERT_TRUE(
      p.run_until([&] { return party_turn(a, 2) && key_up(p, kGuardKey); }, p.host.gsys.steps_run + 2000));
  const int member = a.btl_act_que_tbl[0];
  p.run(3, tap_on(p, kGuardKey));
  EXPECT_NE(a.btl_chr_flg[static_cast<size_t>(member)] & game::flg_guard, 0) << "the member stands guard";
  EXPECT_NE(a.btl_pha, bpha::kChooseEnemy) << "no target is chosen for a guard";
  ASSERT_TRUE(p.run_until([&] { return a.btl_act_que_tbl[0] != member; }, p.host.gsys.steps_run + 200))
      << "the turn passes";
  ASSERT_TRUE(test::win_battle(p));
}

TEST(HandFightPlay, AutoBattleSwitchedOnMidFightFinishesIt) {
  test::Play p(test::sample_world());
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  // The auto key shows on the party's turns: tapped at the first one, with
  // the fight under way.
  ASSERT_TRUE(
      p.run_until([&] { return party_turn(a, 2) && key_up(p, kAutoKey); }, p.host.gsys.steps_run + 2000));
  p.run(3, tap_on(p, kAutoKey));
  ASSERT_TRUE(a.btl_auto_flg) << "auto battle is on";
  const size_t logged = p.input_log.size();
  ASSERT_TRUE(p.run_until([&] { return results_up(a) || p.at_title(); }, p.host.gsys.steps_run + 20000));
  EXPECT_TRUE(results_up(a)) << "auto battle won it";
  EXPECT_EQ(p.input_log.size(), logged) << "without any input";
  ASSERT_TRUE(test::win_battle(p)) << "and the results lead back to the field";
}

}  // namespace
