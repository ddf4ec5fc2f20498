// Starting timed states: the lengths enemies get cut to, the flag mark that
// ends an action, and the death countdown with its two jewels.
#include "battle/rules/status_counters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "base/game_lib.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "data/tables/jewel_tables.h"
#include "state/save_map.h"

namespace {

namespace sv = game::save_var;
using game::GameLib;

using game::at;

// Starts each test in a battle with two party members and no jewels. Party places, jewel entries
// and the first column of the damage text rows are filled with -1 for empty, because 0 is a real
// character number.
struct StatusCounters : ::testing::Test {
  StatusCounters() : app_(std::make_unique<GameLib>()) {
    for (int i = 0; i < sv::kPartyOrderCount; ++i) app().scr_hensu[at(sv::kPartyOrder + i)] = -1;
    for (int c = 0; c < game::kJewelBoards; ++c)
      for (int e = 0; e < 12; ++e) app().scr_hensu[at(game::jewel_equ_idx_tbl[at(c)] + e)] = -1;
    for (auto& row : app().req_dam_tbl) row[0] = -1;
    // Two party members (characters 0 and 1), enemies from combatant 2.
    app().scr_hensu[at(sv::kPartyOrder)] = 0;
    app().scr_hensu[at(sv::kPartyOrder + 1)] = 1;
    app().btl_ply_max = 2;
    app().battle_flg = true;
  }
  GameLib& app() { return *app_; }
  // Packs a jewel as a board entry: the entry number in the low bits, the item counted from 264
  // from bit 6 up, and bit 13 set. Jewel 348 in entry 0 gives 84 << 6 | 8192 = 13568. Items above
  // 391 would run into bit 13.
  void jewel(int chr, int entry, int32_t item) {
    app().scr_hensu[at(game::jewel_equ_idx_tbl[at(chr)] + entry)] =
        static_cast<int16_t>(entry | (item - 264) << 6 | 1 << 13);
  }
  struct Slot {
    int32_t counter, first, last;
    bool operator==(const Slot&) const = default;
  };
  Slot slot(int idx, int s) {
    return {app().btl_chr_stat_counter[at(idx)][at(s)], app().btl_stat_chk_start_cnt[at(idx)][at(s)],
            app().btl_stat_chk_max_cnt[at(idx)][at(s)]};
  }
  std::unique_ptr<GameLib> app_;
};

TEST_F(StatusCounters, EnemyAilmentsAreCutShortButPoisonIsNot) {
  constexpr int kPoison = 1, kIdle = 3, kSleep = 4, kFatigue = 7, kBuff = 9;
  // Each end is cut by itself and a smaller end is kept: the giant's limit of 3 turns (0, 5) into
  // (0, 3), and the 2 of an inescapable battle turns (3, 5) into (2, 2). Mode 1 leaves the cut
  // out, and a party member is spared even with the leader flag.
  const struct {
    const char* what;
    int idx;
    bool escapable;
    int32_t flg2;
    int slot, first, last, mode;
    Slot got;
  } cases[] = {
      {"boss poison", 2, false, 0, kPoison, 3, 5, 0, {0, 3, 5}},
      {"boss sleep", 2, false, 0, kSleep, 3, 5, 0, {0, 2, 2}},
      {"boss rage", 3, false, 0, 0, 5, 5, 0, {0, 2, 2}},
      {"boss fatigue", 2, false, 0, kFatigue, 3, 5, 0, {0, 2, 2}},
      {"boss buff", 2, false, 0, kBuff, 5, 8, 0, {0, 5, 8}},
      {"boss reflect", 2, false, 0, game::kStatSlotReflect, 4, 6, 0, {0, 4, 6}},
      {"boss cleared", 2, false, 0, kSleep, 0, 0, 0, {0, 0, 0}},
      {"boss forced roll", 2, false, 0, kSleep, 3, 5, 1, {0, 3, 5}},
      {"giant sleep", 2, true, game::flg2_big, kSleep, 3, 5, 0, {0, 3, 3}},
      {"leader idle", 4, true, game::flg2_leader, kIdle, 5, 5, 0, {0, 3, 3}},
      {"giant poison", 2, true, game::flg2_big, kPoison, 3, 5, 0, {0, 3, 5}},
      {"plain enemy sleep", 2, true, game::flg2_small, kSleep, 3, 5, 0, {0, 3, 5}},
      {"party sleep, boss battle", 1, false, game::flg2_leader, kSleep, 3, 5, 0, {0, 3, 5}},
      {"giant, one end 0", 2, true, game::flg2_big, kSleep, 0, 5, 0, {0, 0, 3}},
  };
  for (const auto& c : cases) {
    app().btl_esc_flg = c.escapable;
    app().btl_chr_flg2[at(c.idx)] = c.flg2;
    app().btl_chr_stat_counter[at(c.idx)][at(c.slot)] = 4;  // a running slot restarts
    game::stat_counter_set_sub(app(), c.idx, c.slot, c.first, c.last, c.mode);
    EXPECT_EQ(slot(c.idx, c.slot), c.got) << c.what;
  }
  // stat_counter_set is mode 0.
  app().btl_esc_flg = false;
  // Combatant 2 still has flg2_big from the last row, so (2, 2) also shows that the limit of an
  // inescapable battle wins over the giant's 3.
  game::stat_counter_set(app(), 2, kSleep, 3, 5);
  EXPECT_EQ(slot(2, kSleep), (Slot{0, 2, 2}));
}

TEST_F(StatusCounters, NoWriteOutsideTheCombatantsOrSlots) {
  // Copied before the calls so that whole arrays can be compared, which also catches a write
  // landing in a neighbour's row. The bad values start right at the edges: -1 and 11 for
  // combatants, -1 and 31 for slots.
  const auto before = std::make_unique<GameLib>(app());
  for (const int32_t idx : {-1, 11, 400})
    for (const int32_t s : {0, 30}) game::stat_counter_set_sub(app(), idx, s, 3, 5, 0);
  for (const int32_t s : {-1, 31, 99}) game::stat_counter_set_sub(app(), 0, s, 3, 5, 0);
  for (const int32_t idx : {-1, 11}) {
    game::btl_chr_flg_set(app(), idx, game::flg_reflect);
    game::dcount_dat_set(app(), idx, 3);
  }
  EXPECT_EQ(app().btl_stat_chk_start_cnt, before->btl_stat_chk_start_cnt);
  EXPECT_EQ(app().btl_stat_chk_max_cnt, before->btl_stat_chk_max_cnt);
  EXPECT_EQ(app().btl_chr_flg, before->btl_chr_flg);
  EXPECT_FALSE(app().attack_hit_flg);
}

TEST_F(StatusCounters, FlagMarkEndsTheActionOnlyWhenNoDamageTextWaits) {
  app().btl_pha = 4;
  app().btlaniTime = 9;
  app().req_dam_tbl[0][0] = 3;  // a number still to show
  game::btl_chr_flg_set(app(), 3, game::flg_reflect);
  EXPECT_EQ(app().btl_chr_flg[3], game::flg_reflect);
  EXPECT_TRUE(app().attack_hit_flg);
  EXPECT_EQ(app().btl_pha, 4);
  EXPECT_EQ(app().btlaniTime, 9);
  // With no number waiting, the next mark also moves btl_pha from 4 to 5 and zeroes btlaniTime.
  // Its bit joins the one already set instead of replacing it.
  app().req_dam_tbl[0][0] = -1;
  game::btl_chr_flg_set(app(), 3, game::flg_magic_shield);
  EXPECT_EQ(app().btl_chr_flg[3], game::flg_reflect | game::flg_magic_shield);
  EXPECT_EQ(app().btl_pha, 5);
  EXPECT_EQ(app().btlaniTime, 0);
}

TEST_F(StatusCounters, DeathCountdownAndItsJewels) {
  // Jewel 348 doubles the turns, 3 to 6, and jewel 376 keeps both the flag and the slot from being
  // set. Jewels stay on the boards from row to row, so the plain row must come before the one that
  // puts 348 on the same board.
  const struct {
    const char* what;
    int idx;
    int32_t jewel;  // placed on character idx's board (party slot idx)
    bool counts;
    int32_t turns;
  } cases[] = {
      {"plain", 0, -1, true, 3},
      {"jewel 348", 0, 348, true, 6},
      {"jewel 376", 1, 376, false, 0},
      {"enemy over a board with 376", 2, 376, true, 3},  // party slot 2's jewels are not its own
      {"enemy over a board with 348", 3, 348, true, 3},
  };
  for (const auto& c : cases) {
    // Seats character idx in party place idx, so a jewel lookup that did not rule out enemies
    // first would find the jewel and fail the row.
    if (c.idx >= 2) app().scr_hensu[at(sv::kPartyOrder + c.idx)] = static_cast<int16_t>(c.idx);
    if (c.jewel >= 0) jewel(c.idx, 0, c.jewel);
    game::dcount_dat_set(app(), c.idx, 3);
    EXPECT_EQ((app().btl_chr_flg[at(c.idx)] & game::flg_death_count) != 0, c.counts) << c.what;
    EXPECT_EQ(slot(c.idx, game::kStatSlotDeathCount), (Slot{0, c.turns, c.turns})) << c.what;
  }
  // Out of battle (the set-up registers the party with battle_flg clear) the
  // party's jewels still count.
  app().battle_flg = false;
  // Replaces the 376 that the table left in entry 0 of this board.
  jewel(1, 0, 348);
  game::dcount_dat_set(app(), 1, 2);
  EXPECT_EQ(slot(1, game::kStatSlotDeathCount), (Slot{0, 4, 4}));
  // An enemy still wears none.
  app().btl_chr_flg[2] = 0;
  // The table's row had already set this flag, hence the clear just before. Board 2 still holds
  // 376, which would stop the countdown if it were read for the enemy.
  game::dcount_dat_set(app(), 2, 2);
  EXPECT_NE(app().btl_chr_flg[2] & game::flg_death_count, 0);
  EXPECT_EQ(slot(2, game::kStatSlotDeathCount), (Slot{0, 2, 2}));
}

}  // namespace
