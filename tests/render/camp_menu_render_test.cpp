// The camp menu over the inn in the real window (here without a display),
// in each language, with a party of five (one knocked out, one poisoned and
// floating): the page sliding in, the page at rest over the darkened field
// with its ten icons, header plate and party panels, and the member pick
// after skills with the skills icon dimmed.  Set CAMP_SHOTS to a folder to
// keep the frames (camp_field, camp_slide, camp_rest, camp_pick, with the
// language after the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/new_game.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace sv = game::save_var;
using test::Box;
using test::brightness;
using test::Look;
using test::look;
using test::Picture;
using test::press_key;

// Takes the window's last frame, kept as CAMP_SHOTS/`name`.png when asked.
bool capture_as(test::RealGame& g, const std::string& name, Picture& pic) {
  return test::capture_as(g, "CAMP_SHOTS", name, pic);
}

constexpr int kKnockedOut = 3, kPoisoned = 2;  // characters
constexpr int kPoison = 0x200, kFloat = 0x4000;

// The ten entries at rest, items to system.
constexpr std::array<Box, 10> kIcons{{{33, 120, 156, 132},
                                      {213, 80, 156, 132},
                                      {393, 120, 142, 124},
                                      {573, 80, 135, 124},
                                      {753, 120, 139, 124},
                                      {33, 300, 156, 132},
                                      {213, 260, 156, 132},
                                      {393, 300, 154, 124},
                                      {573, 260, 154, 124},
                                      {753, 300, 156, 132}}};
constexpr int kSkillsEntry = 1;
constexpr Box kPlate{209, 0, 542, 51};
constexpr Box panel(int i) {
  return {1 + 192 * i, 456, 190, 184};
}
// Backdrop between the icons, over the inn's floor and walls: the gaps
// between the columns.
constexpr std::array<Box, 4> kGaps{
    {{191, 90, 20, 340}, {372, 90, 19, 340}, {550, 90, 20, 340}, {729, 90, 20, 340}}};

// A party of five in the inn at rest, one knocked out, one poisoned and
// floating.
bool ailing_party_in_the_inn(test::RealGame& g) {
  auto& a = g.app();
  if (!test::party_of_five(g)) return false;
  game::sint_set(a, a.scr_hensu, sv::hp(kKnockedOut), 0);
  a.scr_hensu[static_cast<size_t>(sv::kKeptStatus + kPoisoned)] |= kPoison | kFloat;
  return test::rest_in_the_inn(g);
}

class CampMenuRender : public ::testing::TestWithParam<const char*> {};

TEST_P(CampMenuRender, TheTopPageSlidesInOverTheDarkenedFieldAndDimsSkillsInTheMemberPick) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(ailing_party_in_the_inn(g)) << "the inn never came to rest with five members";
  auto& a = g.app();
  Picture field;
  ASSERT_TRUE(capture_as(g, "camp_field_" + lang, field));

  // Soft key 1 opens the menu; the frame three steps before rest.
  press_key(g, SDLK_TAB);
  for (int i = 0; i < 10 && !(a.mnuFlg == game::mnu::kTopPage && a.menu_act_time >= -3); ++i) g.frames(1);
  ASSERT_EQ(a.mnuFlg, game::mnu::kTopPage);
  ASSERT_EQ(a.menu_act_time, -3);
  Picture slide;
  ASSERT_TRUE(capture_as(g, "camp_slide_" + lang, slide));
  g.frames(6);
  ASSERT_EQ(a.menu_act_time, 0);
  Picture rest;
  ASSERT_TRUE(capture_as(g, "camp_rest_" + lang, rest));

  // At rest: every icon is drawn over the field, not the field darkened
  // (the backdrop only takes red and green away).
  for (size_t i = 0; i < kIcons.size(); ++i) {
    const Look l = look(rest, field, kIcons[i]);
    EXPECT_LT(l.alike, 0.5) << "icon " << i;
    EXPECT_GT(l.lit, 0.05) << "icon " << i;
    EXPECT_GT(l.spread, 12) << "icon " << i;
  }
  // Between the icons the field shows through, darker and bluer.
  for (const Box& b : kGaps) {
    const Look before = look(field, field, b), now = look(rest, field, b);
    EXPECT_LT(now.r + now.g, (before.r + before.g) * 0.5) << "gap at x " << b.x;
    EXPECT_GT(now.b / (now.r + now.g + now.b + 1), before.b / (before.r + before.g + before.b + 1) + 0.1)
        << "gap at x " << b.x;
    EXPECT_LT(now.lit, 0.02) << "gap at x " << b.x;
  }
  // The header plate and the five panels carry their own content.
  const Look plate = look(rest, field, kPlate);
  EXPECT_LT(plate.alike, 0.5);
  EXPECT_GT(plate.lit, 0.05);
  for (int i = 0; i < 5; ++i) {
    const Look l = look(rest, field, panel(i));
    EXPECT_LT(l.alike, 0.5) << "panel " << i;
    EXPECT_GT(l.spread, 12) << "panel " << i;
    EXPECT_GT(l.lit, 0.05) << "panel " << i;
  }

  // Three steps before rest the upper row stands 180 pixels higher (its
  // rest places show the field), the lower row and the panels 210 lower,
  // below the screen.
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_LT(look(slide, field, kIcons[i]).lit, 0.02) << "icon " << i << " is not yet down";
    EXPECT_LT(look(slide, rest, kIcons[i]).alike, 0.3) << "icon " << i;
    EXPECT_GT(look(slide, rest, kIcons[i], -180).alike, 0.8) << "icon " << i << " drawn higher";
  }
  for (size_t i = 5; i < kIcons.size(); ++i) {
    EXPECT_LT(look(slide, rest, kIcons[i]).alike, 0.3) << "icon " << i;
    EXPECT_GT(look(slide, rest, kIcons[i], 210).alike, 0.8) << "icon " << i << " drawn lower";
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_LT(look(slide, rest, panel(i)).alike, 0.3) << "panel " << i << " not yet up";
  }

  // Skills asks for a member: its icon at half brightness, the others as
  // they were.
  g.tap(291, 146);
  g.frames(3);
  ASSERT_EQ(a.show_chr_sel, 1) << "the member pick";
  ASSERT_EQ(a.selMnu, kSkillsEntry);
  Picture pick;
  ASSERT_TRUE(capture_as(g, "camp_pick_" + lang, pick));
  for (size_t i = 0; i < kIcons.size(); ++i) {
    const Look before = look(rest, rest, kIcons[i]), now = look(pick, rest, kIcons[i]);
    if (i == kSkillsEntry) {
      EXPECT_LT(brightness(now), brightness(before) * 0.75) << "the skills icon dims";
    } else {
      EXPECT_GT(now.alike, 0.95) << "icon " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CampMenuRender, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
