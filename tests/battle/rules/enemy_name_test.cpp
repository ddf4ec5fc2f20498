// The name an enemy goes by: its variant prefix in an escapable battle, a
// closed box's own name, the leader's title and the breakthrough battle's
// level; nothing for a party member or an index that is no enemy.
#include "battle/rules/enemy_name.h"

#include <gtest/gtest.h>

#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "battle/rules/combatants.h"
#include "data/texts/text_tables.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

// One party member, then enemy "Slime" (number 40, speed 30) as combatant 1.
struct Names {
  Names() {
    auto& a = app();
    g.gs().japan = false;
    a.btl_ply_max = 1;
    a.btl_chr_max = 2;
    a.btl_esc_flg = true;
    a.btl_emy_no[0] = 40;
    a.btl_mon_name[0] = "Slime";
    a.btl_chr_agl[1] = 30;
  }
  game::GameLib& app() { return g.app(); }
  std::string name(int idx = 1) { return game::emy_name_get(g.gs(), app(), idx); }
  test::HeadlessGame g;
};

TEST(EnemyName, PrefixesOnlyInAnEscapableBattleAndTheLeadersTitle) {
  struct Case {
    int32_t flg2;
    bool esc;
    const char* want;
  };
  const Case cases[] = {
      {0, true, "Slime"},
      {game::flg2_big, true, "Titan Slime"},
      {game::flg2_small, true, "Dwarf Slime"},
      {game::flg2_big | game::flg2_small, true, "Titan Slime"},
      {game::flg2_big, false, "Slime"},
      {game::flg2_leader, true, "Slime Leader"},
      {game::flg2_leader | game::flg2_small, false, "Slime Leader"},
      {game::flg2_leader | game::flg2_big, true, "Titan Slime Leader"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    Names n;
    n.app().btl_chr_flg2[1] = c.flg2;
    n.app().btl_esc_flg = c.esc;
    EXPECT_EQ(n.name(), c.want);
  }
}

TEST(EnemyName, AClosedLivingBoxGoesByItsBoxNameUntilItOpens) {
  for (const int no : {156, 161, 162}) {
    SCOPED_TRACE(no);
    Names n;
    n.app().btl_emy_no[0] = static_cast<int16_t>(no);
    n.app().btl_chr_agl[1] = 0;
    const bool box = no <= 161;
    EXPECT_EQ(n.name(), box ? std::string(game::e_hako_name_tbl[static_cast<size_t>(no - 156)]) : "Slime");
    n.app().btl_chr_agl[1] = 12;  // opened: it took its speed
    EXPECT_EQ(n.name(), "Slime");
  }
}

TEST(EnemyName, TheBreakthroughBattleAddsTheLevelExceptOnItsBoss) {
  Names n;
  n.app().scr_hensu[game::save_var::kFacilityParam] = 168;
  n.app().btl_toppa_klv = 3;
  n.app().btl_chr_flg2[1] = game::flg2_leader;
  EXPECT_EQ(n.name(), "Slime LeaderLevel: 4");
  n.app().btl_emy_no[0] = 314;
  EXPECT_EQ(n.name(), "Slime Leader");
  n.app().scr_hensu[game::save_var::kFacilityParam] = 167;
  n.app().btl_emy_no[0] = 40;
  EXPECT_EQ(n.name(), "Slime Leader");
}

TEST(EnemyName, JapaneseMarks) {
  Names n;
  n.g.gs().japan = true;
  n.app().btl_mon_name[0] = "スライム";
  n.app().btl_chr_flg2[1] = game::flg2_big | game::flg2_leader;
  n.app().scr_hensu[game::save_var::kFacilityParam] = 168;
  EXPECT_EQ(n.name(), "ドススライム隊長ＬＶ1");
  n.app().btl_chr_flg2[1] = game::flg2_small;
  n.app().scr_hensu[game::save_var::kFacilityParam] = 0;
  EXPECT_EQ(n.name(), "ペチスライム");
}

TEST(EnemyName, APartyMemberOrNoEnemyHasNoName) {
  Names n;
  for (const int idx : {0, 2, 11, -1, 100}) EXPECT_EQ(n.name(idx), "") << idx;
}

}  // namespace
