// The save and load screens' slot summaries, and slots that cannot be entered.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/texts/option_texts.h"
#include "state/new_game.h"
#include "state/parameters.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;

// Gives each test its own new game on default system settings. The tests save or alter game state,
// rebuild the slot summaries with save_item_make, then read them back through summary(). That
// returns a reference into app, so its contents change with the next rebuild. The damage test
// swaps in copied save files instead of saving again.
struct Game : test::HeadlessGame {
  Game() {
    game::sys_save_defaults(app());
    game::game_data_init(gs(), app());
  }
  const std::array<int16_t, 114>& summary(int s) { return app().sav_tmp_dat[static_cast<size_t>(s)]; }
};

TEST(SlotSummary, EmptySlotsShowNoData) {
  Game g;
  game::save_item_make(g.gs(), g.app());
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(g.summary(s)[0], 0);
    EXPECT_EQ(g.summary(s)[1], game::kMapNameNoData);
    EXPECT_EQ(g.summary(s)[88], 1);
    EXPECT_EQ(g.app().menu_one_page_data[static_cast<size_t>(s)], "DATA." + std::to_string(s + 1));
  }
}

// Slot 0 is saved in play, slot 1 is left alone and slot 2 is saved with the clear mark, so one
// rebuild has to tell all three states apart: 1, 0 and 3.
TEST(SlotSummary, ShowsWhereWhenAndWhoWasSaved) {
  Game g;
  auto& app = g.app();
  app.scr_hensu[sv::kPartyOrder + 1] = 3;
  app.scr_hensu[sv::kLevel + 3] = 41;
  app.scr_hensu[sv::kMapNameIndex] = 7;
  app.scr_hensu[sv::kMedals] = 12;
  game::name_data_set(app, "ソル", 0);
  app.scr_flg[game::save_flag::kDifficulty] = 2;
  game::hen_gold_add(app, 70'000);  // 70,300: past one short
  // 12 hours plus 125,000 ms is 12:02:05, which the summary must split into three shorts.
  ASSERT_GT(game::game_save(g.gs(), app, 12ull * 3'600'000 + 125'000, 0), 0);
  app.scr_hensu[sv::kClearMark] = 1;  // the clear data saved after the ending
  ASSERT_GT(game::game_save(g.gs(), app, 0, 2), 0);

  // The expected HP and MP below come from the live game. That works because nothing but the clear
  // mark has changed since slot 0 was saved.
  game::save_item_make(g.gs(), app);
  const auto& a = g.summary(0);
  EXPECT_EQ(a[0], 1);
  EXPECT_EQ(a[1], 7);
  EXPECT_EQ((std::vector<int16_t>{a[2], a[3], a[4]}), (std::vector<int16_t>{12, 2, 5})) << "12:02:05";
  EXPECT_EQ(game::sint_get(app, a, 6), 70'300);
  EXPECT_EQ(a[8], 0);
  EXPECT_EQ(a[9], 3);
  EXPECT_EQ(a[10], -1);
  EXPECT_EQ(a[17], 41) << "level of the member in party slot 1";
  EXPECT_EQ(game::sint_get(app, a, 58), game::chr_para_get(app, 3, 8)) << "its maximum HP";
  EXPECT_EQ(a[73], game::chr_para_get(app, 3, 9)) << "its maximum MP";
  EXPECT_EQ(a[81], 400) << "its battle-skill gauge";
  EXPECT_EQ(a[88], 2);
  EXPECT_EQ(a[113], 12);
  EXPECT_EQ(app.sav_tmp_dat_name[0][0], "ソル");
  EXPECT_EQ(app.sav_tmp_dat_name[0][1], app.ply_name_tbl[3]);
  EXPECT_EQ(g.summary(1)[0], 0);
  EXPECT_EQ(g.summary(2)[0], 3) << "in use, with the clear mark";
}

// Slot records that must never be entered: each is shown as an empty slot,
// and loading it leaves the game as it was.
TEST(SlotSummary, DamagedOrUnplayableSlotsAreEmptyAndRefused) {
  // A record is 6,000 bytes: 2,000 one-byte flags, then 2,000 little-endian shorts. Flag n is
  // therefore byte n, and variable n has its low byte at 2000 + 2n and its high byte at 2001 + 2n.
  // Writing 0xFF to both bytes stores -1.
  const struct {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> spoil;
  } cases[] = {
      {"cut short", [](std::vector<uint8_t>& r) { r.resize(5'999); }},
      {"too long", [](std::vector<uint8_t>& r) { r.push_back(0); }},
      {"empty file", [](std::vector<uint8_t>& r) { r.clear(); }},
      {"every byte 0x7F", [](std::vector<uint8_t>& r) { std::memset(r.data(), 0x7F, r.size()); }},
      {"every byte 0xFF", [](std::vector<uint8_t>& r) { std::memset(r.data(), 0xFF, r.size()); }},
      {"map 34", [](std::vector<uint8_t>& r) { r[2000 + 2 * sv::kMapNumber] = 34; }},
      {"place 4", [](std::vector<uint8_t>& r) { r[2000 + 2 * sv::kPlaceNumber] = 4; }},
      {"no leader",
       [](std::vector<uint8_t>& r) { r[2000 + 2 * sv::kPartyOrder] = r[2001 + 2 * sv::kPartyOrder] = 0xFF; }},
      {"level index 999",
       [](std::vector<uint8_t>& r) {
         // 999 is 0x03E7, so the low byte gets 0xE7 and the high byte 0x03.
         r[2000 + 2 * (sv::kLevel + 6)] = 999 & 0xFF;
         r[2001 + 2 * (sv::kLevel + 6)] = 999 >> 8;
       }},
      {"difficulty 4", [](std::vector<uint8_t>& r) { r[game::save_flag::kDifficulty] = 4; }},
      {"play time past 999:59:59",
       [](std::vector<uint8_t>& r) { r[2001 + 2 * (sv::kPlayTimeMs + 2)] = 0x80; }},
  };
  Game saved;
  // Both saves must succeed, because the spoilers write at fixed offsets into these two records.
  // Slot 3 has no entry among the three summaries checked here, so save_slot_usable answers for
  // it.
  ASSERT_GT(game::game_save(saved.gs(), saved.app(), 1'000, 1), 0);
  ASSERT_GT(game::game_save(saved.gs(), saved.app(), 1'000, 3), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    // Spoiling a fresh copy keeps one case's damage out of the next and leaves the saved records
    // whole for the last check.
    g.mem->files = saved.mem->files;
    for (const char* file : {"savedata3", "savedata5"}) c.spoil(g.mem->files[file]);
    game::save_item_make(g.gs(), g.app());
    EXPECT_EQ(g.summary(1)[0], 0);
    EXPECT_EQ(g.summary(1)[1], game::kMapNameNoData);
    EXPECT_FALSE(game::save_slot_usable(g.gs(), g.app(), 3));
    // A fresh game otherwise matches the saved one closely, so a wrongly accepted load could go
    // unnoticed. This gold value differs from the record and would be overwritten.
    g.app().scr_hensu[sv::kGold] = 4321;  // the game in play
    const auto vars = g.app().scr_hensu;
    const auto flags = g.app().scr_flg;
    for (int slot : {1, 3}) {
      EXPECT_FALSE(game::game_load(g.gs(), g.app(), slot)) << slot;
      EXPECT_EQ(g.app().scr_hensu, vars);
      EXPECT_EQ(g.app().scr_flg, flags);
      EXPECT_EQ(g.app().game_load_flg, 0);
    }
  }
  // Without this control, the refusals above could come from the copied files rather than from the
  // damage.
  Game g;  // the unspoilt records for comparison
  g.mem->files = saved.mem->files;
  EXPECT_TRUE(game::save_slot_usable(g.gs(), g.app(), 3));
  EXPECT_TRUE(game::game_load(g.gs(), g.app(), 1));
}

}  // namespace
