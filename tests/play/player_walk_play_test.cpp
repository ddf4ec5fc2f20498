// The party on its feet, played through the whole game from the title: the
// leader walks the world map by the arrow keys to the town's gate and is
// taken in with the warp's closing and opening, talks to the old man with
// the pad's decide button and again by tapping him from a step away, walks
// to a tapped cell, walks on with the on-screen pad, leaves the town by its
// south road and is back on the world map; the continue slot written when
// he last stopped brings the next start back to where he stood.
#include "support/play.h"

#include <gtest/gtest.h>

#include <string>

#include "base/codes/field_grid.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/keys_work.h"
#include "platform/stores.h"
#include "state/system_record.h"
#include "support/field_walk.h"
#include "support/play_watch.h"
#include "support/test_support.h"

namespace {

namespace pha = game::pha;

using test::expect_at;
using test::tap_through;

constexpr int kWorld = 0, kTown = 1;
constexpr int kPadKey = 49;  // the on-screen move pad's key

game::platform::HeadlessOptions world_in(const test::TempDir& dir) {
  auto o = test::sample_world();
  o.storage = std::make_unique<game::platform::FolderStorage>(dir.path());
  return o;
}

// Holds `key` until the leader stands in column cx (or row cy; -1 for
// either axis not watched), then lets go.  Notes whether a warp's
// transition ran on the way.
bool walk(test::Play& p, const char* key, int cx, int cy, bool* warped = nullptr, int limit = 300) {
  auto& a = p.app();
  p.run(1, std::string("0 key ") + key + " down\n");
  const bool ok = p.run_until(
      [&] {
        if (warped && a.efe_wait_pha != 0) *warped = true;
        const auto s = static_cast<size_t>(a.plyIdx);
        return a.gamPha == pha::kField && (cx < 0 || a.gchr_x[s] == cx * game::grid::kCell) &&
               (cy < 0 || a.gchr_y[s] == cy * game::grid::kCell);
      },
      p.host.gsys.steps_run + limit);
  p.run(1, std::string("0 key ") + key + " up\n");
  p.run(4);
  return ok;
}

TEST(PlayerWalkPlay, TheLeaderWalksIntoTownTalksAndWalksOutAgain) {
  test::TempDir dir;
  {
    test::Play p(world_in(dir));
    game::GameLib& g = p.app();
    start_new_game(p);
    expect_at(p, kWorld, 26, 191, "the new game's start");

    // By the arrow keys round the guide and up the road to the gate.
    ASSERT_TRUE(walk(p, "down", -1, 192));
    ASSERT_TRUE(walk(p, "right", 36, -1));
    expect_at(p, kWorld, 36, 192, "on the road below the town");
    bool warped = false;
    ASSERT_TRUE(walk(p, "up", 4, 9, &warped));
    EXPECT_TRUE(warped) << "the gate closes and opens the screen";
    expect_at(p, kTown, 4, 9, "inside the town's gate");
    EXPECT_EQ(test::dump(p)["player_muki"], 1) << "facing into the town";
    tap_through(p);  // the gatekeeper's greeting

    // Up the path and along the street to the old man by the fountain.
    ASSERT_TRUE(walk(p, "up", -1, 7));
    ASSERT_TRUE(walk(p, "right", 13, -1));
    p.run(3, "0 key up down\n1 key up up\n");  // turns to face him
    expect_at(p, kTown, 13, 7, "below the old man");
    p.run(40, "0 press a\n4 press a\n");  // the pad's first press wakes it
    ASSERT_TRUE(p.run_until([&] { return test::page_shown(g); }, p.host.gsys.steps_run + 200));
    EXPECT_EQ(test::dump(p)["msg_lines"][0], "「旅の人、どこへ行くつもりじゃ？」");
    EXPECT_EQ(g.gchr_talk_id, 3) << "the old man is the one talked to";
    // His questions answered by the pad, then his last words.
    p.run(30, "0 tap 480 320\n");
    p.run(40, "0 press down\n8 press down\n16 press up\n24 press a\n");
    tap_through(p);
    ASSERT_EQ(g.scr_msg_idx, -1);

    // A step back, and a tap on the old man: the leader walks up to him and
    // talks without a key.
    ASSERT_TRUE(walk(p, "down", -1, 8));
    const int ex = 13 * game::grid::kCell - g.scr_x + 30, ey = 6 * game::grid::kCell - g.scr_y + 30;
    p.run(2, "0 tap " + std::to_string(ex) + " " + std::to_string(ey) + "\n");
    ASSERT_TRUE(p.run_until([&] { return test::page_shown(g); }, p.host.gsys.steps_run + 100));
    expect_at(p, kTown, 13, 7, "next to the tapped old man");
    EXPECT_EQ(g.gchr_talk_id, 3);
    EXPECT_EQ(test::dump(p)["msg_lines"][0], "「旅の人、どこへ行くつもりじゃ？」");
    p.run(30, "0 tap 480 320\n");
    p.run(40, "0 press down\n8 press down\n16 press up\n24 press a\n");
    tap_through(p);
    ASSERT_EQ(g.scr_msg_idx, -1);

    // A tapped cell: the leader walks there on his own.
    const int tx = 8 * game::grid::kCell - g.scr_x + 30, ty = 7 * game::grid::kCell - g.scr_y + 30;
    p.run(60, "0 tap " + std::to_string(tx) + " " + std::to_string(ty) + "\n");
    expect_at(p, kTown, 8, 7, "at the tapped cell");

    // The on-screen pad, held to the right of its centre.
    g.sys_save[game::sys_byte::kControlMode] = 1;
    p.run(5);
    {
      using namespace game::key_col;
      const auto& r = p.host.gs->sys_button_key[kPadKey];
      ASSERT_GT(r[kBaseW], 0) << "the pad is shown";
      const int cx = static_cast<int>(r[kBaseX] + r[kBaseW] / 2) + 50,
                cy = static_cast<int>(r[kBaseY] + r[kBaseH] / 2);
      const std::string at = std::to_string(cx) + " " + std::to_string(cy);
      p.run(1, "0 down 0 " + at + "\n");
      ASSERT_TRUE(
          p.run_until([&] { return g.gchr_x[0] >= 12 * game::grid::kCell; }, p.host.gsys.steps_run + 100));
      p.run(10, "0 up 0 " + at + "\n");
    }
    const auto j = test::dump(p);
    EXPECT_GE(j["player_x"], 12 * game::grid::kCell) << "walked east";
    EXPECT_EQ(j["player_y"], 7 * game::grid::kCell);
    EXPECT_EQ(j["player_muki"], 0);
    g.sys_save[game::sys_byte::kControlMode] = 0;

    // Back to the path and out by the south road onto the world map.
    ASSERT_TRUE(walk(p, "left", 4, -1));
    warped = false;
    ASSERT_TRUE(walk(p, "down", 36, 189, &warped));
    EXPECT_TRUE(warped);
    expect_at(p, kWorld, 36, 189, "on the world map below the town");

    // One step south, and the leader stops: the continue slot is written.
    ASSERT_TRUE(walk(p, "down", -1, 190));
    p.run(10);
    expect_at(p, kWorld, 36, 190, "where he stopped");
    EXPECT_EQ(g.sys_save[17], 1) << "the continue slot exists";
  }

  // The next start offers CONTINUE, which puts him back there.
  test::Play p(world_in(dir));
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  EXPECT_EQ(p.host.gs->game_q_save_data, 1);
  p.run(4, "0 tap 147 446\n");  // CONTINUE
  ASSERT_TRUE(p.run_until([&] { return p.app().gamPha == pha::kField; }, p.host.gsys.steps_run + 120));
  p.run(10);
  expect_at(p, kWorld, 36, 190, "continued");
}

}  // namespace
