// The way back from a battle: a fallen member stands again with 1 HP, SP
// past the normal maximum is cut back only under jewel 333, the party order
// kept at the battle's start returns, a facility battle is reported done,
// and the field comes back after exactly five blank steps with the
// battle's points added to the balance.
#include "host/battle_return.h"

#include <gtest/gtest.h>

#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/host.h"
#include "data/tables/jewel_tables.h"
#include "host/frame_host.h"
#include "state/parameters.h"
#include "state/point_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/model_rig.h"

namespace {

namespace sv = game::save_var;
namespace pha = game::pha;

constexpr int kJewel333Entry = (0 + 1) * 8192 + (333 - 264) * 64 + 0;  // turn 0 at cell 0

struct ReturnRig : test::ModelRig {
  ReturnRig() {
    party({0, 1, 5});
    for (int c = 0; c < 5; ++c)
      for (int e = 0; e < 12; ++e) var(game::jewel_equ_idx_tbl[static_cast<size_t>(c)] + e) = -1;
    for (int c = 0; c < 8; ++c) hp(c, 50);
    app().gamPha = pha::kBattleLeave;
    app().btl_ply_max = 3;
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  void hp(int c, int v) { game::sint_set(app(), app().scr_hensu, sv::kHp + 2 * c, v); }
  int hp(int c) { return game::chr_para_get(app(), c, 6); }
  void keep(std::array<int8_t, 5> order) { app().keep_chr_narabi = order; }
  // Phases 47 and 37.
  void settle() {
    game::battle_return_step(gs(), app());
    game::battle_return_step(gs(), app());
  }
};

TEST(BattleReturn, AFallenMemberStandsWithOneHpAndOnlyJewel333sSpIsCutBack) {
  ReturnRig r;
  r.keep({0, 1, 5, -1, -1});
  r.hp(1, 0);
  r.hp(5, -20);
  // Characters 0 and 1 both hold SP 80 over a normal maximum of 30 + 10 + 5;
  // only 0 has jewel 333 placed.
  for (int c : {0, 1}) {
    r.var(sv::kMp + c) = 80;
    r.var(sv::kMpMaxBase + c) = 30;
    r.var(sv::kMpItemBonus + c) = 10;
    r.var(sv::kMpPercentBonus + c) = 5;
  }
  r.var(game::jewel_equ_idx_tbl[0]) = static_cast<int16_t>(kJewel333Entry);
  r.settle();
  EXPECT_EQ(r.app().gamPha, pha::kBattleReturn);
  EXPECT_FALSE(r.gs().host.gsys.game_btl_flg);
  EXPECT_EQ(r.hp(0), 50);
  EXPECT_EQ(r.hp(1), 1);
  EXPECT_EQ(r.hp(5), 1);
  EXPECT_EQ(r.var(sv::kMp + 0), 45);
  EXPECT_EQ(r.var(sv::kMp + 1), 80);
}

TEST(BattleReturn, ThePartyOrderKeptAtTheStartComesBackButNoBadValue) {
  ReturnRig r;
  r.keep({5, 0, 9, -7, -1});
  r.var(sv::kPartyOrder + 3) = 4;
  r.settle();
  // Slots 2 and 3 keep what they held: 9 and -7 name no character.
  EXPECT_EQ(r.var(sv::kPartyOrder + 0), 5);
  EXPECT_EQ(r.var(sv::kPartyOrder + 1), 0);
  EXPECT_EQ(r.var(sv::kPartyOrder + 2), 5);
  EXPECT_EQ(r.var(sv::kPartyOrder + 3), 4);
  EXPECT_EQ(r.var(sv::kPartyOrder + 4), -1);
}

TEST(BattleReturn, AFacilityBattleIsReportedDoneAndAnEncounterGivesTheFieldBack) {
  for (int facility : {3, 0}) {
    ReturnRig r;
    r.keep({0, 1, 5, -1, -1});
    r.var(sv::kFacilityState) = static_cast<int16_t>(facility);
    r.var(sv::kFieldControl) = 0;
    r.settle();
    if (facility != 0) {
      EXPECT_EQ(r.var(sv::kFacilityState), 1);
      EXPECT_EQ(r.var(sv::kFieldControl), 0);
    } else {
      EXPECT_EQ(r.var(sv::kFacilityState), 0);
      EXPECT_EQ(r.var(sv::kFieldControl), 3);
      EXPECT_EQ(r.app().sftKeyChg, game::soft::kMenu);
      EXPECT_EQ(r.app().joy_wait, 6);
    }
  }
}

TEST(BattleReturn, TheFieldComesBackAfterFiveBlankStepsWithTheBattlesPoints) {
  ReturnRig r;
  r.keep({0, 1, 5, -1, -1});
  game::kakin_dat_set(r.gs(), r.app(), 100, false);
  r.app().btl_shouhi_agp_num = 25;
  r.var(sv::kMapState) = 2;
  r.settle();
  for (int s = 0; s < 5; ++s) {
    game::battle_return_step(r.gs(), r.app());
    EXPECT_EQ(r.app().gamPha, pha::kBattleReturn) << s;
    EXPECT_EQ(game::kakin_dat_get(r.app()), 100) << s;
  }
  game::battle_return_step(r.gs(), r.app());
  EXPECT_EQ(r.app().gamPha, pha::kField);
  EXPECT_EQ(r.app().bk_gamPha, pha::kField);
  EXPECT_EQ(game::kakin_dat_get(r.app()), 125);
  EXPECT_EQ(r.app().btl_shouhi_agp_num, 0);
  EXPECT_EQ(r.var(sv::kMapState), 0);
}

}  // namespace
