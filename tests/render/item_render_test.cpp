// The battle's item list in the real window (here without a display): on a
// member's turn, Items on the command bar brings the list up over the
// dimmed battle, two columns of items with their counts and the one under
// the cursor lit, with its description below.  Set ITEM_SHOTS to a folder
// to keep the frames (item_bar.png, item_list.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/action_queue.h"
#include "data/game_lib.h"
#include "host/game_system.h"
#include "input/keys_work.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

using test::Picture;

constexpr int kField = 13, kBattle = 34;
constexpr int kSixMonsters = 141;
constexpr int kForest = 4;
constexpr int kItemsKey = 17;

bool capture_as(test::RealGame& g, const char* name, Picture& pic) {
  std::string keep;
  if (const char* dir = std::getenv("ITEM_SHOTS")) {
    std::filesystem::create_directories(dir);
    keep = (std::filesystem::path(dir) / (std::string(name) + ".png")).string();
    setenv("ITEM_SHOT_FILE", keep.c_str(), 1);
  }
  return g.capture(pic, keep.empty() ? nullptr : "ITEM_SHOT_FILE");
}

// A new game's world map with three members, then a battle of six in the
// forest as a script asks for one, the members acting first.
bool build_battle(test::RealGame& g) {
  auto& app = g.app();
  for (int i = 0; i < 400 && app.gamPha != 7; ++i) g.frames(1);
  if (app.gamPha != 7) return false;
  game::game_data_init(g.gs(), app);
  for (int i = 0; i < 6; ++i)
    app.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)] =
        static_cast<int16_t>(i < 3 ? i : -1);
  app.scr_hensu[299] = 0;
  app.scr_flg[60] = 0;
  app.gamPha = 11;
  for (int i = 0; i < 300 && app.gamPha != kField; ++i) g.frames(1);
  if (app.gamPha != kField) return false;
  app.scr_hensu[317] = kSixMonsters;
  app.scr_btl_field = static_cast<int16_t>(kForest);
  app.gamPha = 32;
  for (int i = 0; i < 60 && app.gamPha != kBattle; ++i) g.frames(1);
  if (app.gamPha != kBattle) return false;
  g.frames(20);
  for (int i = 0; i < app.btl_ply_max; ++i) {
    const auto c = static_cast<size_t>(i);
    app.btl_chr_hp_max[c] = 99999;
    app.btl_chr_hp[c] = app.btl_chr_hp_write[c] = 500;
  }
  for (int i = 0; i < app.btl_chr_max; ++i)
    app.btl_act_que_time_cnt[static_cast<size_t>(i)] = i < app.btl_ply_max ? i : 1'000'000;
  game::que_tbl_reset(app);
  return true;
}

bool party_choosing(const game::GameLib& a) {
  const int actor = a.btl_act_que_tbl[0];
  return a.gamPha == kBattle && actor >= 0 && actor < a.btl_ply_max && a.btl_pha == 2 && !a.btl_start_mov &&
         a.command_ini_wait_time == 0;
}

int differing(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(a.h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(a.w, x1); ++x) {
      const uint8_t *p = a.at(x, y), *q = b.at(x, y);
      bool alike = true;
      for (int k = 0; k < 3; ++k) alike = alike && std::abs(p[k] - q[k]) <= 10;
      n += !alike;
    }
  return n;
}

TEST(ItemRender, ItemsOnTheBarBringsUpTheListWithNamesCountsAndTheCursor) {
  test::RealGame g("en");
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(build_battle(g));
  auto& app = g.app();
  auto& gs = g.gs();
  for (const int item : {0, 1, 5, 10, 16, 21, 29, 47})
    app.scr_flg[static_cast<size_t>(game::save_flag::kItemHeld + item)] = static_cast<int8_t>(item % 7 + 1);
  int frames = 0;
  while (!party_choosing(app) && frames++ < 900) g.frames(1);
  ASSERT_TRUE(party_choosing(app)) << "no member's turn came";
  g.frames(2);
  Picture bar;
  ASSERT_TRUE(capture_as(g, "item_bar", bar));
  const auto& key = gs.sys_button_key[kItemsKey];
  ASSERT_GT(key[game::key_col::kBaseW], 0) << "the Items button is registered";
  g.tap(key[game::key_col::kBaseX] + key[game::key_col::kBaseW] / 2,
        key[game::key_col::kBaseY] + key[game::key_col::kBaseH] / 2);
  frames = 0;
  while (app.btl_pha != 8 && frames++ < 30) g.frames(1);
  ASSERT_EQ(app.btl_pha, 8) << "the item list is up";
  EXPECT_EQ(app.have_item_list_max, 8);
  g.frames(6);
  Picture list;
  ASSERT_TRUE(capture_as(g, "item_list", list));
  EXPECT_GT(differing(bar, list, 95, 83, 95 + 786, 83 + 328), 100000) << "the list's cells cover the battle";
  EXPECT_GT(differing(bar, list, 0, 419, 960, 497), 10000) << "the description below";
}

}  // namespace
