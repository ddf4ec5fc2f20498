// An item used in battle by taps alone: in the wood's battle a hurt member,
// holding Heal Gummies, taps Items on the command bar, the gummy on the item
// list and then itself; the dump shows the heal number over it, one gummy
// fewer and the HP it regained (up to its maximum).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/keys_work.h"
#include "state/save_map.h"
#include "support/battle_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace bpha = game::bpha;

using test::key_up;
using test::party_turn;
using test::tap_at;
using test::tap_on;

constexpr int kItemsKey = 17;
constexpr int kHealGummy = 0;
constexpr int kGummyHeal = 200;

// The heal number queued over combatant `who`, -1 when none.
int64_t heal_shown(const nlohmann::json& d, int who) {
  for (const auto& t : d["btl_dam_texts"])
    if (t[0] == who && t[1] == 0) return t[2].get<int64_t>();
  return -1;
}

TEST(ItemPlay, AHurtMemberHealsItselfWithAGummyByTaps) {
  test::Play p(test::sample_world());
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  ASSERT_TRUE(
      p.run_until([&] { return party_turn(a, 2) && key_up(p, kItemsKey); }, p.host.gsys.steps_run + 2000));
  const int member = a.btl_act_que_tbl[0];
  const auto m = static_cast<size_t>(member);
  a.scr_flg[game::save_flag::kItemHeld + kHealGummy] = 3;
  a.btl_chr_hp[m] = a.btl_chr_hp_write[m] = 10;
  const int64_t hp_before = a.btl_chr_hp[m];

  p.run(3, tap_on(p, kItemsKey));
  ASSERT_EQ(a.btl_pha, bpha::kItems) << "the item list is up";
  nlohmann::json d = test::dump(p);
  ASSERT_FALSE(d["btl_items"].empty());
  EXPECT_EQ(d["btl_items"][0][0], kHealGummy);
  EXPECT_EQ(d["btl_items"][0][1], 3);

  p.run(8);  // the list's drag area takes taps once it has stood a few steps
  p.run(3, tap_at(95 + 377 / 2, 83 + 100 / 2));  // the gummy, under the cursor: chosen
  ASSERT_EQ(a.btl_pha, bpha::kChooseAlly) << "on to the party's target choice";
  const int key = 12 + a.btl_chr_area[m];
  ASSERT_TRUE(p.run_until([&] { return key_up(p, key); }, p.host.gsys.steps_run + 30));
  p.run(3, tap_on(p, key));
  if (a.btl_pha == bpha::kChooseAlly) p.run(3, tap_on(p, key));  // the first tap only moved the cursor there
  ASSERT_NE(a.btl_pha, bpha::kChooseAlly) << "the member was confirmed";

  d = test::dump(p);
  EXPECT_EQ(d["btl_items"][0][1], 2) << "one gummy fewer";
  ASSERT_TRUE(
      p.run_until([&] { return heal_shown(test::dump(p), member) >= 0; }, p.host.gsys.steps_run + 300))
      << "the gummy lands";
  EXPECT_EQ(heal_shown(test::dump(p), member), kGummyHeal) << "the heal number over the member";
  ASSERT_TRUE(p.run_until([&] { return a.btl_act_que_tbl[0] != member; }, p.host.gsys.steps_run + 400))
      << "the turn passes";
  d = test::dump(p);
  const int64_t hp_after = d["btl_hp"][static_cast<size_t>(member)].get<int64_t>();
  EXPECT_GT(hp_after, hp_before) << "and more HP";
  EXPECT_EQ(hp_after, std::min<int64_t>(hp_before + kGummyHeal, a.btl_chr_hp_max[m])) << "as much as it gave";
  ASSERT_TRUE(test::win_battle(p));
}

}  // namespace
