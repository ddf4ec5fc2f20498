// Raising and lowering speed, attack, defence and mind: the limits, the
// raised and lowered bits, the duration slots, the words shown, the value
// that vanishes at 8, the mind copy, the targets spared, and the group
// changes with their silent failure.
#include "battle/rules/param_changes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/game_lib.h"
#include "base/index.h"
#include "battle/damage_rig.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/status_rules.h"
#include "support/scripted_srnd.h"

namespace {

// Runs the battle's parameter-change entries on a freshly built rig and reads back the modifiers,
// the status bits, the duration counters and the queue of shown words. Single changes go through
// the rig's helper, which supplies the word and the duration pair 5 and 8; the group changes and
// the common infliction entry are called directly. Scripted rolls replace chance where an outcome
// depends on it. Modifiers, bits and shown words pile up across calls on one rig, which several
// tests use to build a sequence, so independent cases need a rig of their own.
constexpr int kMember = 0, kEnemy = 2;

using game::at;

struct Rig : test::DamageRig {
  Rig() {
    app().btl_esc_flg = true;
    app().leader_kouka = -1;
    app().btl_com_dat = 1;
  }
  // A word of -1 is derived from the kind: raises 0 to 3 give 11 to 14 and decreases 4 to 7 give
  // 15 to 18, so kind 5 becomes 15 + 5 - 4 = 16. A kind beyond 7 would run past that range, 99
  // giving 110, so such a caller passes its own word.
  void change(int idx, int32_t amount, int32_t kind, int32_t limit, int32_t wait = 0, int32_t word = -1) {
    const int32_t w = word >= 0 ? word : kind < 4 ? 11 + kind : 15 + kind - 4;
    game::para_chg_dat_set(gs(), app(), idx, amount, wait, kind, 5, 8, w, limit, 1);
  }
  int32_t stat(int idx) { return app().btl_chr_stat[at(idx)]; }
  int16_t agl(int idx) { return app().btl_chr_add_agl[at(idx)]; }
  int16_t str(int idx) { return app().btl_chr_add_str[at(idx)]; }
};

using Slot = test::DamageRig::Slot;

// 25 + 25 reaches the limit of 50, leaving the third call nothing to add. That call must clear the
// hit flag which the second one left set, yet it still takes a display slot with its own wait of
// 5.
TEST(ParamChanges, AttackRaisedBy25ThreeTimesStopsAt50) {
  Rig r;
  r.change(kMember, 25, game::para_str_up, 50, 3);
  EXPECT_TRUE(r.app().attack_hit_flg);
  r.change(kMember, 25, game::para_str_up, 50, 4);
  EXPECT_TRUE(r.app().attack_hit_flg);
  r.change(kMember, 25, game::para_str_up, 50, 5);
  EXPECT_FALSE(r.app().attack_hit_flg);
  EXPECT_EQ(r.str(kMember), 50);
  EXPECT_EQ(r.stat(kMember), 0x02);
  ASSERT_EQ(r.used(), 3);
  EXPECT_EQ(r.slot(0), (Slot{kMember, 0, 12, 10, 3}));
  EXPECT_EQ(r.slot(1), (Slot{kMember, 0, 12, 10, 4}));
  EXPECT_EQ(r.slot(2), (Slot{kMember, 0, 0, 10, 5}));  // the no-effect mark
}

// The bit follows the sign of the resulting value, not the direction of the last change: 50 - 25 =
// 25 keeps 0x01, while 25 - 50 = -25 swaps it for 0x10. The last step would reach -75 and is held
// at the floor.
TEST(ParamChanges, SpeedFromFiftyDownToMinusTwentyFive) {
  Rig r;
  r.change(kMember, 50, game::para_agl_up, 50);
  r.change(kMember, -25, game::para_agl_down, game::para_down_limit(r.app(), kMember));
  EXPECT_EQ(r.agl(kMember), 25);
  EXPECT_EQ(r.stat(kMember), 0x01);
  r.change(kMember, -50, game::para_agl_down, game::para_down_limit(r.app(), kMember));
  EXPECT_EQ(r.agl(kMember), -25);
  EXPECT_EQ(r.stat(kMember), 0x10);
  r.change(kMember, -50, game::para_agl_down, game::para_down_limit(r.app(), kMember));
  EXPECT_EQ(r.agl(kMember), -50);  // a member's floor is -50
  EXPECT_EQ(r.slot(1), (Slot{kMember, 0, 15, 10, 0}));
}

TEST(ParamChanges, EachKindTakesItsValueBitsAndDurationSlot) {
  const struct {
    int32_t kind, amount, bits;
    int slot;
  } cases[] = {{0, 25, 0x01, 11},  {1, 25, 0x02, 9},  {2, 25, 0x04, 10},  {3, 25, 0x08, 12},
               {4, -25, 0x10, 11}, {5, -25, 0x20, 9}, {6, -25, 0x40, 10}, {7, -25, 0x80, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Rig r;
    auto& a = r.app();
    a.btl_esc_flg = false;  // enemies are not cut short in these slots
    // Zeroed first, so that the 50 read back below can only come from the change itself.
    a.stat_icon_draw_time[0] = 0;
    r.change(kEnemy, c.amount, c.kind, c.kind < 4 ? 50 : -50);
    const std::array<int16_t, 4> got{a.btl_chr_add_agl[kEnemy], a.btl_chr_add_str[kEnemy],
                                     a.btl_chr_add_def[kEnemy], a.btl_chr_add_mnd[kEnemy]};
    // Kinds 4 to 7 act on the same four parameters as 0 to 3. Kind 6 % 4 = 2, so defence alone may
    // move and the other three must still be zero.
    for (int p = 0; p < 4; ++p) EXPECT_EQ(got[at(p)], p == c.kind % 4 ? c.amount : 0) << p;
    EXPECT_EQ(r.stat(kEnemy), c.bits);
    EXPECT_EQ(a.btl_stat_chk_start_cnt[kEnemy][at(c.slot)], 5);
    EXPECT_EQ(a.btl_stat_chk_max_cnt[kEnemy][at(c.slot)], 8);
    EXPECT_EQ(a.stat_icon_draw_time[0], 50);
    EXPECT_EQ(a.btl_chr_add_mdef[kEnemy], a.btl_chr_add_mnd[kEnemy]);
  }
}

TEST(ParamChanges, AnEnemyOfABattleThatCannotBeEscapedStopsAtMinusTwentyFive) {
  struct Case {
    const char* what;
    bool escapable;
    int idx;
    int32_t mode;
    int16_t got;
  };
  // Each case asks for 50. Being held at -25 takes both an enemy and a battle without escape; mode
  // 1 lifts that tighter floor.
  const Case cases[] = {
      {"boss battle's enemy", false, kEnemy, 0, -25},
      {"escapable battle's enemy", true, kEnemy, 0, -50},
      {"boss battle's member", false, kMember, 0, -50},
      {"boss battle's enemy, forced to -50", false, kEnemy, 1, -50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.app().btl_esc_flg = c.escapable;
    // A single roll decides all four parameters together, and 99 lies under the chance of 100.
    test::ScriptedSrnd s(r.app(), {99});
    game::para_all_down_set(r.gs(), r.app(), c.idx, 50, 100, 2, c.mode);
    EXPECT_TRUE(s.all_drawn());
    EXPECT_TRUE(r.app().attack_hit_flg);
    const auto i = at(c.idx);
    for (const int16_t v :
         {r.app().btl_chr_add_agl[i], r.app().btl_chr_add_str[i], r.app().btl_chr_add_def[i],
          r.app().btl_chr_add_mnd[i], r.app().btl_chr_add_mdef[i]})
      EXPECT_EQ(v, c.got);
    EXPECT_EQ(r.stat(c.idx), 0xF0);
    ASSERT_EQ(r.used(), 4);
    // The first word waits the 2 frames passed in and each later one 6 more: 2, 8, 14, 20.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(r.slot(k), (Slot{c.idx, 0, 15 + k, 10, 2 + 6 * k})) << k;
  }
}

TEST(ParamChanges, TheGroupDecreaseThatMissesItsChanceShowsNothing) {
  Rig r;
  r.app().attack_hit_flg = false;
  // A roll has to be below the chance, so 50 against 50 misses. Unlike a single change without
  // effect, the miss does not even queue the no-effect mark.
  test::ScriptedSrnd s(r.app(), {50});
  game::para_all_down_set(r.gs(), r.app(), kEnemy, 25, 50, 0, 0);
  EXPECT_TRUE(s.all_drawn());
  EXPECT_FALSE(r.app().attack_hit_flg);
  EXPECT_EQ(r.stat(kEnemy), 0);
  EXPECT_EQ(r.used(), 0);
}

TEST(ParamChanges, TheGroupRaiseShowsFourWordsSixFramesApart) {
  Rig r;
  game::para_all_up_set(r.gs(), r.app(), kMember, 25, 1);
  EXPECT_EQ(r.stat(kMember), 0x0F);
  ASSERT_EQ(r.used(), 4);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(r.slot(k), (Slot{kMember, 0, 11 + k, 10, 1 + 6 * k})) << k;
}

TEST(ParamChanges, AMindChangeAtItsLimitStillCopiesMindIntoMindDefence) {
  Rig r;
  r.app().btl_chr_add_mnd[kMember] = 50;
  // 7 differs from both the old mind value and the limit, so reading 50 afterwards proves that the
  // copy ran although mind itself did not move.
  r.app().btl_chr_add_mdef[kMember] = 7;
  r.change(kMember, 25, game::para_mnd_up, 50);
  EXPECT_FALSE(r.app().attack_hit_flg);
  EXPECT_EQ(r.app().btl_chr_add_mdef[kMember], 50);
}

TEST(ParamChanges, AChangeLandingOnEightLeavesNothingButIsShown) {
  Rig r;
  // -17 + 25 = 8, which is stored as 0 with the lowered bit cleared and no raised bit set. The
  // flag, the word and the duration are still handled as for an ordinary raise.
  r.app().btl_chr_add_str[kMember] = -17;
  r.app().btl_chr_stat[kMember] = 0x20;
  r.change(kMember, 25, game::para_str_up, 50);
  EXPECT_TRUE(r.app().attack_hit_flg);
  EXPECT_EQ(r.str(kMember), 0);
  EXPECT_EQ(r.stat(kMember), 0);
  EXPECT_EQ(r.slot(0), (Slot{kMember, 0, 12, 10, 0}));
  EXPECT_EQ(r.app().btl_stat_chk_max_cnt[kMember][9], 8);
}

TEST(ParamChanges, TheMaidJewelAndAHardTargetShowOnlyTheNoEffectMark) {
  struct Case {
    const char* what;
    int idx;
    int32_t kind, amount;
    bool changes;
  };
  const Case cases[] = {
      {"maid jewel: a decrease", kMember, game::para_def_down, -25, false},
      {"maid jewel: a raise", kMember, game::para_def_up, 25, true},
      {"DEF -1: a decrease", kEnemy, game::para_def_down, -25, false},
      {"DEF -1: a raise", kEnemy, game::para_def_up, 25, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    // Both protections are set up in every case and the index picks the one that applies. The
    // jewel stops decreases alone, whereas the special defence value stops both directions.
    r.jewel(0, 0, 376);
    r.app().btl_chr_def[kEnemy] = game::kBtlHardTargetDef;
    r.change(c.idx, c.amount, c.kind, c.amount > 0 ? 50 : -50);
    EXPECT_EQ(r.app().attack_hit_flg, c.changes);
    EXPECT_EQ(r.app().btl_chr_add_def[at(c.idx)], c.changes ? c.amount : 0);
    ASSERT_EQ(r.used(), 1);
    EXPECT_EQ(r.slot(0).kind, c.changes ? 13 : 0);
  }
}

TEST(ParamChanges, AnyOtherKindChangesNothing) {
  for (const int32_t kind : {-1, 8, 99}) {
    Rig r;
    r.change(kMember, 25, kind, 50, 0, 11);
    EXPECT_FALSE(r.app().attack_hit_flg);
    EXPECT_EQ(r.stat(kMember), 0);
    EXPECT_EQ(r.slot(0).kind, 0);
  }
  Rig r;
  // An index outside the combatants is dropped before anything is queued, whereas an unknown kind
  // on a valid index still shows the no-effect mark.
  for (const int idx : {-1, 11}) r.change(idx, 25, 0, 50);
  EXPECT_EQ(r.used(), 0);
}

// The common infliction entry's kinds 4-7: a decrease by the amount, word
// 15-18 (not a counter slot), slots 11, 9, 10, 12 shortened to (5, 5) while
// a command is being chosen.
TEST(ParamChanges, TheCommonEntryLowersWithItsWordAndSlot) {
  struct Case {
    int32_t kind, com;
    int slot, last;
  };
  // The last number is the expected maximum duration: 8 with command value 1, 5 with command value
  // 8.
  const Case cases[] = {{4, 1, 11, 8}, {5, 1, 9, 8}, {6, 8, 10, 5}, {7, 8, 12, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Rig r;
    auto& a = r.app();
    a.btl_com_dat = c.com;
    a.btl_esc_flg = false;
    a.ply_stat_draw_flg = 0;
    test::ScriptedSrnd s(a, {});
    game::kyoutuu_stat_set(r.gs(), a, kEnemy, c.kind, -50, 0, 4, 1);
    EXPECT_TRUE(s.all_drawn());  // no roll
    EXPECT_TRUE(a.attack_hit_flg);
    // The bit moves up with the kind: kind 6 gives 0x10 << 2 = 0x40.
    EXPECT_EQ(r.stat(kEnemy), 0x10 << (c.kind - 4));
    EXPECT_EQ(a.btl_stat_chk_start_cnt[kEnemy][at(c.slot)], 5);
    EXPECT_EQ(a.btl_stat_chk_max_cnt[kEnemy][at(c.slot)], c.last);
    EXPECT_EQ(r.slot(0), (Slot{kEnemy, 0, 15 + c.kind - 4, 10, 4}));
    EXPECT_EQ(a.ply_stat_draw_flg, 1);
    const std::array<int16_t, 4> got{a.btl_chr_add_agl[kEnemy], a.btl_chr_add_str[kEnemy],
                                     a.btl_chr_add_def[kEnemy], a.btl_chr_add_mnd[kEnemy]};
    EXPECT_EQ(got[at(c.kind - 4)], -25);  // a boss battle's enemy
  }
}

}  // namespace
