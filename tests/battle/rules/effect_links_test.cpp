// Effect lists: the slots a list takes with their start waits, one-draw
// effects shown once an action, and the effects placed on a row, a column,
// a cell or a fixed point instead of their target.
#include "battle/rules/effect_links.h"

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
#include "data/tables/effect_link_tables.h"
#include "support/battle_party.h"

namespace {

using game::at;

// Members in areas 5 and 1 (combatants 0 and 1), enemies in areas 13, 9 and
// 10 (2-4); every slot free, the one-draw record empty.
struct Rig : test::BattleParty {
  Rig() {
    member(0, 0);
    member(1, 1);
    enemies(3);
    const std::array<int16_t, 5> areas{5, 1, 13, 9, 10};
    for (int i = 0; i < 5; ++i) app().btl_chr_area[at(i)] = areas[at(i)];
    game::efe_all_reset(gs(), 0, 0);
    gs().req_efe_idx = 0;
    gs().shared_data->one_draw_efe_idx.fill(-1);
  }
  int32_t list(int32_t no, int32_t wait, int32_t mode = 3) {
    return game::effect_request(gs(), app(), no, 11, 22, 33, mode, wait, 1, 0, 0, 0, 0, 0, 0);
  }
  std::array<int32_t, 3> moved(int32_t efe, int32_t tag, int32_t s_area = 0) {
    int32_t p[3] = {1, 2, 3};
    game::pos_mov_efe_chk(gs(), app(), efe, tag, s_area, p);
    return {p[0], p[1], p[2]};
  }
};

using Slots = std::vector<std::array<int32_t, 2>>;

TEST(EffectLinkTables, ListsAndPlacedEffectsAsTheyStand) {
  ASSERT_EQ(game::ani_link_dat_tbl.size(), 42u);
  const auto& l360 = game::ani_link_dat_tbl[0];
  EXPECT_EQ((std::array<int16_t, 5>{l360[0], l360[1], l360[2], l360[3], l360[4]}),
            (std::array<int16_t, 5>{39, 0, 40, 150, -1}));
  EXPECT_EQ(game::ani_link_dat_tbl[368 - 360], (std::array<int16_t, 7>{-96, 0, -105, 200, -107, 200, -1}));
  EXPECT_EQ(game::ani_link_dat_tbl[401 - 360], (std::array<int16_t, 7>{114, 0, 296, 50, 177, 50, -1}));
  // Every list ends, and names particle effects only.
  for (const auto& l : game::ani_link_dat_tbl) {
    size_t k = 0;
    while (k < l.size() && l[k] != -1) {
      EXPECT_TRUE(l[k] != 0 && l[k] >= -314 && l[k] <= 314) << l[k];
      k += 2;
    }
    EXPECT_LT(k, l.size());
  }
  std::array<int, 6> per_mode{};
  std::set<int16_t> effects;
  for (const auto& row : game::efe_pos_mov_tbl) {
    ASSERT_TRUE(row[1] >= 0 && row[1] <= 5);
    ++per_mode[at(row[1])];
    effects.insert(row[0]);
  }
  EXPECT_EQ(effects.size(), 39u);
  EXPECT_EQ(per_mode, (std::array<int, 6>{1, 6, 16, 2, 2, 12}));
}

TEST(EffectLinks, AListTakesASlotPerEffectWithItsDelay) {
  struct Case {
    int32_t no, wait;
    Slots slots;
  };
  const Case cases[] = {
      {360, 0, {{39, 0}, {40, -150}}},
      {360, 15, {{39, -50}, {40, -200}}},  // 15 frames are half a second
      {360, 10, {{39, -33}, {40, -183}}},
      {360, -30, {{39, 100}, {40, -50}}},  // a wait before the list: frames in the slot first
      {364, 0, {{96, 0}, {95, -200}, {97, -200}}},
  };
  for (const Case& c : cases) {
    Rig r;
    const int32_t last = r.list(c.no, c.wait);
    EXPECT_EQ(r.slots(), c.slots) << c.no << " wait " << c.wait;
    EXPECT_EQ(last, static_cast<int32_t>(c.slots.size()) - 1) << c.no;
    for (int s = 0; s < static_cast<int>(c.slots.size()); ++s) {
      EXPECT_EQ(r.gs().efe_buff_data_mode[at(s)], 3);
      EXPECT_EQ(r.gs().shared_data->efe_buff_data_x[at(s)], 11);
    }
  }
}

TEST(EffectLinks, AOneDrawListShowsOnceAnAction) {
  Rig r;
  EXPECT_EQ(r.list(368, 0, 3), 2);
  const auto& rec = r.gs().shared_data->one_draw_efe_idx;
  EXPECT_EQ(rec, (std::array<int16_t, 10>{96, 0, 105, 200, 107, 200, -1, -1, -1, -1}));
  EXPECT_EQ(r.list(368, 0, 4), -1);  // the second target
  EXPECT_EQ(r.slots().size(), 3u);
  // A list with a one-draw effect and a plain one shows the plain one again.
  EXPECT_EQ(r.list(361, 0, 3), 4);
  EXPECT_EQ(r.list(361, 0, 4), 5);
  EXPECT_EQ(r.slots(), (Slots{{96, 0}, {105, -200}, {107, -200}, {42, 0}, {40, 0}, {40, 0}}));
}

TEST(EffectLinks, TheRecordHoldsFivePairs) {
  Rig r;
  for (int k = 0; k < 5; ++k) game::one_draw_efe_no_set(r.gs(), r.app(), 200 + k, k);
  game::one_draw_efe_no_set(r.gs(), r.app(), 96, 0);
  EXPECT_EQ(game::one_draw_efe_chk(r.gs(), r.app(), 204, 4), 1);
  EXPECT_EQ(game::one_draw_efe_chk(r.gs(), r.app(), 204, 3), 0);  // the delay counts too
  EXPECT_EQ(game::one_draw_efe_chk(r.gs(), r.app(), 96, 0), 0);
  r.list(368, 0);
  r.list(368, 0);
  EXPECT_EQ(r.slots().size(), 6u);  // not recorded, so shown again
}

TEST(EffectLinks, PlacedEffectsGoToTheirRowColumnCellOrPoint) {
  using P = std::array<int32_t, 3>;
  struct Case {
    int32_t efe, tag, s_area;
    P at;
  };
  const Case cases[] = {
      {42, 3, 0, {-520, 50, 0}},                                     // the battlefield's centre, either side
      {42, 1, 0, {-520, 50, 0}},    {43, 3, 0, {-355, 75, 0}},       // the centre of the enemies' side
      {43, 1, 0, {-790, 30, 0}},                                     // ... of the party's
      {146, 3, 0, {-340, -50, 85}},                                  // the row of area 13: enemy cell 4
      {146, 1, 0, {-805, -80, 30}},                                  // the row of area 5: party cell 5
      {35, 3, 0, {-490, -50, 120}},                                  // the column of area 13: enemy cell 1
      {35, 2, 0, {-685, 30, 20}},                                    // the column of area 1: party cell 1
      {34, 4, 11, {-490, -50, 70}},                                  // the chosen area
      {34, 1, 4, {-790, 30, 20}},   {32, 4, 10, {-415, -120, 120}},  // the chosen area, shifted
      {32, 1, 4, {-840, -25, 20}},  {5, 3, 0, {1, 2, 3}},            // no place of its own
      {42, 0, 0, {1, 2, 3}},                                         // no target
      {34, 4, 30, {1, 2, 3}},                                        // a chosen area that is no cell
      {42, 12, 0, {1, 2, 3}},                                        // a target that is no combatant
  };
  for (const Case& c : cases) {
    Rig r;
    EXPECT_EQ(r.moved(c.efe, c.tag, c.s_area), c.at) << c.efe << " on " << c.tag;
  }
  Rig r;
  r.app().btl_chr_area[2] = -1;  // a target standing on no cell
  EXPECT_EQ(r.moved(146, 3), (P{1, 2, 3}));
}

TEST(EffectLinks, AListRequestPlacesEachEffect) {
  Rig r;
  r.app().area_check = 10;
  EXPECT_EQ(r.list(362, 0, 1), 1);  // 43 and 44 at the centre of the party's side
  EXPECT_EQ(r.gs().shared_data->efe_buff_data_x[0], -790);
  EXPECT_EQ(r.gs().shared_data->efe_buff_data_y[1], 30);
}

}  // namespace
