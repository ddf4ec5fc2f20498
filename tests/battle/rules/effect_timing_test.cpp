// The rhythm of skills that hit several times: the frame each hit lands on,
// and the effect each hit sets off on its target a little before.
#include "battle/rules/effect_timing.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/effect_slots.h"
#include "data/tables/effect_timing_tables.h"
#include "state/system_record.h"
#include "support/battle_party.h"

namespace {

using game::at;

// Characters 0 and 1 as combatants 0 and 1, three enemies as 2-4; member 0
// acts; battle effects on, manual battle, every slot free.
struct Rig : test::BattleParty {
  Rig() {
    effect_lineup();
    app().btl_act_que_tbl[0] = 0;
    app().sys_save[game::sys_byte::kBattleEffects] = 1;
    app().btl_auto_flg = false;
    app().battle_efe_idx = -1;
    gs().shared_data->one_draw_efe_idx.fill(-1);
  }
  int32_t wait(int32_t skill, int32_t hit) {
    return game::skill_draw_dam_wait_get(gs(), app(), skill, hit, 0);
  }
  void hit(int32_t skill, int32_t wait, int32_t tag) {
    app().skillIdxSta = skill;
    game::skl_ran_efe_req(gs(), app(), wait, tag, 0);
  }
};

using Slots = std::vector<std::array<int32_t, 2>>;

TEST(EffectTimingTables, EveryRowHoldsItsHits) {
  std::set<int16_t> skills;
  for (const auto& row : game::skl_dam_wait_tbl) {
    EXPECT_TRUE(row.count >= 1 && row.count <= game::kSklHitWaitMax) << row.skill;
    for (int k = 0; k < row.count; ++k) EXPECT_GT(row.wait[at(k)], 0) << row.skill << " hit " << k;
    skills.insert(row.skill);
  }
  EXPECT_EQ(skills.size(), 53u);
  std::set<int16_t> effect_skills;
  for (const auto& row : game::skl_ran_efe_tbl) {
    EXPECT_TRUE(row[3] == 0 || row[3] == 1) << row[0];
    EXPECT_TRUE((row[1] >= 0 && row[1] <= 314) || (row[1] >= 360 && row[1] <= 401)) << row[0];
    effect_skills.insert(row[0]);
  }
  EXPECT_EQ(effect_skills.size(), 40u);
}

TEST(EffectTiming, HitsLandOnTheirSkillsRhythm) {
  Rig r;
  for (int k = 0; k < 6; ++k) EXPECT_EQ(r.wait(17, k), 15 * (k + 1)) << k;
  std::vector<int32_t> w96;
  for (int k = 0; k < 9; ++k) w96.push_back(r.wait(96, k));
  EXPECT_EQ(w96, (std::vector<int32_t>{30, 45, 60, 45, 60, 75, 60, 75, 90}));
  EXPECT_EQ(r.wait(76, 6), 70);
  EXPECT_EQ(r.wait(149, 19), 290);
  EXPECT_EQ(r.wait(121, 23), 240);
  EXPECT_EQ(r.wait(0, 0), 0);  // no rhythm: every hit at once
  EXPECT_EQ(r.wait(0, 5), 0);
  EXPECT_EQ(r.wait(17, 6), 90);  // more hits than the rhythm: with the last
  EXPECT_EQ(r.wait(40, 3), 18);
  EXPECT_EQ(r.wait(17, -1), 0);
}

TEST(EffectTiming, ARhythmEndsWithTheLatestOfItsWaits) {
  EXPECT_EQ(game::skill_draw_dam_wait_end(17), 90);
  EXPECT_EQ(game::skill_draw_dam_wait_end(76), 90) << "its last two hits land before its sixth";
  EXPECT_EQ(game::skill_draw_dam_wait_end(96), 90);
  EXPECT_EQ(game::skill_draw_dam_wait_end(40), 18);
  EXPECT_EQ(game::skill_draw_dam_wait_end(149), 290);
  EXPECT_EQ(game::skill_draw_dam_wait_end(0), 0) << "no rhythm";
  EXPECT_EQ(game::skill_draw_dam_wait_end(-1), 0);
}

TEST(EffectTiming, EachHitSetsItsEffectOffItsLeadEarlier) {
  struct Case {
    int32_t skill, wait;
    Slots slots;
  };
  const Case cases[] = {
      {17, 45, {{23, 30}}},              // hit 2 of skill 17
      {103, 15, {{164, 0}}},             // form 0: at once, no delay
      {103, 30, {{164, -50}}},           // ... and half a second held back
      {40, 18, {{276, 0}, {284, -50}}},  // a list: its own delays
      {117, 30, {{128, -50}, {301, -50}}},
      {0, 30, {}},  // no per-hit effect
  };
  for (const Case& c : cases) {
    Rig r;
    r.hit(c.skill, c.wait, 2);
    EXPECT_EQ(r.slots(), c.slots) << c.skill << " wait " << c.wait;
    EXPECT_EQ(r.app().ren_efe_req_flg, !c.slots.empty()) << c.skill;
    EXPECT_EQ(r.app().battle_efe_idx, static_cast<int16_t>(c.slots.size()) - 1) << c.skill;
    if (!c.slots.empty()) {
      EXPECT_EQ(r.gs().efe_buff_data_mode[0], 3);
    }
  }
}

TEST(EffectTiming, NoPerHitEffectInAutoBattleOrWithEffectsOff) {
  Rig a;
  a.app().btl_auto_flg = true;
  a.hit(17, 45, 2);
  Rig b;
  b.app().sys_save[game::sys_byte::kBattleEffects] = 0;
  b.hit(17, 45, 2);
  Rig c;
  c.hit(17, 45, 11);  // a target that is no combatant
  for (Rig* r : {&a, &b, &c}) {
    EXPECT_TRUE(r->slots().empty());
    EXPECT_EQ(r->app().battle_efe_idx, -1);
  }
}

}  // namespace
