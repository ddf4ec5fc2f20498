// The effect an action shows: a normal attack's hit effect by weapon type,
// flying from the attacker; a combatant's effect position and size factor;
// and the spell that does not reach a guarded or set-aside combatant.
#include "battle/effect_choice.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "battle/combatants.h"
#include "battle/effect_slots.h"
#include "data/game_lib.h"
#include "host/game_system.h"
#include "support/battle_party.h"

namespace {

size_t at(int i) {
  return static_cast<size_t>(i);
}

// Characters 2, 7 and 5 as combatants 0-2 (areas 0, 4 and 8), three
// enemies as 3-5 in areas 9, 10 and 11, all of size class 0; every slot
// free.
struct Rig : test::BattleParty {
  Rig() {
    member(0, 2);
    member(1, 7);
    member(2, 5);
    enemies(3);
    auto& a = app();
    const std::array<int16_t, 6> areas{0, 4, 8, 9, 10, 11};
    for (int i = 0; i < 6; ++i) a.btl_chr_area[at(i)] = areas[at(i)];
    for (int i = 0; i < 3; ++i) a.btl_chr_pos_dat[at(i)] = {-6.7f - static_cast<float>(i), 1.4f, 0.1f, 0, 0, 0};
    a.btl_act_que_tbl.fill(-1);
    a.skillIdxSta = 0;
    game::efe_all_reset(gs(), 0, 0);
    gs().req_efe_idx = 0;
  }
  std::array<int32_t, 3> pos(int idx) {
    int32_t p[3] = {7, 7, 7};
    game::efe_pos_set(gs(), app(), idx, 0, p);
    return {p[0], p[1], p[2]};
  }
  float size(int idx) { return game::btl_efe_size_get(gs(), app(), idx); }
};

TEST(EffectChoice, ANormalAttackShowsItsWeaponsEffectFlyingToTheTarget) {
  struct Case {
    int16_t use, tag;
    int32_t efe, wait;
  };
  // atk_btl_wait is 6: members wait 16, enemies 10.
  const Case cases[] = {
      {0, 3, 6, 16},  // character 2, weapon type 2
      {1, 4, 4, 16},  // character 7, weapon type 0
      {2, 5, 2, 16},  // character 5, weapon type 5
      {4, 0, 2, 10},  // an enemy
  };
  for (const Case& c : cases) {
    Rig r;
    r.app().atk_btl_wait = 6;
    const int32_t s = game::btl_nor_atk_efe_set(r.gs(), r.app(), c.use, c.tag + 1);
    ASSERT_EQ(s, 0) << c.use;
    EXPECT_EQ(r.gs().shared_data->efe_buff_data_efe_no[0], c.efe) << c.use;
    EXPECT_EQ(r.gs().efe_buff_data_mk_wait[0], c.wait) << c.use;
    EXPECT_EQ(r.gs().efe_buff_data_mode[0], c.tag + 1);
    const auto to = r.pos(c.tag), from = r.pos(c.use);
    EXPECT_EQ(r.gs().shared_data->efe_buff_data_x[0], to[0]);
    EXPECT_FLOAT_EQ(r.gs().efe_buff_hatudou_pos[0].x, static_cast<float>(from[0]) / 100) << c.use;
    EXPECT_FLOAT_EQ(r.gs().efe_buff_target_pos[0].y, static_cast<float>(to[1]) / 100) << c.use;
  }
}

TEST(EffectChoice, AnEffectThatDoesNotFlyHasNoLaunchOrTargetPoint) {
  Rig r;
  ASSERT_EQ(game::btl_effect_set(r.gs(), r.app(), 0, 3, 12, 14, 0), 0);
  EXPECT_FLOAT_EQ(r.gs().efe_buff_hatudou_pos[0].x, 0);
  EXPECT_FLOAT_EQ(r.gs().efe_buff_target_pos[0].x, 0);
  EXPECT_EQ(game::btl_effect_set(r.gs(), r.app(), 0, 3, 400, 0, 0), 2);  // a list takes a slot per effect
  EXPECT_EQ(game::btl_effect_set(r.gs(), r.app(), 0, 3, 999, 0, 0), -1);
}

TEST(EffectChoice, WeaponTypesOutsideTheTableShowThePlainBlow) {
  EXPECT_EQ(game::get_btl_atk_efe_no(0), 4);
  EXPECT_EQ(game::get_btl_atk_efe_no(4), 8);
  EXPECT_EQ(game::get_btl_atk_efe_no(-1), 2);
  EXPECT_EQ(game::get_btl_atk_efe_no(6), 2);
}

TEST(EffectChoice, EffectPositionsOfMembersAndEnemies) {
  Rig r;
  r.app().btl_chr_pos[0] = 1;  // one row back stands half a unit deeper
  EXPECT_EQ(r.pos(0), (std::array<int32_t, 3>{-670, 140, 60}));
  r.app().btl_chr_pos_ofsz[3] = 0.5f;
  r.app().btl_emy_no[0] = 5;
  EXPECT_EQ(r.pos(3), (std::array<int32_t, 3>{-520, 100, 120}));
  r.app().btl_emy_no[0] = 4;  // drawn off its foot point
  EXPECT_EQ(r.pos(3), (std::array<int32_t, 3>{-680, 330, 120}));
  EXPECT_EQ(r.pos(-1), (std::array<int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(r.pos(11), (std::array<int32_t, 3>{0, 0, 0}));
}

TEST(EffectChoice, SizeFactorsBySizeClassAndBattleSkill) {
  struct Case {
    int32_t skill;
    int16_t actor;
    int idx;
    int16_t size_class;
    bool big;
    float factor;
  };
  const Case cases[] = {
      {0, 0, 3, 2, false, 2.0f},   {0, 0, 3, 2, true, 2.4f},   {0, 0, 3, 7, false, 1.0f},
      {0, 0, 3, 7, true, 1.4f},    {0, 0, 3, 4, false, 1.5f},  {0, 0, 3, 1, false, 1.25f},
      {0, 0, 3, 1, true, 1.5f},    {0, 0, 0, 2, true, 1.0f},   {0, 0, 11, 2, false, 1.0f},
      // battle skill 126: the user's character and column, on anyone
      {126, 0, 3, 2, false, 0.94f},  // character 2, column 0
      {126, 0, 1, 0, false, 0.94f},
      {126, 1, 3, 2, false, 1.0f},   // character 7 sizes as character 0, column 1
      {126, 2, 3, 2, false, 1.06f},  // character 5 likewise, column 2
      {126, 4, 3, 2, false, 1.0f},   // an enemy uses it
      {84, 0, 3, 2, false, 0.94f},   {153, 0, 3, 2, false, 0.94f},  {154, 0, 3, 2, false, 2.0f},
  };
  for (const Case& c : cases) {
    Rig r;
    r.app().skillIdxSta = c.skill;
    r.app().btl_act_que_tbl[0] = c.actor;
    if (game::btl_chr_idx_ok(c.idx)) r.app().btl_chr_size[at(c.idx)] = c.size_class;
    r.app().big_emy_flg = c.big;
    EXPECT_FLOAT_EQ(r.size(c.idx), c.factor)
        << "skill " << c.skill << " actor " << c.actor << " on " << c.idx << " class " << c.size_class;
  }
}

TEST(EffectChoice, BattleSkillSizesFollowTheUsersCharacter) {
  Rig r;
  r.member(0, 3);
  r.app().skillIdxSta = 126;
  r.app().btl_act_que_tbl[0] = 0;
  EXPECT_FLOAT_EQ(r.size(3), 0.88f);  // character 3, column 0
  EXPECT_FLOAT_EQ(r.size(1), 0.88f);
  r.member(0, 4);
  r.app().btl_chr_area[0] = 5;
  EXPECT_FLOAT_EQ(r.size(3), 1.12f);  // character 4, column 2
}

TEST(EffectChoice, EffectTwelveOnABigEnemyIsTwiceAsBig) {
  Rig r;
  r.app().btl_chr_size[3] = 2;
  ASSERT_EQ(game::btl_effect_set(r.gs(), r.app(), 0, 3, 12, 14, 0), 0);
  EXPECT_FLOAT_EQ(r.gs().efe_buff_data_size[0], 2.0f);
}

TEST(EffectChoice, ASpellDoesNotReachAGuardedOrSetAsideCombatant) {
  struct Case {
    int32_t com;
    int32_t flg;
    int32_t shaded;
  };
  const Case cases[] = {
      {2, 0x4000, 1}, {2, 0x80000, 1}, {2, 0x1000000, 1}, {2, 0x2000, 0}, {2, 0, 0},
      {0, 0x4000, 0}, {1, 0x80000, 0}, {3, 0x1000000, 0},  // an attack, an item, a battle skill
  };
  for (const Case& c : cases) {
    Rig r;
    r.app().btl_com_dat = c.com;
    r.app().btl_chr_flg[3] = c.flg;
    EXPECT_EQ(game::ace_shade_chk(r.gs(), r.app(), 3), c.shaded) << c.com << " " << c.flg;
  }
  Rig r;
  r.app().btl_com_dat = 2;
  EXPECT_EQ(game::ace_shade_chk(r.gs(), r.app(), 11), 0);
}

}  // namespace
