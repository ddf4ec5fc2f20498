// The status screen over the inn in the real window (here without a
// display), in each language, with a party of five: the leader's page once
// her portrait has come, a member switch with its "Now Loading" frame and
// the new member's page, the skill list of the member with a weapon skill,
// the magic list with its element tabs, and the empty magic list of a member
// who has learned none.  Set STATUS_SHOTS to a folder to keep the frames
// (status_field, status_loading, status_page, status_switching,
// status_switched, status_skills, status_magic, status_no_magic, with the
// language after the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace sv = game::save_var;
using test::Box;
using test::bright;
using test::Look;
using test::look;
using test::Picture;
using test::press_key;
using test::share;

// Takes the window's last frame, kept as STATUS_SHOTS/`name`.png when asked.
bool capture_as(test::RealGame& g, const std::string& name, Picture& pic) {
  return test::capture_as(g, "STATUS_SHOTS", name, pic);
}

constexpr int kStatusIconX = 33 + 78, kStatusIconY = 300 + 66;

// The page: the strip of busts along the top (five members), the panel with
// the values, the portrait at its left, the two list buttons and the
// profile band at the bottom.
constexpr Box bust(int i) {
  return {9 + 200 * i, 90, 140, 90};
}
constexpr Box kPortrait{0, 213, 290, 349};
constexpr Box kLoading{70, 350, 160, 26};
constexpr Box kName{416, 220, 150, 30};
constexpr Box kLevel{640, 220, 50, 30};
constexpr Box kElement{368, 222, 32, 32};
constexpr Box kHp{395, 262, 140, 28};
constexpr Box kMp{395, 298, 140, 28};
constexpr Box kExp{475, 448, 50, 64};
constexpr Box param(int i) {
  return {619 + 116 * (i % 2), 448 + 34 * (i / 2), 42, 28};
}
constexpr Box kAttack{872, 448, 50, 62};
constexpr Box magic_row(int z) {
  return {748, 248 + 38 * z, 164, 32};
}
constexpr Box equip_row(int i) {
  return {451, 346 + 32 * i, 240, 28};
}
constexpr Box kAffection{725, 391, 225, 30};
constexpr Box button_box(int i) {
  return {419 + 253 * i, 510, 205, 51};
}
constexpr Box kProfile{96, 570, 760, 62};

// The lists: the header band where the tabs or the weapon's caption stand,
// two columns of four cells, the description band and the empty message.
constexpr Box kTabBand{150, 63, 660, 66};
constexpr Box kCaption{348, 66, 264, 51};
constexpr Box cell(int i) {
  return {95 + 393 * (i % 2), 145 + 103 * (i / 2), 377, 100};
}
constexpr Box kInfo{96, 570, 760, 62};
constexpr Box kEmpty{260, 280, 440, 36};

// Text and figures: white, or the cursor's yellow.
double white(const Picture& p, Box b) {
  return share(p, b, [](int r, int g, int bl) { return r > 200 && g > 200 && bl > 200; });
}
double yellow(const Picture& p, Box b) {
  return share(p, b, [](int r, int g, int bl) { return r > 200 && g > 200 && bl < 90; });
}

void tap_box(test::RealGame& g, Box b) {
  g.tap(b.x + b.w / 2, b.y + b.h / 2);
}

int party_chr(const game::GameLib& a, int slot) {
  return a.scr_hensu[static_cast<size_t>(sv::kPartyOrder + slot)];
}

// How many a member has learned: mode 2 all magic of the elements in
// `zoku`, mode 3 the weapon skills.
int learned(game::GameLib& a, int chr, int zoku, int mode) {
  game::use_skill_list_set(a, zoku, chr, mode);
  const int n = a.have_item_list_max;
  a.have_item_list_max = 0;
  return n;
}

// The runs of columns of `band` where at least half the pixels differ from
// `before`, each at least `min_w` wide: the pictures drawn side by side.
std::vector<int> runs(const Picture& p, const Picture& before, Box band, int min_w) {
  std::vector<int> widths;
  int run = 0;
  for (int x = band.x; x <= band.x + band.w; ++x) {
    const bool on = x < band.x + band.w && look(p, before, {x, band.y, 1, band.h}).alike < 0.5;
    if (on) {
      ++run;
    } else {
      if (run >= min_w) widths.push_back(run);
      run = 0;
    }
  }
  return widths;
}

// The name strip of list cell `i`.
constexpr Box cell_name(int i) {
  return {cell(i).x + 45, cell(i).y + 15, 250, 30};
}

// The checks of a list's cells: a name in each of the first `n` (the
// cursor's in yellow), nothing in the rest of the page.
void cells_hold(const Picture& p, int n, const char* what) {
  for (int i = 0; i < 8; ++i) {
    if (i == 0 && n > 0) {
      EXPECT_GT(yellow(p, cell_name(i)), 0.015) << what << " cell 0, under the cursor";
    } else if (i < n) {
      EXPECT_GT(white(p, cell_name(i)), 0.015) << what << " cell " << i;
    } else {
      EXPECT_LT(bright(p, cell_name(i)), 0.003) << what << " cell " << i << " stays empty";
    }
  }
}

class StatusScreenRender : public ::testing::TestWithParam<const char*> {};

TEST_P(StatusScreenRender, ThePageAMemberSwitchAndTheSkillAndMagicLists) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest with five members";
  auto& a = g.app();
  // The member with the most weapon skills, for two columns of cells.
  int fighter = 0, most = 0;
  for (int slot = 0; slot < 5; ++slot) {
    const int n = learned(a, party_chr(a, slot), -1, 3);
    if (n > most) {
      fighter = slot;
      most = n;
    }
  }
  ASSERT_GE(most, 2) << "nobody in the party has two weapon skills";
  Picture field;
  ASSERT_TRUE(capture_as(g, "status_field_" + lang, field));

  // Status from the camp menu by touch: the leader's page waits on her
  // portrait.
  press_key(g, SDLK_TAB);
  for (int i = 0; i < 20 && !(a.mnuFlg == game::mnu::kTopPage && a.menu_act_time == 0); ++i) g.frames(1);
  ASSERT_EQ(a.mnuFlg, game::mnu::kTopPage);
  g.tap(kStatusIconX, kStatusIconY);
  ASSERT_EQ(g.gs().delegate_idx, 1);
  ASSERT_EQ(a.show_chr, 0);
  ASSERT_NE(g.gs().menu_stat_img_set_flg, 0);
  Picture loading;
  ASSERT_TRUE(capture_as(g, "status_loading_" + lang, loading));
  EXPECT_GT(white(loading, kLoading), 0.03) << "Now Loading";
  g.frames(12);
  ASSERT_EQ(g.gs().menu_stat_img_set_flg, 0);
  Picture page;
  ASSERT_TRUE(capture_as(g, "status_page_" + lang, page));
  const Look portrait = look(page, loading, kPortrait);
  EXPECT_LT(portrait.alike, 0.6) << "the portrait came";
  EXPECT_GT(portrait.spread, 30);
  EXPECT_LT(look(page, loading, kLoading).alike, 0.2) << "the portrait in place of Now Loading";

  // Every part of the panel where the page draws it, over the dark panel.
  struct Part {
    const char* what;
    Box box;
    double least;
  };
  const std::array<Part, 18> parts{{{"name", kName, 0.02},
                                    {"level", kLevel, 0.005},
                                    {"HP", kHp, 0.03},
                                    {"MP", kMp, 0.03},
                                    {"experience", kExp, 0.005},
                                    {"strength", param(0), 0.02},
                                    {"vitality", param(1), 0.02},
                                    {"intelligence", param(2), 0.02},
                                    {"speed", param(3), 0.02},
                                    {"attack and defence", kAttack, 0.02},
                                    {"magic row 0", magic_row(0), 0.01},
                                    {"magic row 1", magic_row(1), 0.01},
                                    {"magic row 2", magic_row(2), 0.01},
                                    {"weapon", equip_row(0), 0.03},
                                    {"armour", equip_row(1), 0.03},
                                    {"rubix", equip_row(2), 0.03},
                                    {"skills button", button_box(0), 0.01},
                                    {"magic button", button_box(1), 0.01}}};
  for (const Part& p : parts) EXPECT_GT(bright(page, p.box), p.least) << p.what;
  EXPECT_GT(look(page, field, kElement).spread, 15) << "the element icon";
  EXPECT_GT(white(page, kProfile), 0.04) << "the profile";
  EXPECT_LT(look(page, page, kAffection).spread, 8) << "no gauge for the leader";
  EXPECT_LT(bright(page, kAffection), 0.002) << "no gauge for the leader";
  for (int i = 0; i < 5; ++i) {
    const Look b = look(page, field, bust(i));
    EXPECT_LT(b.alike, 0.2) << "bust " << i;
    EXPECT_GT(b.spread, 25) << "bust " << i;
  }

  // A tap on the second bust: "Now Loading" in place of the portrait, then
  // her page with her portrait, her affection gauge and her profile.
  tap_box(g, bust(1));
  ASSERT_EQ(a.show_chr, 1);
  ASSERT_NE(g.gs().menu_stat_img_set_flg, 0);
  Picture switching;
  ASSERT_TRUE(capture_as(g, "status_switching_" + lang, switching));
  EXPECT_GT(white(switching, kLoading), 0.03) << "Now Loading";
  EXPECT_LT(look(switching, page, kPortrait).alike, 0.6) << "the leader's portrait is gone";
  g.frames(8);
  ASSERT_NE(g.gs().menu_stat_img_set_flg, 0) << "still loading before the tenth step";
  g.frames(4);
  ASSERT_EQ(g.gs().menu_stat_img_set_flg, 0);
  Picture switched;
  ASSERT_TRUE(capture_as(g, "status_switched_" + lang, switched));
  EXPECT_LT(look(switched, switching, kPortrait).alike, 0.6) << "her portrait came";
  EXPECT_LT(look(switched, page, kPortrait).alike, 0.6) << "not the leader's";
  EXPECT_LT(look(switched, switching, kLoading).alike, 0.2);
  EXPECT_GT(look(switched, page, kAffection).lit, 0.2) << "her affection gauge";
  EXPECT_LT(look(switched, page, kProfile).alike, 0.9) << "her profile";
  EXPECT_LT(look(switched, page, kName).alike, 0.9) << "her name";

  // The skill list of the member with two weapon skills: the caption of
  // her weapon and two cells side by side.
  tap_box(g, bust(fighter));
  g.frames(12);
  tap_box(g, button_box(0));
  g.frames(3);
  ASSERT_EQ(g.gs().delegate_idx, 2);
  ASSERT_EQ(a.show_skill_flg, 1);
  ASSERT_EQ(a.have_item_list_max, most);
  Picture skills;
  ASSERT_TRUE(capture_as(g, "status_skills_" + lang, skills));
  EXPECT_LT(look(skills, field, kCaption).alike, 0.3) << "the caption's window";
  EXPECT_GT(white(skills, kCaption), 0.02) << "the caption";
  cells_hold(skills, most, "skills");
  EXPECT_GT(white(skills, kInfo), 0.02) << "the first skill's description";

  // Soft key 1 back to the page, then the magic list: the element tabs in
  // the band over the list, and her magic of the first element.
  g.tap(20, 20);
  g.frames(3);
  ASSERT_EQ(g.gs().delegate_idx, 1);
  tap_box(g, button_box(1));
  g.frames(3);
  ASSERT_EQ(a.show_skill_flg, 2);
  const int magic_n = a.have_item_list_max;
  ASSERT_GE(magic_n, 1);
  ASSERT_EQ(a.selSys, 1) << "opened by a touch on a filled list, the focus is on the list";
  Picture magic;
  ASSERT_TRUE(capture_as(g, "status_magic_" + lang, magic));
  const auto tab_band = [&](const Picture& p) {
    const std::vector<int> tabs = runs(p, field, kTabBand, 60);
    int wide = 0;
    for (const int w : tabs) wide += w;
    EXPECT_GE(a.use_zoku_max, 1);
    EXPECT_LE(a.use_zoku_max, 4);
    EXPECT_GE(tabs.size(), 1u);
    EXPECT_LE(tabs.size(), static_cast<size_t>(a.use_zoku_max)) << "the tab icons";
    EXPECT_GE(wide, 100 * a.use_zoku_max) << "the tab icons";
  };
  tab_band(magic);
  cells_hold(magic, std::min(magic_n, 8), "magic");
  EXPECT_GT(white(magic, kInfo), 0.02) << "the first spell's description";

  // The leader with nothing learned: the empty message, the focus on the
  // tabs.
  g.tap(20, 20);
  g.frames(3);
  ASSERT_EQ(g.gs().delegate_idx, 1);
  for (int w = 0; w < sv::kLearnedSkillsWords; ++w)
    a.scr_hensu[static_cast<size_t>(sv::learned_skills(party_chr(a, 0)) + w)] = 0;
  tap_box(g, bust(0));
  g.frames(12);
  tap_box(g, button_box(1));
  g.frames(3);
  ASSERT_EQ(a.show_skill_flg, 2);
  ASSERT_EQ(a.have_item_list_max, 0);
  EXPECT_EQ(a.selSys, 0) << "the focus stays on the tabs";
  Picture none;
  ASSERT_TRUE(capture_as(g, "status_no_magic_" + lang, none));
  EXPECT_GT(white(none, kEmpty), 0.03) << "Nothing has been learned.";
  tab_band(none);
  cells_hold(none, 0, "no magic");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, StatusScreenRender, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
