// A monster calling in an ally in the wood's first battle, two Lantern
// Imps: one of them charges Reinforcements, releases it on its next turn,
// and a copy of it comes into the battle, "Lantern Imp appeared!", with the
// HP of its kind, on an area of its own, and later takes turns of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "support/battle_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace bpha = game::bpha;

constexpr int kLanternImp = 217;
constexpr int kImpHp = 80;            // its HP in the monster file, at NORMAL
constexpr int kReinforcements = 170;  // its second skill: a copy of itself comes in
constexpr int kCharge = 24, kSkill = 15;

test::Play english() {
  auto o = test::sample_world();
  o.language = "en";
  return test::Play(std::move(o));
}

TEST(CallPlay, ALanternImpCallsInACopyOfItselfThatTakesItsOwnTurns) {
  test::Play p = english();
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  ASSERT_EQ(a.btl_emy_max, 2) << "the wood's first battle: two imps, so that one may call";
  for (int e = 0; e < a.btl_emy_max; ++e) ASSERT_EQ(a.btl_emy_no[static_cast<size_t>(e)], kLanternImp);
  // The hero outlasts the imps' bites, and the imps his blows, until the
  // call has come.
  const auto hero = static_cast<size_t>(0);
  a.btl_chr_hp[hero] = a.btl_chr_hp_write[hero] = a.btl_chr_hp_max[hero] = 9999;
  for (int i = a.btl_ply_max; i < a.btl_chr_max; ++i) {
    const auto c = static_cast<size_t>(i);
    a.btl_chr_hp[c] = a.btl_chr_hp_write[c] = a.btl_chr_hp_max[c] = 5000;
  }
  const int before = a.btl_chr_max;

  // The imps' charges and releases of Reinforcements, watched at every step.
  std::set<int> charged, released;
  p.host.gs->step_watch = [&](const game::GameLib& s) {
    const int actor = s.btl_act_que_tbl[0];
    if (actor < s.btl_ply_max || actor >= before) return;
    const auto c = static_cast<size_t>(actor);
    if (s.btl_effect == kCharge && s.btl_chr_skill[c] == kReinforcements) charged.insert(actor);
    if (s.btl_effect == kSkill && s.btl_pha == bpha::kAction && s.skillIdxSta == kReinforcements &&
        charged.count(actor))
      released.insert(actor);
  };
  ASSERT_TRUE(test::fight_by_hand(
      p, [&] { return a.btl_chr_max > before; }, p.host.gsys.steps_run + 20000))
      << "no imp called in another";
  p.host.gs->step_watch = nullptr;
  ASSERT_FALSE(released.empty()) << "the call came from a charged Reinforcements";

  const nlohmann::json d = test::dump(p);
  const int newcomer = before;
  EXPECT_EQ(d["btl_chr_max"], before + 1);
  EXPECT_EQ(d["btl_emy_max"], 3);
  EXPECT_EQ(d["btl_kind"][newcomer], 1) << "an enemy";
  EXPECT_EQ(d["btl_monster"][newcomer], kLanternImp) << "a copy of the caller";
  EXPECT_EQ(d["btl_hp"][newcomer], kImpHp) << "with its kind's HP, not the caller's";
  const auto& lines = d["btl_msg_lines"];
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Lantern Imp appeared!"), lines.end()) << lines;
  std::vector<int> areas;
  for (int i = a.btl_ply_max; i < a.btl_chr_max; ++i) areas.push_back(d["btl_area"][i]);
  std::sort(areas.begin(), areas.end());
  EXPECT_EQ(std::adjacent_find(areas.begin(), areas.end()), areas.end()) << "every imp on an area of its own";

  // The newcomer waits its turn count and then acts (kept from the hero's
  // blows until it has).
  const auto n = static_cast<size_t>(newcomer);
  a.btl_chr_hp[n] = a.btl_chr_hp_write[n] = a.btl_chr_hp_max[n] = 5000;
  ASSERT_TRUE(test::fight_by_hand(
      p, [&] { return a.btl_act_que_tbl[0] == newcomer && a.btl_pha == bpha::kAction; },
      p.host.gsys.steps_run + 20000))
      << "the newcomer never took a turn";
  for (int i = a.btl_ply_max; i < a.btl_chr_max; ++i) {
    const auto c = static_cast<size_t>(i);
    if (a.btl_chr_hp[c] > 0) a.btl_chr_hp[c] = a.btl_chr_hp_write[c] = 1;
  }
  EXPECT_TRUE(test::win_battle(p));
}

}  // namespace
