// The party slots and the two look-ups every party walk starts from.
#include "state/party.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "base/game_lib.h"
#include "state/save_map.h"

namespace {

TEST(PartyOrder, CountAndBattleSlot) {
  const struct {
    std::array<int16_t, 6> slots;
    int32_t count;
    int32_t chr, battle_slot;
  } cases[] = {
      {{0, -1, -1, -1, -1, -1}, 1, 0, 0},  {{3, 1, 4, 0, 2, 5}, 6, 2, 4},
      {{3, 1, 4, 0, 2, 5}, 6, 5, 0},      // slot 5 stays out of battle: the leader's slot
      {{3, 1, -1, -1, -1, -1}, 2, 7, 0},  // not in the party
      {{-1, -1, -1, -1, -1, -1}, 0, 0, 0},
  };
  auto app = std::make_unique<game::GameLib>();
  for (const auto& c : cases) {
    for (int i = 0; i < 6; ++i)
      app->scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)] = c.slots[static_cast<size_t>(i)];
    EXPECT_EQ(game::player_num_get(*app), c.count);
    EXPECT_EQ(game::btl_narabi_idx_get(*app, c.chr), c.battle_slot) << c.chr;
  }
}

}  // namespace
