// The battle gauge's fill by kind and share, the kept-ailment icons in a
// row and a column, and the row of dashes.
#include "ui/widgets/status_gauge.h"

#include <gtest/gtest.h>

#include "ui/result_rig.h"

namespace {

using test::PatternRig;

TEST(BattleGauge, FillsByKindAndShare) {
  const struct {
    int value, max, kind;
    int fill_ptn, percent;  // percent -1: no fill
  } cases[] = {
      {1, 200, 0, 410, 1},   {1, 2000, 0, 410, -1}, {100, 100, 0, 410, 100}, {1, 1000, 1, 411, 1},
      {1, 1111, 1, 411, -1}, {899, 900, 0, 410, 100}, {50, 0, 0, 410, -1},   {200, 100, 1, 411, 200},
  };
  for (const auto& c : cases) {
    PatternRig r;
    r.fresh();
    game::stat_gage_draw2(r.gs(), r.app(), c.value, c.max, 100, 50, c.kind);
    const auto all = r.sprites();
    ASSERT_EQ(PatternRig::of(all, 409).size(), 1u) << c.value << "/" << c.max;
    const auto fill = PatternRig::of(all, c.fill_ptn);
    if (c.percent < 0) {
      EXPECT_TRUE(fill.empty()) << c.value << "/" << c.max;
      continue;
    }
    ASSERT_EQ(fill.size(), 1u) << c.value << "/" << c.max;
    EXPECT_EQ(fill[0].x, 102);
    EXPECT_EQ(fill[0].y, 52);
    EXPECT_EQ(fill[0].w, PatternRig::kCutW * c.percent / 100) << c.value << "/" << c.max;
    EXPECT_TRUE(PatternRig::of(all, c.kind == 0 ? 411 : 410).empty());
  }
}

TEST(KeptAilmentIcons, StandInARowOrAColumnAtTheirScale) {
  PatternRig r;
  r.fresh();
  EXPECT_EQ(game::sys_stat_ico_draw_sub(r.gs(), r.app(), 10, 20, 0x800 | 0x1000, 0, 75), 0);
  EXPECT_TRUE(r.sprites().empty());

  r.fresh();
  EXPECT_EQ(game::sys_stat_ico_draw_sub(r.gs(), r.app(), 10, 20, 0x200 | 0x400 | 0x4000, 0, 75), 3);
  auto s = r.sprites();
  ASSERT_EQ(s.size(), 3u);
  const int ptns[] = {253, 255, 256};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(s[static_cast<size_t>(k)].ptn, ptns[k]);
    EXPECT_EQ(s[static_cast<size_t>(k)].x, 10 + 24 * k);
    EXPECT_EQ(s[static_cast<size_t>(k)].y, 20);
    EXPECT_EQ(s[static_cast<size_t>(k)].w, 30);  // 75 % of 40
  }

  // Float alone, then Poison and Float down a column at 50 %.
  r.fresh();
  EXPECT_EQ(game::sys_stat_ico_draw_sub(r.gs(), r.app(), 10, 20, 0x4200, 1, 50), 2);
  s = r.sprites();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].ptn, 253);
  EXPECT_EQ(s[1].ptn, 256);
  EXPECT_EQ(s[1].x, 10);
  EXPECT_EQ(s[1].y, 20 + 16);
}

TEST(Dashes, RunLeftwardsInTheirDigitColour) {
  PatternRig r;
  r.fresh();
  game::minus_draw_sub(r.gs(), r.app(), 300, 40, 3, 5, 50, 11);
  const auto s = r.sprites();
  ASSERT_EQ(s.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(s[static_cast<size_t>(k)].ptn, 144 + 15 * 5);
    EXPECT_EQ(s[static_cast<size_t>(k)].x, 300 - 11 * k);
    EXPECT_EQ(s[static_cast<size_t>(k)].w, 20);
  }
  r.fresh();
  game::minus_draw_sub(r.gs(), r.app(), 300, 40, 0, 0, 50, 11);
  game::minus_draw_sub(r.gs(), r.app(), 300, 40, 2, 6, 50, 11);  // no such colour
  EXPECT_TRUE(r.sprites().empty());
}

}  // namespace
