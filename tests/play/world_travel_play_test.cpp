// Travel on the sample world map played from a new game with scripted keys
// and taps: walking the wild wood until a random battle wipes the screen;
// boarding the ship at the end of the coast road, sailing the strait and
// stepping off onto the island's beach; the airship flown from the
// island's meadow onto the plateau that only it reaches; and the world map
// display opened by the map button and closed again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "platform/headless/headless.h"
#include "support/battle_walk.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "support/test_support.h"

namespace {

using test::played;

using test::expect_at;
using test::key;
using test::settle;
using test::tap_through;
using test::walk_to;

constexpr int kWorld = 0;
constexpr int kTravel = 37;  // save flag: 0 on foot, 1 ship, 2 airship
constexpr int kBattleNumber = 317;
constexpr size_t kShip = 1, kAirship = 2;

// A new game from the title to its first free step on the world map, past
// the opening.
void start(test::Play& p) {
  test::start_new_game(p);
  if (::testing::Test::HasFatalFailure()) return;
  expect_at(p, kWorld, 26, 191, "the new game's start");
}

// Along the road to its end on the sandy east coast, facing the ship.
void to_the_ship(test::Play& p) {
  ASSERT_TRUE(walk_to(p, "down", -1, 192));
  ASSERT_TRUE(walk_to(p, "right", 49, -1));
  ASSERT_TRUE(walk_to(p, "down", -1, 196));
  ASSERT_TRUE(walk_to(p, "right", 50, -1));
  expect_at(p, kWorld, 50, 196, "on the sand before the ship");
  EXPECT_EQ(p.app().gchr_x[kShip], 51 * game::grid::kCell);
  EXPECT_EQ(p.app().gchr_y[kShip], 196 * game::grid::kCell);
}

// The decide button, and the vehicle's walk and message time to finish.
void decide_and_settle(test::Play& p) {
  test::decide(p);
  p.run(30);
  tap_through(p);
  ASSERT_TRUE(settle(p, 600));
}

TEST(WorldTravelPlay, WalkingTheWildWoodEndsInARandomBattle) {
  test::TempDir dir;
  auto o = test::sample_world();
  o.storage = std::make_unique<game::platform::FolderStorage>(dir.path());
  test::Play p(std::move(o));
  start(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();

  // Up into the wood north of the start, then up and down through it with
  // the keys changed in one step (a stop would write the continue slot).
  ASSERT_TRUE(walk_to(p, "up", -1, 188));
  std::filesystem::remove(dir.path() / "savedata5");
  const int wipes = played(p, "vlt28");
  ASSERT_TRUE(test::walk_wood_until_battle(p)) << "no battle in forty legs of the wood";
  {
    const auto j = test::dump(p);
    EXPECT_EQ(j["efe_draw_flg"], test::kBattleWipe) << "the wipe into the battle";
    EXPECT_EQ(j["map_effect_mode"], 1);
    const int battle = j["scr_hensu"][kBattleNumber];
    EXPECT_TRUE(battle == 5 || battle == 6) << "a battle of the wood's zone row: " << battle;
    EXPECT_LE(j["scr_hensu"][0], 0);
  }
  EXPECT_EQ(played(p, "vlt28"), wipes + 1) << "the battle's sound";
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "savedata5")) << "the continue slot, written at the start";
  EXPECT_EQ(a.sys_save[17], 1);
  // The wipe's end enters the battle, and the party wins it.
  ASSERT_TRUE(test::run_into_battle(p)) << "the battle never stood";
  ASSERT_TRUE(test::win_battle(p));
  EXPECT_TRUE(settle(p));
}

TEST(WorldTravelPlay, TheShipCrossesTheStraitAndTheAirshipReachesThePlateau) {
  test::Play p(test::sample_world());
  start(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  to_the_ship(p);
  if (HasFatalFailure()) return;

  // Aboard: the leader is on the ship's cell and travels by ship.
  decide_and_settle(p);
  if (HasFatalFailure()) return;
  expect_at(p, kWorld, 51, 196, "aboard the ship");
  EXPECT_EQ(test::dump(p)["scr_flg"][kTravel], 1);

  // Over the strait to the island's beach.
  ASSERT_TRUE(walk_to(p, "right", 61, -1, 900));
  expect_at(p, kWorld, 61, 196, "off the island's beach");
  decide_and_settle(p);
  if (HasFatalFailure()) return;
  {
    const auto j = test::dump(p);
    expect_at(p, kWorld, 62, 196, "stepped off onto the beach");
    EXPECT_EQ(j["scr_flg"][kTravel], 0);
    EXPECT_EQ(j["gchr_x"][kShip], 61 * game::grid::kCell) << "the ship waits where the party left it";
  }

  // Over the meadow to the airship and aboard.
  ASSERT_TRUE(walk_to(p, "right", 69, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 194));
  key(p, "right", true);
  p.run(4);
  key(p, "right", false);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(a.gchr_x[kAirship], 70 * game::grid::kCell);
  decide_and_settle(p);
  if (HasFatalFailure()) return;
  EXPECT_EQ(test::dump(p)["scr_flg"][kTravel], 2) << "flying";

  // East over the ring of mountains and down onto the plateau.
  ASSERT_TRUE(walk_to(p, "right", 84, -1, 900));
  decide_and_settle(p);
  if (HasFatalFailure()) return;
  {
    const auto j = test::dump(p);
    EXPECT_EQ(j["scr_flg"][kTravel], 0) << "landed";
    EXPECT_EQ(j["gchr_x"][kAirship], 84 * game::grid::kCell);
    EXPECT_EQ(j["gchr_y"][kAirship], 194 * game::grid::kCell);
  }

  // The hermit of the plateau, at (84, 193), has a word for those who fly in:
  // round the airship and up to him from the west.
  expect_at(p, kWorld, 84, 195, "stepped off the airship, facing down");
  ASSERT_TRUE(walk_to(p, "left", 83, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 193));
  key(p, "right", true);
  p.run(6);
  key(p, "right", false);
  ASSERT_TRUE(settle(p));
  test::decide(p);
  ASSERT_TRUE(p.run_until([&] { return test::page_shown(a); }, p.host.gsys.steps_run + 120));
  const std::string line = test::dump(p)["msg_lines"][1];
  EXPECT_NE(line.find("飛空艇"), std::string::npos) << line;
  tap_through(p);
}

TEST(WorldTravelPlay, TheMapButtonOpensTheWorldMapDisplayAndItsSoftKeyClosesIt) {
  test::Play p(test::sample_world());
  start(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  p.run(4, "0 tap 900 138\n");  // the map button at the upper right
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == game::pha::kWorldMap && a.efe_draw_flg == 0; },
                          p.host.gsys.steps_run + 120))
      << "the display opens once its transition has ended";
  p.run(10);
  EXPECT_EQ(test::dump(p)["gamPha"], game::pha::kWorldMap);
  p.run(4, "0 tap 40 26\n");  // its soft key, at the upper left
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == game::pha::kField; }, p.host.gsys.steps_run + 120))
      << "back to the field";
  p.run(10);
  expect_at(p, kWorld, 26, 191, "where the display was opened");
}

}  // namespace
