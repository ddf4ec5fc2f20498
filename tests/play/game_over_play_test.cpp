// A lost battle taken up again from the game over: the wood's monster wipes
// a weakened party, and the battle is resumed for 100 points with the party
// revived, or retried from its start, where it stands exactly as it first
// stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/keys_work.h"
#include "battle/rules/combatants.h"
#include "state/parameters.h"
#include "state/point_record.h"
#include "state/save_map.h"
#include "support/battle_walk.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace bpha = game::bpha;

using test::tap_on;

constexpr int kGameOver = test::kGameOverScreen, kAftermath = 5;

int btl_point_total(game::GameLib& a) {
  return game::kakin_dat_get(a) + a.btl_shouhi_agp_num;
}

test::Play english() {
  auto o = test::sample_world();
  o.language = "en";
  return test::Play(std::move(o));
}

// Taps row `row` of the game over menu (in touch mode one tap confirms) and
// runs until the screen leaves the game over.
bool choose(test::Play& p, int row) {
  auto& a = p.app();
  p.run(3, tap_on(p, 12 + row));
  return p.run_until([&] { return a.gamPha != kGameOver || a.q_active2 != 0; }, p.host.gsys.steps_run + 200);
}

// Runs until the battle's first turn asks the hero for a command, before
// any input.
bool to_first_turn(test::Play& p) {
  auto& a = p.app();
  return p.run_until([&] { return a.gamPha == game::pha::kBattle && a.btl_pha == bpha::kDecide; },
                     p.host.gsys.steps_run + 2000);
}

// The game over menu's row `row` chosen with the pad: down to it, then
// select; runs until the screen leaves the game over, every game phase on
// the way appended to `phases`.
bool choose_by_keys(test::Play& p, int row, std::vector<int>& phases) {
  auto& a = p.app();
  for (int i = a.selAsk; i < row; ++i) p.run(2, "0 key down down\n1 key down up\n");
  p.host.gs->step_watch = [&phases](const game::GameLib& s) { phases.push_back(s.gamPha); };
  p.run(2, "0 key a down\n1 key a up\n");
  const bool left = p.run_until([&] { return a.gamPha != kGameOver; }, p.host.gsys.steps_run + 200);
  p.host.gs->step_watch = nullptr;
  return left;
}

// What a battle stands as: the dump without the step counts, the clocks and
// the random state (a retry goes on with the game's stream, its build taking
// the first attempt's outcomes instead of drawing them), the points (the
// booked ones are committed on the way), the game over menu's cursors and
// the target cursor's area, which waits for the next target choice.
nlohmann::json battle_state(const nlohmann::json& j) {
  nlohmann::json w = j;
  // (and the effects started so far, which only grow; genCnt is the game
  // over menu's own step counter)
  for (const char* k : {"steps", "srnd_state", "sysTim", "kakin_hensu", "selAsk", "genCnt", "q_active",
                        "q_active2", "q_selAsk", "btl_target_area", "efe_started"})
    w.erase(k);
  for (int v = game::save_var::kPlayTimeMs; v <= game::save_var::kPlayTimeSeconds; ++v) w["scr_hensu"][v] = 0;
  return w;
}

TEST(GameOverPlay, ALostWoodBattleIsResumedFor100PointsWithThePartyRevived) {
  test::Play p = english();
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  game::kakin_dat_set(*p.host.gs, a, 130, true);
  ASSERT_TRUE(test::lose_battle(p)) << "the party fell into the game over";
  EXPECT_EQ(test::dump(p)["q_active"], 1);

  ASSERT_TRUE(choose(p, 0));
  ASSERT_EQ(a.q_active2, 1) << "a resume asks first";
  // The confirmation opens on No: Yes is tapped once to choose it and once
  // to answer.
  p.run(3, tap_on(p, 12));
  EXPECT_EQ(a.q_selAsk, 0);
  EXPECT_EQ(a.q_active2, 1);
  p.run(3, tap_on(p, 12));
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == game::pha::kBattle; }, p.host.gsys.steps_run + 200));
  EXPECT_EQ(a.btl_pha, kAftermath);
  EXPECT_EQ(a.btl_shouhi_agp_num, -100);
  EXPECT_EQ(a.btl_msg_log_tbl, "Revived with full HP & EP!");

  // The aftermath takes the mark for a full revival over as its own.
  EXPECT_TRUE((a.btl_chr_flg3[0] & 0x80) != 0 || (a.btl_chr_flg2[0] & game::flg2_revive_full) != 0)
      << "the hero is up for a full revival";
  EXPECT_EQ(btl_point_total(a), 30);
}

// The aftermath stands the resumed party up with full HP and SP.
TEST(GameOverPlay, AResumedBattleGoesOnWithTheHeroRevived) {
  test::Play p = english();
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  game::kakin_dat_set(*p.host.gs, a, 100, true);
  ASSERT_TRUE(test::lose_battle(p));
  ASSERT_TRUE(choose(p, 0));
  p.run(3, tap_on(p, 12));
  p.run(3, tap_on(p, 12));
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == game::pha::kBattle; }, p.host.gsys.steps_run + 200));
  ASSERT_TRUE(p.run_until([&] { return a.btl_pha != kAftermath; }, p.host.gsys.steps_run + 400));
  EXPECT_EQ(a.btl_chr_hp[0], a.btl_chr_hp_max[0]);
  EXPECT_EQ(a.btl_chr_sp[0], a.btl_chr_sp_max[0]);
  // The battle goes on to a next turn instead of wiping again.
  ASSERT_TRUE(p.run_until([&] { return a.btl_pha == bpha::kDecide || a.gamPha != game::pha::kBattle; },
                          p.host.gsys.steps_run + 2000));
  EXPECT_EQ(a.gamPha, game::pha::kBattle);
  EXPECT_EQ(btl_point_total(a), 0);
}

TEST(GameOverPlay, ALostWoodBattleRetriedStandsAsItFirstStood) {
  test::Play p = english();
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  ASSERT_TRUE(to_first_turn(p));
  const nlohmann::json first = battle_state(test::dump(p));
  const int hp = game::chr_para_get(a, a.scr_hensu[game::save_var::kPartyOrder], 6);
  game::kakin_dat_set(*p.host.gs, a, 40, true);
  a.btl_shouhi_agp_num = 25;  // points the lost battle booked
  ASSERT_TRUE(test::lose_battle(p));

  std::vector<int> phases;
  ASSERT_TRUE(choose_by_keys(p, 1, phases));
  const auto from = std::find(phases.begin(), phases.end(), 49);
  ASSERT_NE(from, phases.end()) << "the battle is built again from phase 49";
  EXPECT_EQ(*(from - 1), kGameOver);
  EXPECT_EQ(a.btl_shouhi_agp_num, 0);
  EXPECT_EQ(game::kakin_dat_get(a), 65) << "the booked points are in the balance";
  ASSERT_TRUE(to_first_turn(p)) << "the battle is built again";
  const nlohmann::json again = battle_state(test::dump(p));
  EXPECT_TRUE(again == first) << nlohmann::json::diff(first, again).dump();
  EXPECT_EQ(game::chr_para_get(a, a.scr_hensu[game::save_var::kPartyOrder], 6), hp);
}

}  // namespace
