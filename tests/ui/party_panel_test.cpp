// The party panels: the battle strip's places, the battle bust's
// expression and pulse, HP colours, ailment icons and parameter rows taking
// turns, the limit break layout, empty and unknown party slots, the gift
// row and the save slot summary.
#include "ui/widgets/party_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/codes/battle_phase.h"
#include "base/shared_data.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/panel_rig.h"

namespace {

namespace var = game::save_var;
namespace bpha = game::bpha;
using test::PanelRig;
using test::PatternRig;
using test::Sprite;

constexpr int kX = 100, kY = 300;

bool has(const std::vector<Sprite>& all, int ptn) {
  return !PatternRig::of(all, ptn).empty();
}

std::vector<Sprite> panel(PanelRig& r, int slot, int mode, int x = kX) {
  r.fresh();
  game::ply_stat_one_draw(r.gs(), r.app(), x, kY, slot, mode, 0);
  return r.sprites();
}

TEST(BattleStrip, ASmallPartyIsCentredAndTheCounterRunsDown) {
  const struct {
    std::vector<int> party;
    std::vector<int> xs;  // bust x of each member, slot order
  } cases[] = {
      {{0, 1, 2}, {1 + 192 + 4, 1 + 2 * 192 + 4, 1 + 3 * 192 + 4}},
      {{0, 1, 2, 3, 4}, {5, 197, 389, 581, 773}},
      // An unknown character in a slot is left out and keeps its place.
      {{0, 9, 2}, {1 + 288 + 4, -1, 1 + 288 + 2 * 192 + 4}},
  };
  for (const auto& c : cases) {
    PanelRig r(c.party);
    r.app().ply_stat_draw_flg = 2;
    r.fresh();
    game::ply_stat_one_draw_sub(r.gs(), r.app(), 1, 547, 1);
    const auto all = r.sprites();
    for (size_t i = 0; i < c.party.size(); ++i) {
      const int view = c.party[i] <= 4 ? 451 + 18 * c.party[i] + 8 : -1;
      if (c.xs[i] < 0) continue;
      const auto bust = PatternRig::of(all, view);
      ASSERT_EQ(bust.size(), 1u) << i;
      EXPECT_EQ(bust[0].x, c.xs[i]);
      EXPECT_EQ(bust[0].y, 551);
    }
    EXPECT_EQ(r.app().ply_stat_draw_flg, 1);
  }
  PanelRig r({0});
  r.app().ply_stat_draw_flg = 2;
  r.app().not_flip_cnt = 1;  // steps being skipped: the counter waits
  game::ply_stat_one_draw_sub(r.gs(), r.app(), 1, 547, 1);
  EXPECT_EQ(r.app().ply_stat_draw_flg, 2);
}

TEST(BattlePanel, BustExpressionAndPulse) {
  constexpr int kView8 = 469 + 8, kO = 478;  // character 1
  const struct {
    const char* what;
    int real_hp, que0, pha, stat, flg;
    bool won;
    float bright;  // sysTim 0: a pulsing bust is at 50 %
    std::vector<int> overlays;
  } cases[] = {
      {"calm", 100, -1, 2, 0, 0, false, 1.0f, {}},
      {"choosing pulses", 100, 0, 2, 0, 0, false, 0.5f, {}},
      {"chosen, no pulse", 100, 0, 2, 0, 0x4, false, 1.0f, {}},
      {"knocked out on its turn", 0, 0, 2, 0, 0, false, 0.5f, {kO + 1, kO + 4}},
      {"acting", 100, 0, 4, 0, 0, false, 1.0f, {kO + 0, kO + 3}},
      {"rage beats a won battle", 100, -1, 2, 0x8000, 0, true, 1.0f, {kO + 0, kO + 3}},
      {"won", 100, -1, 2, 0x200, 0, true, 1.0f, {kO + 2, kO + 5}},
      {"poisoned", 100, -1, 2, 0x200, 0, false, 1.0f, {kO + 1, kO + 4}},
      {"below a fifth", 19, -1, 2, 0, 0, false, 1.0f, {kO + 1, kO + 4}},
  };
  for (const auto& c : cases) {
    PanelRig r({1});
    auto& a = r.app();
    a.battle_flg = true;
    a.btl_chr_hp[0] = c.real_hp;
    a.btl_act_que_tbl[0] = static_cast<int16_t>(c.que0);
    a.btl_pha = c.pha;
    a.btl_chr_stat[0] = c.stat;
    a.btl_chr_flg[0] = c.flg;
    a.btl_end_flg = c.won;
    // Far right, where the rig's sheet puts the overlays on screen.
    const auto all = panel(r, 0, game::kPanelBattle, 600);
    ASSERT_TRUE(has(all, kView8)) << c.what;
    EXPECT_FLOAT_EQ(r.brightness(kView8), c.bright) << c.what;
    std::vector<int> overlays;
    for (const Sprite& s : all)
      if (s.ptn >= kO && s.ptn < kO + 9) overlays.push_back(s.ptn);
    EXPECT_EQ(overlays, c.overlays) << c.what;
  }
}

TEST(BattlePanel, HpColoursByShare) {
  const struct {
    int hp, hp_max, hp_col, mp_col;
  } cases[] = {{20, 100, 0, 0}, {19, 100, 1, 0}, {0, 100, 5, 5}, {1, 9, 0, 0}};
  for (const auto& c : cases) {
    PanelRig r({1});
    r.app().btl_chr_hp_write[0] = c.hp;
    r.app().btl_chr_hp_max[0] = c.hp_max;
    const auto all = panel(r, 0, game::kPanelBattle);
    const auto hp = PanelRig::number_at(all, kX + 172, kY + 6);
    EXPECT_EQ(hp.value, c.hp);
    EXPECT_EQ(hp.colour, c.hp_col) << c.hp << "/" << c.hp_max;
    EXPECT_EQ(PanelRig::number_at(all, kX + 172, kY + 36).colour, c.mp_col) << c.hp << "/" << c.hp_max;
  }
}

TEST(BattlePanel, IconsAndParameterRowsShareThePanelOrTakeTurns) {
  constexpr int kPoison = 253, kAgility = 239;
  const struct {
    int stat, flg, tim;
    bool icons, rows;
  } cases[] = {
      {0x200 | 0x400 | 0x800 | 0x2000 | 0x01, 0, 10, true, false},  // four ailments and a change
      {0x200 | 0x400 | 0x800 | 0x2000 | 0x01, 0, 40, false, true},
      {0x200 | 0x400 | 0x01 | 0x02, 0, 10, true, true},  // two and two fit together
      {0x200 | 0x400 | 0x01 | 0x02, 0, 40, true, true},
      {0x200 | 0x400 | 0x800 | 0x01, 0x2000, 40, false, true},  // the reflect icon makes four
      {0x01 | 0x02 | 0x04, 0, 10, false, true},                 // no icons: the rows keep the panel
      {0x200 | 0x400 | 0x800 | 0x2000, 0, 40, true, false},     // no rows: the icons keep it
  };
  for (const auto& c : cases) {
    PanelRig r({1});
    r.app().btl_chr_stat[0] = c.stat;
    r.app().btl_chr_flg[0] = c.flg;
    r.app().sysTim = c.tim;
    const auto all = panel(r, 0, game::kPanelBattle);
    EXPECT_EQ(has(all, kPoison), c.icons) << std::hex << c.stat << " " << std::dec << c.tim;
    EXPECT_EQ(has(all, kAgility), c.rows) << std::hex << c.stat << " " << std::dec << c.tim;
  }
  // Three icons a row from the right, the next row above; the change's
  // level digit and the bobbing arrow.
  PanelRig r({1});
  auto& a = r.app();
  a.btl_chr_stat[0] = 0x200 | 0x400 | 0x800 | 0x2000 | 0x20;
  a.btl_chr_add_str[0] = -75;
  a.sysTim = 2;
  auto all = panel(r, 0, game::kPanelBattle);
  const int ptns[] = {253, 255, 257, 259};
  const int xs[] = {kX + 73, kX + 43, kX + 13, kX + 73}, ys[] = {kY + 57, kY + 57, kY + 57, kY + 31};
  for (int k = 0; k < 4; ++k) {
    const auto s = PatternRig::of(all, ptns[k]);
    ASSERT_EQ(s.size(), 1u) << k;
    EXPECT_EQ(s[0].x, xs[k]);
    EXPECT_EQ(s[0].y, ys[k]);
  }
  a.sysTim = 32;
  all = panel(r, 0, game::kPanelBattle);
  const auto digit = PatternRig::of(all, 131 + 3);
  ASSERT_EQ(digit.size(), 1u);
  EXPECT_EQ(digit[0].x, kX + 95);
  EXPECT_EQ(digit[0].y, kY + 8);
  const auto arrow = PatternRig::of(all, 247);  // lowered
  ASSERT_EQ(arrow.size(), 1u);
  EXPECT_EQ(arrow[0].y, kY + 8 + 3 - (32 & 6));
}

TEST(BattlePanel, TheLimitBreakChoiceLowersTheStripToTheSmallView) {
  PanelRig r({1});
  auto& a = r.app();
  a.bcombo_ply_flg = true;
  a.btl_pha = bpha::kSkills;
  r.fresh();
  game::ply_stat_one_draw_sub(r.gs(), r.app(), 1, 547, 1);
  auto bust = PatternRig::of(r.sprites(), 469 + 7);
  ASSERT_EQ(bust.size(), 1u);
  EXPECT_EQ(bust[0].y, 556 + 4);
  // Every other minute half the statuses show instead of the gauges.
  a.btl_chr_stat[0] = 0x200;
  for (int tim : {10, 70}) {
    a.sysTim = tim;
    const auto all = panel(r, 0, game::kPanelBattle);
    EXPECT_EQ(has(all, 253), tim >= 60);
    EXPECT_EQ(has(all, 409), tim < 60);
  }
}

TEST(CampPanels, UnknownAndBustlessMembers) {
  // Slot 1 holds no character, slot 2 one without a bust, slot 3 is empty.
  PanelRig r({0, 9, 5, -1, 2});
  r.fresh();
  game::party_stat_draw(r.gs(), r.app(), -1, -1, 0, 0);
  const auto all = r.sprites();
  const auto lv = PatternRig::of(all, 223);
  ASSERT_EQ(lv.size(), 3u);
  EXPECT_EQ(lv[0].x, 1 + 104);
  EXPECT_EQ(lv[1].x, 1 + 2 * 192 + 104);
  EXPECT_EQ(lv[2].x, 1 + 4 * 192 + 104);
  std::vector<int> busts;
  for (const Sprite& s : all)
    if (s.ptn >= 451 && s.ptn < 541) busts.push_back(s.ptn);
  EXPECT_EQ(busts, (std::vector<int>{451 + 2, 487 + 2}));
  // The tall panel's name band.
  bool band = false;
  for (const Sprite& f : r.fills()) band |= f.x == 1 + 4 && f.y == 456 + 4 && f.w == 182 && f.h == 34;
  EXPECT_TRUE(band);

  for (int slot : {1, 3, 6, -1}) EXPECT_TRUE(panel(r, slot, game::kPanelTall).empty()) << slot;
}

TEST(GiftRow, TheLeaderIsShadedAndTheValueShiftsAtAHundred) {
  PanelRig r({0, 1, 5});  // rows at x 0: the row is as wide as the screen
  auto all = panel(r, 0, game::kPanelGift, 0);
  EXPECT_FALSE(has(all, 385));
  bool shade = false;
  for (const Sprite& f : r.fills()) shade |= f.x == 0 && f.y == kY && f.w == 958 && f.h == 91;
  EXPECT_TRUE(shade);

  const struct {
    int value, right, colour;
  } cases[] = {{5, 887, 2}, {29, 887, 3}, {84, 887, 0}, {85, 887, 1}, {100, 909, 1}};
  for (const auto& c : cases) {
    r.app().scr_hensu[38 + 1] = static_cast<int16_t>(c.value);
    all = panel(r, 1, game::kPanelGift, 0);
    EXPECT_TRUE(has(all, 382) && has(all, 383) && has(all, 385));
    const auto n = PanelRig::number_at(all, c.right, kY + 27, 22);
    EXPECT_EQ(n.value, c.value);
    EXPECT_EQ(n.colour, c.colour) << c.value;
  }
  // Character 5 takes no gifts: no affection gauge, whatever is stored.
  r.app().scr_hensu[38 + 5] = 50;
  all = panel(r, 2, game::kPanelGift, 0);
  EXPECT_TRUE(has(all, 223));
  EXPECT_FALSE(has(all, 382) || has(all, 385) || has(all, 384));
}

TEST(SaveSlotPanel, ShowsTheSlotSummaryNotTheCurrentGame) {
  PanelRig r({1});
  auto& a = r.app();
  a.scr_hensu[var::kLevel + 1] = 9;
  a.scr_hensu[var::kKeptStatus + 1] = 0;
  auto& sum = a.sav_tmp_dat[2];
  const int i = 3;  // the member's place in the slot's party
  sum[16 + i] = 41;
  sum[48 + i] = 0x400;
  sum[24 + 2 * i] = 1234;
  sum[56 + 2 * i] = static_cast<int16_t>(70000 & 0xFFFF);
  sum[57 + 2 * i] = 1;
  a.menu_csr = 2;
  a.save_item_chr_idx = i;
  auto all = panel(r, 1, game::kPanelSlot);
  EXPECT_EQ(PanelRig::number_at(all, kX + 166, kY + 42).value, 42);
  EXPECT_TRUE(has(all, 255));
  EXPECT_EQ(PanelRig::number_at(all, kX + 101, kY + 120).value, 1234);
  EXPECT_EQ(PanelRig::number_at(all, kX + 173, kY + 120).value, 70000);

  all = panel(r, 0, game::kPanelTall);
  EXPECT_EQ(PanelRig::number_at(all, kX + 166, kY + 42).value, 10);
  EXPECT_FALSE(has(all, 255));

  a.menu_csr = 3;  // no such slot
  EXPECT_TRUE(panel(r, 1, game::kPanelSlot).empty());
  a.menu_csr = 2;
  a.save_item_chr_idx = 6;
  EXPECT_TRUE(panel(r, 1, game::kPanelSlot).empty());
}

}  // namespace
