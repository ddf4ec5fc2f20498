// The menu busts: which views and overlays an expression draws and where,
// the darkened and pulsing views, the fond faces outside battle, and the
// characters and sheets that have no bust.
#include "ui/widgets/menu_bust.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/panel_rig.h"

namespace {

using test::PanelRig;
using test::PatternRig;

constexpr int kView = 469, kOverlay = 478;  // character 1
constexpr int kFace = 88, kFaceY = 57, kMouth = 115, kMouthY = 95;

std::vector<int> drawn(PanelRig& r, int chr, int mode, int hyoujyou) {
  r.fresh();
  game::menu_bup_draw_sub(r.gs(), r.app(), 600, 200, chr, mode, hyoujyou, 0);
  std::vector<int> out;
  for (const auto& s : r.sprites()) out.push_back(s.ptn);
  return out;
}

TEST(MenuBust, ExpressionsPickTheirFaceAndMouthOnTheSheet) {
  const struct {
    int hyoujyou;
    std::vector<int> ptns;  // view 4, then face and mouth overlays
  } cases[] = {{0, {kView + 4}},
               {1, {kView + 4, kOverlay + 0, kOverlay + 3}},
               {2, {kView + 4, kOverlay + 1, kOverlay + 4}},
               {3, {kView + 4, kOverlay + 2, kOverlay + 5}}};
  for (const auto& c : cases) {
    PanelRig r;
    EXPECT_EQ(drawn(r, 1, 4, c.hyoujyou), c.ptns) << c.hyoujyou;
  }
  // Overlays stand where the anchors are on the sheet, less where the view
  // is cut (far left on the rig's sheet, hence the bust far right).
  PanelRig r;
  drawn(r, 1, 4, 2);
  const auto all = r.sprites();
  const int cut_x = kView + 4;  // the rig cuts pattern p at sheet x = p, y = 0
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].x, 600);
  EXPECT_EQ(all[1].x, 600 + kFace - cut_x);
  EXPECT_EQ(all[1].y, 200 + kFaceY);
  EXPECT_EQ(all[2].x, 600 + kMouth - cut_x);
  EXPECT_EQ(all[2].y, 200 + kMouthY);
}

TEST(MenuBust, KnockedOutViewsAreDarkAndThePulseFollowsTheStep) {
  const struct {
    int mode, tenmetu, tim, view;
    float bright;
  } cases[] = {
      {9, 0, 0, 8, 0.5f},   {10, 1, 4, 7, 0.5f},
      {2, 0, 0, 2, 1.0f},   {2, 1, 0, 2, 0.5f},  // pulse 100: 150 - 100
      {2, 1, 4, 2, 1.0f},                        // pulse 50
      {2, 1, 12, 2, 0.75f},
  };
  for (const auto& c : cases) {
    PanelRig r;
    r.app().sysTim = c.tim;
    r.fresh();
    game::menu_bup_draw_sub(r.gs(), r.app(), 600, 0, 1, c.mode, 2, c.tenmetu);
    EXPECT_FLOAT_EQ(r.brightness(kView + c.view), c.bright) << c.mode << " " << c.tim;
    EXPECT_FLOAT_EQ(r.brightness(kOverlay + 1), c.bright) << c.mode << " " << c.tim;
  }
}

TEST(MenuBust, FondFacesOnlyAboveEightyOutsideBattleAndNeverForTheLeader) {
  const struct {
    int chr, affection, hyoujyou;
    bool battle_flg;
    int phase;
    std::vector<int> overlays;
  } cases[] = {
      {1, 81, 0, false, 0, {kOverlay + 6}},
      {1, 81, 2, false, 0, {kOverlay + 7, kOverlay + 4}},
      {1, 100, 3, false, 0, {kOverlay + 8, kOverlay + 5}},
      {1, 80, 0, false, 0, {}},
      {1, 81, 0, true, 0, {}},
      {1, 81, 1, false, 34, {kOverlay + 0, kOverlay + 3}},
      {0, 100, 0, false, 0, {}},  // save variable 38 is no affection value
  };
  for (const auto& c : cases) {
    PanelRig r;
    auto& a = r.app();
    a.scr_hensu[static_cast<size_t>(38 + c.chr)] = static_cast<int16_t>(c.affection);
    a.battle_flg = c.battle_flg;
    a.gamPha = c.phase;
    auto ptns = drawn(r, c.chr, 0, c.hyoujyou);
    ASSERT_FALSE(ptns.empty());
    ptns.erase(ptns.begin());
    const int base = c.chr == 0 ? 460 : kOverlay;
    std::vector<int> want;
    for (int p : c.overlays) want.push_back(p - kOverlay + base);
    EXPECT_EQ(ptns, want) << c.chr << " " << c.affection << " " << c.hyoujyou;
  }
}

TEST(MenuBust, NothingWithoutABustOrItsSheet) {
  for (int chr : {5, 6, 7, -1, 9}) {
    PanelRig r;
    r.app().scr_hensu[static_cast<size_t>(38 + 5)] = 100;
    EXPECT_TRUE(drawn(r, chr, 0, 1).empty()) << chr;
    EXPECT_EQ(game::chr_affection_get(r.app(), chr), -1);
  }
  PanelRig r;
  // The sheets freed: character 1's patterns lead to an image slot with no picture.
  for (int p = kView; p < kView + 18; ++p) r.app().all_idx[static_cast<size_t>(p)] = PatternRig::kSlot + 1;
  EXPECT_TRUE(drawn(r, 1, 2, 1).empty());
  EXPECT_EQ(drawn(r, 2, 2, 0), std::vector<int>{487 + 2});
}

}  // namespace
