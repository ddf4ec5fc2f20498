// A party built, levelled, equipped and given jewels through the party
// model's own functions, the way the game's screens and battles will use
// them: every number read back agrees with the rules that made it.
#include <gtest/gtest.h>

#include <memory>

#include "data/tables/equipment_tables.h"
#include "data/tables/party_tables.h"
#include "state/equipment.h"
#include "state/items.h"
#include "state/jewel_board.h"
#include "state/levels.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;

struct Game : test::HeadlessGame {
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  void give(int item, int n) {
    app().item_chk_cnt = n;
    game::item_chk(gs(), app(), item, 1);
  }
};

// Characters 0 and 1 start as a new game would have them.
void start(Game& g) {
  auto& app = g.app();
  for (int i = 0; i < 6; ++i) g.var(sv::kPartyOrder + i) = -1;
  for (int c = 0; c < 2; ++c) {
    const auto& row = game::ini_ply_data[static_cast<size_t>(c)];
    g.var(sv::kPartyOrder + c) = static_cast<int16_t>(c);
    g.var(sv::kLevel + c) = row[0];
    for (int s = 0; s < 4; ++s) g.var(game::soubi_idx_tbl[static_cast<size_t>(s)] + c) = -1;
    g.var(864 + 4 * c) = row[1];
    for (int k = 1; k <= 3; ++k) g.var(864 + 4 * c + k) = -1;
    for (int e = 0; e < 3; ++e)
      g.var(896 + 8 * e + c) = game::ini_zoku_data[static_cast<size_t>(c)][static_cast<size_t>(e)];
    game::set_tides(g.gs(), app, c, -1);
    game::lvup_dat_set(app, c, 2);
    for (int s = 0; s < 3; ++s) {
      if (row[static_cast<size_t>(5 + s)] >= 0)
        game::item_soubi(g.gs(), app, s, -1, c, row[static_cast<size_t>(5 + s)], 0);
    }
    for (int k = 8; k < 15; ++k) {
      if (row[static_cast<size_t>(k)] >= 0) game::skill_learn(app, c, row[static_cast<size_t>(k)]);
    }
  }
}

TEST(PartyModel, BuildLevelEquipAndFillABoard) {
  Game g;
  auto& app = g.app();
  start(g);
  ASSERT_EQ(game::player_num_get(app), 2);
  EXPECT_EQ(g.var(sv::kWeapon), 90) << "the Dagger from the start";
  EXPECT_EQ(game::chr_para_get(app, 0, 0), game::chr_para_get(app, 0, 2) + game::wep_str_tbl[0]);
  EXPECT_EQ(game::chr_para_get(app, 0, 6), game::chr_para_get(app, 0, 8)) << "a new member has full HP";

  // A victory: enough experience for several levels, applied one by one.
  const int32_t hp0 = game::chr_para_get(app, 0, 8);
  const int32_t pending = game::exp_dat_set(app, 0, 500);
  ASSERT_GT(pending, 1);
  for (int i = 0; i < pending; ++i) game::lvup_apply_one(app, 0);
  EXPECT_EQ(g.var(sv::kLevel), pending);
  EXPECT_GT(game::chr_para_get(app, 0, 8), hp0);
  EXPECT_EQ(game::chr_para_get(app, 0, 6), game::chr_para_get(app, 0, 8)) << "each level refills HP";
  EXPECT_EQ(game::party_lvup_ani_end_chk(app, -1), 0) << "nothing left pending";

  // Better swords in the bag: the strongest-equipment command takes the best.
  g.give(92, 1);
  g.give(91, 2);
  game::saikyou_soubi_set(g.gs(), app, 0, 0);
  EXPECT_EQ(g.var(sv::kWeapon), 92);
  EXPECT_EQ(game::get_have_item_num(app, 92, 0), 1) << "the worn sword still counts";
  EXPECT_EQ(game::get_have_item_num(app, 92, 1), 0);
  EXPECT_EQ(game::get_have_item_num(app, 90, 1), 1) << "the Dagger went back to the bag";
  EXPECT_EQ(game::chr_para_get(app, 0, 0), game::chr_para_get(app, 0, 2) + game::wep_str_tbl[2]);

  // A bigger board and two jewels: an HP+8 jewel and the light jewel that
  // opens light magic for character 1 (a shadow caster).
  g.give(260, 1);  // Square Rubix, 4 x 4
  game::item_soubi(g.gs(), app, 2, 260, 0, -1, 0);
  g.give(304, 1);  // HP+8 Jewel
  const int32_t hp_before = game::chr_para_get(app, 0, 8);
  ASSERT_EQ(game::jewel_place(g.gs(), app, 0, 304 - 264, 0, -1), 0);
  EXPECT_EQ(game::chk_jewel_set(app, 0, 304, 0), 1);
  EXPECT_EQ(game::get_have_item_num(app, 304, 1), 0);
  EXPECT_EQ(game::get_have_item_num(app, 304, 0), 1) << "a placed jewel is still the party's";
  EXPECT_GT(game::chr_para_get(app, 0, 8), hp_before) << "HP +8 %";

  g.give(258, 1);
  game::item_soubi(g.gs(), app, 2, 258, 1, -1, 0);
  g.give(276, 1);  // Light Jewel #1, cap 50
  ASSERT_EQ(game::jewel_place(g.gs(), app, 1, 276 - 264, 0, -1), 0);
  EXPECT_EQ(g.var(865 + 4 * 1 + 0), 0) << "light is open in a sub slot";
  game::skl_point_dat_set(app, 1, 20);
  EXPECT_GT(app.lvup_cnt[1][1], 0) << "light magic levels are pending";

  // Taking the board off gives every jewel back and closes light again.
  game::item_soubi(g.gs(), app, 2, 9999, 1, -1, 0);
  EXPECT_EQ(game::chk_jewel_set(app, 1, 276, 0), 0);
  EXPECT_EQ(game::get_have_item_num(app, 276, 1), 1);
  EXPECT_EQ(g.var(865 + 4 * 1 + 0), -1);
}

}  // namespace
