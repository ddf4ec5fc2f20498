// The dungeon's first gallery played room by room with scripted keys: the
// pot is lifted out of the first gap and thrown back into its room, the
// stone block is pushed on twice, the floor switch opens the iron gate, the
// powder barrel thrown at the cracked wall brings it down, and the crate
// before the door, once checked, counts down, blinks and vanishes.
// The lift is the field's lift button, tapped; everything else is scripted
// keys.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "data/game_lib.h"
#include "state/save_map.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

using test::key;

namespace sv = game::save_var;

constexpr int kCell = 60;
constexpr int kGallery = 19;
constexpr size_t kPot = 8, kBlock = 2, kSwitch = 3, kGate = 4, kBomb = 5, kWall = 6, kCrate = 7;
constexpr int kGateOpen = 170, kWallBroken = 171;
constexpr int kHoldsObject = 0x8;  // save variable 1394

using test::decide;
using test::lift_tap;
using test::settle;
using test::walk_to;

void expect_at(test::Play& p, int cx, int cy, const char* leg) {
  test::expect_at(p, kGallery, cx, cy, leg);
}

bool gone(const nlohmann::json& j, size_t slot) {
  const int f = j["gchr_flg"][slot];
  return (f & 1) == 0 || (f & 0x10) != 0;
}

// From the entry through the first three rooms, then to (26, 5) with the
// barrel and its throw at the cracked wall.
void first_rooms_and_the_throw(test::Play& p) {
  test::load_map(p, kGallery);
  auto& a = p.app();
  expect_at(p, 1, 5, "the gallery's entry");
  decide(p);  // wakes the pad: nothing is in front to check

  // 1. The pot in the gap: lifted from (6, 5), carried a cell back and
  //    thrown on into the room, out of the way.
  ASSERT_TRUE(walk_to(p, "right", 6, -1));
  expect_at(p, 6, 5, "before the pot");
  lift_tap(p);
  ASSERT_TRUE(settle(p));
  EXPECT_NE(a.scr_hensu[sv::kFieldPlayerBits] & kHoldsObject, 0) << "the pot is held";
  EXPECT_EQ(a.ply_act_num, static_cast<int>(kPot));
  ASSERT_TRUE(walk_to(p, "left", 5, -1));
  decide(p);  // the decide key throws what is held
  ASSERT_TRUE(settle(p));
  {
    const auto j = test::dump(p);
    EXPECT_EQ(a.scr_hensu[sv::kFieldPlayerBits] & kHoldsObject, 0) << "thrown";
    EXPECT_LT(j["gchr_x"][kPot], 5 * kCell) << "landed in the first room, west of the thrower";
    EXPECT_EQ(j["gchr_y"][kPot], 5 * kCell);
  }

  // 2. The block: pushed right twice from (13, 5).
  const bool pushed = walk_to(p, "right", 15, -1, 800);
  ASSERT_TRUE(pushed);
  {
    const auto j = test::dump(p);
    EXPECT_EQ(j["gchr_x"][kBlock], 16 * kCell);
    EXPECT_EQ(j["gchr_y"][kBlock], 5 * kCell);
  }
  expect_at(p, 15, 5, "behind the pushed block");

  // 3. The floor switch at (17, 3) opens the gate: round the block and
  //    onto it from the west.
  ASSERT_TRUE(walk_to(p, "up", -1, 3));
  key(p, "right", true);
  ASSERT_TRUE(p.run_until([&] { return a.scr_flg[6] != 0; }, p.host.gsys.steps_run + 200))
      << "never pressed (save flag 6: who stands on the switch)";
  key(p, "right", false);
  EXPECT_GE(a.gchr_x[0], 16 * kCell + kCell / 2) << "pressed within half its width";
  p.run(10);
  tap_through(p);
  ASSERT_TRUE(settle(p));
  {
    const auto j = test::dump(p);
    EXPECT_EQ(j["scr_flg"][kGateOpen], 1) << "the switch's message ran";
    EXPECT_TRUE(gone(j, kGate)) << "the gate is gone";
    EXPECT_FALSE(gone(j, kSwitch));
  }

  // 4. The bomb: lifted from (24, 4) facing up, carried to (26, 5) and
  //    thrown right at the cracked wall.
  ASSERT_TRUE(walk_to(p, "right", 20, -1));
  ASSERT_TRUE(walk_to(p, "down", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 24, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  lift_tap(p);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(a.ply_act_num, static_cast<int>(kBomb)) << "the barrel is held";
  ASSERT_TRUE(walk_to(p, "down", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 26, -1));
  decide(p);
  p.run(30);
}

TEST(GalleryPlay, ThePotTheBlockAndTheSwitchOpenTheWayAndTheThrownBarrelBlowsUp) {
  test::Play p(test::sample_world());
  test::new_game(p);
  first_rooms_and_the_throw(p);
  if (HasFatalFailure()) return;
  const auto j = test::dump(p);
  EXPECT_TRUE(gone(j, kBomb)) << "the barrel blew up where it landed";
  EXPECT_EQ(p.app().tama_flg[0], 0) << "its blast has come and gone, the entry free for the next";
}

// The blast reaches the wall (its box lies in the blast's square) and runs
// its event with save variable 11 = 5; the message waits out the blast's
// shake.
TEST(GalleryPlay, TheBlastBringsTheWallDownAndTheCheckedCrateVanishes) {
  test::Play p(test::sample_world());
  test::new_game(p);
  first_rooms_and_the_throw(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  tap_through(p);
  ASSERT_TRUE(settle(p));
  {
    const auto j = test::dump(p);
    EXPECT_EQ(j["scr_flg"][kWallBroken], 1) << "the wall's message for the blast ran";
    EXPECT_TRUE(gone(j, kWall)) << "the wall is gone";
  }

  // 5. The crate: checked from (33, 5), it counts down and vanishes.
  ASSERT_TRUE(walk_to(p, "right", 33, -1));
  expect_at(p, 33, 5, "before the crate");
  EXPECT_FALSE(gone(test::dump(p), kCrate));
  decide(p);
  tap_through(p);
  ASSERT_TRUE(settle(p));
  bool blinked = false;
  ASSERT_TRUE(p.run_until(
      [&] {
        blinked = blinked || (a.gchr_flg[kCrate] & 0x30) == 0x20;
        return (a.gchr_flg[kCrate] & 0x10) != 0;
      },
      p.host.gsys.steps_run + 200))
      << "the crate never vanished";
  EXPECT_TRUE(blinked) << "it blinked before it went";
  ASSERT_TRUE(walk_to(p, "right", 34, -1));
  expect_at(p, 34, 5, "where the crate stood, before the door");
}

}  // namespace
