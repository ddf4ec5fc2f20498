// The command bar: dimmed buttons that still answer their keys, the edge
// buttons; the party gauge with its percentage, blink and opening slide;
// the tutorial charts with their zoom, seen flags and closing tap, also
// without their picture.
#include "battle/scene/command_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/keys_work.h"
#include "base/shared_data.h"
#include "battle/flow/battle_events_flow.h"
#include "graphics/draw.h"
#include "graphics/pictures.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/model_rig.h"

namespace {

namespace bpha = game::bpha;

constexpr int kSheetSlot = 20;
constexpr int kDigitFirst = 131;  // digits 0-9 of colour 0
constexpr int kNone = 1 << 20;

struct Quad {
  int x, y, w;
  float alpha;
};

// A battle of five in the story part with the trust gauge, combatant 0
// choosing its command; every pattern the bar draws is cut from one sheet,
// 2 x `ptn` units wide (a digit 20 + 2 x digit), so that a quad's width
// names it.
struct BarRig : test::ModelRig {
  explicit BarRig(int w = 960) : test::ModelRig(w, 640) {
    auto& a = app();
    gs().shared_data->all_img.fill(-1);
    picture("sheet", 512, 64);
    game::image_set_png(gs(), a, "sheet", kSheetSlot);
    a.img_type_tbl[kSheetSlot] = 1;
    for (int p : {22, 23, 24, 27, 28, 29, 30, 31, 47, 48, 128, 129, 249}) cut(p, 2 * p);
    for (int d = 0; d < 10; ++d) cut(kDigitFirst + d, 20 + 2 * d);
    party({0, 1, 2, 3, 4});
    a.btl_ply_max = 5;
    a.btl_chr_max = 6;
    a.scr_hensu[game::save_var::kBattleDisplayMode] = 160;
    a.btl_act_que_tbl.fill(-1);
    a.btl_act_que_tbl[0] = 0;
    a.btl_pha = bpha::kDecide;
    a.leader_kouka = -1;
    a.selBtlBk = 3;
  }
  void cut(int p, int w) {
    app().all_idx[static_cast<size_t>(p)] = kSheetSlot;
    const auto at = static_cast<size_t>(p) * 4;
    app().all_ptn[at] = 0;
    app().all_ptn[at + 1] = 0;
    app().all_ptn[at + 2] = static_cast<int16_t>(w);
    app().all_ptn[at + 3] = 10;
  }
  void trust(int g) { app().scr_hensu[game::save_var::kTrustGauge] = static_cast<int16_t>(g); }
  // The textured quads of one bar step, on fresh request and key lists.
  std::vector<Quad> step() {
    game::req_init(gs());
    for (auto& row : gs().sys_button_key) row.fill(0);
    gs().draw_ofx = static_cast<float>(gs().screen_ofx);
    game::btl_cock_draw(gs(), app());
    return sprites();
  }
  std::vector<Quad> sprites() {
    std::vector<Quad> q;
    for (int i = 0; i < gs().req_cnt; ++i) {
      const auto u = static_cast<size_t>(i);
      if ((gs().req_flg[u] & 15) != game::kReqTextured) continue;
      const auto& v = gs().req_vert[u];
      q.push_back({static_cast<int>(v[0].x), static_cast<int>(v[0].y),
                   static_cast<int>(v[1].x - v[0].x + 0.5f), gs().req_col[u][0].a});
    }
    return q;
  }
  // The first sprite `w` wide; none answers a width of -1.
  Quad find_w(int w) {
    for (const Quad& q : step_quads)
      if (q.w == w) return q;
    return {0, 0, -1, 0};
  }
  // The sprite of pattern `ptn` at its own size.
  Quad find(int ptn) { return find_w(2 * ptn); }
  // The highest plain quad as wide as the screen: the gauge's top line.
  int gauge_top() {
    int top = kNone;
    for (int i = 0; i < gs().req_cnt; ++i) {
      const auto u = static_cast<size_t>(i);
      const auto& v = gs().req_vert[u];
      if ((gs().req_flg[u] & 15) == game::kReqTextured) continue;
      if (static_cast<int>(v[1].x - v[0].x + 0.5f) == gs().screen_width)
        top = std::min(top, static_cast<int>(v[0].y));
    }
    return top;
  }
  std::array<int64_t, 4> key(int k) {
    const auto& row = gs().sys_button_key[static_cast<size_t>(k)];
    return {row[game::key_col::kBaseX], row[game::key_col::kBaseY], row[game::key_col::kBaseW],
            row[game::key_col::kBaseH]};
  }
  // The gauge's percentage as its digits read, left to right.
  std::string percent() {
    std::vector<Quad> d;
    for (const Quad& q : step_quads)
      if (q.w >= 10 && q.w < 20 && q.y == 527 + 3) d.push_back(q);
    std::sort(d.begin(), d.end(), [](const Quad& a, const Quad& b) { return a.x < b.x; });
    std::string s;
    for (const Quad& q : d) s += static_cast<char>('0' + q.w - 10);
    return s;
  }
  std::vector<Quad> step_quads;
};

TEST(CommandBar, ADimmedButtonStillRegistersItsKey) {
  const struct {
    const char* what;
    int flg2;
    bool arena;
    int cup, level;
    int dim;  // the dimmed button, -1 none
    bool special;
  } cases[] = {
      {"all commands", 0, false, 0, 0, -1, true},
      {"a shrunk actor: no skills, no Trust Charge", 0x2000000, false, 0, 0, 1, false},
      {"arena fight 10: the same", 0, true, 3, 1, 1, false},
      {"arena fight 7: no magic", 0, true, 2, 1, 2, true},
  };
  for (const auto& c : cases) {
    BarRig r;
    auto& a = r.app();
    r.trust(113);
    a.btl_chr_flg2[0] = c.flg2;
    a.scr_flg[game::save_flag::kArenaRunning] = c.arena ? 1 : 0;
    a.scr_hensu[game::save_var::kArenaCup] = static_cast<int16_t>(c.cup);
    a.scr_hensu[game::save_var::kArenaLevel] = static_cast<int16_t>(c.level);
    r.step_quads = r.step();
    const int ptn[6] = {27, 29, 22, 28, 31, 30};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(r.key(13 + i), (std::array<int64_t, 4>{166 * i + 6, 459, 2 * ptn[i], 10}))
          << c.what << " " << i;
      if (i == 3) continue;  // under the cursor
      const Quad q = r.find(ptn[i]);
      EXPECT_EQ(q.x, 166 * i + 6) << c.what << " " << i;
      EXPECT_FLOAT_EQ(q.alpha, i == c.dim ? 0.5f : 1.0f) << c.what << " " << i;
    }
    // The button under the cursor stands out, larger and higher.
    const Quad lit = r.find_w(59);  // 56 at 105 %
    EXPECT_EQ(r.find(28).w, -1) << c.what;
    EXPECT_EQ(lit.x, 166 * 3) << c.what;
    EXPECT_EQ(lit.y, 452) << c.what;
    EXPECT_EQ(r.find(23).w != -1, c.special) << c.what;
    EXPECT_EQ(r.key(20)[2] != 0, c.special) << c.what;
  }
}

TEST(CommandBar, TheBarShowsOnlyWhileAPartyMemberChoosesItsCommand) {
  const struct {
    const char* what;
    int pha;
    int actor;
    int flg;
    bool opening, result, shown;
  } cases[] = {
      {"choosing", 2, 0, 0, false, false, true},
      {"in another phase", 4, 0, 0, false, false, false},
      {"an enemy acts", 2, 5, 0, false, false, false},
      {"the command is chosen", 2, 0, 0x4, false, false, false},
      {"during the opening", 2, 0, 0, true, false, false},
      {"under the battle result", 2, 0, 0, false, true, false},
  };
  for (const auto& c : cases) {
    BarRig r;
    auto& a = r.app();
    a.btl_pha = c.pha;
    a.btl_act_que_tbl[0] = static_cast<int16_t>(c.actor);
    a.btl_chr_flg[0] = c.flg;
    a.btl_start_mov = c.opening;
    a.cptDrw = c.result ? 0x800 : 0;
    r.step_quads = r.step();
    EXPECT_EQ(r.key(13)[2] != 0, c.shown) << c.what;
    EXPECT_EQ(r.find(47).w != -1, !c.result) << c.what << ": the gauge";
  }
}

TEST(CommandBar, TheEdgeButtonsHugTheRightEdgeOfAWideScreen) {
  for (const int w : {960, 1136}) {
    BarRig r(w);
    auto& a = r.app();
    r.trust(113);
    a.btl_esc_flg = true;
    r.step_quads = r.step();
    const int ofx = r.gs().screen_ofx;
    EXPECT_EQ(r.find(24).x, 836 + 2 * ofx) << w;  // drawn with the screen offset
    EXPECT_EQ(r.find(23).x, 836 + 2 * ofx) << w;
    EXPECT_EQ(r.find(23).y, 104) << w;
    EXPECT_EQ(r.key(19)[0], 836 + 2 * ofx) << w;
  }
}

TEST(PartyGauge, ShowsItsPercentageAndBlinksWhenFull) {
  const struct {
    int gauge, tim;
    const char* pct;
    int bar_w;
    bool white;
  } cases[] = {
      {1, 0, "1", 5, false},
      {112, 0, "99", 560, false},
      {113, 6, "100", 566, false},
      {113, 5, "100", 566, true},
  };
  for (const auto& c : cases) {
    BarRig r;
    auto& a = r.app();
    a.btl_pha = bpha::kOpening;
    a.sysTim = c.tim;
    r.trust(c.gauge);
    r.step_quads = r.step();
    EXPECT_EQ(r.percent(), c.pct) << c.gauge;
    bool found = false;
    for (int i = 0; i < r.gs().req_cnt; ++i) {
      const auto u = static_cast<size_t>(i);
      const auto& v = r.gs().req_vert[u];
      if (static_cast<int>(v[0].x) != 197 || static_cast<int>(v[0].y) != 531) continue;
      found = true;
      EXPECT_EQ(static_cast<int>(v[1].x - v[0].x + 0.5f), c.bar_w) << c.gauge;
      // The gradation starts orange, or white in a blink.
      EXPECT_FLOAT_EQ(r.gs().req_col[u][0].b, c.white ? 1.0f : 0.0f) << c.gauge;
    }
    EXPECT_TRUE(found) << c.gauge;
  }
}

TEST(PartyGauge, SlidesUpFromBelowTheScreenDuringTheOpening) {
  const struct {
    int wait, top;
  } cases[] = {
      {8, kNone},  // at 663, below the screen
      {6, 629},
      {3, 578},
      {0, 527},
  };
  for (const auto& c : cases) {
    BarRig r;
    auto& a = r.app();
    a.btl_start_mov = c.wait > 0;
    a.btl_start_mov_wait = static_cast<int8_t>(c.wait);
    r.step_quads = r.step();
    EXPECT_EQ(r.gauge_top(), c.top) << c.wait;
  }
}

TEST(PartyGauge, StaysAwayWithoutFiveMembersOrBeforeItsStoryPart) {
  const struct {
    const char* what;
    std::vector<int> party;
    int story;
  } cases[] = {
      {"four members", {0, 1, 2, 3}, 160},
      {"before the story gets there", {0, 1, 2, 3, 4}, 159},
  };
  for (const auto& c : cases) {
    BarRig r;
    r.party(c.party);
    r.app().scr_hensu[game::save_var::kBattleDisplayMode] = static_cast<int16_t>(c.story);
    r.trust(113);
    r.step_quads = r.step();
    EXPECT_EQ(r.find(47).w, -1) << c.what;
    EXPECT_EQ(r.find(23).w, -1) << c.what << ": no Trust Charge either";
  }
}

// ---------------------------------------------------------------- charts

struct ChartRig : BarRig {
  ChartRig() { app().btl_pha = bpha::kAction; }
  void chart_picture() { picture("set_037", 1024, 512); }
  std::vector<Quad> chart_step(int64_t trg = 0) {
    game::req_init(gs());
    app().joyTrg = trg;
    gs().draw_ofx = 0;
    game::btl_chart_draw(gs(), app());
    return sprites();
  }
};

TEST(TutorialChart, ZoomsInOverFiveStepsAndClosesOnATapOnceAtFullSize) {
  ChartRig r;
  auto& a = r.app();
  r.chart_picture();
  ASSERT_EQ(game::btl_chart_draw_chk(r.gs(), a, 1), 1);
  EXPECT_EQ(a.btl_pha, bpha::kChart);
  EXPECT_EQ(a.scr_flg[209], 1);
  std::vector<int> widths, lefts;
  for (int k = 0; k < 6; ++k) {
    const auto q = r.chart_step(0x1000);  // a tap while it zooms does nothing
    // The chart is the step's first sprite.
    widths.push_back(q.empty() ? 0 : q[0].w);
    lefts.push_back(q.empty() ? 0 : q[0].x);
    if (k < 5) {
      EXPECT_EQ(a.btl_pha, bpha::kChart) << k;
    }
  }
  // Centred on x 480; at full size the screen cuts it.
  EXPECT_EQ(widths, (std::vector<int>{0, 205, 410, 614, 819, 960}));
  EXPECT_EQ(lefts[4], 480 - 409);
  // The tap of the sixth step, at full size, closed it.
  EXPECT_EQ(a.btl_pha, bpha::kAction);
  EXPECT_EQ(a.not_flip_cnt, 1);
  // Seen once, never again.
  EXPECT_EQ(game::btl_chart_draw_chk(r.gs(), a, 1), 0);
  EXPECT_EQ(a.btl_pha, bpha::kAction);
}

TEST(TutorialChart, WithoutItsPictureDrawsNothingAndStillClosesOnTheSelectKey) {
  ChartRig r;
  auto& a = r.app();
  ASSERT_EQ(game::btl_chart_draw_chk(r.gs(), a, 2), 1);
  for (int k = 0; k < 5; ++k) r.chart_step();
  r.step_quads = r.chart_step();
  EXPECT_EQ(a.btl_pha, bpha::kChart);
  EXPECT_EQ(r.find_w(1024).w, -1);
  bool mark = false;  // the tap mark at (512 + 392, 256 + 260) still shows
  for (const Quad& q : r.step_quads) mark = mark || (q.x == 904 && q.y == 516);
  EXPECT_TRUE(mark);
  EXPECT_EQ(r.key(12), (std::array<int64_t, 4>{0, 70, 960, 570}));
  r.chart_step(0x400);
  EXPECT_EQ(a.btl_pha, bpha::kAction);
}

TEST(TutorialChart, ANumberOutsideTheChartsShowsNone) {
  for (const int n : {-1, 4, 1000}) {
    ChartRig r;
    EXPECT_EQ(game::btl_chart_draw_chk(r.gs(), r.app(), n), 0) << n;
    EXPECT_EQ(r.app().btl_pha, bpha::kAction) << n;
  }
}

}  // namespace

TEST(TutorialChart, TheTurnsEventCheckShowsTheVariantThenTheTreasureChartOnce) {
  ChartRig r;
  auto& a = r.app();
  a.emy_heni_flg = a.emy_taru_iwa_flg = true;
  a.btl_pha = bpha::kEventCheck;
  game::btl_event_chk_step(r.gs(), a);
  EXPECT_EQ(a.btl_pha, bpha::kChart);
  EXPECT_EQ(a.scr_flg[209], 1) << "the changed monsters first";
  EXPECT_EQ(a.scr_flg[215], 0);
  a.btl_pha = bpha::kEventCheck;  // as the chart leaves it when it closes
  game::btl_event_chk_step(r.gs(), a);
  EXPECT_EQ(a.btl_pha, bpha::kChart);
  EXPECT_EQ(a.scr_flg[215], 1);
  a.btl_pha = bpha::kEventCheck;
  game::btl_event_chk_step(r.gs(), a);
  EXPECT_NE(a.btl_pha, bpha::kChart) << "both seen: the turn goes on";
}
