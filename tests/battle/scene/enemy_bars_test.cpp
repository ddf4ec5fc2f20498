// What stands over the enemies: where the HP bar and its kind icon go by
// the enemy's size and kind, the share of the gauge, the leader's mark, and
// the status block's words, level digits, arrows and icons by status.
#include "battle/scene/enemy_bars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "base/shared_data.h"
#include "battle/rules/combatants.h"
#include "graphics/draw.h"
#include "graphics/pictures.h"
#include "support/model_rig.h"
#include "support/quads.h"

namespace {

// Each case sets up a small battle, lets one drawing function queue its sprites, and compares the
// queue with a list of expected sprites in drawing order. BarRig makes that possible by giving
// every pattern its own cut position on one sheet, so draw() can turn a queued quad back into a
// pattern number, a corner and a zoom. All patterns point at this one image slot. Because order is
// compared as well as place, drawing the same sprites in another sequence fails a case.
constexpr int kSheetSlot = 20;
constexpr int kSheetWidth = 1024;

// One sprite request: its pattern, top-left corner and size in percent.
struct Spr {
  int ptn, x, y, w, h;
  bool operator==(const Spr&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Spr& s) {
  return o << "{" << s.ptn << ", " << s.x << ", " << s.y << ", " << s.w << ", " << s.h << "}";
}
using Sprs = std::vector<Spr>;

// Party member 0 and enemies 1 and 2 (enemy 2 fallen).  Every pattern is
// cut 100 x 100 from one sheet at x = its number, so that a request names
// its pattern by where it cuts and its zoom by its size.
struct BarRig : test::ModelRig {
  // Fighter arrays are indexed by battle position, 0 for the member and 1 and 2 for the enemies,
  // while btl_emy_no, btl_mst_zoku and stat_icon_draw_time count enemies from 0. Enemy 1's monster
  // number is therefore btl_emy_no[0].
  BarRig() {
    auto& a = app();
    gs().shared_data->all_img.fill(-1);
    picture("bars", kSheetWidth, 128);
    game::image_set_png(gs(), a, "bars", kSheetSlot);
    // Four values per pattern: x, y, width and height of the cut. The last one, 430, ends at x
    // 530, well inside the sheet. With a cut of 100 a side, a drawn size in pixels is also the
    // zoom in percent.
    for (int p = 40; p <= 430; ++p) {
      a.all_idx[static_cast<size_t>(p)] = kSheetSlot;
      const auto at = static_cast<size_t>(p) * 4;
      a.all_ptn[at] = static_cast<int16_t>(p);
      a.all_ptn[at + 1] = 0;
      a.all_ptn[at + 2] = 100;
      a.all_ptn[at + 3] = 100;
    }
    a.btl_ply_max = 1;
    a.btl_chr_max = 3;
    a.btl_emy_max = 2;
    for (size_t i = 0; i < 3; ++i) {
      a.btl_chr_scale[i] = {1, 1, 1};
      a.btl_chr_height[i] = 100;
      a.btl_chr_down_x[i] = 400;
      a.btl_chr_down_y[i] = 400;
      a.btl_chr_hp[i] = a.btl_chr_hp_write[i] = a.btl_chr_hp_max[i] = 1000;
    }
    a.btl_chr_hp[2] = a.btl_chr_hp_write[2] = 0;
    a.btl_mst_zoku[0] = 1;
  }
  // Emptying the queue first keeps sprites of an earlier draw out of the result, so a case may
  // draw several times on one rig.
  Sprs draw(auto fn) {
    game::req_init(gs());
    fn(gs(), app());
    Sprs out;
    for (int i = 0; i < gs().req_cnt; ++i) {
      const test::Box b = test::request_box(gs(), i);
      // The smaller u of the first two corners is the left edge of the cut. Pattern 253 gives 253
      // / 1024, which times the sheet width is 253 again; rounding absorbs small float errors.
      const float u =
          std::min(gs().req_uv[static_cast<size_t>(i)][0].x, gs().req_uv[static_cast<size_t>(i)][1].x);
      out.push_back({static_cast<int>(std::lround(u * kSheetWidth)), static_cast<int>(std::lround(b.l)),
                     static_cast<int>(std::lround(b.t)), static_cast<int>(std::lround(b.w())),
                     static_cast<int>(std::lround(b.h()))});
    }
    return out;
  }
  Sprs bar(int x, int y) {
    return draw([&](game::gameSystem& g, game::GameLib& a) { game::emy_hp_bar_draw(g, a, 1, x, y); });
  }
  Sprs block(int mode) {
    return draw([&](game::gameSystem& g, game::GameLib& a) { game::btl_stat_ptn_draw(g, a, mode); });
  }
};

// ------------------------------------------------------------- HP bars

TEST(EnemyHpBar, StandsOverTheFigureBySizeAndMonsterAndNeverAboveLine80) {
  // The bar's y is the caller's y less height times scale less 20: 400 - 100 - 20 = 280, or 400 -
  // 150 - 20 = 230 at 150 %. The tall one would reach 400 - 400 - 20 = -20 and is held at 80. Its
  // x is 48 left of the caller's, and monsters 3 and 4 add 80 to that: 400 - 48 + 80 = 432.
  const struct {
    const char* what;
    int monster;
    float scale;
    int height, y;
    int want_x, want_y;
  } cases[] = {
      {"plain: 48 left, 20 over the figure", 7, 1.0f, 100, 400, 352, 280},
      {"drawn at 150 %", 7, 1.5f, 100, 400, 352, 230},
      {"monster 3 goes 32 right", 3, 1.0f, 100, 400, 432, 280},
      {"monster 4 too", 4, 1.0f, 100, 400, 432, 280},
      {"lifted by the caller", 7, 1.0f, 100, 310, 352, 190},
      {"a tall one stops at 80", 7, 2.0f, 200, 400, 352, 80},
  };
  for (const auto& c : cases) {
    BarRig r;
    auto& a = r.app();
    a.btl_emy_no[0] = static_cast<int16_t>(c.monster);
    a.btl_chr_scale[1] = {c.scale, c.scale, c.scale};
    a.btl_chr_height[1] = static_cast<int16_t>(c.height);
    a.btl_chr_hp_write[1] = 500;
    const Sprs s = r.bar(400, c.y);
    ASSERT_GE(s.size(), 3u) << c.what;
    EXPECT_EQ(s[0], (Spr{44, c.want_x, c.want_y - 4, 50, 50})) << c.what << ": the kind icon";
    EXPECT_EQ(s[1], (Spr{409, c.want_x + 18, c.want_y, 100, 100})) << c.what << ": the gauge frame";
    EXPECT_EQ(s[2], (Spr{410, c.want_x + 20, c.want_y + 2, 50, 100})) << c.what << ": half full";
  }
}

TEST(EnemyHpBar, TheGaugeShowsTheShownHpShare) {
  // The fill is the shown HP's percentage of the maximum, rounded up: 1 of 3 is 33.3 and draws 34,
  // 999 of 1000 draws 100. A maximum of 0 must give no fill rather than a division.
  const struct {
    const char* what;
    int shown, max, flg, flg2;
    bool bcombo;
    int want_fill;  // percent of the fill's width, 0 when no fill is drawn
  } cases[] = {
      {"a quarter", 250, 1000, 0, 0, false, 25},
      {"a third rounds up", 1, 3, 0, 0, false, 34},
      {"nearly full", 999, 1000, 0, 0, false, 100},
      {"nothing shown left", 0, 1000, 0, 0, false, 0},
      {"no maximum: the frame alone", 10, 0, 0, 0, false, 0},
      {"falls at the action's end: empty", 800, 1000, 0, game::flg2_down_at_action_end, false, 0},
      {"a settled box: empty", 800, 1000, game::flg_box_settled, 0, false, 0},
      {"while a break combo is chosen the HP shows", 800, 1000, 0, game::flg2_down_at_action_end, true, 80},
  };
  for (const auto& c : cases) {
    BarRig r;
    auto& a = r.app();
    a.btl_emy_no[0] = 7;
    a.btl_chr_hp_write[1] = c.shown;
    a.btl_chr_hp_max[1] = c.max;
    a.btl_chr_flg[1] = c.flg;
    a.btl_chr_flg2[1] = c.flg2;
    a.bcombo_ply_flg = c.bcombo;
    Sprs s = r.bar(400, 400);
    // Only pattern 410, the fill, is kept. An empty gauge queues no fill at all, not one of width
    // 0.
    std::erase_if(s, [](const Spr& p) { return p.ptn != 410; });
    if (c.want_fill == 0) {
      EXPECT_TRUE(s.empty()) << c.what;
    } else {
      ASSERT_EQ(s.size(), 1u) << c.what;
      EXPECT_EQ(s[0].w, c.want_fill) << c.what;
    }
  }
}

TEST(EnemyHpBar, KindIconsAndTheLeadersBlinkingMark) {
  const struct {
    int kind;
    int want;
  } kinds[] = {{0, 46}, {1, 44}, {2, 45}, {5, 48}, {6, 46}, {-3, 46}};
  // Kinds 6 and -3 get the same icon as kind 0, so a number outside the known ones still draws
  // something.
  for (const auto& k : kinds) {
    BarRig r;
    r.app().btl_emy_no[0] = 7;
    r.app().btl_mst_zoku[0] = static_cast<int8_t>(k.kind);
    EXPECT_EQ(r.bar(400, 400)[0].ptn, k.want) << "kind " << k.kind;
  }
  for (const int tim : {0, 7, 8, 15, 16}) {
    BarRig r;
    auto& a = r.app();
    a.btl_emy_no[0] = 7;
    a.btl_chr_flg2[1] = game::flg2_leader;
    a.sysTim = tim;
    const Sprs s = r.bar(400, 400);
    // Bit 3 of the clock makes the mark show for 8 ticks and hide for 8: on at 0 to 7, off at 8 to
    // 15, on again at 16.
    const bool on = (tim & 8) == 0;
    ASSERT_EQ(s.size(), on ? 4u : 3u) << tim;
    if (on) {
      EXPECT_EQ(s[3], (Spr{49, 352, 264, 50, 75})) << tim;
    }
  }
}

TEST(EnemyHpBar, BringsTheStatusBlocksOfTheLivingOnlyWhileItsEnemyLives) {
  BarRig r;
  auto& a = r.app();
  a.btl_emy_no[0] = 7;
  a.btl_chr_stat[1] = game::stat_poison;
  // Enemy 2's sleep icon, 257, would come after enemy 1's poison icon if its block were drawn, so
  // 253 in last place shows it was left out.
  a.btl_chr_stat[2] = game::stat_sleep;  // fallen: no block
  EXPECT_EQ(r.bar(400, 400).back().ptn, 253);
  // Only the real HP drops to 0; the shown HP is still full. Icon, frame and fill stay, and just
  // the block goes.
  a.btl_chr_hp[1] = 0;  // in its death fade
  EXPECT_EQ(r.bar(400, 400).size(), 3u);
  EXPECT_TRUE(
      r.draw([](game::gameSystem& g, game::GameLib& l) { game::emy_hp_bar_draw(g, l, 0, 400, 400); }).empty())
      << "a party member has no bar";
}

// ------------------------------------------------------------ status blocks

TEST(StatusBlock, WordsIconsAndTheirPlacesByStatus) {
  // Enemy 1 at foot point (400, 400), 100 high at 100 %: the block's top is
  // at 280, its base x 400; sysTim 2 puts the arrows 2 units into their bob.
  const struct {
    const char* what;
    int stat, flg, flg2;
    int agl, str, def, mnd;
    Sprs want;
  } cases[] = {
      {"AGL up, DEF down side by side",
       0x01 | 0x40,
       0,
       0,
       50,
       0,
       -25,
       0,
       {{239, 355, 292, 72, 72},
        {133, 370, 291, 40, 40},
        {248, 383, 291, 72, 72},
        {241, 398, 292, 72, 72},
        {132, 413, 291, 40, 40},
        {247, 426, 293, 72, 72}}},
      {"one word 23 left",
       0x08,
       0,
       0,
       0,
       0,
       0,
       75,
       {{242, 377, 292, 72, 72}, {134, 392, 291, 40, 40}, {248, 405, 291, 72, 72}}},
      {"three words: the third a line lower",
       0x11 | 0x02 | 0x04,
       0,
       0,
       -50,
       25,
       25,
       0,
       {{239, 377, 292, 72, 72},
        {133, 392, 291, 40, 40},
        {247, 405, 293, 72, 72},
        {240, 420, 292, 72, 72},
        {132, 435, 291, 40, 40},
        {248, 448, 291, 72, 72},
        {241, 377, 314, 72, 72},
        {132, 392, 313, 40, 40},
        {248, 405, 313, 72, 72}}},
      {"asleep and poisoned: Poison first, the row 22 left",
       game::stat_sleep | game::stat_poison,
       0,
       0,
       0,
       0,
       0,
       0,
       {{253, 378, 297, 50, 50}, {257, 400, 297, 50, 50}}},
      {"a state icon alone sits 11 left",
       0,
       game::flg_magic_shield,
       0,
       0,
       0,
       0,
       0,
       {{424, 389, 297, 50, 50}}},
      {"magic turned back, after the ailments",
       game::stat_float | game::stat_rage,
       0,
       0x4000,
       0,
       0,
       0,
       0,
       {{265, 378, 297, 50, 50}, {256, 400, 297, 50, 50}, {425, 422, 297, 50, 50}}},
      {"words go under the icons",
       0x02 | game::stat_confusion,
       0,
       0,
       0,
       25,
       0,
       0,
       {{240, 377, 322, 72, 72}, {132, 392, 321, 40, 40}, {248, 405, 321, 72, 72}, {259, 389, 297, 50, 50}}},
      {"no status: nothing", 0, 0, 0, 0, 0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    BarRig r;
    auto& a = r.app();
    a.sysTim = 2;
    a.btl_chr_stat[1] = c.stat;
    a.btl_chr_flg[1] = c.flg;
    a.btl_chr_flg2[1] = c.flg2;
    a.btl_chr_add_agl[1] = static_cast<int16_t>(c.agl);
    a.btl_chr_add_str[1] = static_cast<int16_t>(c.str);
    a.btl_chr_add_def[1] = static_cast<int16_t>(c.def);
    a.btl_chr_add_mnd[1] = static_cast<int16_t>(c.mnd);
    EXPECT_EQ(r.block(0), c.want) << c.what;
  }
}

TEST(StatusBlock, ItsPlaceFollowsSizeDepthAndMonsterAndNeverRisesAbove85) {
  // The icon lies 17 under the block's top and, being alone, 11 left of its base x. A depth of 0.5
  // lifts it by 45, from 297 to 252. The tall one would have its top at 400 - 300 - 20 - 45 = 35;
  // held at 85, its icon lands on 102.
  const struct {
    const char* what;
    int monster;
    float scale, ofsz;
    int want_x, want_y;  // the single poison icon
  } cases[] = {
      {"plain", 7, 1.0f, 0.0f, 389, 297},
      {"monster 3: 80 right", 3, 1.0f, 0.0f, 469, 297},
      {"drawn at 150 %", 7, 1.5f, 0.0f, 389, 247},
      {"lifted by its depth", 7, 1.0f, 0.5f, 389, 252},
      {"tall: stops at 85", 7, 3.0f, 0.5f, 389, 102},
  };
  for (const auto& c : cases) {
    BarRig r;
    auto& a = r.app();
    a.btl_emy_no[0] = static_cast<int16_t>(c.monster);
    a.btl_chr_scale[1] = {c.scale, c.scale, c.scale};
    a.btl_chr_pos_ofsz[1] = c.ofsz;
    a.btl_chr_stat[1] = game::stat_poison;
    EXPECT_EQ(r.block(0), (Sprs{{253, c.want_x, c.want_y, 50, 50}})) << c.what;
  }
}

TEST(StatusBlock, ModeOneShowsTheEnemiesWhoseTimerRunsAndCountsItDown) {
  BarRig r;
  auto& a = r.app();
  a.btl_chr_stat[1] = game::stat_poison;
  a.btl_chr_stat[2] = game::stat_sleep;
  a.btl_chr_down_x[2] = 600;
  EXPECT_TRUE(r.block(1).empty()) << "no timer runs";
  // Entry 1 belongs to the enemy at battle position 2. Its timer of 2 allows two draws, each
  // taking one off, and the third finds 0 and shows nothing. Enemy 1 lives and is poisoned but has
  // no timer, so this mode skips it.
  a.stat_icon_draw_time = {0, 2, 0, 0, 0, 0};
  EXPECT_EQ(r.block(1), (Sprs{{257, 589, 297, 50, 50}})) << "the fallen enemy's timer still shows it";
  EXPECT_EQ(a.stat_icon_draw_time[1], 1);
  EXPECT_EQ(r.block(1).size(), 1u);
  EXPECT_TRUE(r.block(1).empty());
  EXPECT_EQ(a.stat_icon_draw_time[1], 0);
  // A timer already at 0 stays there and does not run below it.
  EXPECT_EQ(a.stat_icon_draw_time[0], 0);
}

}  // namespace
