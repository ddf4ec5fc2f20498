// Name entry over the inn in the real window (here without a display), in
// each language: the member choice, the keyboard in each character set, a
// kanji list, the confirm question and the notice of a full name.  Set
// NAME_SHOTS to a folder to keep the frames (name_members, name_keys_<set>,
// name_kanji, name_ask, name_full, with the language after the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/save_map.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;
using test::Box;
using test::bright;
using test::look;
using test::Picture;
using test::share;

bool capture_as(test::RealGame& g, const std::string& name, Picture& pic) {
  return test::capture_as(g, "NAME_SHOTS", name, pic);
}

constexpr Box key(int r, int d) {
  return {155 + 162 * d - 77, 94 + 110 * r, 155, 86};
}
constexpr Box kLeftColumn{24, 94, 167, 86};
constexpr Box kRightColumn{769, 94, 167, 86};
constexpr Box kNameLine{500, 0, 250, 51};
constexpr Box kClose{769, 424, 167, 86};
constexpr Box kQuestion{250, 276, 460, 34};
constexpr Box member_box(int n, int i) {
  return {642 - 100 * n + 200 * i - 132, 183, 140, 90};
}

class NameEntryRender : public ::testing::TestWithParam<const char*> {};

TEST_P(NameEntryRender, MembersKeyboardKanjiListAndQuestion) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest";
  auto& a = g.app();
  a.scr_flg[sf::kEventLock] = 1;  // the counter's script holds the party
  a.scr_hensu[317] = -1;
  a.scr_hensu[sv::kFacilityKind] = 4;
  a.scr_hensu[sv::kFacilityState] = 2;
  g.frames(12);
  ASSERT_EQ(a.scr_hensu[sv::kFacilityState], 3);
  ASSERT_EQ(a.selGrp, 0);
  Picture members;
  ASSERT_TRUE(capture_as(g, "name_members_" + lang, members));
  const int n = a.player_max;
  for (int i = 0; i < n; ++i)
    EXPECT_GT(share(members, member_box(n, i), [](int, int, int) { return true; }), 0.0);

  g.tap(member_box(n, 0).x + 70, member_box(n, 0).y + 45);
  g.frames(2);
  ASSERT_EQ(a.selGrp, 1);
  Picture last;
  for (int set = 0; set < 6; ++set) {
    a.name_input_mode = static_cast<int16_t>(set);
    g.frames(2);
    Picture keys;
    ASSERT_TRUE(capture_as(g, "name_keys_" + std::to_string(set) + "_" + lang, keys));
    for (int r = 0; r < 5; ++r)
      for (int d = 1; d <= 3; ++d) EXPECT_GT(bright(keys, key(r, d)), 0.002) << set << " key " << r << d;
    EXPECT_GT(bright(keys, kLeftColumn), 0.005);
    EXPECT_GT(bright(keys, kRightColumn), 0.005);
    EXPECT_GT(bright(keys, kNameLine), 0.005) << "the name";
    if (set > 0) {
      EXPECT_LT(look(keys, last, key(0, 1)).alike, 0.98) << "set " << set << " captions";
    }
    last = keys;
  }

  // The か row's kanji.
  const Box ka = key(0, 2);
  g.tap(ka.x + 70, ka.y + 40);
  g.frames(2);
  ASSERT_EQ(a.selOptSta, 1);
  Picture kanji;
  ASSERT_TRUE(capture_as(g, "name_kanji_" + lang, kanji));
  EXPECT_GT(bright(kanji, kClose), 0.005) << "the close button";
  EXPECT_GT(bright(kanji, {240, 94, 155, 86}), 0.005) << "the first kanji";

  a.selOptSta = 0;
  a.itemIdx = a.menu_csr;
  a.selGrp = 2;
  a.selAsk = 0;
  g.frames(2);
  Picture ask;
  ASSERT_TRUE(capture_as(g, "name_ask_" + lang, ask));
  EXPECT_GT(bright(ask, kQuestion), 0.02) << "the question";

  // Ten letters, then one more: the notice that the name is full.
  a.selGrp = 1;
  a.name_input_mode = 0;
  for (int i = 0; i < 10; ++i) {
    a.input_name[static_cast<size_t>(i)] = static_cast<int16_t>(i);
  }
  a.name_input_idx = 10;
  a.itemIdx = 1;
  g.frames(2);
  g.tap(key(0, 1).x + 70, key(0, 1).y + 40);
  g.frames(2);
  ASSERT_EQ(a.selGrp, 4);
  Picture full;
  ASSERT_TRUE(capture_as(g, "name_full_" + lang, full));
  EXPECT_GT(bright(full, {250, 296, 460, 40}), 0.02) << "the notice";
  EXPECT_GT(bright(full, kNameLine), 0.005) << "the full name";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, NameEntryRender, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
