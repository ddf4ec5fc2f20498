// Play time, gold and the play-record counters; saving a slot and loading it
// back; the key item that outlives the save slots.
#include "state/play_record.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/codes/game_phase.h"
#include "base/host.h"
#include "host/frame_host.h"
#include "state/items.h"
#include "state/new_game.h"
#include "state/point_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;
namespace pha = game::pha;

// A 32-bit value such as the gold spans two neighbouring shorts, low half first, so v32 joins
// entries n and n + 1; entry n alone would give just the low 16 bits.
struct Game : test::HeadlessGame {
  int32_t v32(int n) { return game::sint_get(app(), app().scr_hensu, n); }
};

TEST(PlayRecord, GoldAndCounters) {
  // Variable 1006 gathers the gold really paid, not the amount asked for: holding 300 and changing
  // by -500 leaves 0 and records 300. A gain leaves it alone.
  const struct {
    int32_t held, change, want, spent;
  } gold[] = {{300, -500, 0, 300}, {99'999'995, 10, 99'999'999, 0}, {1000, -250, 750, 250}};
  for (const auto& c : gold) {
    Game g;
    game::sint_set(g.app(), g.app().scr_hensu, sv::kGold, c.held);
    game::hen_gold_add(g.app(), c.change);
    EXPECT_EQ(g.v32(sv::kGold), c.want) << c.held << " " << c.change;
    EXPECT_EQ(g.v32(1006), c.spent) << c.held << " " << c.change;
  }
  // Counter 1010 keeps the larger of the old and new values, so 7 followed by 5 stays 7, while
  // 1105 adds: 998 + 5 would be 1,003 and stops at 999.
  const struct {
    int32_t id, before, n, want;
  } counters[] = {
      {1010, 0, 1200, 999},           {1010, 7, 5, 7},     {1097, 999'999'999, 1, 999'999'999},
      {1103, 10, 2'000'000, 999'999}, {1105, 998, 5, 999},
  };
  for (const auto& c : counters) {
    Game g;
    auto& h = g.app().scr_hensu;
    // The limits of these two do not fit a 16-bit short, so they must be set and read as pairs of
    // shorts.
    const bool wide = c.id == 1097 || c.id == 1103;
    if (wide) {
      game::sint_set(g.app(), h, c.id, c.before);
    } else {
      h[static_cast<size_t>(c.id)] = static_cast<int16_t>(c.before);
    }
    game::Update_Counter(g.app(), c.id, c.n);
    EXPECT_EQ(wide ? g.v32(c.id) : h[static_cast<size_t>(c.id)], c.want) << c.id;
  }
  Game g;
  const auto before = g.app().scr_hensu;
  // 4242 lies past the array's 2,000 shorts, while 300 lies inside it but is no counter.
  game::Update_Counter(g.app(), 4242, 5);
  game::Update_Counter(g.app(), 300, 5);
  EXPECT_EQ(g.app().scr_hensu, before) << "an unknown counter changes nothing";
}

TEST(PlayRecord, ThePlayClockStopsAt999Hours) {
  Game g;
  game::set_game_time(g.app(), 1000ull * 3'600'000);
  // With the session starting now, the stored 1,000 hours alone carry the clock past its limit.
  g.app().startGameTime = game::currentTimeMillis(*g.host);
  EXPECT_EQ(game::now_get_game_time(g.gs(), g.app()), game::kPlayTimeMax);
}

TEST(SaveSlots, ASavedSlotLoadsBackExactly) {
  Game g;
  auto& app = g.app();
  game::sys_save_defaults(app);
  game::game_data_init(g.gs(), app);
  game::hen_gold_add(app, 1234);
  // 3,725,000 ms is 3,725 s, kept as 1 hour and the remaining 125 seconds.
  EXPECT_GT(game::game_save(g.gs(), app, 3'725'000, 1), 0);
  EXPECT_EQ(app.scr_hensu[sv::kPlayTimeHours], 1);
  EXPECT_EQ(app.scr_hensu[sv::kPlayTimeSeconds], 125);
  EXPECT_EQ(app.sys_save[game::sys_byte::kLastSlot], 1);
  // Copied after the save, because game_save itself writes the play time into these variables.
  const auto vars = app.scr_hensu;
  const auto flags = app.scr_flg;

  Game next;
  // Only the files are handed over, so whatever matches below was read from them.
  next.mem->files = g.mem->files;
  game::game_load(next.gs(), next.app(), 1);
  EXPECT_EQ(next.app().scr_hensu, vars);
  EXPECT_EQ(next.app().scr_flg, flags);
  EXPECT_EQ(next.app().gamPha, pha::kMapLoad) << "a load leads to the map load";
  EXPECT_EQ(next.app().ply_name_tbl[0], app.ply_name_tbl[0]) << "names come back from their slots";
}

TEST(SaveSlots, TheContinueFlagWaitsForAWrittenContinueSlot) {
  Game g;
  auto& app = g.app();
  game::game_data_init(g.gs(), app);
  EXPECT_EQ(game::quick_save_chk(app), 0);
  g.mem->fail_writes = true;  // every write fails
  // The flag must follow a successful write; raised earlier, it would offer a continue slot that
  // does not exist.
  EXPECT_EQ(game::game_save(g.gs(), app, 1000, 3), -1);
  EXPECT_EQ(game::quick_save_chk(app), 0);
  g.mem->fail_writes = false;
  EXPECT_GT(game::game_save(g.gs(), app, 1000, 3), 0);
  EXPECT_EQ(game::quick_save_chk(app), 1);
}

TEST(PointRecord, KeyItem433ComesBackOnceInEveryGame) {
  Game g;
  auto& app = g.app();
  game::game_data_init(g.gs(), app);
  app.item_chk_cnt = 1;
  game::item_chk(g.gs(), app, 433, 1);
  // Saving sets the mark in kakin_hensu, which a new game does not clear, and the item is given
  // back from it.
  game::game_save(g.gs(), app, 0, 0);  // a manual save while holding it
  EXPECT_EQ(app.kakin_hensu[2], 1);

  game::game_data_init(g.gs(), app);  // a new game in another slot
  EXPECT_EQ(game::get_have_item_num(app, 433, 1), 1);
  game::get_kakin_event_flg(g.gs(), app);
  EXPECT_EQ(game::get_have_item_num(app, 433, 1), 1) << "not a second one while it is held";
}

}  // namespace
