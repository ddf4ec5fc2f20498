// The battle and menu gauges' fill by kind and share, also far past the
// maximum, the status counters, the affection gauge's cut bar, the
// kept-ailment icons in a row and a column, and the rows of dashes.
#include "ui/widgets/status_gauge.h"

#include <gtest/gtest.h>

#include "ui/result_rig.h"

namespace {

using test::PatternRig;

TEST(BattleGauge, FillsByKindAndShare) {
  // The rows fit a share cut to tenths of a percent and then rounded up to a whole one. 1 of 1000
  // is one tenth and shows as 1; 1 of 1111 is under a tenth and draws nothing; 899 of 900 gives
  // 99.8 and shows as 100. 200 of 100 isn't capped.
  const struct {
    int value, max, kind;
    int fill_ptn, percent;  // percent -1: no fill
  } cases[] = {
      {1, 200, 0, 410, 1},   {1, 2000, 0, 410, -1},   {100, 100, 0, 410, 100}, {1, 1000, 1, 411, 1},
      {1, 1111, 1, 411, -1}, {899, 900, 0, 410, 100}, {50, 0, 0, 410, -1},     {200, 100, 1, 411, 200},
  };
  for (const auto& c : cases) {
    PatternRig r;
    r.fresh();
    game::stat_gage_draw2(r.gs(), r.app(), c.value, c.max, 100, 50, c.kind);
    const auto all = r.sprites();
    // The frame, pattern 409, must be there in every case, even when the maximum is 0 and no share
    // can be worked out.
    ASSERT_EQ(PatternRig::of(all, 409).size(), 1u) << c.value << "/" << c.max;
    const auto fill = PatternRig::of(all, c.fill_ptn);
    if (c.percent < 0) {
      EXPECT_TRUE(fill.empty()) << c.value << "/" << c.max;
      continue;
    }
    ASSERT_EQ(fill.size(), 1u) << c.value << "/" << c.max;
    EXPECT_EQ(fill[0].x, 102);
    EXPECT_EQ(fill[0].y, 52);
    // Integer arithmetic on the rig's width of 40: 1 percent gives 40 * 1 / 100 = 0. The fill
    // sprite still exists with width 0, so the sprite count, not the width, tells it from no fill.
    EXPECT_EQ(fill[0].w, PatternRig::kCutW * c.percent / 100) << c.value << "/" << c.max;
    EXPECT_TRUE(PatternRig::of(all, c.kind == 0 ? 411 : 410).empty());
  }
}

TEST(MenuGauge, StretchesTheBarByKindAndShare) {
  // Kinds 0 and 1 share frame 250 and differ in the bar, 251 or 252; kind 2 has its own pair, 387
  // and 386. The rounding limits are the same as for the battle gauge.
  const struct {
    int value, max, kind, frame, bar, percent;  // percent -1: no bar
  } cases[] = {
      {1, 1000, 0, 250, 251, 1},   {1, 1111, 1, 250, 252, -1}, {899, 900, 2, 387, 386, 100},
      {450, 900, 2, 387, 386, 50}, {7, 0, 0, 250, 251, -1},    {100, 100, 1, 250, 252, 100},
  };
  for (const auto& c : cases) {
    PatternRig r;
    r.fresh();
    // The kind stands before the position here, but last in stat_gage_draw2. All are plain
    // integers, so the compiler won't notice a swap.
    game::stat_gage_draw(r.gs(), r.app(), c.value, c.max, c.kind, 100, 50);
    const auto all = r.sprites();
    ASSERT_EQ(PatternRig::of(all, c.frame).size(), 1u) << c.value << "/" << c.max;
    const auto bar = PatternRig::of(all, c.bar);
    if (c.percent < 0) {
      EXPECT_TRUE(bar.empty()) << c.value << "/" << c.max;
      continue;
    }
    ASSERT_EQ(bar.size(), 1u) << c.value << "/" << c.max;
    EXPECT_EQ(bar[0].x, 102);
    EXPECT_EQ(bar[0].y, 52);
    EXPECT_EQ(bar[0].w, PatternRig::kCutW * c.percent / 100) << c.value << "/" << c.max;
  }
}

TEST(GaugeBar, AValueFarPastItsMaximumStretchesTheBarFarPastTheFrame) {
  // HP and maximum come from the save: a damaged one must not turn the
  // share into a wrapped number.
  const struct {
    // 2,000,000,000 of 1 as a percentage is 200,000,000,000, beyond a 32-bit int, so the share
    // needs wider arithmetic or a limit. The negative values must give no bar at all.
    bool battle;
    int value;
    bool bar;
  } cases[] = {{false, 2'000'000'000, true},
               {true, 2'000'000'000, true},
               {false, -2'000'000'000, false},
               {true, -2'000'000'000, false}};
  for (const auto& c : cases) {
    PatternRig r;
    r.fresh();
    r.gs().clip_enable_flg = false;
    if (c.battle) {
      game::stat_gage_draw2(r.gs(), r.app(), c.value, 1, 100, 50, 0);
    } else {
      game::stat_gage_draw(r.gs(), r.app(), c.value, 1, 0, 100, 50);
    }
    const auto bar = PatternRig::of(r.sprites(), c.battle ? 410 : 251);
    ASSERT_EQ(bar.size(), c.bar ? 1u : 0u) << c.battle << " " << c.value;
    if (c.bar) {
      // Only a lower bound: the exact width doesn't matter as long as it is positive and huge. A
      // wrapped share would come out negative or arbitrary.
      EXPECT_GT(bar[0].w, PatternRig::kCutW * 1000) << c.battle;
    }
  }
}

TEST(StatusCounts, ParameterPairsInModeZeroAndAilmentsInAnyOther) {
  // 0x11 sets bits 0x01 and 0x10, the two halves of one pair, so the four bits of the first row
  // count as 3. Modes 1 and 2 skip the pair bits and count the ailments instead.
  const struct {
    int stat, mode, want;
  } cases[] = {
      {0x11 | 0x20 | 0x08, 0, 3},  // a pair counts once, raised or lowered
      {0x200 | 0x4000 | 0x1000 | 0x11, 0, 1},
      {0x200 | 0x4000 | 0x1000 | 0x11, 1, 3},
      {0x200 | 0x4000 | 0x1000 | 0x11, 2, 3},
      {0x100 | 0x8000 | 0x10000 | 0x20000, 1, 3},  // 0x20000 is no ailment
      {0, 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(game::st_icon_draw_num_get(c.stat, c.mode), c.want) << std::hex << c.stat << " " << c.mode;
  }
}

TEST(MenuGauge, TheAffectionBarIsCutToItsShare) {
  // The rig's bar is 40 wide: one point of 100 is 0.4 of a unit.
  const struct {
    int value, max, width;  // width 0: frame only
  } cases[] = {{1, 100, 2},    {3, 100, 1}, {50, 100, 19}, {99, 100, 39},
               {100, 100, 40}, {0, 100, 0}, {30, 0, 0},    {7, 7, 40}};
  for (const auto& c : cases) {
    PatternRig r;
    r.fresh();
    game::stat_gage_draw(r.gs(), r.app(), c.value, c.max, 3, 100, 50);
    const auto all = r.sprites();
    ASSERT_EQ(PatternRig::of(all, 385).size(), 1u) << c.value;
    const auto bar = PatternRig::of(all, 384);
    if (c.width == 0) {
      EXPECT_TRUE(bar.empty()) << c.value << "/" << c.max;
      continue;
    }
    ASSERT_EQ(bar.size(), 1u) << c.value;
    EXPECT_EQ(bar[0].x, 102);
    // This bar sits 4 below the given y, where the other kinds sit 2 below. Its height stays
    // whole, as only the width is cut.
    EXPECT_EQ(bar[0].y, 54);
    EXPECT_EQ(bar[0].w, c.width) << c.value << "/" << c.max;
    EXPECT_EQ(bar[0].h, PatternRig::kCutH);
  }
}

TEST(KeptAilmentIcons, StandInARowOrAColumnAtTheirScale) {
  PatternRig r;
  r.fresh();
  // Neither bit has an icon here, although the status counter above does count 0x1000 as an
  // ailment.
  EXPECT_EQ(game::sys_stat_ico_draw_sub(r.gs(), r.app(), 10, 20, 0x800 | 0x1000, 0, 75), 0);
  EXPECT_TRUE(r.sprites().empty());

  r.fresh();
  EXPECT_EQ(game::sys_stat_ico_draw_sub(r.gs(), r.app(), 10, 20, 0x200 | 0x400 | 0x4000, 0, 75), 3);
  auto s = r.sprites();
  ASSERT_EQ(s.size(), 3u);
  const int ptns[] = {253, 255, 256};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(s[static_cast<size_t>(k)].ptn, ptns[k]);
    // The spacing scales with the icons: 32 * 75 % = 24 here, and 32 * 50 % = 16 in the column
    // below.
    EXPECT_EQ(s[static_cast<size_t>(k)].x, 10 + 24 * k);
    EXPECT_EQ(s[static_cast<size_t>(k)].y, 20);
    EXPECT_EQ(s[static_cast<size_t>(k)].w, 30);  // 75 % of 40
  }

  // Float alone, then Poison and Float down a column at 50 %.
  r.fresh();
  // The 1 before the scale selects the column. 0x4200 lacks 0x400, and the second icon moves up
  // into the free place rather than leaving a gap for pattern 255.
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
    // Each colour takes a block of 15 patterns from 144 on, so colour 5 uses 144 + 75 = 219. The x
    // given is that of the rightmost dash; the others follow at 289 and 278.
    EXPECT_EQ(s[static_cast<size_t>(k)].ptn, 144 + 15 * 5);
    EXPECT_EQ(s[static_cast<size_t>(k)].x, 300 - 11 * k);
    EXPECT_EQ(s[static_cast<size_t>(k)].w, 20);
  }
  // The two sizes of the number rows.
  for (int size : {0, 1}) {
    r.fresh();
    game::minus_draw(r.gs(), r.app(), 300, 40, 2, 1, size);
    const auto d = r.sprites();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].ptn, 144 + 15);
    // Size 0 steps by 11 at half scale, 20 of 40. Size 1 steps by 14 with narrower dashes, 16 of
    // 40.
    EXPECT_EQ(d[1].x, 300 - (size == 0 ? 11 : 14));
    EXPECT_EQ(d[1].w, size == 0 ? 20 : 16);
  }
  r.fresh();
  // A count of 0 and colour 6 must both draw nothing. The single check after the two calls fails
  // if either leaves a sprite.
  game::minus_draw_sub(r.gs(), r.app(), 300, 40, 0, 0, 50, 11);
  game::minus_draw_sub(r.gs(), r.app(), 300, 40, 2, 6, 50, 11);  // no such colour
  EXPECT_TRUE(r.sprites().empty());
}

}  // namespace
