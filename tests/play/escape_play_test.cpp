// Fleeing the wood's battle from a new game by the Escape tap: the party is
// back on the field by the battle's exit, with no experience, gold or level
// gained.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/keys_work.h"
#include "battle/scene/command_bar.h"
#include "state/save_map.h"
#include "support/battle_walk.h"
#include "support/field_walk.h"
#include "support/play.h"

namespace {

using test::key_up;
using test::party_turn;
using test::tap_on;

namespace sv = game::save_var;
namespace bpha = game::bpha;

// Also ends the wait loop below, so a lost fight fails the field check at once instead of running
// on to the step limit.
constexpr int kGameOver = 38;

// What a won battle would raise: levels, experience and gold.
std::vector<int16_t> gains(const game::GameLib& a) {
  // Four ranges joined in a fixed order, 8 + 16 + 24 + 2 = 50 values, so comparing two results
  // catches a change in any one of them.
  std::vector<int16_t> v;
  const auto take = [&](int from, int n) {
    for (int i = 0; i < n; ++i) v.push_back(a.scr_hensu[static_cast<size_t>(from + i)]);
  };
  take(sv::kLevel, 8);
  take(sv::kExpToNext, 16);
  take(sv::kTotalExp, 24);
  take(sv::kGold, 2);
  return v;
}

TEST(EscapePlay, TheWoodsBattleIsFledByTheEscapeTapBackToTheField) {
  test::Play p(test::sample_world());
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  ASSERT_TRUE(a.btl_esc_flg) << "the wood's battles can be fled";
  const auto before = gains(a);
  bool fled = false, saw_exit = false, won = false;
  std::vector<int> phases;
  // Runs while the battle is stepped, because the fled mark and the phases passed through may be
  // gone by the time the field is back. It holds references to the locals above, so it is taken
  // off once the loop ends.
  p.host.gs->step_watch = [&](const game::GameLib& s) {
    const int actor = s.btl_act_que_tbl[0];
    // The head of the queue can be negative, so it is range-checked before it serves as an index.
    // Bit 0x8 is latched into fled.
    if (actor >= 0 && actor < 11 && (s.btl_chr_flg[static_cast<size_t>(actor)] & 0x8) != 0) fled = true;
    if (s.btl_pha == bpha::kExit) saw_exit = true;
    if (s.btl_pha == bpha::kVictory) won = true;
    // Only changes are kept: phases 5, 5, 7 would be stored as 5, 7.
    if (phases.empty() || phases.back() != s.gamPha) phases.push_back(s.gamPha);
  };
  int taps = 0;
  const int64_t limit = p.host.gsys.steps_run + 20000;
  while (a.gamPha != game::pha::kField && a.gamPha != kGameOver && p.host.gsys.steps_run < limit &&
         !p.at_title()) {
    // A try that fails is repeated on a later party turn, hence at least one tap is expected
    // below, not exactly one.
    if (party_turn(a) && key_up(p, game::kEscapeKey)) {
      p.run(3, tap_on(p, game::kEscapeKey));
      ++taps;
    } else {
      p.run(1);
    }
  }
  p.host.gs->step_watch = nullptr;
  // Tells the wanted end of the loop from the other three: game over, the step limit and the
  // title.
  ASSERT_EQ(a.gamPha, game::pha::kField) << "back on the field";
  EXPECT_GE(taps, 1);
  EXPECT_TRUE(fled) << "the party fled";
  EXPECT_TRUE(saw_exit) << "through the battle's exit";
  EXPECT_FALSE(won) << "nobody won the battle";
  EXPECT_EQ(std::count(phases.begin(), phases.end(), kGameOver), 0);
  EXPECT_EQ(gains(a), before) << "no level, experience or gold gained";
}

// Under formation 11 no escape succeeds: the member loses its turn, the
// next combatant acts, and the battle goes on to be won.
TEST(EscapePlay, ACutOffEscapeCostsTheTurnAndTheFightGoesOn) {
  test::Play p(test::sample_world());
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  ASSERT_TRUE(p.run_until([&] { return party_turn(a) && key_up(p, game::kEscapeKey); },
                          p.host.gsys.steps_run + 2000));
  a.btl_jinkei_type = 11;
  // Read before the tap, since the queue's head moves on when the turn is lost.
  const int member = a.btl_act_que_tbl[0];
  const int32_t exp = a.btl_get_exp;
  p.run(3, tap_on(p, game::kEscapeKey));
  // Must hold before the next wait, which would otherwise pass at once without any escape having
  // been tried.
  ASSERT_EQ(a.btl_pha, bpha::kEscape) << "the escape is tried";
  ASSERT_TRUE(p.run_until([&] { return a.btl_pha != bpha::kEscape; }, p.host.gsys.steps_run + 100));
  EXPECT_EQ(a.btl_pha, bpha::kAftermath) << "cut off: the aftermath";
  // 0x1C covers bits 0x4, 0x8 and 0x10; 0x8 is the one the test above takes as fled.
  EXPECT_EQ(a.btl_chr_flg[static_cast<size_t>(member)] & 0x1C, 0) << "neither fled nor marked, its turn over";
  EXPECT_EQ(a.btl_get_exp, exp);
  ASSERT_TRUE(p.run_until([&] { return a.btl_act_que_tbl[0] != member; }, p.host.gsys.steps_run + 300))
      << "the next combatant's turn";
  a.btl_jinkei_type = 0;
  ASSERT_TRUE(test::win_battle(p)) << "the fight goes on to its end";
}

}  // namespace
