// A won battle pays: the wood's monster beaten from a new game, the result
// screen pressed through to the field, the experience, gold and items won
// found in the save arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "battle/flow/battle_results.h"
#include "state/items.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/battle_walk.h"
#include "support/field_walk.h"
#include "support/play.h"

namespace {

namespace sv = game::save_var;
namespace pha = game::pha;
namespace bpha = game::bpha;

TEST(ResultPlay, AWonBattlePaysItsExperienceGoldAndItemsThroughTheResultScreen) {
  test::Play p(test::sample_world());
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  const int members = a.btl_ply_max;
  // Indexed by place in the party, not by character number, so the later comparison relies on the
  // party order staying the same through the battle. Five places bound how large members may be.
  std::array<int64_t, 5> exp_before{};
  for (int i = 0; i < members; ++i)
    exp_before[static_cast<size_t>(i)] =
        game::slong_get(a, a.scr_hensu, sv::total_exp(a.scr_hensu[sv::kPartyOrder + i]));
  const int64_t gold_before = game::sint_get(a, a.scr_hensu, sv::kGold);
  std::array<int32_t, 435> held_before{};
  for (int n = 0; n < 435; ++n) held_before[static_cast<size_t>(n)] = game::get_have_item_num(a, n, 1);

  // What the battle gathered as the result set-up takes it, who stood then,
  // and every page the screen went through.
  std::array<bool, 5> standing{};
  std::vector<int> pages;
  // Called with the game state as it steps, this records a page only when it differs from the last
  // one noted: pages 1, 1, 2, 2, 3 leave 1, 2, 3. It holds a reference to pages, which is
  // destroyed before p, hence the reset to nullptr after the fight.
  p.host.gs->step_watch = [&](const game::GameLib& s) {
    if (s.gamPha == pha::kBattle && s.btl_pha == bpha::kResult &&
        (pages.empty() || pages.back() != s.result_phase))
      pages.push_back(s.result_phase);
  };
  // -1 means the result set-up has not been seen yet.
  int64_t gathered_exp = -1, gathered_gold = -1;
  std::vector<int16_t> gathered_items;
  const bool back = test::fight_by_hand(
      p,
      [&] {
        // The stop condition doubles as a probe. The test on gathered_exp lets the snapshot happen
        // once, so the expected values do not depend on what later result pages do to the battle's
        // counters.
        if (a.gamPha == pha::kBattle && a.btl_pha == game::bpha::kResultSetup && gathered_exp < 0) {
          gathered_exp = a.btl_get_exp;
          gathered_gold = a.btl_get_gold;
          for (int k = 0; k < a.get_item_cnt; ++k)
            gathered_items.push_back(a.getItem[static_cast<size_t>(k)]);
          for (int i = 0; i < members; ++i)
            standing[static_cast<size_t>(i)] =
                game::sint_get(a, a.scr_hensu, sv::hp(a.scr_hensu[sv::kPartyOrder + i])) > 0;
        }
        // Defeat and the title end the wait too, so a lost battle fails at the phase check below
        // instead of using up the 20000 steps.
        return a.gamPha == pha::kField || a.gamPha == pha::kGameOverSetup || p.at_title();
      },
      p.host.gsys.steps_run + 20000);
  p.host.gs->step_watch = nullptr;
  ASSERT_TRUE(back) << "stuck in game phase " << a.gamPha << " battle phase " << a.btl_pha << " page "
                    << int{a.result_phase} << " wait " << int{a.result_wait} << " exp " << a.btl_get_exp
                    << " sp " << a.btl_get_skill_point;
  ASSERT_EQ(a.gamPha, pha::kField) << "the battle was won and the field came back";
  // Must stay fatal, since pages.back() below is undefined on an empty vector.
  ASSERT_FALSE(pages.empty()) << "the result screen came up";
  ASSERT_GT(gathered_exp, 0);
  EXPECT_EQ(pages.back(), game::kResultClosing) << "the screen closed by its fade";
  // Compares two booleans, so an items page shown with nothing won fails just as a missing one
  // does.
  EXPECT_EQ(std::find(pages.begin(), pages.end(), game::kResultItems) != pages.end(), !gathered_items.empty())
      << "the items page shows the items won";

  // The sample's wood pays plainly: no multipliers, jewels or key items.
  for (int i = 0; i < members; ++i) {
    const int c = a.scr_hensu[sv::kPartyOrder + i];
    const int64_t now = game::slong_get(a, a.scr_hensu, sv::total_exp(c));
    // Experience is not shared out: if 12 was gathered, each standing member gains 12 and a fallen
    // one 0.
    EXPECT_EQ(now - exp_before[static_cast<size_t>(i)], standing[static_cast<size_t>(i)] ? gathered_exp : 0)
        << "member " << i;
  }
  EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::kGold) - gold_before, gathered_gold);
  // Duplicates add up: items 3, 3 and 7 give won[3] = 2 and won[7] = 1. The zeros elsewhere catch
  // items gained or lost unexpectedly.
  std::array<int32_t, 435> won{};
  for (int16_t n : gathered_items) ++won[static_cast<size_t>(n)];
  for (int n = 0; n < 435; ++n)
    EXPECT_EQ(game::get_have_item_num(a, n, 1) - held_before[static_cast<size_t>(n)],
              won[static_cast<size_t>(n)])
        << "item " << n;
}

}  // namespace
