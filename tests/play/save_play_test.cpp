// A game begun on the title, saved, and taken up again on the next start:
// the continue entry, the slot summaries and the play clock, played through
// whole game steps on the headless machine with the save files in a
// temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "base/codes/game_phase.h"
#include "data/tables/party_tables.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "state/new_game.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/openings.h"
#include "support/play.h"
#include "support/test_support.h"

namespace {

namespace sv = game::save_var;
namespace pha = game::pha;

game::platform::HeadlessOptions in_folder(const test::TempDir& dir) {
  game::platform::HeadlessOptions o;
  o.storage = std::make_unique<game::platform::FolderStorage>(dir.path());
  return o;
}

// Starts the game and begins a new game on NORMAL, as far as the field.
void new_game(test::Play& p) {
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  p.run(3, test::kTapNewGame);
  ASSERT_EQ(p.app().gamPha, pha::kDifficulty);
  p.run(3, test::kTapNormal);
  ASSERT_TRUE(p.run_until([&] { return p.app().gamPha == pha::kField; }, p.host.gsys.steps_run + 60));
}

// What the save screen does: the chosen slot, then the continue slot.
void save_both(test::Play& p, int slot) {
  auto& gs = *p.host.gs;
  const auto t = static_cast<uint64_t>(game::now_get_game_time(gs, p.app()));
  ASSERT_GT(game::game_save(gs, p.app(), t, slot), 0);
  ASSERT_GT(game::game_save(gs, p.app(), t, 3), 0);
}

// Whether the steps seen went from the title into the map load.
bool entered_map_load(const test::Play& p) {
  for (const auto& [step, s] : p.seen) {
    if (s.pha >= 11 && s.pha <= 13) return true;
  }
  return false;
}

TEST(SavePlay, ANewGameFromTheTitleStartsAsGiven) {
  test::TempDir dir;
  test::Play p(in_folder(dir));
  new_game(p);
  const auto& h = p.app().scr_hensu;
  EXPECT_EQ(game::sint_get(p.app(), h, sv::kGold), 300);
  EXPECT_EQ(h[sv::kPartyOrder], 0);
  for (int i = 1; i < 6; ++i) EXPECT_EQ(h[sv::kPartyOrder + i], -1);
  EXPECT_EQ(p.app().scr_flg[game::save_flag::kDifficulty], 1);
  EXPECT_EQ(h[sv::kMapNumber], 0);
  EXPECT_EQ(h[sv::kPlaceNumber], 0);
  for (int c = 0; c < 8; ++c) {
    SCOPED_TRACE(c);
    const auto& row = game::ini_ply_data[static_cast<size_t>(c)];
    EXPECT_EQ(h[sv::kLevel + c], row[0]);
    EXPECT_EQ(h[sv::kWeapon + c], row[5]);
    EXPECT_EQ(h[sv::kArmour + c], row[6]);
    EXPECT_EQ(h[sv::kBoard + c], row[7]);
  }
}

TEST(SavePlay, TheNextStartContinuesTheSavedGame) {
  test::TempDir dir;
  std::array<int16_t, 2000> vars{};
  std::array<int8_t, 2000> flags{};
  {
    test::Play p(in_folder(dir));
    new_game(p);
    p.app().scr_hensu[sv::kMapNameIndex] = 5;
    p.app().scr_hensu[sv::kLevel] = 8;
    p.hp.clock.advance(3'725'000);  // 1:02:05 of play
    save_both(p, 0);
    vars = p.app().scr_hensu;
    flags = p.app().scr_flg;
  }
  test::Play p(in_folder(dir));
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  EXPECT_EQ(p.host.gs->game_q_save_data, 1) << "CONTINUE is offered";
  EXPECT_EQ(p.app().selNum, 6) << "and the cursor rests on it";
  EXPECT_EQ(p.app().ttlDsp, 1) << "LOAD is open";
  const auto& sum = p.app().sav_tmp_dat[0];
  EXPECT_EQ(sum[0], 1);
  EXPECT_EQ(sum[1], 5) << "the saved place";
  EXPECT_EQ(sum[16], 8) << "the leader's level";
  EXPECT_EQ((std::vector<int16_t>{sum[2], sum[3], sum[4]}), (std::vector<int16_t>{1, 2, 5})) << "1:02:05";
  EXPECT_EQ(p.app().sav_tmp_dat[1][0], 0);

  p.seen.clear();
  p.run(4, "0 tap 147 446\n");  // CONTINUE
  ASSERT_TRUE(entered_map_load(p)) << "the saved game goes to the map load";
  EXPECT_EQ(p.app().scr_hensu, vars);
  EXPECT_EQ(p.app().scr_flg, flags);
  EXPECT_EQ(p.app().mem_hensu, vars);
  EXPECT_EQ(game::get_game_time(p.app()) / 1000, 3'725u) << "the play time goes on from the save";
  ASSERT_TRUE(p.run_until([&] { return p.app().gamPha == pha::kField; }, p.host.gsys.steps_run + 60));
}

TEST(SavePlay, ContinueIsOfferedOnlyForAContinueSlotThatCanBeEntered) {
  const struct {
    const char* name;
    bool keep_continue;  // the continue record is left as written
    bool truncate;       // it is cut short
  } cases[] = {
      {"no save at all", false, false},
      {"a written continue slot", true, false},
      {"a continue slot cut short", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    if (c.keep_continue) {
      test::Play p(in_folder(dir));
      new_game(p);
      save_both(p, 1);
    }
    if (c.truncate) std::filesystem::resize_file(dir / "savedata5", 3'000);
    test::Play p(in_folder(dir));
    ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
    const bool offered = c.keep_continue && !c.truncate;
    EXPECT_EQ(p.host.gs->game_q_save_data, offered ? 1 : 0);
    p.seen.clear();
    p.run(4, "0 tap 147 446\n");  // where CONTINUE stands when it is shown
    EXPECT_EQ(entered_map_load(p), offered);
  }
}

TEST(SavePlay, APauseIsLeftOutOfThePlayTime) {
  test::TempDir dir;
  test::Play p(in_folder(dir));
  new_game(p);
  auto& gs = *p.host.gs;
  const int64_t t0 = game::now_get_game_time(gs, p.app());
  const int64_t c0 = p.hp.clock.now_ms();
  p.run(10);
  p.pause_for(600'000);  // ten minutes in the background
  p.run(10);
  const int64_t played = game::now_get_game_time(gs, p.app()) - t0;
  const int64_t passed = p.hp.clock.now_ms() - c0;
  EXPECT_GT(played, 0) << "the clock runs while the game does";
  EXPECT_GE(passed - played, 600'000) << "the pause is not counted";
  EXPECT_LT(passed - played, 601'000) << "and nothing else is left out";
}

}  // namespace
