// The quest hub and the quest log over the inn in the real window (here
// without a display), in each language: the hub with its three icons, the
// main quests of both worlds with the details of the quest in progress,
// the kill counter and the world box, then the subquests of a world without
// any and of one with some; and the longest descriptions of both
// categories, which end inside the details window.  Set QUEST_SHOTS to a
// folder to keep the frames (quest_hub, quest_main, quest_main2,
// quest_sub_none, quest_sub, quest_long_main, quest_long_sub, with the
// language after the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/party_tables.h"
#include "state/save_map.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace sv = game::save_var;
using test::Box;
using test::look;
using test::Picture;
using test::press_key;
using test::share;

bool capture_as(test::RealGame& g, const std::string& name, Picture& pic) {
  return test::capture_as(g, "QUEST_SHOTS", name, pic);
}

constexpr int kQuestIconX = 33 + 540 + 78, kQuestIconY = 80 + 66;
constexpr int kHubMainX = 182 + 12, kHubY = 178 + 12;
constexpr int kSoft2X = 805, kSoft2Y = 30;
// The monster-count quest, counted in save variable 33 while flag 462 is up.
constexpr int kCountQuest = 62, kCountFlag = 462, kCountVar = 33;

constexpr int kWorld1 = 58, kSubWorld0 = 103;
constexpr int kWorldBoxX = 770 + 95, kWorldBoxY = 234 + 41;

constexpr Box kHubTitle{240, 10, 200, 30};
constexpr Box kEmptyLine{250, 300, 460, 36};
constexpr Box kDetails{0, 500, 960, 140};
constexpr Box kKillLine{90, 577, 300, 30};
constexpr Box kWorldBox{772, 236, 186, 78};
constexpr Box kList{200, 85, 560, 400};
// The details window's lines, and the strip along its right-hand frame
// that no text may reach.
constexpr Box kDetailLines{30, 515, 900, 100};
constexpr Box kPastTheText{936, 515, 14, 100};

int position_of(int quest) {
  for (int p = 0; p < 130; ++p)
    if (game::quest_narabi_tbl[static_cast<size_t>(p)] == quest) return p;
  return -1;
}

double lit(const Picture& p, Box b) {
  return share(p, b, [](int r, int g, int) { return r > 200 && g > 200; });
}
double yellow(const Picture& p, Box b) {
  return share(p, b, [](int r, int g, int bl) { return r > 200 && g > 200 && bl < 100; });
}

// The camp menu opened on the field, and its quest hub.
void open_hub(test::RealGame& g) {
  auto& a = g.app();
  press_key(g, SDLK_TAB);
  for (int i = 0; i < 20 && !(a.mnuFlg == game::mnu::kTopPage && a.menu_act_time == 0); ++i) g.frames(1);
  ASSERT_EQ(a.mnuFlg, game::mnu::kTopPage);
  g.tap(kQuestIconX, kQuestIconY);
  ASSERT_EQ(g.gs().delegate_idx, 1) << "the hub";
  g.frames(4);
}

class QuestScreenRender : public ::testing::TestWithParam<const char*> {};

TEST_P(QuestScreenRender, TheHubAndTheQuestLogOfEachCategory) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest with five members";
  auto& a = g.app();
  const int counted = position_of(kCountQuest);
  ASSERT_GE(counted, kWorld1) << "a main quest of the second world";
  ASSERT_LT(counted, kSubWorld0);
  auto state = [&](int pos, int s) {
    a.scr_flg[static_cast<size_t>(game::save_flag::kQuestState +
                                  game::quest_narabi_tbl[static_cast<size_t>(pos)])] = static_cast<int8_t>(s);
  };
  for (int p = 0; p < 9; ++p) state(p, p % 4 == 3 ? 3 : 2);
  state(5, 1);
  for (int p = kWorld1; p <= counted; ++p) state(p, 2);
  state(counted, 1);
  a.scr_flg[kCountFlag] = 1;
  a.scr_hensu[kCountVar] = 3;
  for (int p = kSubWorld0; p < kSubWorld0 + 5; ++p) state(p, 2);
  state(kSubWorld0 + 2, 1);
  a.scr_hensu[sv::kMemoPage] = 15;
  a.scr_hensu[sv::kStoryProgress] = 5;

  ASSERT_NO_FATAL_FAILURE(open_hub(g));
  Picture hub;
  ASSERT_TRUE(capture_as(g, "quest_hub_" + lang, hub));
  EXPECT_GT(lit(hub, kHubTitle), 0.01) << "the title";

  g.tap(kHubMainX, kHubY);
  ASSERT_EQ(g.gs().delegate_idx, 2) << "the quest log";
  ASSERT_EQ(a.selEqu, 0) << "the inn's world";
  ASSERT_EQ(a.itemIdx, 5);
  ASSERT_EQ(a.itemIdxSta, 5);
  g.frames(4);
  Picture main;
  ASSERT_TRUE(capture_as(g, "quest_main_" + lang, main));
  EXPECT_LT(look(main, hub, kList).alike, 0.8) << "the list";
  EXPECT_GT(lit(main, kDetails), 0.01) << "the details";
  EXPECT_LT(yellow(main, kKillLine), 0.002) << "no kill counter";
  EXPECT_GT(lit(main, kWorldBox), 0.01) << "the world's names";

  g.tap(kWorldBoxX, kWorldBoxY);
  ASSERT_EQ(a.selEqu, 1);
  ASSERT_EQ(a.itemIdx, counted - kWorld1);
  g.frames(4);
  Picture main2;
  ASSERT_TRUE(capture_as(g, "quest_main2_" + lang, main2));
  EXPECT_GT(yellow(main2, kKillLine), 0.01) << "the kill counter";
  EXPECT_LT(look(main2, main, kWorldBox).alike, 0.95) << "the other world's names";

  g.tap(kSoft2X, kSoft2Y);
  ASSERT_EQ(a.show_quest, 1);
  ASSERT_EQ(a.have_item_list_max, 0);
  g.frames(4);
  Picture none;
  ASSERT_TRUE(capture_as(g, "quest_sub_none_" + lang, none));
  EXPECT_GT(lit(none, kEmptyLine), 0.01) << "no quests accepted";
  EXPECT_LT(lit(none, kWorldBox), 0.002) << "no world box on an empty list";

  g.tap(kWorldBoxX, kWorldBoxY);
  ASSERT_EQ(a.selEqu, 1) << "the box is not there to tap";
  press_key(g, SDLK_DOWN);
  press_key(g, SDLK_1);
  ASSERT_EQ(a.selEqu, 0) << "the select key still switches the world";
  ASSERT_EQ(a.itemIdx, 2);
  g.frames(4);
  Picture sub;
  ASSERT_TRUE(capture_as(g, "quest_sub_" + lang, sub));
  EXPECT_LT(look(sub, main, kDetails).alike, 0.9) << "other details";
  EXPECT_GT(share(sub, kDetails, [](int r, int g, int b) { return r < 80 && g > 200 && b > 200; }), 0.002)
      << "the client and place in cyan";
}

// The first main quest, which a new game starts, and the subquest with the
// longest line of all: each line stands whole inside the window.
TEST_P(QuestScreenRender, TheLongestDescriptionsEndInsideTheWindow) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest with five members";
  auto& a = g.app();
  constexpr int kFirstQuest = 0, kLongSub = 102;
  for (const int q : {kFirstQuest, kLongSub})
    a.scr_flg[static_cast<size_t>(game::save_flag::kQuestState + q)] = 1;
  ASSERT_GE(position_of(kLongSub), kSubWorld0);
  a.scr_hensu[sv::kMemoPage] = 15;  // the hub's three icons

  ASSERT_NO_FATAL_FAILURE(open_hub(g));
  g.tap(kHubMainX, kHubY);
  g.tap(kHubMainX, kHubY);
  ASSERT_EQ(g.gs().delegate_idx, 2) << "the quest log";
  // The main quests, then the subquests by the second soft key.
  for (const int q : {kFirstQuest, kLongSub}) {
    SCOPED_TRACE(q);
    if (q == kLongSub) g.tap(kSoft2X, kSoft2Y);
    g.frames(4);
    Picture log;
    ASSERT_TRUE(capture_as(g, "quest_long_" + std::string(q == kLongSub ? "sub_" : "main_") + lang, log));
    ASSERT_EQ(a.have_item_list[static_cast<size_t>(a.itemIdx)], q);
    EXPECT_GT(lit(log, kDetailLines), 0.02) << "the description";
    EXPECT_LT(lit(log, kPastTheText), 0.001) << "its lines end before the frame";
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, QuestScreenRender, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
