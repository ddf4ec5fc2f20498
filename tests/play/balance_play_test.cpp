// The sample world's curve of strength, fought by hand from fixed random
// states: a new game's first wild battle in the wood takes a few turns and
// leaves the leader hurt, and the wraith of the ice cave beats a party sent
// to it straight from a new game, which sees the game over screen.  (The
// road's party, fitted out and seasoned on the way, beats it: the road play
// test.)
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/battle_tally.h"
#include "support/battle_walk.h"
#include "support/dungeon_walk.h"
#include "support/field_walk.h"
#include "support/party_join.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace sv = game::save_var;

constexpr int kStella = 1;
constexpr int kMistLady = 202;  // the wraith in battle

// The game's random stream set to one of a few fixed states, so that a
// battle's draws do not hang on the steps walked before it.
void seed(game::GameLib& a, uint32_t k) {
  a.srnd_x = 123456789 + k;
  a.srnd_y = 362436069 ^ (k * 2654435761u);
  a.srnd_z = 521288629 + 7 * k;
  a.srnd_w = 88675123 ^ (k << 8);
}

constexpr uint32_t kSeeds[] = {1, 2, 3, 4, 5, 6};

// Fights the battle standing by hand, every turn an attack, watched into
// `t`, until the party is back on the field or the game over menu takes
// input.
bool fight(test::Play& p, test::BattleTally& t) {
  auto& a = p.app();
  p.host.gs->step_watch = [&t](const game::GameLib& s) { t.watch(s); };
  const bool ended = test::fight_by_hand(
      p,
      [&] { return a.gamPha == game::pha::kField || (a.gamPha == test::kGameOverScreen && a.q_active != 0); },
      p.host.gsys.steps_run + 20000);
  p.host.gs->step_watch = nullptr;
  return ended;
}

int leader_hp(test::Play& p) {
  return game::sint_get(p.app(), p.app().scr_hensu, sv::hp(0));
}

class Balance : public ::testing::TestWithParam<uint32_t> {};

TEST_P(Balance, TheFirstWildBattleTakesAFewTurnsAndCostsTheLeaderHp) {
  test::Play p(test::sample_world());
  test::start_new_game(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  const int full = leader_hp(p);
  seed(a, GetParam());
  test::walk_into_wood_battle(p);
  if (HasFatalFailure()) return;
  test::BattleTally t;
  ASSERT_TRUE(fight(p, t) && a.gamPha == game::pha::kField) << "the leader wins it alone";
  ASSERT_FALSE(t.hp.empty());
  const int32_t start = t.first_hp[0], left = t.hp[0];
  EXPECT_EQ(start, full) << "the leader goes in unhurt";
  EXPECT_LT(left, start - start / 10) << "the wood's monsters cost him a tenth of his HP or more";
  EXPECT_GT(left, 0);
  EXPECT_GE(t.party_turns, 2) << "more than one blow";
  EXPECT_GE(t.party_turns + t.enemy_turns, 3) << "a few turns: two blows and a reply at least";
}

TEST_P(Balance, TheWraithBeatsAPartySentStraightFromANewGame) {
  test::Play p(test::sample_world());
  test::start_new_game(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  test::join_party(a, kStella, 1);
  for (const int f : {test::kGateOpen, test::kWallBroken, test::kBootsTaken})
    a.scr_flg[static_cast<size_t>(f)] = 1;
  test::load_map(p, test::kIceCave);
  if (HasFatalFailure()) return;
  for (const char* k : {"right", "up", "right"}) {
    test::key(p, k, true);
    p.run(2);
    test::key(p, k, false);
    ASSERT_TRUE(test::settle(p));
  }
  test::expect_at(p, test::kIceCave, 10, 3, "below the wraith");
  test::face(p, "up");
  test::decide(p);
  ASSERT_TRUE(p.run_until([&] { return test::page_shown(a); }, p.host.gsys.steps_run + 200)) << "it speaks";
  test::read_until_battle_asked(p);
  ASSERT_TRUE(test::run_into_battle(p)) << "the wraith's battle never stood";
  ASSERT_EQ(a.btl_emy_no[0], kMistLady);
  seed(a, GetParam());
  test::BattleTally t;
  ASSERT_TRUE(fight(p, t)) << "the battle came to an end";
  EXPECT_EQ(a.gamPha, test::kGameOverScreen) << "the party fell and the game over menu stands";
  ASSERT_FALSE(t.party_blows.empty()) << "the party struck it";
  const auto boss = static_cast<size_t>(a.btl_ply_max);
  ASSERT_LT(boss, t.hp.size());
  EXPECT_GT(t.hp[boss], t.first_hp[boss] / 10) << "and it stands with HP to spare";
}

INSTANTIATE_TEST_SUITE_P(FixedStreams, Balance, ::testing::ValuesIn(kSeeds));

}  // namespace
